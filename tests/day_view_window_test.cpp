// The main window's day view: the listed entries, the paired lists, the caption, the error guard.
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "storage/reminder_record.h"
#include "test_support.h"
#include "ui/twips.h"

#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QListView>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <system_error>

namespace fb {
namespace {

using test::entryAt;
using test::entryText;
using test::selectEntry;

namespace fs = std::filesystem;
using test::FixedClock;
using test::RecordedMessages;
using test::reminderRecord;
using test::TempFolder;
using test::writeBytes;

// Resizes to exactly width, filling with spaces on the right; padded("Dentist", 160) is the text
// followed by 153 spaces. A longer text would be cut to width.
std::string padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// Reads each row's text through entryText in row order, so the list compares as a whole, padding
// included.
QStringList itemsOf(const QListView *list) {
    QStringList items;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        items.append(entryText(*list, i));
    return items;
}

class DayViewTest : public ::testing::Test {
protected:
    // The members below were set up during construction; SetUp only adds the home folder given as
    // the window's third path, the month folders and the date 1 January 2010. The asserts stop a
    // test whose lists were not found by name.
    void SetUp() override {
        fs::create_directory(folder / "home");
        window.store().ensureMonthFolders();
        window.calendar()->setDate({1, 1, 2010});
        ASSERT_NE(times, nullptr);
        ASSERT_NE(reminders, nullptr);
    }

    // Writes the bytes straight to folder/<month>/<day>.rmd, bypassing the store. writeDay(2, 1,
    // …), for example, writes folder/1/2.rmd.
    void writeDay(int d, int m, const std::vector<ReminderRecord> &records) {
        writeBytes(folder / std::to_string(m) / (std::to_string(d) + ".rmd"),
                   test::bytesOf(records));
    }

    // Moves the selection one day on with the keyboard, as a user would.
    void userPicksNextDay() {
        // The key goes to the calendar's inner table view. A key press there counts as the user's
        // pick, whereas setDate does not (see OnlyTheUsersPickRefreshes).
        auto *view = window.calendar()->findChild<QTableView *>();
        ASSERT_NE(view, nullptr);
        QTest::keyClick(view, Qt::Key_Right);
    }

    TempFolder folder;
    FixedClock clock{QDateTime(QDate(2010, 1, 1), QTime(9, 0))};
    RecordedMessages messages;
    // Declared after folder, clock and messages so those exist first. times and reminders come
    // after window so findChild runs on a built window.
    frmCal window{{folder.str(), (folder / "furrowbook").string(), (folder / "home").string()},
                  clock,
                  messages};
    QListView *times = window.findChild<QListView *>(QStringLiteral("lstRemindTime"));
    QListView *reminders = window.findChild<QListView *>(QStringLiteral("lstReminders"));
};

// Of the four records, "Other year" belongs to 2011 and is not listed. The empty 2010 record lists
// as 160 spaces. Texts are padded to 160 characters and times to 5, so "9:30" becomes "9:30 " and
// a missing time becomes five spaces. The group box caption is the date shown.
TEST_F(DayViewTest, ListsEntriesInOrderWithPaddingAndSelectsTheFirst) {
    writeDay(1, 1,
             {reminderRecord("Dentist", 2010, false, "9:30"),
              reminderRecord("New Year", 2000, true, ""),
              reminderRecord("Other year", 2011, false, ""), reminderRecord("", 2010, false, "")});
    window.RefreshDay();

    EXPECT_EQ(itemsOf(reminders), QStringList({QString::fromStdString(padded("Dentist", 160)),
                                               QString::fromStdString(padded("New Year", 160)),
                                               QString(160, QLatin1Char(' '))}));
    EXPECT_EQ(itemsOf(times), QStringList({"9:30 ", "     ", "     "}));
    EXPECT_EQ(reminders->currentIndex().row(), 0);
    EXPECT_EQ(times->currentIndex().row(), 0);
    EXPECT_TRUE(reminders->selectionModel()->isSelected(entryAt(*reminders, 0)));
    EXPECT_TRUE(times->selectionModel()->isSelected(entryAt(*times, 0)));
    EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("fraReminder"))->title(),
              QStringLiteral("1/1/2010"));
}

TEST_F(DayViewTest, EveryEntryCarriesItsWholeTextAndTimeAsTipAndDescription) {
    // The text carries <, > and &, and the tip must show them escaped inside a <p>. The
    // description is the time, two spaces and the text; an entry with no time carries the text
    // alone.
    const std::string longText = "Take the <b>big</b> ladder & the saw to " + std::string(110, 'x');
    writeDay(1, 1,
             {reminderRecord(longText, 2010, false, "9:30"),
              reminderRecord("New Year", 2000, true, "")});
    window.RefreshDay();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    const struct {
        int row;
        QString whole;
        QString tip;
    } entries[] = {
        {0, QString::fromStdString("9:30  " + longText),
         "<p>9:30  Take the &lt;b&gt;big&lt;/b&gt; ladder &amp; the saw to " + QString(110, 'x') +
             "</p>"},
        {1, "New Year", "<p>New Year</p>"},
    };
    for (const auto &e : entries) {
        SCOPED_TRACE(e.row);
        // The entry a screen reader comes to is described; a tip shows over either list.
        selectEntry(*reminders, e.row);
        for (QListView *list : {times, reminders}) {
            EXPECT_EQ(entryAt(*list, e.row).data(Qt::AccessibleDescriptionRole).toString(),
                      e.whole);
            const QPoint at = list->visualRect(entryAt(*list, e.row)).center();
            // A ToolTip help event at the row's centre, sent to the viewport, is what Qt delivers
            // on hover. hideText afterwards makes the next check see a tip of its own.
            QHelpEvent help(QEvent::ToolTip, at, list->viewport()->mapToGlobal(at));
            QApplication::sendEvent(list->viewport(), &help);
            EXPECT_TRUE(QToolTip::isVisible());
            EXPECT_EQ(QToolTip::text(), e.tip);
            QToolTip::hideText();
        }
    }
}

// Row 1 is selected first, so the check shows that the refresh itself moves both lists back to row
// 0.
TEST_F(DayViewTest, EveryRefreshSelectsEntryZeroAgain) {
    writeDay(1, 1, {reminderRecord("A", 2010, false, ""), reminderRecord("B", 2010, false, "")});
    window.RefreshDay();
    selectEntry(*reminders, 1);
    window.RefreshDay();
    EXPECT_EQ(reminders->currentIndex().row(), 0);
    EXPECT_EQ(times->currentIndex().row(), 0);
}

TEST_F(DayViewTest, SelectingAnEntryInOneListSelectsItInTheOther) {
    writeDay(1, 1,
             {reminderRecord("A", 2010, false, "1:00"), reminderRecord("B", 2010, false, "2:00"),
              reminderRecord("C", 2010, false, "3:00")});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.RefreshDay();

    // Each click lands on a row other than the one just selected, in either list, so every step
    // must move both lists' current and selected rows together.
    const struct {
        const char *clicked;
        int row;
    } cases[] = {{"lstRemindTime", 2},
                 {"lstReminders", 1},
                 {"lstReminders", 2},
                 {"lstRemindTime", 0},
                 {"lstReminders", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.clicked) + " row " + std::to_string(c.row));
        QListView *list = window.findChild<QListView *>(QString::fromLatin1(c.clicked));
        const QRect rect = list->visualRect(entryAt(*list, c.row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
        EXPECT_EQ(times->currentIndex().row(), c.row);
        EXPECT_EQ(reminders->currentIndex().row(), c.row);
        EXPECT_TRUE(times->selectionModel()->isSelected(entryAt(*times, c.row)));
        EXPECT_TRUE(reminders->selectionModel()->isSelected(entryAt(*reminders, c.row)));
    }
}

// A day with more entries than the view shows: its two lists move as one, whatever moves
// them, under the one scroll bar beside the texts, and no time is cut short.
TEST_F(DayViewTest, BothListsScrollAsOne) {
    std::vector<ReminderRecord> day;
    for (int i = 0; i < 40; ++i) {
        // Six bytes hold five characters and the terminating null. The format gives two-digit
        // fields, e.g. i = 13 makes "13:31", so every time is five characters wide.
        char time[6];
        std::snprintf(time, sizeof time, "%02d:%02d", i % 24, (i * 7) % 60);
        day.push_back(reminderRecord("Entry " + std::to_string(i), 2010, false, time));
    }
    writeDay(1, 1, day);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.RefreshDay();
    // Lets the layout and the scroll ranges settle before the first top row is read.
    QCoreApplication::processEvents();

    // The row at the top of a list, as the user sees it.
    const auto topRow = [](const QListView *list) { return list->indexAt(QPoint(2, 2)).row(); };
    // Qt measures wheel turns in steps of 120, and a negative vertical delta scrolls down.
    // Positive notches therefore move down the list and negative ones move up.
    const auto wheel = [](QListView *list, int notches) {
        const QPointF at(5, 5);
        QWheelEvent event(at, list->viewport()->mapToGlobal(at), QPoint(),
                          QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(list->viewport(), &event);
    };
    const auto pageDown = [&] {
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(reminders, Qt::Key_PageDown);
    };
    // The moves run in order, each starting where the last one left off. Ten notches up after two
    // down ends at row 0, Home after End ends at row 0, and a refresh after selecting row 39 goes
    // back to row 0. After every move, both lists must have the same scroll value, top row and
    // current row.
    const struct {
        const char *name;
        std::function<void()> move;
        int top;      // the row at the top afterwards; -1 for any row below the first
        bool selects; // moves the selection, which then shows in both lists
    } moves[] = {
        {"the wheel over the times", [&] { wheel(times, 2); }, -1, false},
        {"the wheel over the texts, back up", [&] { wheel(reminders, -10); }, 0, false},
        {"End in the times", [&] { QTest::keyClick(times, Qt::Key_End); }, -1, true},
        {"Home in the texts", [&] { QTest::keyClick(reminders, Qt::Key_Home); }, 0, true},
        {"Page Down in the texts", pageDown, -1, true},
        {"a selection far down", [&] { selectEntry(*reminders, 39); }, -1, true},
        {"a refresh", [&] { window.RefreshDay(); }, 0, true},
        {"the texts' own scroll bar", [&] { reminders->verticalScrollBar()->setValue(12); }, -1,
         false},
    };
    for (const auto &m : moves) {
        SCOPED_TRACE(m.name);
        m.move();
        QCoreApplication::processEvents();
        EXPECT_EQ(times->verticalScrollBar()->value(), reminders->verticalScrollBar()->value());
        EXPECT_EQ(topRow(times), topRow(reminders));
        if (m.top >= 0)
            EXPECT_EQ(topRow(reminders), m.top);
        else
            EXPECT_GT(topRow(reminders), 0);
        EXPECT_EQ(times->currentIndex().row(), reminders->currentIndex().row());
        if (!m.selects)
            continue;
        for (QListView *list : {times, reminders})
            EXPECT_TRUE(
                list->viewport()->rect().intersects(list->visualRect(list->currentIndex())));
    }

    // One vertical bar for the pair, beside the texts; none across either list.
    EXPECT_FALSE(times->verticalScrollBar()->isVisible());
    EXPECT_TRUE(reminders->verticalScrollBar()->isVisible());
    EXPECT_FALSE(times->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(reminders->horizontalScrollBar()->isVisible());
    // The layout's sizes, and every time whole within the times' width.
    const qreal dpi = window.centralWidget()->logicalDpiY();
    EXPECT_EQ(times->width(), twipsToPixels(615, dpi));
    EXPECT_EQ(reminders->width(), twipsToPixels(2775, dpi));
    // Every trimmed time must fit its item with 6 pixels to spare, and the item must end inside
    // the viewport, so no time is clipped.
    for (int row = 0; row < times->model()->rowCount(); ++row) {
        const QRect item = times->visualRect(entryAt(*times, row));
        EXPECT_LE(times->fontMetrics().horizontalAdvance(entryText(*times, row).trimmed()),
                  item.width() - 6)
            << entryText(*times, row).toStdString();
        EXPECT_LE(item.right(), times->viewport()->rect().right());
    }
}

TEST_F(DayViewTest, OnlyTheUsersPickRefreshes) {
    writeDay(2, 1, {reminderRecord("Second", 2010, false, "")});
    window.RefreshDay();
    // setDate to day 2 leaves the list empty even though day 2 holds "Second": only a pick made
    // through the calendar refreshes the day view.
    window.calendar()->setDate({2, 1, 2010});
    EXPECT_EQ(reminders->model()->rowCount(), 0);

    window.calendar()->setDate({1, 1, 2010});
    userPicksNextDay();
    EXPECT_EQ(window.calendar()->date(), (Date{2, 1, 2010}));
    EXPECT_EQ(itemsOf(reminders), QStringList{QString::fromStdString(padded("Second", 160))});
    EXPECT_EQ(window.findChild<QGroupBox *>(QStringLiteral("fraReminder"))->title(),
              QStringLiteral("2/1/2010"));
}

TEST_F(DayViewTest, PickingADayWithNoFileLeavesNoFileBehind) {
    userPicksNextDay();
    EXPECT_EQ(window.calendar()->date(), (Date{2, 1, 2010}));
    EXPECT_FALSE(fs::exists(folder / "1" / "2.rmd"));
    EXPECT_TRUE(messages.boxes.empty());
}

// Day 1 holds only a 2011 record and keeps its file after the refresh. Day 2 holds only a yearly
// record whose text is spaces, and its file is gone after the user picks that day.
TEST_F(DayViewTest, AnEmptyDayKeepsRemindersOfOtherYears) {
    writeDay(1, 1, {reminderRecord("Next year", 2011, false, "")});
    writeDay(2, 1, {reminderRecord("   ", 2009, true, "")});
    window.RefreshDay();
    EXPECT_EQ(reminders->model()->rowCount(), 0);
    EXPECT_TRUE(fs::exists(folder / "1" / "1.rmd"));
    userPicksNextDay();
    EXPECT_FALSE(fs::exists(folder / "1" / "2.rmd"));
}

// A plain file named "3" stands where a month folder must go. Load must return false, show one
// fatal box, and leave the file in place.
TEST(ErrorGuard, APlainFileWhereAMonthFolderMustBeEndsTheLoad) {
    TempFolder folder;
    writeBytes(folder / "3", Bytes(1, 'x'));
    FixedClock clock{QDateTime(QDate(2010, 1, 1), QTime(9, 0))};
    RecordedMessages messages;
    frmCal window({folder.str(), (folder / "furrowbook").string(), folder.str()}, clock, messages);

    EXPECT_FALSE(window.Load());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("fatal"));
    EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Calendar"));
    // The expected wording comes from the generic category's message for EEXIST, so the check
    // follows the platform library's text.
    const QString description =
        QString::fromStdString(std::error_code(EEXIST, std::generic_category()).message());
    EXPECT_TRUE(messages.boxes[0].text.contains(description))
        << messages.boxes[0].text.toStdString();
    EXPECT_TRUE(fs::is_regular_file(folder / "3"));
}

} // namespace
} // namespace fb

namespace fb {
namespace {

// A folder stands where 1/2.rmd must be read. The zero-delay timer presses Right only once exec is
// running, so the failure arises inside the event loop. If nothing ends the loop, the second timer
// exits with 99 after ten seconds, which fails the status check of 1.
TEST(ErrorGuard, AFailureInTheEventLoopEndsTheProgramWithAFailureStatus) {
    TempFolder folder;
    FixedClock clock{QDateTime(QDate(2010, 1, 1), QTime(9, 0))};
    RecordedMessages messages;
    frmCal window({folder.str(), (folder / "furrowbook").string(), folder.str()}, clock, messages);
    window.store().ensureMonthFolders();
    window.calendar()->setDate({1, 1, 2010});
    // A folder where the day file must be cannot be read as one.
    fs::create_directory(folder / "1" / "2.rmd");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTimer::singleShot(0, &window, [&window] {
        QTest::keyClick(window.calendar()->findChild<QTableView *>(), Qt::Key_Right);
    });
    QTimer::singleShot(10000, &window, [] { QCoreApplication::exit(99); });
    const int status = QCoreApplication::exec();

    EXPECT_EQ(status, 1);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("fatal"));
    EXPECT_FALSE(window.isVisible());
}

} // namespace
} // namespace fb
