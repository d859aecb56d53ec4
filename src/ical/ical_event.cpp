// One event of a calendar read as a reminder, by the rules the import and the sync share.
#include "ical_event.h"

#include "zone_rules.h"

#include "ical_import.h"
#include "shared_zones.h"
#include "storage/code_page.h"
#include "storage/number_text.h"
#include "zone_lookup.h"
#include "zone_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>
#include <utility>

namespace fb::ical {
namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
// The properties that say when an event happens.
constexpr const char *kWhen[] = {"DTSTART", "RRULE", "RDATE", "EXDATE", "EXRULE", "RECURRENCE-ID"};

bool noParts(const short *parts) {
    return parts[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool onlyPart(const short *parts, int value) {
    return parts[0] == value && parts[1] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Why a rule is not "every year on the start's day and month", or nothing when it is.
std::optional<std::string> notYearly(const icalrecurrencetype &rule, const icaltimetype &start) {
    switch (rule.freq) {
    case ICAL_YEARLY_RECURRENCE:
        break;
    case ICAL_MONTHLY_RECURRENCE:
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats monthly");
    case ICAL_WEEKLY_RECURRENCE:
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats weekly");
    case ICAL_DAILY_RECURRENCE:
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats daily");
    default:
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats more than once a day");
    }
    if (rule.count != 0)
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats a given number of times");
    if (!icaltime_is_null_time(rule.until))
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats until a date");
    if (rule.interval > 1)
        return fillIn(kEveryFewYears, std::to_string(rule.interval));
    if (rule.rscale && *rule.rscale)
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats in another calendar than the Gregorian");
    const bool otherParts = !noParts(rule.by_second) || !noParts(rule.by_minute) ||
                            !noParts(rule.by_hour) || !noParts(rule.by_day) ||
                            !noParts(rule.by_year_day) || !noParts(rule.by_week_no) ||
                            !noParts(rule.by_set_pos);
    const bool otherMonth = !noParts(rule.by_month) && !onlyPart(rule.by_month, start.month);
    const bool otherDay = !noParts(rule.by_month_day) && !onlyPart(rule.by_month_day, start.day);
    if (otherParts || otherMonth || otherDay)
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats on other days of the year than its start");
    return std::nullopt;
}

int countOf(icalcomponent *event, icalproperty_kind kind) {
    return icalcomponent_count_properties(event, kind);
}

// DTSTART with its zone: one libical does not know by the TZID's name (a Windows name, as
// Outlook writes it without a VTIMEZONE) is looked up by that name's IANA zone. A zone the
// calendar defines itself is the process's shared copy of that definition: a phone sends it
// with every event, and a sync of thousands would otherwise work out its changes of offset
// for each of them.
icaltimetype startOf(icalcomponent *event) {
    icaltimetype start =
        inSharedZone(icalcomponent_get_dtstart(event), icalcomponent_get_parent(event));
    if (!start.is_date && !start.zone && !icaltime_is_utc(start))
        if (icaltimezone *zone = zoneOfProperty(
                event, icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY)))
            start.zone = zone;
    return start;
}

// The local date and, unless the start is a date only, the local clock time of the start.
struct LocalStart {
    Date date;
    std::optional<std::pair<int, int>> time;
};

// Seconds east of UTC that the zone's clocks show at an instant.
int offsetAt(icaltimezone *zone, std::time_t instant) {
    icaltimetype utc = icaltime_from_timet_with_zone(instant, 0, icaltimezone_get_utc_timezone());
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(zone, &utc, &daylight);
}

LocalStart localStartOf(const icaltimetype &start) {
    if (start.is_date)
        return {{start.day, start.month, start.year}, std::nullopt};
    if (!start.zone && !icaltime_is_utc(start))
        return {{start.day, start.month, start.year}, std::pair(start.hour, start.minute)};
    // A time in a named zone or in UTC: the instant it names, then the system's zone the
    // local clock that shows it.
    const std::time_t instant =
        icaltime_is_utc(start) ? icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone())
                               : instantOf(start, const_cast<icaltimezone *>(start.zone));
    std::tm local{};
    localtime_r(&instant, &local);
    return {{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900},
            std::pair(local.tm_hour, local.tm_min)};
}

// The zone a start names that neither the file nor libical knows, whose digits are then
// read as the local clock's; empty when the start names none or a known one.
std::string unknownZoneOf(icalcomponent *event, const icaltimetype &start) {
    if (start.is_date || start.zone || icaltime_is_utc(start))
        return {};
    icalproperty *dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalparameter *tzid =
        dtstart ? icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER) : nullptr;
    const char *name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    return name ? name : "";
}

// A summary as the entry panel would store it: one line, Windows-1252, cut to the field.
std::string storedText(const std::string &line) {
    std::string bytes = utf8ToCp1252(line);
    if (bytes.size() > ReminderRecord::kTextWidth)
        bytes.resize(ReminderRecord::kTextWidth);
    return cp1252ToUtf8(bytes);
}

// Whether Windows-1252 lacks a character of the line, which is then stored as '?'.
bool lacksCharacters(const std::string &line) {
    return cp1252ToUtf8(utf8ToCp1252(line)) != line;
}

// A property libical could not read is gone from the event, and what is left may repeat
// otherwise than the file says. An empty property that only carries text (an empty
// SUMMARY, as some programs write) just leaves that text empty.
std::optional<std::string> unreadProperty(icalcomponent *event) {
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const std::string what = icalproperty_get_xlicerror(p) ? icalproperty_get_xlicerror(p) : "";
        const bool emptyText =
            what.starts_with("No value for ") &&
            std::none_of(std::begin(kWhen), std::end(kWhen), [&](const char *name) {
                return what.find(std::string(" ") + name + " ") != std::string::npos;
            });
        if (!emptyText)
            return fillIn(kUnreadProperty, trimWhite(what));
    }
    return std::nullopt;
}

// The events, to-dos and journal entries of a calendar, in file order.
void collect(icalcomponent *calendar, std::vector<icalcomponent *> &entries) {
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        // Time zones and the like only serve the events.
        if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT ||
            kind == ICAL_VJOURNAL_COMPONENT)
            entries.push_back(c);
    }
}

} // namespace

std::time_t instantOf(icaltimetype wall, icaltimezone *zone) {
    wall.zone = icaltimezone_get_utc_timezone();
    const std::time_t digits = icaltime_as_timet_with_zone(wall, wall.zone);
    return static_cast<std::time_t>(instantOfDigits(
        digits, [zone](std::int64_t at) { return offsetAt(zone, static_cast<std::time_t>(at)); }));
}

std::string_view trimWhite(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The one reason that the user reads for a cancellation, whether sent by mail
// (METHOD:CANCEL) or marked on the event.
constexpr const char *kCancelled = FB_TRANSLATE_NOOP("fb::ical", "cancelled");

namespace {

// What no calendar keeps as an event: a to-do, a journal entry, a cancellation.
std::optional<std::string> whyNoEvent(icalcomponent *event) {
    switch (icalcomponent_isa(event)) {
    case ICAL_VTODO_COMPONENT:
        return FB_TRANSLATE_NOOP("fb::ical", "it is a to-do, not an event");
    case ICAL_VJOURNAL_COMPONENT:
        return FB_TRANSLATE_NOOP("fb::ical", "it is a journal entry, not an event");
    default:
        break;
    }
    // A cancellation sent by mail says so for its whole calendar.
    icalcomponent *calendar = icalcomponent_get_parent(event);
    if ((calendar && icalcomponent_get_method(calendar) == ICAL_METHOD_CANCEL) ||
        icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
        return kCancelled;
    return std::nullopt;
}

// What a day file cannot hold either: an entry with a property libical could not read.
std::optional<std::string> whyNotAnEvent(icalcomponent *event) {
    if (auto why = whyNoEvent(event))
        return why;
    return unreadProperty(event);
}

// A start libical could not read, said as the property it could not read.
std::optional<std::string> unreadStart(icalcomponent *event) {
    if (countOf(event, ICAL_DTSTART_PROPERTY) > 0)
        return std::nullopt;
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const char *what = icalproperty_get_xlicerror(p);
        if (what && std::string_view(what).find("DTSTART") != std::string_view::npos)
            return fillIn(kUnreadProperty, trimWhite(what));
    }
    return std::nullopt;
}

// Why an entry has no start this calendar can hold: none, several, or past its last year.
std::optional<std::string> whyNoStart(icalcomponent *event) {
    if (countOf(event, ICAL_DTSTART_PROPERTY) != 1)
        return FB_TRANSLATE_NOOP("fb::ical", "it has no start date");
    const icaltimetype start = startOf(event);
    if (start.year > kLastCalendarYear)
        return kAfterLastYear;
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
        return FB_TRANSLATE_NOOP("fb::ical", "it has no start date");
    return std::nullopt;
}

// Why a start on the local clock is no day and time of the calendar: libical takes the
// digits of a date or time as they stand, 49 June included.
std::optional<std::string> whyNotADayAndTime(const LocalStart &local) {
    if (local.date.year < kFirstYear || local.date.year > kLastYear)
        return FB_TRANSLATE_NOOP("fb::ical", "its date is outside the years 1 to 9999");
    if (local.date.day < 1 || local.date.day > daysInMonth(local.date.month, local.date.year))
        return FB_TRANSLATE_NOOP("fb::ical", "its date is not a day of the calendar");
    if (local.time && (local.time->first < 0 || local.time->first > 23 || local.time->second < 0 ||
                       local.time->second > 59))
        return FB_TRANSLATE_NOOP("fb::ical", "its time is not a time of day");
    return std::nullopt;
}

} // namespace

std::optional<std::string> whyLeftOut(icalcomponent *event) {
    // Any other property that cannot be read is passed by, and kept in the events folder as
    // it is written; so are several repetition rules, each of which lists its dates.
    if (auto why = whyNoEvent(event))
        return why;
    if (auto why = unreadStart(event))
        return why;
    if (auto why = whyNoStart(event))
        return std::move(*why);
    const icaltimetype start = startOf(event);
    // The digits as written, then the local date they fall on.
    if (start.day < 1 || start.day > daysInMonth(start.month, start.year))
        return FB_TRANSLATE_NOOP("fb::ical", "its date is not a day of the calendar");
    return whyNotADayAndTime(localStartOf(start));
}

bool heldExactly(icalcomponent *event, const Planned &planned) {
    const char *received = icalcomponent_get_summary(event);
    const std::string_view summary = received ? received : "";
    // A line break or other control character would be lost in the one-line record.
    if (withoutControls(summary) != summary || planned.charactersReplaced ||
        utf8ToCp1252(summary).size() > ReminderRecord::kTextWidth)
        return false;
    const icaltimetype start = startOf(event);
    if (!start.is_date)
        return true;
    // A day file lists an all-day event on its first day only.
    const icaltimetype end = icalcomponent_get_dtend(event);
    if (icaltime_is_null_time(end))
        return true;
    icaltimetype nextDay = start;
    icaltime_adjust(&nextDay, 1, 0, 0, 0);
    return icaltime_compare_date_only(end, nextDay) <= 0;
}

Examined examine(icalcomponent *event) {
    if (auto why = whyNotAnEvent(event))
        return std::move(*why);
    if (countOf(event, ICAL_RECURRENCEID_PROPERTY) > 0)
        return FB_TRANSLATE_NOOP("fb::ical", "it changes one occurrence of a repeating event");
    if (countOf(event, ICAL_RDATE_PROPERTY) > 0 || countOf(event, ICAL_EXDATE_PROPERTY) > 0 ||
        countOf(event, ICAL_EXRULE_PROPERTY) > 0)
        return FB_TRANSLATE_NOOP("fb::ical", "it has extra or excluded dates");
    if (auto why = whyNoStart(event))
        return std::move(*why);
    const icaltimetype start = startOf(event);

    bool yearly = false;
    if (const int rules = countOf(event, ICAL_RRULE_PROPERTY); rules > 1) {
        return FB_TRANSLATE_NOOP("fb::ical", "it has more than one repetition rule");
    } else if (rules == 1) {
        const icalrecurrencetype rule =
            icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
        if (auto why = notYearly(rule, start))
            return std::move(*why);
        yearly = true;
    }

    const LocalStart local = localStartOf(start);
    if (auto why = whyNotADayAndTime(local))
        return std::move(*why);
    const char *received = icalcomponent_get_summary(event);
    const std::string line = withoutControls(received ? received : "");
    // Exported, an event without a summary broke other programs; stored, it would be an
    // empty reminder (and a yearly one would never be listed).
    if (trimSpaces(line).empty())
        return FB_TRANSLATE_NOOP("fb::ical", "it has no summary");
    Planned planned;
    planned.date = local.date;
    planned.summary = line;
    planned.charactersReplaced = lacksCharacters(line);
    planned.unknownZone = unknownZoneOf(event, start);
    ReminderRecord &r = planned.record;
    r.text = storedText(line);
    r.year = static_cast<std::int16_t>(local.date.year);
    r.yearly = toFlag(yearly);
    if (local.time) {
        char time[8];
        std::snprintf(time, sizeof time, "%02d:%02d", local.time->first, local.time->second);
        r.includeTime = kTrue;
        r.time = time;
    }
    return planned;
}

Likeness likenessOf(const ReminderRecord &r) {
    Likeness like{std::string(trimSpaces(r.text)), {}, r.isYearly(), r.year};
    const std::string_view time = trimSpaces(r.time);
    if (const std::optional<int> minute = minuteOfDay(time)) {
        char clock[24];
        std::snprintf(clock, sizeof clock, "%02d:%02d", *minute / 60, *minute % 60);
        like.time = clock;
    } else if (!time.empty()) {
        like.text = std::string(time) + " " + like.text;
    }
    return like;
}

std::string summaryOf(icalcomponent *c) {
    const char *summary = icalcomponent_get_summary(c);
    const std::string line = withoutControls(summary ? summary : "");
    return trimSpaces(line).empty() ? kNoSummary : line;
}

bool collectEntries(icalcomponent *root, std::vector<icalcomponent *> &entries) {
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT) {
        collect(root, entries);
        return true;
    }
    if (icalcomponent_isa(root) != ICAL_XROOT_COMPONENT)
        return false;
    for (icalcomponent *c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        collect(c, entries);
    return true;
}

} // namespace fb::ical
