// One month on one landscape page: a grid of its days, each with the reminders its day view
// lists, for a printer, a print preview or a PDF file.
#pragma once

#include "storage/date.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace fb {

class ReminderStore;

class MonthPrinter {
    Q_DECLARE_TR_FUNCTIONS(fb::MonthPrinter)
public:
    // Reads what the day view lists for each day of the month now, so that painting reads
    // no file and cannot fail. Throws StorageError as the store does.
    MonthPrinter(ReminderStore &store, int month, int year);

    // Adds a line to day `day` of the month, after those read from the store: the
    // occurrences of the events folder. A day outside the month is ignored.
    void addLine(int day, const QString &line);

    // Marked as the calendar marks them: today framed, weekends in `weekendColor`, weeks
    // starting on `firstDay`.
    void setToday(const QDate &today) { today_ = today; }
    void setFirstDayOfWeek(Qt::DayOfWeek firstDay) { firstDay_ = firstDay; }
    void setColors(const QColor &weekend, const QColor &today);

    // Paints the month on one landscape page of `device`, on the paper it was given.
    void print(QPagedPaintDevice &device) const;

    // The page's title: the month's name and the year ("September 2009").
    QString title() const;
    // Each day's lines as printed: "09:30  Dentist", or the text alone.
    const std::vector<QStringList> &days() const { return days_; }

private:
    struct Layout;
    Layout layOut(QPainter &painter, const QRectF &page) const;
    void paintTitle(QPainter &painter, const Layout &layout) const;
    void paintWeekdays(QPainter &painter, const Layout &layout) const;
    void paintDay(QPainter &painter, const Layout &layout, int day) const;
    // The column of a day of the week, counted from the first day of the week.
    int columnOf(const QDate &date) const;

    int month_;
    int year_;
    QDate today_;
    Qt::DayOfWeek firstDay_ = Qt::Monday;
    QColor weekendColor_ = Qt::blue;
    QColor todayColor_ = Qt::darkBlue;
    // Index 0 is the 1st of the month.
    std::vector<QStringList> days_;
};

} // namespace fb
