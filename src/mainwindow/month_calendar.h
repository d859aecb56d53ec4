// The month-calendar control: a QCalendarWidget read and set by day, month and year.
#pragma once

#include "storage/date.h"

#include <QCalendarWidget>
#include <vector>

namespace fb {

// Programmatic changes never raise dateChangedByUser; only the user's own do.
class MonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit MonthCalendar(QWidget *parent = nullptr);

    int day() const;
    int month() const;
    int year() const;
    Date date() const { return {day(), month(), year()}; }

    void setDay(int day);
    // Setting the month or the year keeps the day within the new month's length.
    void setMonth(int month);
    void setYear(int year);
    void setDate(const Date &date);

    // Draws the given days of the shown month bold and every other day plain, and names
    // them in the accessible description.
    void markDays(const std::vector<int> &days);
    // Whether the day of the shown month is drawn bold.
    bool isMarked(int day) const;

signals:
    void dateChangedByUser();

private:
    void select(int day, int month, int year);
    void onSelectionChanged();

    bool settingDate_ = false;
};

} // namespace fb
