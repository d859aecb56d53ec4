// Today's frame in the calendar, and colours that follow a light or a dark palette.
#include "mainwindow/month_calendar.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QPalette>
#include <QTableView>
#include <QTextCharFormat>
#include <gtest/gtest.h>

namespace fb {
namespace {

// A fixed dark palette used as the second case; Link is the colour that the weekend test expects.
QPalette darkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::Link, QColor(0x78, 0xaa, 0xff));
    return dark;
}

// The calendar drawn, and the place of one day of the shown month in the drawing.
class Drawing {
public:
    // The calendar is grabbed once, at construction, so a change to `cal` needs a new Drawing;
    // only a reference is kept, so the calendar must outlive it.
    explicit Drawing(MonthCalendar &cal) : image_(cal.grab().toImage()), cal_(cal) {}

    // How many pixels of the day's cell have exactly this colour.
    int pixelsOf(int day, const QColor &colour) const {
        // Only exact colour matches count, so blended edge pixels are left out. The loops are
        // inclusive because QRect's right() and bottom() are the last pixel.
        const QRect cell = cellOf(day);
        int count = 0;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (QColor(image_.pixel(x, y)).rgb() == colour.rgb())
                    ++count;
        return count;
    }

private:
    // Rows after the header are searched for the cell whose number equals `day`, and its rectangle
    // is returned in the calendar's coordinates, which are those of the grabbed image.
    QRect cellOf(int day) const {
        auto *view = cal_.findChild<QTableView *>();
        const QAbstractItemModel *model = view->model();
        // Row 0 holds the names of the days; the 14th appears once in any month's grid.
        for (int row = 1; row < model->rowCount(); ++row)
            for (int col = 0; col < model->columnCount(); ++col) {
                const QModelIndex index = model->index(row, col);
                if (model->data(index).toInt() == day) {
                    const QRect r = view->visualRect(index);
                    // visualRect is in the viewport's coordinates, so it is mapped to the calendar
                    // before it is used on the image.
                    return QRect(view->viewport()->mapTo(&cal_, r.topLeft()), r.size());
                }
            }
        // The empty QRect returned here has right() below left(), so pixelsOf then counts 0
        // pixels.
        ADD_FAILURE() << "no cell for day " << day;
        return {};
    }

    QImage image_;
    MonthCalendar &cal_;
};

struct PaletteCase {
    const char *name;
    QPalette palette;
};

// In each palette, the 14th's Highlight pixels are counted first with today elsewhere and then
// with today on the 14th, which must add more than 40. After a second setDate, the HighlightedText
// pixels are compared with today on the 14th and with today elsewhere.
TEST(TodayMark, FramesTodayInThePalettesColoursWhicheverDayIsSelected) {
    const PaletteCase palettes[] = {{"light", QPalette()}, {"dark", darkPalette()}};
    for (const PaletteCase &p : palettes) {
        SCOPED_TRACE(p.name);
        MonthCalendar cal;
        cal.setPalette(p.palette);
        // A fixed size keeps the cells large enough for the 40-pixel thresholds.
        cal.resize(300, 240);
        cal.setDate({20, 9, 2009});
        // The colours are read back from the calendar after setPalette, so they are the ones the
        // widget actually draws with.
        const QColor highlight = cal.palette().color(QPalette::Highlight);
        const QColor onHighlight = cal.palette().color(QPalette::HighlightedText);

        cal.setToday(QDate(2009, 9, 1));
        const int plainCell = Drawing(cal).pixelsOf(14, highlight);
        cal.setToday(QDate(2009, 9, 14));
        const int todayCell = Drawing(cal).pixelsOf(14, highlight);
        EXPECT_EQ(plainCell, 0);
        EXPECT_GT(todayCell, 40) << "a frame around the cell";

        cal.setDate({14, 9, 2009});
        const int selectedToday = Drawing(cal).pixelsOf(14, onHighlight);
        cal.setToday(QDate(2009, 9, 1));
        const int selectedOnly = Drawing(cal).pixelsOf(14, onHighlight);
        EXPECT_GT(selectedToday, selectedOnly + 40) << "the frame shows on the selection too";
    }
}

// One calendar is kept across both palettes, so the weekend and marked-day formats must be brought
// up to date when the palette changes.
TEST(TodayMark, WeekendsAndMarkedDaysFollowThePalette) {
    const PaletteCase palettes[] = {{"light", QPalette()}, {"dark", darkPalette()}};
    MonthCalendar cal;
    cal.setDate({14, 9, 2009});
    // The day is marked before any palette is set, so its bold format must survive each palette
    // change.
    cal.markDays({14});
    for (const PaletteCase &p : palettes) {
        SCOPED_TRACE(p.name);
        cal.setPalette(p.palette);
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday})
            EXPECT_EQ(cal.weekdayTextFormat(day).foreground().color(),
                      p.palette.color(QPalette::Link));
        const QTextCharFormat marked = cal.dateTextFormat(QDate(2009, 9, 14));
        EXPECT_EQ(marked.fontWeight(), QFont::Bold);
        EXPECT_FALSE(marked.hasProperty(QTextFormat::ForegroundBrush))
            << "a marked day keeps the palette's text colour";
    }
}

} // namespace
} // namespace fb
