// A series plain enough to list without libical: its walk over dates, done here.
#include "simple_series.h"

#include "ical/ical_event.h"
#include "ical/zone_rules.h"

#include <libical/ical.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <utility>

namespace fb::events {
namespace {

// 1 Monday ... 7 Sunday.
int weekdayOf(long day) {
    static const long kMonday = dayNumberOf({3, 1, 2000});
    return static_cast<int>(((day - kMonday) % 7 + 7) % 7) + 1;
}

long long digitsOfDay(const Date &d) {
    return (static_cast<long long>(d.year) * 100 + d.month) * 100 + d.day;
}

// libical's own zone of a name. Its lookup compares the name with each of its some four
// hundred zones in turn, and a month's marks ask it once for every timed series near the
// month, nearly always for the same one or two names: the names asked in this thread are
// kept (libical keeps its zones until the process ends).
icaltimezone *builtinZone(const std::string &name) {
    constexpr std::size_t kKept = 8;
    thread_local std::vector<std::pair<std::string, icaltimezone *>> kept;
    for (const auto &[keptName, zone] : kept)
        if (keptName == name)
            return zone;
    icaltimezone *zone = icaltimezone_get_builtin_timezone(name.c_str());
    if (zone && kept.size() < kKept)
        kept.emplace_back(name, zone);
    return zone;
}

// The instant a wall clock in the zone shows, by the system's zone database where it
// answers (from the zone's first change on), else by libical's zone of that name. The
// database's rules list without libical's expansion of the zone, which brought two
// megabytes of ICU's tables into the window; a series is kept in this form only when they
// show libical's clocks where the file was checked against them (EventFile).

std::optional<std::time_t> instantInZone(const std::string &zone, const Date &d, int hour,
                                         int minute, int second) {
    const std::int64_t digits = std::int64_t{dayNumberOf(d) - dayNumberOf({1, 1, 1970})} * 86400 +
                                hour * 3600 + minute * 60 + second;
    if (zone == "UTC")
        return static_cast<std::time_t>(digits);
    constexpr std::int64_t kMargin = 3 * 24 * 60 * 60;
    if (const ical::ZoneRules *rules = ical::ZoneRules::named(zone);
        rules && rules->offsetAt(digits - kMargin))
        return static_cast<std::time_t>(ical::instantOfDigits(
            digits, [rules](std::int64_t at) { return rules->offsetAt(at).value_or(0); }));
    icaltimezone *tz = builtinZone(zone);
    if (!tz)
        return std::nullopt;
    icaltimetype wall = icaltime_null_time();
    wall.year = d.year;
    wall.month = d.month;
    wall.day = d.day;
    wall.hour = hour;
    wall.minute = minute;
    wall.second = second;
    return ical::instantOf(wall, tz);
}

} // namespace

long dayNumberOf(const Date &d) {
    // Howard Hinnant's days_from_civil.
    const int y = d.year - (d.month <= 2);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned mp = static_cast<unsigned>(d.month + (d.month > 2 ? -3 : 9));
    const unsigned doy = (153 * mp + 2) / 5 + static_cast<unsigned>(d.day) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe);
}

Date dateOfDayNumber(long z) {
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe) + static_cast<int>(era) * 400 + (month <= 2);
    return {day, month, year};
}

std::vector<long> SimpleSeries::instanceDays(long first, long last) const {
    std::vector<long> days;
    const long s = dayNumberOf(start);
    if (!hasRule) {
        if (s >= first && s <= last)
            days.push_back(s);
        return days;
    }
    long end = last;
    if (untilDate) {
        long untilDay = dayNumberOf(*untilDate);
        // A timed end before the series' time of day ends the day before.
        if (untilTime && *untilTime < hour * 10000 + minute * 100 + second)
            --untilDay;
        end = std::min(end, untilDay);
    }
    end = std::min(end, dayNumberOf({31, 12, 9999}));
    // A count whose last instance is known ends the series there, as an end date does.
    const bool counted = count > 0 && countedLastDay.has_value();
    if (counted)
        end = std::min(end, *countedLastDay);
    const bool countAsWalked = count > 0 && !counted;
    int taken = 0;
    bool done = false;
    // Every instance from the start on, in order: counted, and kept when in range.
    const auto consider = [&](long d) {
        if (d < s)
            return;
        if (d > end || (countAsWalked && taken >= count)) {
            done = true;
            return;
        }
        ++taken;
        if (d >= first)
            days.push_back(d);
    };
    // One buffer for every month walked: a year's walk would otherwise take room twelve
    // times.
    std::vector<int> found;
    std::vector<int> picked;
    const auto daysOfMonth = [&](int month, int year) -> const std::vector<int> & {
        found.clear();
        const int n = daysInMonth(month, year);
        if (!monthDays.empty()) {
            for (int md : monthDays) {
                const int day = md > 0 ? md : n + md + 1;
                if (day >= 1 && day <= n)
                    found.push_back(day);
            }
        } else if (!weekdays.empty()) {
            const long firstDay = dayNumberOf({1, month, year});
            for (const WeekdayPick &p : weekdays) {
                const int firstOn = 1 + (p.weekday - weekdayOf(firstDay) + 7) % 7;
                if (p.ordinal == 0) {
                    for (int day = firstOn; day <= n; day += 7)
                        found.push_back(day);
                } else if (p.ordinal > 0) {
                    const int day = firstOn + 7 * (p.ordinal - 1);
                    if (day <= n)
                        found.push_back(day);
                } else {
                    const int lastOn = firstOn + 7 * ((n - firstOn) / 7);
                    const int day = lastOn - 7 * (-p.ordinal - 1);
                    if (day >= 1)
                        found.push_back(day);
                }
            }
        } else if (start.day <= n) {
            found.push_back(start.day);
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        if (!setPositions.empty()) {
            picked.clear();
            const int n = static_cast<int>(found.size());
            for (int p : setPositions) {
                const int at = p > 0 ? p - 1 : n + p;
                if (at >= 0 && at < n)
                    picked.push_back(found[static_cast<std::size_t>(at)]);
            }
            std::sort(picked.begin(), picked.end());
            picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
            return picked;
        }
        return found;
    };
    // Without a count to walk the walk may begin a period or two before the range.
    const bool jump = !countAsWalked;
    switch (frequency) {
    case 0: { // daily
        long k = jump ? std::max(0L, (first - s) / interval - 1) : 0;
        for (long d = s + k * interval; !done && d <= end; d += interval) {
            if (!weekdays.empty() &&
                std::none_of(weekdays.begin(), weekdays.end(),
                             [&](const WeekdayPick &p) { return p.weekday == weekdayOf(d); }))
                continue;
            consider(d);
        }
        break;
    }
    case 1: { // weekly, weeks from Monday
        std::vector<int> offsets;
        for (const WeekdayPick &p : weekdays)
            offsets.push_back(p.weekday - 1);
        if (offsets.empty())
            offsets.push_back(weekdayOf(s) - 1);
        std::sort(offsets.begin(), offsets.end());
        offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
        const long monday = s - (weekdayOf(s) - 1);
        const long step = 7L * interval;
        long k = jump ? std::max(0L, (first - monday) / step - 1) : 0;
        for (long week = monday + k * step; !done && week <= end; week += step)
            for (int off : offsets) {
                consider(week + off);
                if (done)
                    break;
            }
        break;
    }
    case 2: { // monthly
        const long m0 = static_cast<long>(start.year) * 12 + start.month - 1;
        const Date f = dateOfDayNumber(std::max(first, s));
        const long mf = static_cast<long>(f.year) * 12 + f.month - 1;
        long k = jump ? std::max(0L, (mf - m0) / interval - 1) : 0;
        for (long mi = m0 + k * interval; !done; mi += interval) {
            const int year = static_cast<int>(mi / 12), month = static_cast<int>(mi % 12) + 1;
            if (year > 9999 || dayNumberOf({1, month, year}) > end)
                break;
            for (int day : daysOfMonth(month, year)) {
                consider(dayNumberOf({day, month, year}));
                if (done)
                    break;
            }
        }
        break;
    }
    default: { // yearly
        std::vector<int> ms = months;
        if (ms.empty())
            ms.push_back(start.month);
        std::sort(ms.begin(), ms.end());
        ms.erase(std::unique(ms.begin(), ms.end()), ms.end());
        const Date f = dateOfDayNumber(std::max(first, s));
        long k = jump ? std::max(0L, static_cast<long>(f.year - start.year) / interval - 1) : 0;
        for (long y = start.year + k * interval; !done && y <= 9999; y += interval) {
            const int year = static_cast<int>(y);
            if (dayNumberOf({1, 1, year}) > end)
                break;
            for (int month : ms) {
                for (int day : daysOfMonth(month, year)) {
                    consider(dayNumberOf({day, month, year}));
                    if (done)
                        break;
                }
                if (done)
                    break;
            }
        }
        break;
    }
    }
    return days;
}

void SimpleSeries::settleCount() {
    countedLastDay.reset();
    if (!hasRule || count <= 0)
        return;
    const std::vector<long> days = instanceDays(dayNumberOf(start), dayNumberOf({31, 12, 9999}));
    // A count no instance meets lists nothing: the series ends before its start.
    countedLastDay = days.empty() ? dayNumberOf(start) - 1 : days.back();
}

std::string SimpleSeries::instanceId(const Date &wall, bool utc) const {
    // As "%04d%02d%02dT%02d%02d%02d" would write it, without the cost of a format: a long
    // agenda names tens of thousands of instances.
    char id[16];
    std::size_t n = 0;
    const auto put = [&](int value, int digits) {
        for (int i = digits - 1; i >= 0; --i, value /= 10)
            id[n + static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        n += static_cast<std::size_t>(digits);
    };
    put(wall.year, 4);
    put(wall.month, 2);
    put(wall.day, 2);
    if (!allDay) {
        id[n++] = 'T';
        put(hour, 2);
        put(minute, 2);
        put(second, 2);
        if (utc)
            id[n++] = 'Z';
    }
    return std::string(id, n);
}

bool SimpleSeries::isReplaced(const InstanceKey &key, const InstanceKey &written) const {
    return std::find(replaced.begin(), replaced.end(), key) != replaced.end() ||
           std::find(replaced.begin(), replaced.end(), written) != replaced.end();
}

template <class Listed, class Changed>
void SimpleSeries::visit(long fromDay, long toDay, Listed listed, Changed changed) const {
    if (toDay < fromDay)
        return;
    // A changed date is listed wherever it moved to, in place of the instance it names.
    for (const ChangedDate &c : changedDates) {
        const long first = dayNumberOf(c.date);
        const long last = first + c.days - 1;
        for (long day = std::max(first, fromDay); day <= std::min(last, toDay); ++day)
            changed(c, day, day == first);
    }
    const long long hhmmss = hour * 10000 + minute * 100 + second;
    if (!zone.empty() && !allDay) {
        // The wall dates a day either side of the range may fall on its dates locally.
        const std::vector<long> days = instanceDays(fromDay - 3, toDay + 2);
        if (days.empty())
            return;
        const bool utc = zone == "UTC";
        for (long day : days) {
            const Date d = dateOfDayNumber(day);
            const long long ymd = digitsOfDay(d);
            if (std::find(skippedDays.begin(), skippedDays.end(), ymd) != skippedDays.end())
                continue;
            const std::optional<std::time_t> inZone = instantInZone(zone, d, hour, minute, second);
            if (!inZone)
                return;
            const std::time_t instant = *inZone;
            if (std::find(skippedInstants.begin(), skippedInstants.end(),
                          static_cast<long long>(instant)) != skippedInstants.end())
                continue;
            if (!replaced.empty() && isReplaced({1, static_cast<long long>(instant)},
                                                {utc ? 4 : 3, ymd * 1000000 + hhmmss}))
                continue;
            std::tm local{};
            localtime_r(&instant, &local);
            const Date localDate{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
            const long localDay = dayNumberOf(localDate);
            if (localDay < fromDay || localDay > toDay)
                continue;
            listed(localDate, localDay,
                   std::optional<TimeOfDay>(TimeOfDay{local.tm_hour, local.tm_min}), d);
        }
        return;
    }
    for (long day : instanceDays(fromDay, toDay)) {
        const Date d = dateOfDayNumber(day);
        const long long ymd = digitsOfDay(d);
        if (std::find(skippedDays.begin(), skippedDays.end(), ymd) != skippedDays.end())
            continue;
        if (!allDay && std::find(skippedTimes.begin(), skippedTimes.end(),
                                 ymd * 1000000 + hhmmss) != skippedTimes.end())
            continue;
        if (!replaced.empty() &&
            isReplaced(allDay ? InstanceKey{0, ymd} : InstanceKey{2, ymd * 1000000 + hhmmss},
                       {3, ymd * 1000000 + (allDay ? 0 : hhmmss)}))
            continue;
        listed(d, day, allDay ? std::nullopt : std::optional<TimeOfDay>(TimeOfDay{hour, minute}),
               d);
    }
}

void SimpleSeries::occurrences(const Date &from, const Date &to, const std::string &fileName,
                               std::vector<Occurrence> &out) const {
    const bool utc = zone == "UTC";
    visit(
        dayNumberOf(from), dayNumberOf(to),
        [&](const Date &date, long, const std::optional<TimeOfDay> &time, const Date &wall) {
            Occurrence o;
            o.date = date;
            o.time = time;
            o.text = text;
            o.ref = {fileName, instanceId(wall, utc)};
            o.repeats = hasRule;
            o.alarmMinutesBefore = alarmMinutesBefore;
            o.alarms = alarms;
            out.push_back(std::move(o));
        },
        [&](const ChangedDate &c, long day, bool first) {
            Occurrence o;
            o.date = dateOfDayNumber(day);
            if (first)
                o.time = c.time;
            o.text = c.text;
            o.ref = {fileName, c.id};
            o.repeats = hasRule;
            o.changed = true;
            o.alarmMinutesBefore = c.alarmMinutesBefore;
            if (first)
                o.alarms = c.alarms;
            out.push_back(std::move(o));
        });
}

void SimpleSeries::markDays(long fromDay, long toDay, std::vector<bool> &marks) const {
    visit(
        fromDay, toDay,
        [&](const Date &, long day, const std::optional<TimeOfDay> &, const Date &) {
            marks[static_cast<std::size_t>(day - fromDay)] = true;
        },
        [&](const ChangedDate &, long day, bool) {
            marks[static_cast<std::size_t>(day - fromDay)] = true;
        });
}

} // namespace fb::events
