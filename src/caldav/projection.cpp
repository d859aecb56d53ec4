// Server events as records and records as server events, through src/ical's own rules.
#include "projection.h"

#include "ical/calendar_builder.h"
#include "ical/ical_event.h"

#include <algorithm>
#include <ctime>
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
