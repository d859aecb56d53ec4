// Gregorian month lengths, and the day after a date.
#include "date.h"

namespace fb {

// A year divisible by 100 is a leap year only when 400 divides it: 2000 is one, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int month, int year) {
    switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
        return 31;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        return isLeapYear(year) ? 29 : 28;
    default:
        return 0;
    }
}

Date nextDay(Date date) {
    // Example: 31/12/2023 gives day 32, which is past 31, so the day becomes 1, the month becomes
    // 13 and then 1, and the year becomes 2024.
    if (++date.day > daysInMonth(date.month, date.year)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

} // namespace fb
