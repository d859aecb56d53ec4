// The month-calendar control.
#include "month_calendar.h"

#include <QDate>
#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QStringList>
#include <QTextCharFormat>
#include <algorithm>

namespace fb {

MonthCalendar::MonthCalendar(QWidget *parent) : QCalendarWidget(parent) {
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setGridVisible(false);
    // Records keep the year in 16 bits and year 0 marks a deleted reminder, so the calendar
    // stays within the years a record can hold.
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    connect(this, &QCalendarWidget::selectionChanged, this, &MonthCalendar::onSelectionChanged);
    connect(this, &QCalendarWidget::currentPageChanged, this, &MonthCalendar::onPageChanged);
    followPalette();
}

int MonthCalendar::day() const {
    return selectedDate().day();
}
int MonthCalendar::month() const {
    return selectedDate().month();
}
int MonthCalendar::year() const {
    return selectedDate().year();
}

void MonthCalendar::setDay(int day) {
    select(day, month(), year());
}
void MonthCalendar::setMonth(int month) {
    select(day(), month, year());
}
void MonthCalendar::setYear(int year) {
    select(day(), month(), year);
}
void MonthCalendar::setDate(const Date &date) {
    select(date.day, date.month, date.year);
}

void MonthCalendar::markDays(const std::vector<int> &days) {
    // A null date clears the marks of every page at once.
    setDateTextFormat(QDate(), QTextCharFormat());
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QStringList spoken;
    for (int day : days) {
        setDateTextFormat(QDate(yearShown(), monthShown(), day), bold);
        spoken.append(QString::number(day));
    }
    // Bold means nothing to a screen reader: the calendar says in words which days are marked.
    setAccessibleDescription(
        spoken.isEmpty() ? tr("No reminders this month")
                         : tr("Days with reminders: %1").arg(spoken.join(QStringLiteral(", "))));
}

bool MonthCalendar::isMarked(int day) const {
    return dateTextFormat(QDate(yearShown(), monthShown(), day)).fontWeight() == QFont::Bold;
}

void MonthCalendar::setToday(const QDate &today) {
    if (today == today_)
        return;
    today_ = today;
    updateCells();
}

void MonthCalendar::paintCell(QPainter *painter, const QRect &rect, QDate date) const {
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != today_)
        return;
    // On the selected day the frame takes the selection's text colour, elsewhere the
    // selection's own colour: either way it stands out from the cell behind it.
    const QPalette::ColorRole role =
        date == selectedDate() ? QPalette::HighlightedText : QPalette::Highlight;
    const int width = std::max(2, rect.height() / 12);
    painter->save();
    painter->setPen(
        QPen(palette().color(role), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter->setBrush(Qt::NoBrush);
    const int inset = width / 2 + 1;
    painter->drawRect(rect.adjusted(inset, inset, -inset - 1, -inset - 1));
    painter->restore();
}

void MonthCalendar::changeEvent(QEvent *event) {
    QCalendarWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void MonthCalendar::followPalette() {
    QTextCharFormat weekend;
    weekend.setForeground(palette().brush(QPalette::Link));
    for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
        setWeekdayTextFormat(day, weekend);
}

void MonthCalendar::select(int day, int month, int year) {
    const int last = QDate(year, month, 1).daysInMonth();
    const QDate date(year, month, std::clamp(day, 1, std::max(last, 1)));
    if (!date.isValid())
        return;
    settingDate_ = true;
    told_ = date;
    setSelectedDate(date);
    setCurrentPage(date.year(), date.month());
    settingDate_ = false;
}

void MonthCalendar::onSelectionChanged() {
    if (settingDate_ || selectedDate() == told_)
        return;
    told_ = selectedDate();
    emit dateChangedByUser();
}

void MonthCalendar::onPageChanged(int year, int month) {
    if (settingDate_) {
        emit pageChangedByProgram();
        return;
    }
    const QDate selected = selectedDate();
    // A key or a click on a day of the next month moves the selection first and the page
    // with it; its selection change speaks for both.
    if (selected.year() == year && selected.month() == month)
        return;
    select(selected.day(), month, year);
    emit dateChangedByUser();
}

} // namespace fb
