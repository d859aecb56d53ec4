// A series plain enough to list without libical: one start, a simple rule, skipped dates.
#pragma once

#include "occurrence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace fb::events {

// What names one instance of a series when a changed date or a skipped date is matched with
// it: 0 a date (yyyymmdd), 1 an instant (seconds since 1970), 2 the digits of a floating
// time (yyyymmddhhmmss), 3 the digits as written in the series' zone, 4 as written in UTC.
using InstanceKey = std::pair<int, long long>;

// A changed date of a series (a VEVENT with a RECURRENCE-ID), worked out on the local clock.
struct ChangedDate {
    std::string id; // the original start as its RECURRENCE-ID names it ("20260915T090000")
    Date date;      // the local date it starts on
    std::optional<TimeOfDay> time;
    int days = 1; // an event of whole days is listed on each of them
    std::string text;
    std::optional<int> alarmMinutesBefore;
    std::vector<Alarm> alarms = {};
    friend bool operator==(const ChangedDate &, const ChangedDate &) = default;
};

// What the index keeps of a file whose only event starts on a date or at a floating time and
// repeats, if at all, by a rule of these parts: FREQ DAILY/WEEKLY/MONTHLY/YEARLY, INTERVAL,
// BYDAY (ordinals in a month), BYMONTHDAY, BYMONTH (yearly), BYSETPOS (monthly), COUNT or
// UNTIL, EXDATE, and a few changed dates (RECURRENCE-ID).
// Listing it needs no parse, and lists exactly what libical's expansion of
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
    std::vector<Alarm> alarms = {};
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
    // The instances changed dates stand in for, and those changed dates not cancelled.
    // Their local dates are those of the zone the series was read in, as the index cache's.
    std::vector<InstanceKey> replaced;
    std::vector<ChangedDate> changedDates;
    // The day of the last instance a COUNT allows, once settleCount() has worked it out: a
    // listing then jumps to its range as a series without a count does, where otherwise it
    // walks every instance from the start (two years of a monthly series, for each month
    // shown).
    std::optional<long> countedLastDay;
    friend bool operator==(const SimpleSeries &, const SimpleSeries &) = default;

    // Works out countedLastDay; whoever makes a series with a count calls it once made.
    void settleCount();

    // Appends the occurrences whose date lies in [from, to], as EventFile::occurrences does.
    void occurrences(const Date &from, const Date &to, const std::string &fileName,
                     std::vector<Occurrence> &out) const;
    // Sets marks[day - fromDay] for each day number in [fromDay, toDay] on which an
    // occurrence is listed, without building any.
    void markDays(long fromDay, long toDay, std::vector<bool> &marks) const;
    // The instances' day numbers in [first, last], in order: the rule's walk from the start
    // on, before skipped dates are taken out. A start the rule does not match is not one,
    // as libical walks it.
    std::vector<long> instanceDays(long first, long last) const;

private:
    // Calls listed(localDay, wallDay) for each instance listed in [fromDay, toDay], and
    // changed(ChangedDate, day) for each day a changed date is listed on.
    template <class Listed, class Changed>
    void visit(long fromDay, long toDay, Listed listed, Changed changed) const;
    bool isReplaced(const InstanceKey &key, const InstanceKey &written) const;
    // The RECURRENCE-ID of the instance on the wall date `wall`.
    std::string instanceId(const Date &wall, bool utc) const;
};

// Days since 1 March of year 0 (proleptic Gregorian), and back.
long dayNumberOf(const Date &d);
Date dateOfDayNumber(long n);

} // namespace fb::events
