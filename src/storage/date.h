// A calendar date as day, month and year, the Gregorian month lengths, and the next day.
#pragma once

namespace fb {

struct Date {
    int day = 1;
    int month = 1;
    int year = 2000;
    friend bool operator==(const Date &, const Date &) = default;
};

bool isLeapYear(int year);
// 0 for a month outside 1-12.
int daysInMonth(int month, int year);
// The date after `date`.
Date nextDay(Date date);

} // namespace fb
