// The month-calendar control: a QCalendarWidget read and set by day, month and year.
#pragma once

#include "storage/date.h"

#include <QCalendarWidget>
#include <vector>

namespace fb {

// Programmatic changes never raise dateChangedByUser; only the user's own do. When the user
// turns the page (the arrows, the month menu, the year box, Page Up or Down), the selection
// moves to the same day of the new month, or its last day when the month is shorter, and
// that counts as the user's change of date.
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

    // Today's date keeps a frame of its own, whichever day is selected.
    void setToday(const QDate &today);
    QDate today() const { return today_; }

signals:
    void dateChangedByUser();
    // The shown month changed through the setters above; a page the user turns raises
    // dateChangedByUser instead.
    void pageChangedByProgram();

protected:
    void paintCell(QPainter *painter, const QRect &rect, QDate date) const override;
    void changeEvent(QEvent *event) override;

private:
    // Weekends in the palette's accent colour instead of a fixed red, so that a dark
    // palette keeps them legible.
    void followPalette();
    void select(int day, int month, int year);
    void onSelectionChanged();
    void onPageChanged(int year, int month);

    bool settingDate_ = false;
    // The date last told of, or set by the program: a page turned by a key moves the page,
    // then the selection, and both tell of the same day, which is listed once.
    QDate told_;
    QDate today_;
};

} // namespace fb
