// Turning the calendar's page carries the selected day to the new month, as one user change.
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "test_support.h"

#include <QGroupBox>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace fb::test {
namespace {

// The real file system, noting how often each path is examined or opened.
class CountingFileSystem final : public FileSystem {
public:
    // Counts, per path, each open, existence check, removal and folder listing; sizes, reads and
    // writes pass through uncounted, so the map shows which files were looked at, not how much was
    // read.
    std::map<std::string, int> touches;

    Handle openOrCreate(const std::string &path) override {
        ++touches[path];
        return real_.openOrCreate(path);
    }
    Handle openForReading(const std::string &path) override {
        ++touches[path];
        return real_.openForReading(path);
    }
    std::uint64_t size(Handle h, const std::string &path) override { return real_.size(h, path); }
    std::size_t readAt(Handle h, const std::string &path, std::uint64_t offset, unsigned char *out,
                       std::size_t n) override {
        return real_.readAt(h, path, offset, out, n);
    }
    void writeAt(Handle h, const std::string &path, std::uint64_t offset, const unsigned char *data,
                 std::size_t n) override {
        real_.writeAt(h, path, offset, data, n);
    }
    void sync(Handle h, const std::string &path) override { real_.sync(h, path); }
    void close(Handle h, const std::string &path) override { real_.close(h, path); }
    bool exists(const std::string &path) override {
        ++touches[path];
        return real_.exists(path);
    }
    bool isFolder(const std::string &path) override { return real_.isFolder(path); }
    void makeFolder(const std::string &path) override { real_.makeFolder(path); }
    void removeFile(const std::string &path) override {
        ++touches[path];
        real_.removeFile(path);
    }
    std::vector<std::string> listFiles(const std::string &folder) override {
        ++touches[folder];
        return real_.listFiles(folder);
    }

private:
    // Every override forwards here, so the window works on real files while the counts are kept.
    FileSystem &real_ = realFileSystem();
};

// One page turn: the date selected before, the user action applied to the calendar, and the date
// expected after it.
struct PageTurn {
    const char *name;
    Date from;
    std::function<void(MonthCalendar &)> turn;
    Date to;
};

// Looks up one of the calendar's named inner widgets; when it is absent, a non-fatal failure
// naming it is recorded and null is returned.
template <typename W> W *part(MonthCalendar &cal, const char *name) {
    W *w = cal.findChild<W *>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

void pressKey(MonthCalendar &cal, Qt::Key key) {
    // The key goes to the calendar's day grid, where Page Up and Page Down turn the month.
    QTest::keyClick(cal.findChild<QTableView *>(), key);
}

void chooseMonth(MonthCalendar &cal, int month) {
    // The month menu lists the months in order, so month 4 triggers the action at index 3.
    part<QToolButton>(cal, "qt_calendar_monthbutton")->menu()->actions().at(month - 1)->trigger();
}

void typeYear(MonthCalendar &cal, int year) {
    // The year spin box is reached through the year button, and Return commits the typed value.
    QTest::mouseClick(part<QToolButton>(cal, "qt_calendar_yearbutton"), Qt::LeftButton);
    auto *box = part<QSpinBox>(cal, "qt_calendar_yearedit");
    box->setValue(year);
    QTest::keyClick(box, Qt::Key_Return);
}

// The expected day stays where the new month has it and drops to the month's last day otherwise:
// 31 January to February 2010 gives 28, 29 February 2012 to 2011 gives 28, and 31 January or 31
// March to April gives 30.
const PageTurn kTurns[] = {
    {"next-month arrow to a shorter month",
     {31, 1, 2010},
     [](MonthCalendar &cal) {
         QTest::mouseClick(part<QToolButton>(cal, "qt_calendar_nextmonth"), Qt::LeftButton);
     },
     {28, 2, 2010}},
    {"previous-month arrow across the year",
     {14, 1, 2010},
     [](MonthCalendar &cal) {
         QTest::mouseClick(part<QToolButton>(cal, "qt_calendar_prevmonth"), Qt::LeftButton);
     },
     {14, 12, 2009}},
    {"month menu", {31, 1, 2010}, [](MonthCalendar &cal) { chooseMonth(cal, 4); }, {30, 4, 2010}},
    {"year box from a leap day",
     {29, 2, 2012},
     [](MonthCalendar &cal) { typeYear(cal, 2011); },
     {28, 2, 2011}},
    {"Page Down",
     {31, 3, 2010},
     [](MonthCalendar &cal) { pressKey(cal, Qt::Key_PageDown); },
     {30, 4, 2010}},
    {"Page Up",
     {14, 9, 2010},
     [](MonthCalendar &cal) { pressKey(cal, Qt::Key_PageUp); },
     {14, 8, 2010}},
};

TEST(PageTurn, CarriesTheDayAndRefreshesOnce) {
    for (const PageTurn &t : kTurns) {
        SCOPED_TRACE(t.name);
        // A fresh folder, clock, message record and counting file system for each row, so neither
        // files nor counts carry over from the previous turn.
        TempFolder folder;
        FixedClock clock(QDateTime(QDate(2010, 1, 1), QTime(9, 0)));
        RecordedMessages messages;
        CountingFileSystem files;
        frmCal window({folder.str(), (folder / "furrowbook").string(), folder.str()}, clock,
                      messages, files);
        window.store().ensureMonthFolders();
        // A reminder on the target day, so the day the turn leads to is marked and has a list to
        // read.
        window.store().append(t.to.day, t.to.month, oneDayReminder("There", t.to.year));
        MonthCalendar &cal = *window.calendar();

        // What one refresh of the day the turn leads to reads, as the program itself asks;
        // after a first refresh, which also reads the events folder's index once.
        window.RefreshDay();
        // The baseline is taken on a second refresh of the target date, so the one-time reading
        // done by the first refresh is left out of it.
        cal.setDate(t.to);
        files.touches.clear();
        window.RefreshDay();
        const auto oneRefresh = files.touches;

        // Starts from the row's date and clears the counts, so only what the turn itself causes is
        // compared with the baseline.
        cal.setDate(t.from);
        window.RefreshDay();
        files.touches.clear();
        QSignalSpy byUser(&cal, &MonthCalendar::dateChangedByUser);
        t.turn(cal);

        EXPECT_EQ(cal.date(), t.to);
        EXPECT_EQ(cal.monthShown(), t.to.month);
        EXPECT_EQ(cal.yearShown(), t.to.year);
        EXPECT_EQ(byUser.count(), 1);
        // Equal counts mean the turn caused exactly one refresh; a second refresh, or a read of
        // the month's marks per date change, would double some entries.
        EXPECT_EQ(files.touches, oneRefresh) << "one refresh, the month's marks read once";
        // The group box title is day/month/year without zero padding, e.g. 28/2/2010.
        EXPECT_EQ(window.findChild<QGroupBox *>("fraReminder")->title(),
                  QStringLiteral("%1/%2/%3").arg(t.to.day).arg(t.to.month).arg(t.to.year));
        EXPECT_TRUE(cal.isMarked(t.to.day));
        EXPECT_TRUE(messages.boxes.empty());
    }
}

TEST(PageTurn, TheProgramsOwnMovesStayQuiet) {
    MonthCalendar cal;
    cal.setDate({31, 1, 2010});
    QSignalSpy byUser(&cal, &MonthCalendar::dateChangedByUser);
    QSignalSpy byProgram(&cal, &MonthCalendar::pageChangedByProgram);
    // Two page changes are expected: February 2010, then February 2012; setDate to 5 February 2012
    // stays on that page, and none of these calls counts as a user change.
    cal.setMonth(2);
    cal.setYear(2012);
    cal.setDate({5, 2, 2012});
    EXPECT_EQ(cal.date(), (Date{5, 2, 2012}));
    EXPECT_EQ(byUser.count(), 0);
    EXPECT_EQ(byProgram.count(), 2);
}

} // namespace
} // namespace fb::test
