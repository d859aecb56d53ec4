// The month-calendar control: setting parts of the date, and which changes count as the user's.
#include "mainwindow/month_calendar.h"

#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace fb {
namespace {

// The cases run one after another on the same calendar, each starting from its own setDate; a
// month or year change that would put the day past the month's end pulls it back to the last day,
// e.g. 31 January set to February gives 28 February in 2010 but 29 February in 2012.
TEST(MonthCalendar, SettingMonthOrYearKeepsTheDayInsideTheMonth) {
    const struct {
        const char *name;
        Date from;
        int month, year; // 0 leaves it
        Date to;
    } cases[] = {{"31 January to February", {31, 1, 2010}, 2, 0, {28, 2, 2010}},
                 {"31 January to February of a leap year", {31, 1, 2012}, 2, 0, {29, 2, 2012}},
                 {"29 February to a common year", {29, 2, 2012}, 0, 2011, {28, 2, 2011}},
                 {"31 March to April", {31, 3, 2010}, 4, 0, {30, 4, 2010}},
                 {"14 September to another year", {14, 9, 2009}, 0, 2031, {14, 9, 2031}}};
    MonthCalendar cal;
    QSignalSpy byUser(&cal, &MonthCalendar::dateChangedByUser);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        cal.setDate(c.from);
        if (c.month)
            cal.setMonth(c.month);
        if (c.year)
            cal.setYear(c.year);
        EXPECT_EQ(cal.date(), c.to);
    }
    // After the last case the date is 14 September 2031, so setting day 5 keeps that month and
    // year.
    cal.setDay(5);
    EXPECT_EQ(cal.date(), (Date{5, 9, 2031}));
    // None of the setDate, setMonth, setYear or setDay calls above counts as the user's change.
    EXPECT_EQ(byUser.count(), 0);
}

TEST(MonthCalendar, TheUsersPickIsSignalled) {
    MonthCalendar cal;
    cal.setDate({31, 12, 2009});
    QSignalSpy byUser(&cal, &MonthCalendar::dateChangedByUser);
    // Right in the calendar's table view moves one day on, from 31 December 2009 across the year
    // to 1 January 2010, and that is signalled once as the user's pick.
    QTest::keyClick(cal.findChild<QTableView *>(), Qt::Key_Right);
    EXPECT_EQ(cal.date(), (Date{1, 1, 2010}));
    EXPECT_EQ(byUser.count(), 1);
}

} // namespace
} // namespace fb
