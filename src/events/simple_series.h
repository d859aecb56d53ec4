// A series plain enough to list without libical: one start, a simple rule, skipped dates.
#pragma once

#include "occurrence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fb::events {

// What the index keeps of a file whose only event starts on a date or at a floating time and
// repeats, if at all, by a rule of these parts: FREQ DAILY/WEEKLY/MONTHLY/YEARLY, INTERVAL,
// BYDAY (ordinals in a month), BYMONTHDAY, BYMONTH (yearly), BYSETPOS (monthly), COUNT or
// UNTIL, and EXDATE.
// Listing it needs no parse and no time zone, and lists exactly what libical's expansion of
// the file lists (the index's tests compare both). Anything else stays with EventFile.
struct SimpleSeries {
    // The zone of a timed start: empty for a floating time, "UTC", or the name of a zone
    // libical knows itself (a file carrying no VTIMEZONE of its own, or one whose clocks
    // agree with libical's zone of that name over the series). Instances step through
    // the start's wall digits and are converted to the local clock as EventFile does.
    std::string zone;
    bool allDay = false;
    Date start;
    int hour = 0, minute = 0, second = 0;
    std::string text;
    std::optional<int> alarmMinutesBefore;
    // No rule: the event is listed once, on its start.
    bool hasRule = false;
    int frequency = 0; // 0 daily, 1 weekly, 2 monthly, 3 yearly
    int interval = 1;
    std::vector<WeekdayPick> weekdays;
    std::vector<int> monthDays;
    std::vector<int> months;
    std::vector<int> setPositions; // BYSETPOS of a monthly rule: which of the month's dates
    int count = 0;
    // The last instance's date and, for a timed series, its time of day as hhmmss (-1 for
    // an end written as a date, which libical reads as that day's start); none for no end.
    std::optional<Date> untilDate;
    std::optional<int> untilTime;
    // Skipped dates: a date skips its whole day, a time (yyyymmddhhmmss) that instance.
    std::vector<long long> skippedDays;     // yyyymmdd
    std::vector<long long> skippedTimes;    // yyyymmddhhmmss, of a floating series
    std::vector<long long> skippedInstants; // seconds since 1970, of a zoned series
    friend bool operator==(const SimpleSeries &, const SimpleSeries &) = default;

    // Appends the occurrences whose date lies in [from, to], as EventFile::occurrences does.
    void occurrences(const Date &from, const Date &to, const std::string &fileName,
                     std::vector<Occurrence> &out) const;
    void zonedOccurrences(long fromDay, long toDay, const std::string &fileName,
                          std::vector<Occurrence> &out) const;
    // The instances' day numbers in [first, last], in order: the rule's walk from the start
    // on, before skipped dates are taken out. A start the rule does not match is not one,
    // as libical walks it.
    std::vector<long> instanceDays(long first, long last) const;
};

// Days since 1 March of year 0 (proleptic Gregorian), and back.
long dayNumberOf(const Date &d);
Date dateOfDayNumber(long n);

} // namespace fb::events
