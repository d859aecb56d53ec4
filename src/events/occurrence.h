// One date on which an event of the events folder is listed, and what tells it apart.
#pragma once

#include "alarm.h"
#include "repetition.h"
#include "storage/date.h"

#include <optional>
#include <string>
#include <vector>

namespace fb::events {

// Which date of which file: what the edits below find an occurrence again by.
struct OccurrenceRef {
    std::string fileName; // the file's name in events/ ("gym@furrowbook.ics")
    // The occurrence's original start as iCalendar writes a RECURRENCE-ID, in the zone of
    // the series' start ("20260915T090000", "20260915T070000Z" or the date "20260915"). For
    // an event that does not repeat, its start.
    std::string recurrenceId;
    // The event's UID in a file that holds several events (another program may write one);
    // empty for a file of one event, whose edits act on that event.
    std::string uid = {};
    friend bool operator==(const OccurrenceRef &, const OccurrenceRef &) = default;
};

// One occurrence as the day view, the agenda and the notifier list it, in local time.
struct Occurrence {
    Date date;                     // the local date it is listed on
    std::optional<TimeOfDay> time; // the local start; none for an all-day event (and for
                                   // the second and later days of one that spans days)
    std::string text;              // SUMMARY, UTF-8, as stored (may be empty)
    OccurrenceRef ref;
    bool repeats = false; // the event has a rule or extra dates: shown with a sign
    bool changed = false; // a changed date (RECURRENCE-ID) of a series
    // Minutes before the start at which a display alarm (TRIGGER:-PT15M) asks to be shown;
    // none when the event has no such alarm.
    std::optional<int> alarmMinutesBefore;
    // The alarms that ring here, on the occurrence of an instance's first day only.
    std::vector<Alarm> alarms = {};
    friend bool operator==(const Occurrence &, const Occurrence &) = default;
};

// The listing order of occurrences: by date, then time (all-day first), then text, then
// file name and original start, so that every run lists a day the same way.
bool listedBefore(const Occurrence &a, const Occurrence &b);

// At most this many occurrences of one file are listed on one date: a FREQ=MINUTELY rule
// cannot flood a day, a digest or a notification queue.
constexpr int kMaxPerDay = 24;

} // namespace fb::events
