// Rules that step through the day or day by day: how far libical reaches, and the walk here.
#include "sub_daily_rule.h"

#include "rule_reading.h"
#include "simple_series.h"
#include "storage/date.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace fb::events {

namespace {

// Steps a rule of days or finer takes between the dates it finds, searched at most: libical
// walks a rule that finds no date second by second to its last year, for minutes or hours
// on each start, and the window and the agenda would hang on it.
constexpr long kMostStepsBetweenDates = 2'000'000;
// How far the days a rule allows are looked for: four years hold every day of the month and
// of the year, 29 February included.
constexpr long kDaysLookedAt = 4 * 366 + 1;

template <std::size_t N> bool allows(const short (&by)[N], int value, int last) {
    if (unused(by))
        return true;
    for (std::size_t i = 0; i < N && by[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (by[i] == value || (by[i] < 0 && last + 1 + by[i] == value))
            return true;
    return false;
}

// Whether the rule's BYMONTH, BYMONTHDAY, BYYEARDAY and BYDAY allow the day numbered `n`.
bool dayAllowed(const icalrecurrencetype &rule, long n) {
    const Date d = dateOfDayNumber(n);
    if (!allows(rule.by_month, d.month, 12) ||
        !allows(rule.by_month_day, d.day, daysInMonth(d.month, d.year)))
        return false;
    if (!unused(rule.by_year_day)) {
        const long newYear = dayNumberOf({1, 1, d.year});
        const int yearDays = static_cast<int>(dayNumberOf({1, 1, d.year + 1}) - newYear);
        if (!allows(rule.by_year_day, static_cast<int>(n - newYear) + 1, yearDays))
            return false;
    }
    if (unused(rule.by_day))
        return true;
    // libical numbers weekdays from Sunday (1) to Saturday (7); 1 January 2024 was a Monday.
    const long monday = dayNumberOf({1, 1, 2024});
    const int weekday = static_cast<int>(((n - monday) % 7 + 7) % 7 + 1) % 7 + 1;
    for (std::size_t i = 0;
         i < std::size(rule.by_day) && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (static_cast<int>(icalrecurrencetype_day_day_of_week(rule.by_day[i])) == weekday)
            return true;
    return false;
}

// The values a part allows within [0, last], sorted; `fallback` alone when the part is unused.
template <std::size_t N> std::vector<int> valuesOf(const short (&by)[N], int last, int fallback) {
    std::vector<int> v;
    if (unused(by)) {
        v.push_back(fallback);
        return v;
    }
    for (std::size_t i = 0; i < N && by[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        if (by[i] >= 0 && by[i] <= last)
            v.push_back(by[i]);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Steps looked at per expansion of a rule walked here, whatever it says.
constexpr long kMostWalkSteps = 2'000'000;

// The BYSETPOS values of a rule, as written.
std::vector<int> setPositionsOf(const icalrecurrencetype &rule) {
    std::vector<int> positions;
    for (std::size_t i = 0;
         i < std::size(rule.by_set_pos) && rule.by_set_pos[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        positions.push_back(rule.by_set_pos[i]);
    return positions;
}

// Whether BYSETPOS can pick any instant of a period of a rule walked here: a period holds
// one instant for each BYMINUTE and BYSECOND it expands by, at most.
bool picksAny(const icalrecurrencetype &rule) {
    const std::vector<int> positions = setPositionsOf(rule);
    if (positions.empty())
        return true;
    std::size_t most = 1;
    if (rule.freq == ICAL_HOURLY_RECURRENCE)
        most = valuesOf(rule.by_minute, 59, 0).size() * valuesOf(rule.by_second, 59, 0).size();
    else if (rule.freq == ICAL_MINUTELY_RECURRENCE)
        most = valuesOf(rule.by_second, 59, 0).size();
    return std::any_of(positions.begin(), positions.end(), [most](int p) {
        return p != 0 && static_cast<std::size_t>(std::abs(p)) <= most;
    });
}

} // namespace

bool withinReach(const icalrecurrencetype &rule, const icaltimetype &start) {
    long stepsPerDay = 0;
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        stepsPerDay = 86400;
        break;
    case ICAL_MINUTELY_RECURRENCE:
        stepsPerDay = 1440;
        break;
    case ICAL_HOURLY_RECURRENCE:
        stepsPerDay = 24;
        break;
    case ICAL_DAILY_RECURRENCE:
        stepsPerDay = 1;
        break;
    default:
        return true;
    }
    // A place beyond every period's instants finds nothing, whatever the days allow.
    if (walkedHere(rule) && !picksAny(rule))
        return false;
    if (unused(rule.by_month) && unused(rule.by_month_day) && unused(rule.by_year_day) &&
        unused(rule.by_day))
        return true;
    const long first = dayNumberOf({start.day, start.month, start.year});
    // libical looks past an end (UNTIL) or a count for the next date all the same.
    const long last = first + kDaysLookedAt;
    long previous = first - 1;
    long widest = 0;
    bool found = false;
    for (long n = first; n <= last; ++n) {
        if (!dayAllowed(rule, n))
            continue;
        widest = std::max(widest, n - previous);
        previous = n;
        found = true;
    }
    widest = std::max(widest, last - previous);
    // A rule walked here passes the days between cheaply; libical searches them step by step.
    return found && (walkedHere(rule) || widest * stepsPerDay <= kMostStepsBetweenDates);
}

bool walkedHere(const icalrecurrencetype &rule) {
    if (rule.freq != ICAL_SECONDLY_RECURRENCE && rule.freq != ICAL_MINUTELY_RECURRENCE &&
        rule.freq != ICAL_HOURLY_RECURRENCE)
        return false;
    return unused(rule.by_week_no) && !(rule.rscale && *rule.rscale) && rule.interval >= 1;
}

void walkSubDaily(const icalrecurrencetype &rule, const icaltimetype &wall, long fromDay,
                  long toDay, int perDay, const std::function<void(icaltimetype)> &take) {
    const long unit = rule.freq == ICAL_HOURLY_RECURRENCE     ? 3600
                      : rule.freq == ICAL_MINUTELY_RECURRENCE ? 60
                                                              : 1;
    const long long step = static_cast<long long>(unit) * rule.interval;
    const long startDay = dayNumberOf({wall.day, wall.month, wall.year});
    const long long start = static_cast<long long>(startDay) * 86400 + wall.hour * 3600 +
                            wall.minute * 60 + wall.second;
    std::optional<long long> until;
    if (!icaltime_is_null_time(rule.until)) {
        const icaltimetype u = rule.until;
        until = static_cast<long long>(dayNumberOf({u.day, u.month, u.year})) * 86400 +
                (u.is_date ? 0 : u.hour * 3600 + u.minute * 60 + u.second);
        toDay = std::min(toDay, static_cast<long>(*until / 86400));
    }
    const std::vector<int> hours = valuesOf(rule.by_hour, 23, -1);
    const std::vector<int> minutes = valuesOf(rule.by_minute, 59, unit >= 3600 ? wall.minute : -1);
    const std::vector<int> seconds = valuesOf(rule.by_second, 59, unit >= 60 ? wall.second : -1);
    const auto hourAllowed = [&](int h) {
        return hours.front() < 0 || std::binary_search(hours.begin(), hours.end(), h);
    };
    const auto minuteAllowed = [&](int m) {
        return unit >= 3600 || minutes.front() < 0 ||
               std::binary_search(minutes.begin(), minutes.end(), m);
    };
    const auto secondAllowed = [&](int sec) {
        return unit >= 60 || seconds.front() < 0 ||
               std::binary_search(seconds.begin(), seconds.end(), sec);
    };
    // The instants a period starting at `p` holds, in order.
    std::vector<long long> held;
    const auto periodHolds = [&](long long p) {
        held.clear();
        const int h = static_cast<int>((p % 86400) / 3600);
        if (!hourAllowed(h))
            return;
        const long long hourStart = p - p % 3600;
        if (unit == 3600) {
            for (int m : minutes)
                for (int sec : seconds)
                    held.push_back(hourStart + m * 60 + sec);
            return;
        }
        const int m = static_cast<int>((p % 3600) / 60);
        if (!minuteAllowed(m))
            return;
        if (unit == 60) {
            for (int sec : seconds)
                held.push_back(p - p % 60 + sec);
            return;
        }
        if (secondAllowed(static_cast<int>(p % 60)))
            held.push_back(p);
    };
    // BYSETPOS picks by place among the instants a period holds, before the start and the
    // end are looked at.
    const std::vector<int> positions = setPositionsOf(rule);
    std::vector<long long> picked;
    const auto pickPlaces = [&] {
        if (positions.empty())
            return;
        picked.clear();
        const auto n = static_cast<long>(held.size());
        for (int p : positions)
            if (const long at = p > 0 ? p - 1 : n + p; at >= 0 && at < n)
                picked.push_back(held[static_cast<std::size_t>(at)]);
        std::sort(picked.begin(), picked.end());
        picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
        held.swap(picked);
    };
    const bool counts = rule.count > 0;
    long found = 0;
    long work = 0;
    for (long day = counts ? startDay : std::max(startDay, fromDay); day <= toDay; ++day) {
        if (++work > kMostWalkSteps)
            return;
        if (!dayAllowed(rule, day))
            continue;
        const long long dayStart = static_cast<long long>(day) * 86400;
        // The first period of the day: a whole number of steps from the start.
        long long period = start;
        if (dayStart - unit > start)
            period = start + ((dayStart - unit - start) / step) * step;
        int onDay = 0;
        while (period < dayStart + 86400) {
            if (++work > kMostWalkSteps)
                return;
            // An hour or minute the rule does not allow is passed by whole.
            const int h = static_cast<int>((period % 86400) / 3600);
            if (unit < 3600 && !hourAllowed(h)) {
                const long long next = period - period % 3600 + 3600;
                period += ((next - period + step - 1) / step) * step;
                continue;
            }
            periodHolds(period);
            pickPlaces();
            for (long long t : held) {
                if (t < start || t < dayStart || t >= dayStart + 86400 || (until && t > *until))
                    continue;
                if (counts && ++found > rule.count)
                    return;
                if (day < fromDay || (!counts && onDay >= perDay))
                    continue;
                ++onDay;
                icaltimetype i = wall;
                i.year = dateOfDayNumber(day).year;
                i.month = dateOfDayNumber(day).month;
                i.day = dateOfDayNumber(day).day;
                i.hour = static_cast<int>((t % 86400) / 3600);
                i.minute = static_cast<int>((t % 3600) / 60);
                i.second = static_cast<int>(t % 60);
                take(i);
            }
            // Without a count, a day that lists all it may is left for the next.
            if (!counts && onDay >= perDay)
                break;
            period += step;
        }
    }
}

} // namespace fb::events
