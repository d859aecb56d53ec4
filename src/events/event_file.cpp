// One file of the events folder, parsed: its series, its changed dates, and their expansion.
#include "event_file.h"

#include "ical/ical_event.h"
#include "ical/libical_handle.h"
#include "ical/shared_zones.h"
#include "ical/zone_lookup.h"
#include "ical/zone_rules.h"
#include "ics_lines.h"
#include "rule_reading.h"
#include "storage/code_page.h"
#include "storage/translatable.h"
#include "sub_daily_rule.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <map>
#include <set>

namespace fb::events {

using ical::inSharedZone;
namespace {

// Why a series is listed once, at its start, instead of by its rule.
constexpr const char *kNeverMatches =
    FB_TRANSLATE_NOOP("fb::events", "listed once: its repetition rule finds no dates in reach");
// A rule's steps are walked at most this often per expansion, whatever the rule says.
constexpr long kMaxSteps = 100000;
// Looking this far before and after the range finds instances that the conversion to local
// time, or an event's length, moves into it.
constexpr int kMarginDays = 2;

// Where an instance falls on the local clock.
struct LocalTime {
    Date date;
    std::optional<TimeOfDay> time; // none for a date
};

// The UTC instant of a time in a named zone or in UTC.
std::time_t instantOfZoned(const icaltimetype &t) {
    return icaltime_is_utc(t) ? icaltime_as_timet_with_zone(t, icaltimezone_get_utc_timezone())
                              : ical::instantOf(t, const_cast<icaltimezone *>(t.zone));
}

bool zoned(const icaltimetype &t) {
    return !t.is_date && (t.zone || icaltime_is_utc(t));
}

LocalTime localOfInstant(std::time_t instant) {
    std::tm local{};
    localtime_r(&instant, &local);
    return {{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900},
            TimeOfDay{local.tm_hour, local.tm_min}};
}

// A clock no day has (18:99, the 32nd): libical reads such digits as written.
bool onTheClock(const icaltimetype &t) {
    return t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= daysInMonth(t.month, t.year) &&
           (t.is_date || (t.hour >= 0 && t.hour <= 23 && t.minute >= 0 && t.minute <= 59 &&
                          t.second >= 0 && t.second <= 60));
}

LocalTime localOf(icaltimetype t) {
    // An extra or skipped date written with impossible digits is carried over as libical's
    // own arithmetic would, so that nothing is listed at no time of day.
    if (!onTheClock(t))
        t = icaltime_normalize(t);
    if (t.is_date)
        return {{t.day, t.month, t.year}, std::nullopt};
    if (!zoned(t))
        return {{t.day, t.month, t.year}, TimeOfDay{t.hour, t.minute}};
    return localOfInstant(instantOfZoned(t));
}

// What matches an instance with its EXDATE or RECURRENCE-ID: the UTC instant of a zoned
// time, the digits of a floating one, the date of an all-day one; and, for a RECURRENCE-ID
// written in other digits than the instance, the digits as written.
using Key = std::pair<int, long long>;

long long digitsOf(const icaltimetype &t) {
    return ((((static_cast<long long>(t.year) * 100 + t.month) * 100 + t.day) * 100 + t.hour) *
                100 +
            t.minute) *
               100 +
           t.second;
}

Key dateKeyOf(const icaltimetype &t) {
    return {0, (static_cast<long long>(t.year) * 100 + t.month) * 100 + t.day};
}

Key keyOf(const icaltimetype &t, std::optional<std::time_t> instant = std::nullopt) {
    if (t.is_date)
        return dateKeyOf(t);
    if (zoned(t))
        return {1, static_cast<long long>(instant ? *instant : instantOfZoned(t))};
    return {2, digitsOf(t)};
}

Key writtenKeyOf(const icaltimetype &t) {
    return {icaltime_is_utc(t) ? 4 : 3, digitsOf(t)};
}

// The value text of a RECURRENCE-ID naming this instance: digits in the instance's own zone.
std::string idOf(const icaltimetype &t) {
    char id[24];
    if (t.is_date)
        std::snprintf(id, sizeof id, "%04d%02d%02d", t.year, t.month, t.day);
    else
        std::snprintf(id, sizeof id, "%04d%02d%02dT%02d%02d%02d%s", t.year, t.month, t.day, t.hour,
                      t.minute, t.second, icaltime_is_utc(t) ? "Z" : "");
    return id;
}

// Whether libical left out a property of this name that it could not read: it keeps the
// event without it and notes why in an X-LIC-ERROR.
bool unread(icalcomponent *event, std::string_view name) {
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char *what = icalproperty_get_xlicerror(p);
        if (what && std::string_view(what).find(name) != std::string_view::npos)
            return true;
    }
    return false;
}

// A time whose TZID libical did not place (a Windows name) is placed in the zone it names;
// one no zone is known for stays as libical read it.
void placeZone(icalcomponent *event, icalproperty *property, icaltimetype &t) {
    if (t.is_date || t.zone || icaltime_is_utc(t))
        return;
    if (icaltimezone *zone = ical::zoneOfProperty(event, property))
        t.zone = zone;
}

// An extra, skipped or changed date with a TZID: read in the zone it names, or, when none
// is known by that name, in the zone of the series' start.
icaltimetype inOwnZone(icalcomponent *event, icalproperty *property, icaltimetype t,
                       const icaltimezone *seriesZone) {
    if (t.is_date || t.zone || icaltime_is_utc(t) ||
        !icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER))
        return t;
    icaltimezone *own = ical::zoneOfProperty(event, property);
    t.zone = own ? own : seriesZone;
    return t;
}

bool validUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        unsigned long code = 0;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            code = c & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(more) >= text.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const unsigned char next =
                static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and code points past Unicode's last.
        if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
            (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// The text as libical is given it: bytes that are not UTF-8 read as Windows-1252, as the
// day files are; a rule whose separators were escaped as text ("FREQ=DAILY\;COUNT=10", as
// some exporters write it) with the escapes taken out. The file itself is not changed.
std::string readableText(std::string_view bytes) {
    std::string text = validUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
    if (text.find("\\;") == std::string::npos && text.find("\\,") == std::string::npos)
        return text;
    const IcsLines lines = IcsLines::split(text);
    TextPatch patch;
    for (const ContentLine &l : lines.lines) {
        if ((l.name != "RRULE" && l.name != "EXRULE") || l.value.find('\\') == std::string::npos)
            continue;
        std::string value;
        for (std::size_t i = 0; i < l.value.size(); ++i) {
            if (l.value[i] == '\\' && i + 1 < l.value.size() &&
                (l.value[i + 1] == ';' || l.value[i + 1] == ','))
                continue;
            value += l.value[i];
        }
        patch.replace(l.begin, l.end, foldedLine(l.name, l.params, value));
    }
    return patch.empty() ? text : patch.applyTo(text);
}

std::optional<int> displayAlarmMinutes(icalcomponent *event) {
    std::optional<int> earliest;
    for (icalcomponent *a = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty *action = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY);
        icalproperty *trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
        if (!action || !trigger || icalproperty_get_action(action) != ICAL_ACTION_DISPLAY)
            continue;
        // An alarm related to the end, or at a fixed time, is not a reminder before the start.
        icalparameter *related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
        if (related && icalparameter_get_related(related) == ICAL_RELATED_END)
            continue;
        const icaltriggertype t = icalproperty_get_trigger(trigger);
        if (!icaltime_is_null_time(t.time))
            continue;
        const int seconds = icaldurationtype_as_int(t.duration);
        if (seconds > 0 || seconds < -7 * 24 * 3600)
            continue;
        const int minutes = -seconds / 60;
        if (!earliest || minutes > *earliest)
            earliest = minutes;
    }
    return earliest;
}

// An instant of a date-time value: UTC, in its zone, or on the local clock when floating.
long long instantOf(const icaltimetype &t) {
    if (icaltime_is_utc(t))
        return static_cast<long long>(icaltime_as_timet(t));
    if (t.zone)
        return static_cast<long long>(icaltime_as_timet_with_zone(t, t.zone));
    return instantOfWall(wallSecondsOf({t.day, t.month, t.year},
                                       t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second));
}

// The alarms that ring here (DISPLAY and AUDIO); the others are kept in the file, not rung.
// A repetition count is bounded, so that a hostile REPEAT cannot flood the notifier.
std::vector<Alarm> alarmsOf(icalcomponent *event, long length) {
    std::vector<Alarm> alarms;
    int index = 0;
    for (icalcomponent *a = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); a;
         a = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT), ++index) {
        icalproperty *action = icalcomponent_get_first_property(a, ICAL_ACTION_PROPERTY);
        icalproperty *trigger = icalcomponent_get_first_property(a, ICAL_TRIGGER_PROPERTY);
        if (!action || !trigger)
            continue;
        const icalproperty_action kind = icalproperty_get_action(action);
        if (kind != ICAL_ACTION_DISPLAY && kind != ICAL_ACTION_AUDIO)
            continue;
        // Bounded as the index cache keeps them.
        if (alarms.size() >= 64)
            break;
        Alarm alarm;
        alarm.index = index;
        const icaltriggertype t = icalproperty_get_trigger(trigger);
        if (!icaltime_is_null_time(t.time)) {
            if (!icaltime_is_valid_time(t.time))
                continue;
            alarm.absolute = true;
            alarm.seconds = instantOf(t.time);
        } else {
            alarm.seconds = icaldurationtype_as_int(t.duration);
            icalparameter *related =
                icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            if (related && icalparameter_get_related(related) == ICAL_RELATED_END)
                alarm.seconds += length;
        }
        icalproperty *repeat = icalcomponent_get_first_property(a, ICAL_REPEAT_PROPERTY);
        icalproperty *every = icalcomponent_get_first_property(a, ICAL_DURATION_PROPERTY);
        if (repeat && every) {
            alarm.every = icaldurationtype_as_int(icalproperty_get_duration(every));
            alarm.repeat =
                alarm.every > 0 ? std::clamp(icalproperty_get_repeat(repeat), 0, 100) : 0;
            if (alarm.repeat == 0)
                alarm.every = 0;
        }
        if (icalproperty *ack = icalcomponent_get_first_property(a, ICAL_ACKNOWLEDGED_PROPERTY)) {
            const icaltimetype when = icalproperty_get_acknowledged(ack);
            if (!icaltime_is_null_time(when) && icaltime_is_valid_time(when))
                alarm.acknowledged = instantOf(when);
        }
        alarms.push_back(alarm);
    }
    return alarms;
}

// Seconds an event lasts (DTEND less DTSTART, or DURATION); a day for a date without either.
long lengthOf(icalcomponent *event, const icaltimetype &start) {
    icalproperty *end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    if (end) {
        const icaltimetype e =
            inSharedZone(icalcomponent_get_dtend(event), icalcomponent_get_parent(event));
        if (!icaltime_is_null_time(e)) {
            const icaldurationtype d = icaltime_subtract(e, start);
            return std::max(0, icaldurationtype_as_int(d));
        }
    }
    if (icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        return std::max(0, icaldurationtype_as_int(icalcomponent_get_duration(event)));
    return start.is_date ? 86400 : 0;
}

std::string textOf(icalcomponent *event) {
    const char *summary = icalcomponent_get_summary(event);
    return summary ? summary : "";
}

// One VEVENT read for expansion.
struct Piece {
    icalcomponent *event = nullptr;
    icaltimetype start{};
    long length = 0;
    std::string text;
    std::optional<int> alarm;
    std::vector<Alarm> alarms;
};

// A series and its changed dates: the VEVENTs of one UID.
struct Group {
    std::string uid;
    std::optional<Piece> master;
    std::vector<std::pair<icaltimetype, Piece>> overrides; // RECURRENCE-ID, the override
    // The RRULEs as text, each once: libical's parsed rule is some kilobytes of arrays, kept
    // for every series of the index, so it is parsed again for each expansion instead. Several
    // rules list the dates of each.
    std::vector<std::string> rules;
    std::optional<Repetition> repetition;
    bool repeats = false;
    // Why the series is listed once at its start instead of by its rule; empty when it is not.
    std::string note;
};

SeriesInfo infoOf(const Group &g, const std::string &fileName) {
    const Piece &shown = g.master ? *g.master : g.overrides.front().second;
    SeriesInfo info;
    info.fileName = fileName;
    info.uid = g.uid;
    info.text = shown.text;
    const LocalTime start = localOf(shown.start);
    info.first = start.date;
    info.time = start.time;
    info.rule = g.repetition;
    info.hasExtraDates =
        g.master && icalcomponent_count_properties(g.master->event, ICAL_RDATE_PROPERTY) > 0;
    return info;
}

std::optional<Piece> pieceOf(icalcomponent *event) {
    if (icalcomponent_count_properties(event, ICAL_DTSTART_PROPERTY) != 1)
        return std::nullopt;
    icaltimetype start = icalcomponent_get_dtstart(event);
    placeZone(event, icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY), start);
    start = inSharedZone(start, icalcomponent_get_parent(event));
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start) || start.year < 1 ||
        start.year > 9999 || !onTheClock(start))
        return std::nullopt;
    const long length = lengthOf(event, start);
    return Piece{
        event, start, length, textOf(event), displayAlarmMinutes(event), alarmsOf(event, length)};
}

bool floating(const icaltimetype &t) {
    return !t.zone && !icaltime_is_utc(t);
}

// Whether a zone the file defines shows the clocks of libical's zone of the same name at the
// start and, for a series, at every week of the two years after it: phones send the zone of
// an event with it, and such a file lists as one naming the zone alone would.
bool sameClocks(icaltimezone *defined, icaltimezone *builtin, const icaltimetype &start,
                bool repeats) {
    icaltimetype at = start;
    at.zone = nullptr;
    for (int week = 0; week <= (repeats ? 104 : 0); ++week) {
        int daylight = 0;
        if (icaltimezone_get_utc_offset(defined, &at, &daylight) !=
            icaltimezone_get_utc_offset(builtin, &at, &daylight))
            return false;
        icaltime_adjust(&at, 7, 0, 0, 0);
    }
    return true;
}

// Whether the system's zone database shows the clocks of libical's zone at the weeks
// sameClocks looks at: a series kept in simple form is listed by the database's rules
// (SimpleSeries), and libical reads some rules and old years otherwise. A zone the
// database lacks is listed by libical's zone, and agrees.
bool databaseAgrees(icaltimezone *builtin, const char *location, const icaltimetype &start,
                    bool repeats) {
    const ical::ZoneRules *rules = ical::ZoneRules::named(location);
    if (!rules)
        return true;
    icaltimetype at = start;
    at.zone = nullptr;
    for (int week = 0; week <= (repeats ? 104 : 0); ++week) {
        const std::time_t instant = ical::instantOf(at, builtin);
        icaltimetype utc =
            icaltime_from_timet_with_zone(instant, 0, icaltimezone_get_utc_timezone());
        int daylight = 0;
        const std::optional<int> offset = rules->offsetAt(instant);
        if (offset && *offset != icaltimezone_get_utc_offset_of_utc_time(builtin, &utc, &daylight))
            return false;
        icaltime_adjust(&at, 7, 0, 0, 0);
    }
    return true;
}

// The instance a changed date names: a RECURRENCE-ID with a TZID is read in the zone it
// names, or in the zone of the series' start when none is known by that name.
icaltimetype namedInstance(const Group &g, const icaltimetype &id, const Piece &piece) {
    if (!g.master)
        return id;
    return inOwnZone(piece.event,
                     icalcomponent_get_first_property(piece.event, ICAL_RECURRENCEID_PROPERTY), id,
                     g.master->start.zone);
}

// Which changed dates stand: a date changed twice under one RECURRENCE-ID (an update
// appended, not put in place) is listed once, as the change of the higher SEQUENCE, of equal
// ones the later.
std::vector<bool> standingOverrides(const Group &g) {
    std::map<Key, std::size_t> standing;
    for (std::size_t i = 0; i < g.overrides.size(); ++i) {
        const auto &[id, piece] = g.overrides[i];
        const auto [at, added] = standing.emplace(keyOf(namedInstance(g, id, piece)), i);
        if (!added && icalcomponent_get_sequence(piece.event) >=
                          icalcomponent_get_sequence(g.overrides[at->second].second.event))
            at->second = i;
    }
    std::vector<bool> stands(g.overrides.size(), false);
    for (const auto &[key, i] : standing)
        stands[i] = true;
    return stands;
}

// A rule read from its text; libical leaves the copy of its calendar scale (RSCALE) to the
// reader to free.
struct RuleFromText {
    icalrecurrencetype rule;
    explicit RuleFromText(const std::string &text)
        : rule(icalrecurrencetype_from_string(text.c_str())) {}
    ~RuleFromText() { std::free(rule.rscale); }
    RuleFromText(const RuleFromText &) = delete;
    RuleFromText &operator=(const RuleFromText &) = delete;
};

// The group as a SimpleSeries, when it is one: see simple_series.h for what that takes.
std::optional<SimpleSeries> simpleOf(const Group &g) {
    // A day lists at most kMaxPerDay of a file: kept well below it, no day needs counting.
    if (!g.master || g.overrides.size() > kMaxPerDay - 4 || g.rules.size() > 1 || !g.note.empty())
        return std::nullopt;
    const Piece &m = *g.master;
    const icaltimetype &t = m.start;
    SimpleSeries s;
    if (!floating(t)) {
        // A zone libical knows itself, so the index can find it again by its name alone.
        if (icaltime_is_utc(t)) {
            s.zone = "UTC";
        } else {
            // libical names its own zones "/freeassociation.sourceforge.net/Europe/Berlin"
            // and finds them again by their location.
            icaltimezone *zone = const_cast<icaltimezone *>(t.zone);
            const char *location = icaltimezone_get_location(zone);
            icaltimezone *builtin =
                location && *location ? icaltimezone_get_builtin_timezone(location) : nullptr;
            if (!builtin) {
                const char *tzid = icaltimezone_get_tzid(zone);
                builtin = tzid && *tzid ? icaltimezone_get_builtin_timezone(tzid) : nullptr;
            }
            if (!builtin || (builtin != zone && !sameClocks(zone, builtin, t, !g.rules.empty())))
                return std::nullopt;
            s.zone = icaltimezone_get_location(builtin);
            if (!databaseAgrees(builtin, s.zone.c_str(), t, !g.rules.empty()))
                return std::nullopt;
        }
    }
    if ((t.is_date && m.length > 86400) ||
        icalcomponent_get_status(m.event) == ICAL_STATUS_CANCELLED ||
        icalcomponent_get_first_property(m.event, ICAL_RDATE_PROPERTY))
        return std::nullopt;
    s.allDay = t.is_date;
    s.start = {t.day, t.month, t.year};
    if (!t.is_date) {
        s.hour = t.hour;
        s.minute = t.minute;
        s.second = t.second;
    }
    s.text = m.text;
    s.alarmMinutesBefore = m.alarm;
    s.alarms = m.alarms;
    for (icalproperty *p = icalcomponent_get_first_property(m.event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m.event, ICAL_EXDATE_PROPERTY)) {
        icaltimetype ex =
            inSharedZone(icalproperty_get_exdate(p), icalcomponent_get_parent(m.event));
        const bool tzid = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER) != nullptr;
        if (ex.is_date || t.is_date) {
            // A time skips the day it is written on from a series of whole days.
            s.skippedDays.push_back(dateKeyOf(ex).second);
        } else if (s.zone.empty()) {
            if (!floating(ex) || tzid)
                return std::nullopt;
            s.skippedTimes.push_back(digitsOf(ex));
        } else {
            // As expand() matches them: a TZID names its own zone, else the start's; a
            // floating time names no instant of a zoned series.
            ex = inOwnZone(m.event, p, ex, t.zone);
            if (floating(ex))
                continue;
            s.skippedInstants.push_back(static_cast<long long>(instantOfZoned(ex)));
        }
    }
    const std::vector<bool> stands = standingOverrides(g);
    for (std::size_t i = 0; i < g.overrides.size(); ++i) {
        const auto &[id, piece] = g.overrides[i];
        const icaltimetype named = namedInstance(g, id, piece);
        s.replaced.push_back(keyOf(named));
        s.replaced.push_back(writtenKeyOf(named));
        if (t.is_date)
            s.replaced.push_back(dateKeyOf(named));
        if (!stands[i] || icalcomponent_get_status(piece.event) == ICAL_STATUS_CANCELLED)
            continue;
        const LocalTime local = localOf(piece.start);
        ChangedDate c;
        c.id = idOf(id);
        c.date = local.date;
        c.time = local.time;
        if (piece.start.is_date && piece.length > 86400)
            c.days = static_cast<int>((piece.length + 86399) / 86400);
        c.text = piece.text;
        c.alarmMinutesBefore = piece.alarm;
        c.alarms = piece.alarms;
        s.changedDates.push_back(std::move(c));
    }
    if (g.rules.empty())
        return s;
    const RuleFromText read(g.rules.front());
    const icalrecurrencetype &rule = read.rule;
    s.hasRule = true;
    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE:
        s.frequency = 0;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        s.frequency = 1;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        s.frequency = 2;
        break;
    case ICAL_YEARLY_RECURRENCE:
        s.frequency = 3;
        break;
    default:
        return std::nullopt;
    }
    if (!unused(rule.by_second) || !unused(rule.by_minute) || !unused(rule.by_hour) ||
        !unused(rule.by_year_day) || !unused(rule.by_week_no) ||
        rule.week_start != ICAL_MONDAY_WEEKDAY || (rule.rscale && *rule.rscale) ||
        rule.skip != ICAL_SKIP_OMIT || rule.interval < 1 || rule.count < 0 ||
        rule.count > kMaxSteps / 2)
        return std::nullopt;
    s.interval = rule.interval;
    s.count = rule.count;
    const Repetition r = repetitionOf(rule, t);
    s.weekdays = r.weekdays;
    s.monthDays = r.monthDays;
    s.months = r.months;
    s.setPositions = r.setPositions;
    if (!s.setPositions.empty() && s.frequency != 2)
        return std::nullopt;
    for (int p : s.setPositions)
        if (p == 0 || p < -31 || p > 31)
            return std::nullopt;
    const bool ordinals = std::any_of(s.weekdays.begin(), s.weekdays.end(),
                                      [](const WeekdayPick &p) { return p.ordinal != 0; });
    // libical counts a part named twice twice; left to it.
    const auto repeated = [](auto v) {
        std::sort(v.begin(), v.end());
        return std::adjacent_find(v.begin(), v.end()) != v.end();
    };
    std::vector<std::pair<int, int>> picks;
    for (const WeekdayPick &p : s.weekdays)
        picks.emplace_back(p.weekday, p.ordinal);
    if ((!s.weekdays.empty() && !s.monthDays.empty()) || repeated(picks) || repeated(s.monthDays) ||
        repeated(s.months) || repeated(s.setPositions))
        return std::nullopt;
    for (const WeekdayPick &p : s.weekdays)
        if (p.weekday < 1 || p.weekday > 7 || p.ordinal < -5 || p.ordinal > 5)
            return std::nullopt;
    for (int d : s.monthDays)
        if (d == 0 || d < -31 || d > 31)
            return std::nullopt;
    switch (s.frequency) {
    case 0:
    case 1:
        if (ordinals || !s.monthDays.empty() || !s.months.empty())
            return std::nullopt;
        break;
    case 2:
        if (!s.months.empty())
            return std::nullopt;
        break;
    default:
        if (s.months.empty() && (!s.weekdays.empty() || !s.monthDays.empty()))
            return std::nullopt;
        for (int month : s.months)
            if (month < 1 || month > 12)
                return std::nullopt;
        break;
    }
    if (!icaltime_is_null_time(rule.until)) {
        // A floating end; a date series ends on a date.
        icaltimetype until = rule.until;
        if (rule.count > 0 || (t.is_date && !until.is_date) ||
            (until.zone && !icaltime_is_utc(until)))
            return std::nullopt;
        if (icaltime_is_utc(until) && !until.is_date) {
            if (s.zone.empty())
                return std::nullopt;
            // An end in UTC of a series in a named zone is read in its wall digits, as
            // expand() reads it.
            if (s.zone != "UTC")
                until = icaltime_convert_to_zone(until, const_cast<icaltimezone *>(t.zone));
        }
        s.untilDate = Date{until.day, until.month, until.year};
        // libical reads an end date of a timed series as that day's start: the series
        // ends the day before.
        if (!t.is_date)
            s.untilTime =
                until.is_date ? -1 : until.hour * 10000 + until.minute * 100 + until.second;
    }
    s.settleCount();
    return s;
}

} // namespace

struct EventFile::Parsed {
    ical::Component root;
    std::vector<Group> groups;
    SeriesInfo info;
    std::optional<SimpleSeries> simple;

    // perDay counts what each day lists of the whole file, all its series together.
    void expand(const Group &g, const Date &from, const Date &to, std::map<long, int> &perDay,
                std::vector<Occurrence> &out) const;
    void emit(const Group &g, const Piece &piece, const LocalTime &local, const std::string &id,
              bool changed, long fromDay, long toDay, std::map<long, int> &perDay,
              std::vector<Occurrence> &out) const;
};

std::string badFileLine(const BadFile &bad) {
    return "events/" + bad.fileName + ": " + bad.why;
}

EventFile::EventFile(std::unique_ptr<Parsed> parsed) : parsed_(std::move(parsed)) {}
EventFile::EventFile(EventFile &&) noexcept = default;
EventFile &EventFile::operator=(EventFile &&) noexcept = default;
EventFile::~EventFile() = default;

const SeriesInfo &EventFile::series() const {
    return parsed_->info;
}

std::optional<SeriesInfo> EventFile::series(const std::string &uid) const {
    if (uid.empty())
        return parsed_->info;
    for (const Group &g : parsed_->groups)
        if (g.uid == uid)
            return infoOf(g, parsed_->info.fileName);
    return std::nullopt;
}

const std::optional<SimpleSeries> &EventFile::simpleForm() const {
    return parsed_->simple;
}

std::variant<EventFile, BadFile> EventFile::parse(std::string_view bytes, std::string fileName) {
    const auto bad = [&](const char *why) { return BadFile{fileName, why}; };
    if (bytes.size() > kMaxFileBytes)
        return bad(kTooLarge);
    const std::string text = readableText(bytes);
    // Names are case-insensitive in iCalendar; anything without a calendar is not parsed.
    constexpr std::string_view kCalendar = "BEGIN:VCALENDAR";
    const auto sameLetter = [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == b;
    };
    if (std::search(text.begin(), text.end(), kCalendar.begin(), kCalendar.end(), sameLetter) ==
        text.end())
        return bad(FB_TRANSLATE_NOOP("fb::events", "not an iCalendar file"));
    auto parsed = std::make_unique<Parsed>();
    parsed->root.reset(icalparser_parse_string(text.c_str()));
    icalcomponent *root = parsed->root.get();
    ical::settleEarliestOffsets(root);
    std::vector<icalcomponent *> entries;
    if (!root || !ical::collectEntries(root, entries))
        return bad(FB_TRANSLATE_NOOP("fb::events", "not an iCalendar file"));
    std::map<std::string, std::size_t> byUid;
    for (icalcomponent *event : entries) {
        if (icalcomponent_isa(event) != ICAL_VEVENT_COMPONENT)
            continue;
        // A property libical could not read is left out of what is listed, and stays in the
        // file as it is. A changed date whose original cannot be read names no instance.
        if (unread(event, "RECURRENCE-ID") &&
            !icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
            continue;
        const char *uidText = icalcomponent_get_uid(event);
        const std::string uid = uidText ? uidText : "";
        auto [at, added] = byUid.emplace(uid, parsed->groups.size());
        if (added)
            parsed->groups.push_back(Group{uid, {}, {}, {}, {}, false, {}});
        Group &g = parsed->groups[at->second];
        std::optional<Piece> piece = pieceOf(event);
        if (!piece)
            return bad(
                FB_TRANSLATE_NOOP("fb::events", "an event without a start that can be read"));
        if (icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)) {
            g.overrides.emplace_back(inSharedZone(icalcomponent_get_recurrenceid(event), root),
                                     std::move(*piece));
            continue;
        }
        if (g.master)
            return bad(FB_TRANSLATE_NOOP("fb::events", "two events with one UID"));
        g.master = std::move(*piece);
        // Each rule once; one libical cannot step through is passed by like one it could not
        // read, and the event is listed by the others or once, at its start.
        bool rules = false;
        while (icalproperty *property =
                   icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)) {
            rules = true;
            // Out of the event, but kept until this turn ends: the rule points into it (RSCALE).
            icalcomponent_remove_property(event, property);
            const std::unique_ptr<icalproperty, decltype(&icalproperty_free)> held(
                property, &icalproperty_free);
            icalrecurrencetype rule = icalproperty_get_rrule(property);
            if (rule.freq == ICAL_NO_RECURRENCE)
                continue;
            // A rule that ends before the start gives no date of its own, and the start is
            // still the event's first instance: listed once there, as lenient peers list it.
            if (!icaltime_is_null_time(rule.until) &&
                icaltime_compare(rule.until, g.master->start) < 0)
                continue;
            icalrecur_iterator *it = icalrecur_iterator_new(rule, g.master->start);
            if (!it)
                continue;
            icalrecur_iterator_free(it);
            std::unique_ptr<char, decltype(&std::free)> ruleText(
                icalrecurrencetype_as_string_r(&rule), &std::free);
            if (!ruleText ||
                std::find(g.rules.begin(), g.rules.end(), ruleText.get()) != g.rules.end())
                continue;
            if (!withinReach(rule, g.master->start)) {
                g.note = kNeverMatches;
                continue;
            }
            g.rules.emplace_back(ruleText.get());
            if (g.rules.size() == 1)
                g.repetition = repetitionOf(rule, g.master->start);
        }
        if (g.rules.size() > 1 && g.repetition)
            g.repetition->exact = false;
        if (!g.rules.empty())
            g.note.clear();
        g.repeats = !g.rules.empty() ||
                    icalcomponent_count_properties(event, ICAL_RDATE_PROPERTY) > 0 ||
                    (rules && !g.note.empty());
    }
    if (parsed->groups.empty())
        return bad(FB_TRANSLATE_NOOP("fb::events", "no event"));
    parsed->info = infoOf(parsed->groups.front(), fileName);
    if (parsed->groups.size() == 1)
        parsed->simple = simpleOf(parsed->groups.front());
    return EventFile(std::move(parsed));
}

void EventFile::Parsed::emit(const Group &g, const Piece &piece, const LocalTime &local,
                             const std::string &id, bool changed, long fromDay, long toDay,
                             std::map<long, int> &perDay, std::vector<Occurrence> &out) const {
    const long first = dayNumberOf(local.date);
    // An event of whole days is listed on each of them; one with a time on its start's day.
    long last = first;
    if (piece.start.is_date && piece.length > 86400)
        last = first + (piece.length + 86399) / 86400 - 1;
    for (long day = std::max(first, fromDay); day <= std::min(last, toDay); ++day) {
        int &listed = perDay[day];
        if (listed >= kMaxPerDay)
            continue;
        ++listed;
        Occurrence o;
        o.date = dateOfDayNumber(day);
        o.time = day == first ? local.time : std::nullopt;
        o.text = g.note.empty() || changed ? piece.text : piece.text + " (" + g.note + ")";
        o.ref = {info.fileName, id, groups.size() > 1 ? g.uid : std::string()};
        o.repeats = g.repeats;
        o.changed = changed;
        o.alarmMinutesBefore = piece.alarm;
        if (day == first)
            o.alarms = piece.alarms;
        out.push_back(std::move(o));
    }
}

void EventFile::Parsed::expand(const Group &g, const Date &from, const Date &to,
                               std::map<long, int> &perDay, std::vector<Occurrence> &out) const {
    const long fromDay = dayNumberOf(from);
    const long toDay = dayNumberOf(to);
    // The changed dates stand in for the instances they name, wherever they moved to.
    std::set<Key> replaced;
    const std::vector<bool> stands = standingOverrides(g);
    for (std::size_t i = 0; i < g.overrides.size(); ++i) {
        const auto &[id, piece] = g.overrides[i];
        const icaltimetype named = namedInstance(g, id, piece);
        replaced.insert(keyOf(named));
        replaced.insert(writtenKeyOf(named));
        if (g.master && g.master->start.is_date)
            replaced.insert(dateKeyOf(named));
        if (!stands[i] || icalcomponent_get_status(piece.event) == ICAL_STATUS_CANCELLED)
            continue;
        emit(g, piece, localOf(piece.start), idOf(id), true, fromDay, toDay, perDay, out);
    }
    if (!g.master)
        return;
    const Piece &m = *g.master;
    if (icalcomponent_get_status(m.event) == ICAL_STATUS_CANCELLED)
        return;
    std::set<Key> skipped;
    for (icalproperty *p = icalcomponent_get_first_property(m.event, ICAL_EXDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m.event, ICAL_EXDATE_PROPERTY)) {
        const icaltimetype ex =
            inSharedZone(inOwnZone(m.event, p, icalproperty_get_exdate(p), m.start.zone),
                         icalcomponent_get_parent(m.event));
        // A time skips the day it is written on from a series of whole days (Exchange writes
        // its midnight).
        skipped.insert(ex.is_date || m.start.is_date ? dateKeyOf(ex) : keyOf(ex));
    }
    std::set<Key> seen; // an RDATE may repeat one of the rule's dates
    const auto take = [&](const icaltimetype &t) {
        // The instant is worked out once: the key and the local clock both need it.
        const std::optional<std::time_t> instant =
            zoned(t) ? std::optional<std::time_t>(instantOfZoned(t)) : std::nullopt;
        const Key key = keyOf(t, instant);
        if (skipped.contains(key) || skipped.contains(dateKeyOf(t)) || replaced.contains(key) ||
            (!replaced.empty() && replaced.contains(writtenKeyOf(t))) || !seen.insert(key).second)
            return;
        const LocalTime local = instant ? localOfInstant(*instant) : localOf(t);
        const long day = dayNumberOf(local.date);
        // Only what falls in the range is named and listed.
        if (day > toDay || (day < fromDay && !(t.is_date && m.length > 86400)))
            return;
        emit(g, m, local, idOf(t), false, fromDay, toDay, perDay, out);
    };
    // Instances are looked for in the start's own digits, a margin either side of the range.
    const long lengthDays = m.length / 86400 + 1;
    const Date lookFrom = dateOfDayNumber(fromDay - kMarginDays - lengthDays);
    const Date lookTo = dateOfDayNumber(toDay + kMarginDays);
    const auto before = [&](const icaltimetype &t) {
        return dayNumberOf({t.day, t.month, t.year}) < dayNumberOf(lookFrom);
    };
    const auto after = [&](const icaltimetype &t) {
        return dayNumberOf({t.day, t.month, t.year}) > dayNumberOf(lookTo);
    };
    if (g.rules.empty() && !before(m.start) && !after(m.start))
        take(m.start);
    for (const std::string &ruleText : g.rules) {
        // The rule steps through the start's wall digits: stepped in its zone, libical keeps
        // the time a spring gap moved it to for every later day.
        icaltimetype wall = m.start;
        const icaltimezone *zone = icaltime_is_utc(wall) ? nullptr : wall.zone;
        if (zone)
            wall.zone = nullptr;
        RuleFromText read(ruleText);
        icalrecurrencetype &rule = read.rule;
        // An end in UTC, as most programs write it, is read in the same wall digits: the last
        // instance is the one that starts at that instant.
        if (zone && !icaltime_is_null_time(rule.until) && icaltime_is_utc(rule.until) &&
            !rule.until.is_date) {
            rule.until = icaltime_convert_to_zone(rule.until, const_cast<icaltimezone *>(zone));
            rule.until.zone = nullptr;
        }
        if (walkedHere(rule)) {
            walkSubDaily(rule, wall, dayNumberOf(lookFrom), dayNumberOf(lookTo), kMaxPerDay + 2,
                         [&](icaltimetype t) {
                             if (zone)
                                 t.zone = zone;
                             take(t);
                         });
            continue;
        }
        icalrecur_iterator *it = icalrecur_iterator_new(rule, wall);
        if (it) {
            if (rule.count == 0 && before(m.start)) {
                icaltimetype skipTo = wall;
                skipTo.year = lookFrom.year;
                skipTo.month = lookFrom.month;
                skipTo.day = lookFrom.day;
                if (!skipTo.is_date) {
                    skipTo.hour = 0;
                    skipTo.minute = 0;
                    skipTo.second = 0;
                }
                icalrecur_iterator_set_start(it, skipTo);
            }
            long steps = 0;
            long capDay = LONG_MIN;
            int onCapDay = 0;
            for (icaltimetype t = icalrecur_iterator_next(it);
                 !icaltime_is_null_time(t) && ++steps <= kMaxSteps;
                 t = icalrecur_iterator_next(it)) {
                if (after(t))
                    break;
                // libical offers dates of the start's own year before the start itself.
                if (before(t) || icaltime_compare(t, wall) < 0)
                    continue;
                // More instances on one day than a day lists are not looked at one by one.
                const long day = dayNumberOf({t.day, t.month, t.year});
                if (day != capDay) {
                    capDay = day;
                    onCapDay = 0;
                }
                if (++onCapDay > kMaxPerDay + 2) {
                    // Without a count the rest of the day is skipped in one step.
                    if (rule.count == 0) {
                        const Date next = dateOfDayNumber(day + 1);
                        icaltimetype morning = t;
                        morning.year = next.year;
                        morning.month = next.month;
                        morning.day = next.day;
                        morning.hour = 0;
                        morning.minute = 0;
                        morning.second = 0;
                        morning.zone = nullptr;
                        icalrecur_iterator_set_start(it, morning);
                    }
                    continue;
                }
                if (zone)
                    t.zone = zone;
                take(t);
            }
            icalrecur_iterator_free(it);
        }
    }
    for (icalproperty *p = icalcomponent_get_first_property(m.event, ICAL_RDATE_PROPERTY); p;
         p = icalcomponent_get_next_property(m.event, ICAL_RDATE_PROPERTY)) {
        const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
        icaltimetype t =
            inSharedZone(icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time,
                         icalcomponent_get_parent(m.event));
        if (icaltime_is_null_time(t))
            continue;
        t = inOwnZone(m.event, p, t, m.start.zone);
        if (!before(t) && !after(t))
            take(t);
    }
}

void EventFile::occurrences(const Date &from, const Date &to, std::vector<Occurrence> &out) const {
    if (dayNumberOf(to) < dayNumberOf(from))
        return;
    std::map<long, int> perDay;
    for (const Group &g : parsed_->groups)
        parsed_->expand(g, from, to, perDay, out);
}

bool listedBefore(const Occurrence &a, const Occurrence &b) {
    const long da = dayNumberOf(a.date), db = dayNumberOf(b.date);
    if (da != db)
        return da < db;
    if (a.time != b.time)
        return !a.time || (b.time && *a.time < *b.time);
    if (a.text != b.text)
        return a.text < b.text;
    if (a.ref.fileName != b.ref.fileName)
        return a.ref.fileName < b.ref.fileName;
    return a.ref.recurrenceId < b.ref.recurrenceId;
}

} // namespace fb::events
