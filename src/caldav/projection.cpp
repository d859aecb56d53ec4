// Server events as records and records as server events, through src/ical's own rules.
#include "projection.h"

#include "events/event_file.h"
#include "ical/calendar_builder.h"
#include "ical/calendar_pieces.h"
#include "ical/ical_event.h"
#include "ical/placement.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <string_view>
#include <vector>

namespace fb::caldav {
namespace {

using ical::Component;

constexpr int kLastYear = 9999;

Component parse(const std::string &text) {
    return Component(icalparser_parse_string(text.c_str()));
}

icalcomponent *firstEvent(icalcomponent *root) {
    if (!root)
        return nullptr;
    if (icalcomponent_isa(root) == ICAL_VEVENT_COMPONENT)
        return root;
    std::vector<icalcomponent *> entries;
    if (!ical::collectEntries(root, entries))
        return nullptr;
    for (icalcomponent *c : entries)
        if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT)
            return c;
    return nullptr;
}

// The event the export would write for a record, as a parsed calendar.
struct Built {
    Component root;
    icalcomponent *event = nullptr;
};

std::optional<Built> built(const Slot &slot, const Bytes &record, std::time_t stamp = 0) {
    const auto text = newEventBody(slot, record, "built@furrowbook", stamp);
    if (!text)
        return std::nullopt;
    Built b{parse(*text)};
    b.event = firstEvent(b.root.get());
    if (!b.event)
        return std::nullopt;
    return b;
}

std::string summaryIn(icalcomponent *event) {
    const char *summary = icalcomponent_get_summary(event);
    return summary ? summary : "";
}

// The first year at or after `year` that has the day: 29 February waits for a leap year.
int firstYearWithDay(int day, int month, int year) {
    while (year < kLastYear && day > daysInMonth(month, year))
        ++year;
    return year;
}

void removeAll(icalcomponent *event, icalproperty_kind kind) {
    while (icalproperty *p = icalcomponent_get_first_property(event, kind)) {
        icalcomponent_remove_property(event, p);
        icalproperty_free(p);
    }
}

void copyProperty(icalcomponent *from, icalcomponent *to, icalproperty_kind kind) {
    if (icalproperty *p = icalcomponent_get_first_property(from, kind))
        icalcomponent_add_property(to, icalproperty_new_clone(p));
}

// The same instant as a clock time of this machine, in `zone`: the user moved the reminder
// on this machine's clock.
icaltimetype inZone(const icaltimetype &local, const icaltimezone *zone) {
    std::tm tm{};
    tm.tm_year = local.year - 1900;
    tm.tm_mon = local.month - 1;
    tm.tm_mday = local.day;
    tm.tm_hour = local.hour;
    tm.tm_min = local.minute;
    tm.tm_isdst = -1;
    icaltimetype t = icaltime_from_timet_with_zone(std::mktime(&tm), 0, zone);
    // libical gives the zone's clock but marks it UTC: it is the zone's own time.
    t.zone = zone;
    return t;
}

// Moves the event's start to `start` (a date or a floating clock time), in the zone the event
// gave its start (UTC included), and its end along with it.
void moveStart(icalcomponent *event, icaltimetype start) {
    icalproperty *prop = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    const icaltimetype old = icalcomponent_get_dtstart(event);
    const bool zoned = !old.is_date && (old.zone || icaltime_is_utc(old));
    if (!start.is_date && zoned)
        start = inZone(start, old.zone ? old.zone : icaltimezone_get_utc_timezone());
    else
        icalproperty_remove_parameter_by_kind(prop, ICAL_TZID_PARAMETER);
    icalproperty_remove_parameter_by_kind(prop, ICAL_VALUE_PARAMETER);
    icalproperty_set_dtstart(prop, start);

    icalproperty *end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    if (!end)
        return;
    const icaltimetype oldEnd = icalproperty_get_dtend(end);
    if (old.is_date != start.is_date || icaltime_is_null_time(old)) {
        // An end of the other kind than the start would make the event invalid.
        icalcomponent_remove_property(event, end);
        icalproperty_free(end);
        return;
    }
    const icaldurationtype length = icaltime_subtract(oldEnd, old);
    icaltimetype newEnd = icaltime_add(start, length);
    icalproperty_set_dtend(end, newEnd);
}

} // namespace

ServerEvent projectEvent(const DavItem &item) {
    ServerEvent event{item.href, item.etag, item.body, {}, "(no summary)", {}, {}, {}};
    const Component root = parse(item.body);
    std::vector<icalcomponent *> entries;
    if (!root || !ical::collectEntries(root.get(), entries)) {
        event.reason = "it is not an iCalendar event";
        return event;
    }
    if (entries.empty()) {
        event.reason = "it holds no event";
        return event;
    }
    event.summary = ical::summaryOf(entries.front());
    if (const char *uid = icalcomponent_get_uid(entries.front()))
        event.uid = uid;
    for (icalcomponent *entry : entries) {
        ical::Examined examined = ical::examine(entry);
        if (auto *why = std::get_if<std::string>(&examined)) {
            event.reason = std::move(*why);
            return event;
        }
        if (entries.size() > 1) {
            event.reason = "it holds more than one event";
            return event;
        }
        auto &planned = std::get<ical::Planned>(examined);
        event.date = planned.date;
        event.record = std::move(planned.record);
    }
    return event;
}

namespace {

// The reasons for which an event stays on the server, in the import's words.
constexpr std::array<std::string_view, 8> kLeftOnServer = {
    "it is a to-do, not an event",
    "it is a journal entry, not an event",
    "cancelled",
    "it has no start date",
    "its date is outside the years 1 to 9999",
    "its date is not a day of the calendar",
    "its time is not a time of day",
    ical::kAfterLastYear,
};

constexpr std::array<std::string_view, 4> kRestamped = {"DTSTAMP", "PRODID", "LAST-MODIFIED",
                                                        "SEQUENCE"};

std::vector<std::string_view> contentLines(const std::string &body, std::string &unfolded) {
    unfolded.clear();
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\r')
            continue;
        if (body[i] == '\n' && i + 1 < body.size() && (body[i + 1] == ' ' || body[i + 1] == '\t')) {
            ++i;
            continue;
        }
        unfolded += body[i];
    }
    std::vector<std::string_view> lines;
    std::string_view rest(unfolded);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        // What a server or a client restamps, in any case it is written in.
        if (line.empty() ||
            std::any_of(kRestamped.begin(), kRestamped.end(),
                        [line](std::string_view name) { return ical::isPropertyLine(line, name); }))
            continue;
        lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

Placement placementOf(const ServerEvent &event) {
    const Component root = parse(event.body);
    std::vector<icalcomponent *> entries;
    if (!root || !ical::collectEntries(root.get(), entries))
        return Placement::leftOut;
    const std::vector<ical::EventGroup> groups = ical::groupByUid(entries);
    // One resource is one event; a server that took two in one is left alone.
    if (groups.size() != 1)
        return Placement::leftOut;
    const ical::Placement place = ical::place(groups.front());
    if (std::holds_alternative<ical::Planned>(place))
        return Placement::dayFile;
    if (std::holds_alternative<std::string>(place) ||
        std::holds_alternative<events::BadFile>(events::EventFile::parse(event.body, "")))
        return Placement::leftOut;
    return Placement::eventsFolder;
}

bool leftOnServer(const std::string &reason) {
    return std::find(kLeftOnServer.begin(), kLeftOnServer.end(), reason) != kLeftOnServer.end();
}

bool sameContent(const std::string &a, const std::string &b) {
    std::string bufferA;
    std::string bufferB;
    return contentLines(a, bufferA) == contentLines(b, bufferB);
}

std::string withUid(const std::string &body, const std::string &uid) {
    std::string out;
    out.reserve(body.size() + uid.size());
    std::size_t at = 0;
    while (at < body.size()) {
        std::size_t end = body.find('\n', at);
        end = end == std::string::npos ? body.size() : end + 1;
        std::string_view line(body.data() + at, end - at);
        if (ical::isPropertyLine(line, "UID")) {
            // The folded rest of the old UID goes with it.
            while (end < body.size() && (body[end] == ' ' || body[end] == '\t')) {
                const std::size_t next = body.find('\n', end);
                end = next == std::string::npos ? body.size() : next + 1;
            }
            out += "UID:" + uid + "\r\n";
        } else {
            out += line;
        }
        at = end;
    }
    return out;
}

Bytes bytesForSlot(const Bytes &current, const ServerEvent &event) {
    ReminderRecord record = event.record;
    if (current.size() == ReminderRecord::kLength && event.date) {
        const ReminderRecord stored = decodeReminder(current.data());
        record.reservedA = stored.reservedA;
        record.reservedB = stored.reservedB;
        // A yearly reminder keeps its year while the event starts in the year it names (29
        // February stored in a common year starts in the next leap year); a start moved to
        // another year moves the record's year with it.
        if (record.isYearly() && stored.isYearly() &&
            firstYearWithDay(event.date->day, event.date->month, stored.year) == record.year)
            record.year = stored.year;
    }
    return encodeReminder(record);
}

bool sameEvent(const Slot &slot, const Bytes &a, const Bytes &b) {
    if (a == b)
        return true;
    const auto one = newEventBody(slot, a, "same@furrowbook", 0);
    const auto other = newEventBody(slot, b, "same@furrowbook", 0);
    return one && other && *one == *other;
}

bool sameReminder(const ServerEvent &a, const ServerEvent &b) {
    if (!a.storable() || !b.storable() || *a.date != *b.date)
        return false;
    return sameEvent(Slot{a.date->month, a.date->day, 0}, encodeReminder(a.record),
                     encodeReminder(b.record));
}

bool titleKeptWhole(const ServerEvent &event) {
    return !event.storable() ||
           std::string(trimSpaces(event.record.text)) == std::string(trimSpaces(event.summary));
}

Bytes blankedBytes(const Bytes &record) {
    ReminderRecord blanked = decodeReminder(record.data());
    blanked.blank();
    return encodeReminder(blanked);
}

bool holdsReminder(int day, int month, const Bytes &record) {
    if (record.size() != ReminderRecord::kLength)
        return false;
    const ReminderRecord r = decodeReminder(record.data());
    if (!listedIn(record.data(), r.year))
        return false;
    if (!r.isYearly())
        return r.year >= 1 && r.year <= kLastYear && day <= daysInMonth(month, r.year);
    for (int year = std::max<int>(r.year, 1); year <= kLastYear; ++year)
        if (day <= daysInMonth(month, year))
            return true;
    return false;
}

std::optional<std::string> newEventBody(const Slot &slot, const Bytes &record,
                                        const std::string &uid, std::time_t stamp) {
    if (record.size() != ReminderRecord::kLength)
        return std::nullopt;
    return ical::calendarOfOne(slot.day, slot.month, record.data(), uid, stamp);
}

std::optional<std::string> patchEvent(const std::string &body, const Slot &slot,
                                      const Bytes &before, const Bytes &now, std::time_t stamp) {
    const auto wantedEvent = built(slot, now, stamp);
    const Component root = parse(body);
    icalcomponent *event = firstEvent(root.get());
    if (!wantedEvent || !event)
        return std::nullopt;
    icalcomponent *wanted = wantedEvent->event;
    const auto was = built(slot, before);

    // The server's title stays unless the text changed here: the day file may hold only a
    // shortened or '?'-replaced copy of it.
    if (!was || summaryIn(was->event) != summaryIn(wanted)) {
        removeAll(event, ICAL_SUMMARY_PROPERTY);
        copyProperty(wanted, event, ICAL_SUMMARY_PROPERTY);
    }

    const bool yearly = icalcomponent_get_first_property(wanted, ICAL_RRULE_PROPERTY) != nullptr;
    // A yearly rule of the server's own (BYMONTH and the like) says the same and stays.
    if (!yearly)
        removeAll(event, ICAL_RRULE_PROPERTY);
    else if (!icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY))
        copyProperty(wanted, event, ICAL_RRULE_PROPERTY);

    const icaltimetype start = icalcomponent_get_dtstart(wanted);
    const bool moved = !was || icalcomponent_get_dtstart(was->event).is_date != start.is_date ||
                       icaltime_compare(icalcomponent_get_dtstart(was->event), start) != 0;
    if (moved && icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY))
        moveStart(event, start);
    else if (moved)
        copyProperty(wanted, event, ICAL_DTSTART_PROPERTY);
    return ical::textOf(root.get());
}

} // namespace fb::caldav
