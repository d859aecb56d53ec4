// Laying out and painting the printed month.
#include "month_printer.h"

#include "storage/day_order.h"
#include "storage/fields.h"
#include "storage/reminder_store.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace fb {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont pageFont(qreal points, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

constexpr int kDaysInWeek = 7;

// `text` on one line of `width`, or on two when it is wider: broken after the last space
// that lets the first line fit (inside a word when none does), the rest cut with "...".
QStringList wrappedOnTwo(const QFontMetricsF &metrics, const QString &text, qreal width) {
    if (metrics.horizontalAdvance(text) <= width)
        return {text};
    qsizetype fits = 0;
    while (fits < text.size() && metrics.horizontalAdvance(text.left(fits + 1)) <= width)
        ++fits;
    qsizetype breakAt = text.lastIndexOf(QLatin1Char(' '), fits);
    if (breakAt <= 0)
        breakAt = std::max<qsizetype>(fits, 1);
    return {text.left(breakAt).trimmed(),
            metrics.elidedText(text.mid(breakAt).trimmed(), Qt::ElideRight, width)};
}

// Which of `lines` take a second line in `room` lines: the first ones that need it, while
// the rest still get one line each.
std::vector<QStringList> placedLines(const QFontMetricsF &metrics, const QStringList &lines,
                                     int shown, int room, qreal width) {
    std::vector<QStringList> placed;
    int spare = room - shown;
    for (int i = 0; i < shown; ++i) {
        QStringList parts = wrappedOnTwo(metrics, lines[i], width);
        if (parts.size() > 1 && spare > 0)
            --spare;
        else
            parts = {metrics.elidedText(lines[i], Qt::ElideRight, width)};
        placed.push_back(parts);
    }
    return placed;
}

// The width of the cells' borders on the device.
qreal hairlineOf(const QPainter &painter) {
    return std::max<qreal>(1, painter.device()->logicalDpiX() / 150.0);
}

} // namespace

struct MonthPrinter::Layout {
    QRectF title;
    QRectF weekdays;
    QRectF grid;
    int weeks = 0;
    qreal cellWidth = 0;
    qreal cellHeight = 0;
    // The gap between a cell's edge and what it holds.
    qreal padding = 0;
};

MonthPrinter::MonthPrinter(ReminderStore &store, int month, int year)
    : month_(month), year_(year), days_(static_cast<std::size_t>(daysInMonth(month, year))) {
    std::vector<ReminderEntry> entries;
    for (int day = 1; day <= static_cast<int>(days_.size()); ++day) {
        QStringList &lines = days_[static_cast<std::size_t>(day - 1)];
        listByTime(store, {day, month, year}, entries);
        for (const ReminderEntry &entry : entries) {
            const QString shownTime = fromUtf8(trimSpaces(entry.time));
            const QString shownText = fromUtf8(trimSpaces(entry.text));
            lines.append(shownTime.isEmpty() ? shownText
                                             : shownTime + QStringLiteral("  ") + shownText);
        }
    }
}

void MonthPrinter::addLine(int day, const QString &line) {
    if (day >= 1 && day <= static_cast<int>(days_.size()))
        days_[static_cast<std::size_t>(day - 1)].append(line);
}

void MonthPrinter::setColors(const QColor &weekend, const QColor &today) {
    weekendColor_ = weekend;
    todayColor_ = today;
}

int MonthPrinter::columnOf(const QDate &date) const {
    return (date.dayOfWeek() - static_cast<int>(firstDay_) + kDaysInWeek) % kDaysInWeek;
}

MonthPrinter::Layout MonthPrinter::layOut(QPainter &painter, const QRectF &page) const {
    Layout layout;
    const qreal titleHeight = QFontMetricsF(pageFont(20, true), painter.device()).height() * 1.6;
    const qreal weekdayHeight = QFontMetricsF(pageFont(10, true), painter.device()).height() * 1.5;
    layout.title = QRectF(page.left(), page.top(), page.width(), titleHeight);
    layout.weekdays = QRectF(page.left(), layout.title.bottom(), page.width(), weekdayHeight);
    // A border is drawn on the cell's edge, half of it outside: the grid keeps that half
    // inside the printable part, or the last column and the last week lose their outer line.
    const qreal half = hairlineOf(painter) / 2;
    layout.grid = QRectF(page.left() + half, layout.weekdays.bottom(), page.width() - 2 * half,
                         page.bottom() - layout.weekdays.bottom() - half);
    const int leading = columnOf(QDate(year_, month_, 1));
    layout.weeks = (leading + static_cast<int>(days_.size()) + kDaysInWeek - 1) / kDaysInWeek;
    layout.cellWidth = layout.grid.width() / kDaysInWeek;
    layout.cellHeight = layout.grid.height() / layout.weeks;
    layout.padding = QFontMetricsF(pageFont(8), painter.device()).height() * 0.25;
    return layout;
}

void MonthPrinter::print(QPagedPaintDevice &device) const {
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&device);
    // The printable part of the paper, in the painter's units (device pixels from the corner
    // of that part).
    const QRectF page(QPointF(0, 0),
                      device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    const Layout layout = layOut(painter, page);
    paintTitle(painter, layout);
    paintWeekdays(painter, layout);
    for (int day = 1; day <= static_cast<int>(days_.size()); ++day)
        paintDay(painter, layout, day);
}

QString MonthPrinter::title() const {
    return tr("%1 %2", "the printed month's title: month name, year")
        .arg(QLocale().standaloneMonthName(month_), QString::number(year_));
}

void MonthPrinter::paintTitle(QPainter &painter, const Layout &layout) const {
    painter.setFont(pageFont(20, true));
    painter.setPen(Qt::black);
    painter.drawText(layout.title, Qt::AlignCenter, title());
}

void MonthPrinter::paintWeekdays(QPainter &painter, const Layout &layout) const {
    const QLocale locale;
    painter.setFont(pageFont(10, true));
    for (int column = 0; column < kDaysInWeek; ++column) {
        const int weekday = (static_cast<int>(firstDay_) - 1 + column) % kDaysInWeek + 1;
        const QRectF cell(layout.weekdays.left() + column * layout.cellWidth, layout.weekdays.top(),
                          layout.cellWidth, layout.weekdays.height());
        painter.setPen(weekday >= Qt::Saturday ? weekendColor_ : QColor(Qt::black));
        painter.drawText(cell, Qt::AlignCenter, locale.standaloneDayName(weekday));
    }
}

void MonthPrinter::paintDay(QPainter &painter, const Layout &layout, int day) const {
    const QDate date(year_, month_, day);
    const int place = columnOf(QDate(year_, month_, 1)) + day - 1;
    const QRectF cell(layout.grid.left() + (place % kDaysInWeek) * layout.cellWidth,
                      layout.grid.top() + (place / kDaysInWeek) * layout.cellHeight,
                      layout.cellWidth, layout.cellHeight);
    const qreal hairline = hairlineOf(painter);
    painter.setPen(QPen(Qt::gray, hairline));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell);
    if (date == today_) {
        // The calendar frames today; on paper a thick frame inside the cell does the same.
        const qreal width = hairline * 4;
        painter.setPen(QPen(todayColor_, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawRect(cell.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    }

    const QStringList &lines = days_[static_cast<std::size_t>(day - 1)];
    const QRectF inside =
        cell.adjusted(layout.padding * 2, layout.padding, -layout.padding * 2, -layout.padding);
    // Days that list a reminder are bold, as on screen; weekends take their colour.
    const QFont numberFont = pageFont(11, !lines.isEmpty());
    painter.setFont(numberFont);
    painter.setPen(date.dayOfWeek() >= Qt::Saturday ? weekendColor_ : QColor(Qt::black));
    const qreal numberHeight = QFontMetricsF(numberFont, painter.device()).height();
    painter.drawText(QRectF(inside.left(), inside.top(), inside.width(), numberHeight),
                     Qt::AlignLeft | Qt::AlignTop, QString::number(day));

    const QFont entryFont = pageFont(8);
    const QFontMetricsF metrics(entryFont, painter.device());
    const qreal lineHeight = metrics.height();
    const qreal top = inside.top() + numberHeight + layout.padding;
    const int room =
        std::max(0, static_cast<int>(std::floor((inside.bottom() - top) / lineHeight)));
    // A day with more than fits shows what fits and the number of the others.
    const int shown = lines.size() <= room ? static_cast<int>(lines.size()) : std::max(0, room - 1);
    painter.setFont(entryFont);
    painter.setPen(Qt::black);
    // A reminder too wide for its cell goes on over a second line while the cell has room.
    int line = 0;
    for (const QStringList &parts : placedLines(metrics, lines, shown, room, inside.width()))
        for (const QString &part : parts)
            painter.drawText(QPointF(inside.left(), top + line++ * lineHeight + metrics.ascent()),
                             part);
    if (shown < lines.size() && room > 0)
        painter.drawText(QPointF(inside.left(), top + line * lineHeight + metrics.ascent()),
                         tr("+ %1 more").arg(lines.size() - shown));
}

} // namespace fb
