// The instants at which an event's alarms ring.
#include "alarm.h"

#include <ctime>

namespace fb::events {

namespace {

constexpr long long kDay = 86400;

// Rounds toward minus infinity: floorDiv(-1, 86400) is -1, whereas -1 / 86400 is 0, so seconds
// before 1970 fall on the previous day.
long long floorDiv(long long a, long long b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Days since 1 January 1970 of a proleptic Gregorian date, and back (H. Hinnant's civil
// algorithms): here rather than the events' day numbers, so that the notifier's alarms need
// nothing that reads iCalendar.
long long daysOf(const Date &d) {
    // Years are counted from March, so a leap day is the last day of its year; January and
    // February belong to the year before.
    const long long y = d.year - (d.month <= 2);
    const long long era = floorDiv(y, 400);
    const long long yoe = y - era * 400;
    const long long doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1 January 1970: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
    // 719468 gives 0.
    return era * 146097 + doe - 719468;
}

Date dateOfDays(long long z) {
    z += 719468;
    const long long era = floorDiv(z, 146097);
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // Adding one year back for January and February undoes the March-based count.
    return {day, month, static_cast<int>(yoe + era * 400 + (month <= 2))};
}

} // namespace

long long wallSecondsOf(const Date &date, int secondOfDay) {
    // Noon on 2 January 1970 gives 86400 + 43200 = 129600.
    return daysOf(date) * kDay + secondOfDay;
}

Date dateOfWall(long long wall) {
    return dateOfDays(floorDiv(wall, kDay));
}

int secondOfDayOfWall(long long wall) {
    // The result always lies in 0..86399, even for negative walls: -1 gives 86399.
    return static_cast<int>(wall - floorDiv(wall, kDay) * kDay);
}

long long wallOfInstant(long long utcSeconds) {
    const std::time_t t = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // localtime_r applies the system's zone; the result is the local digits counted as if they
    // were UTC.
    localtime_r(&t, &local);
    return wallSecondsOf({local.tm_mday, local.tm_mon + 1, local.tm_year + 1900},
                         local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

long long instantOfWall(long long wall) {
    const Date d = dateOfWall(wall);
    const int s = secondOfDayOfWall(wall);
    std::tm local{};
    local.tm_year = d.year - 1900;
    local.tm_mon = d.month - 1;
    local.tm_mday = d.day;
    local.tm_hour = s / 3600;
    local.tm_min = s / 60 % 60;
    local.tm_sec = s % 60;
    // A tm_isdst of -1 lets mktime work out whether daylight saving applies at that local time.
    local.tm_isdst = -1;
    return static_cast<long long>(std::mktime(&local));
}

std::vector<Ring> ringsOf(const Alarm &alarm, long long startWall) {
    std::vector<Ring> rings;
    const long long first =
        alarm.absolute ? wallOfInstant(alarm.seconds) : startWall + alarm.seconds;
    // Dismissing the first ring ends its repetitions too.
    if (alarm.acknowledged && instantOfWall(first) <= alarm.acknowledged)
        return rings;
    // Without a positive interval, REPEAT is ignored and only the trigger itself rings.
    const int repeats = alarm.every > 0 ? alarm.repeat : 0;
    for (int n = 0; n <= repeats; ++n)
        rings.push_back({first + n * alarm.every, n});
    return rings;
}

} // namespace fb::events
