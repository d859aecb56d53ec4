// An event's alarms as the notifier rings them, and the instants at which they ring.
#pragma once

#include "storage/date.h"

#include <vector>

namespace fb::events {

// One VALARM of a VEVENT that rings here (ACTION DISPLAY or AUDIO), read once for all of the
// event's instances.
struct Alarm {
    int index = 0;         // its place among the VEVENT's VALARMs, counted from 0
    bool absolute = false; // TRIGGER;VALUE=DATE-TIME
    // Relative: seconds from the instance's start on the local clock (a trigger related to
    // the end has the event's length added). Absolute: seconds since 1970, UTC.
    long long seconds = 0;
    int repeat = 0;             // REPEAT: rung this many more times
    long long every = 0;        // DURATION between them, seconds
    long long acknowledged = 0; // ACKNOWLEDGED, seconds since 1970 UTC; 0 when never
    friend bool operator==(const Alarm &, const Alarm &) = default;
};

// A local date and time as seconds since 1970 counted on the local clock's digits ("wall"
// seconds): a day is always 86400 of them, as durations of days step the calendar.
long long wallSecondsOf(const Date &date, int secondOfDay);
Date dateOfWall(long long wall);
int secondOfDayOfWall(long long wall);

// The local clock's digits of an instant, and back (an hour skipped in spring is read as
// the clock reads it after the change; a repeated one, as its first pass).
long long wallOfInstant(long long utcSeconds);
long long instantOfWall(long long wall);

// One ring of an alarm: when, on the local clock, and which repetition.
struct Ring {
    long long wall = 0;
    int repetition = 0; // 0 the trigger itself, 1..REPEAT the repeats
};

// The rings of `alarm` for an instance starting at `startWall` (local midnight for an
// instance of whole days), in order; none when its first ring is at or before the
// ACKNOWLEDGED instant: some device dismissed it, and its repetitions with it.
std::vector<Ring> ringsOf(const Alarm &alarm, long long startWall);

} // namespace fb::events
