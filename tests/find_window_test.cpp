// The find window: what it lists as the user types, and a chosen result shown and selected
// in the main window.
#include "faulty_file_system.h"
#include "find/frmfind.h"
#include "reminder_window_fixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTreeView>
#include <gmock/gmock.h>

namespace fb {
namespace {

using test::oneDayReminder;
using test::yearlyReminder;

// Each test starts with the day files written below, so every query runs against the same
// reminders.
class FindWindowTest : public test::ReminderWindowTest {
protected:
    void SetUp() override {
        test::ReminderWindowTest::SetUp();
        // AcrossYears expects only the first two of these three records to be listed.
        writeDay(14, 9,
                 {oneDayReminder("Dentist Anna", 2009, "10:30"),
                  oneDayReminder("dentist Bob", 2015), oneDayReminder("Dentist gone", 0)});
        // The order of these five records fixes the record numbers 1 to 5 that the jump tests and
        // the changed-result test rely on.
        writeDay(3, 5,
                 {yearlyReminder("Dad's birthday", 2000),
                  oneDayReminder("Dup lunch", 2012, "12:00"), oneDayReminder("Old", 2011),
                  yearlyReminder("Mum's birthday", 2000),
                  oneDayReminder("Dup lunch", 2012, "13:00")});
        writeDay(29, 2, {yearlyReminder("Leap party", 2008)});
        // Both spellings are present so that "CAFÉ" shows the search ignores case but finds only
        // "Café crème", not "Cafe".
        writeDay(1, 1, {oneDayReminder("Café crème", 2010), oneDayReminder("Cafe", 2010)});
    }

    // Opens the find window through its menu item and types `query` key by key, then waits
    // for the answer to the whole query.
    void search(const QString &query) {
        findAction()->trigger();
        find = window->findWindow();
        ASSERT_NE(find, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(find));
        auto *txtFind = find->findChild<QLineEdit *>(QStringLiteral("txtFind"));
        txtFind->clear();
        QTest::keyClicks(txtFind, query);
        // Below kShortestQuery characters, after trimming, the status keeps its "Type..." prompt,
        // so waiting for it to change would time out. "   " trims to nothing and is not waited
        // for.
        if (query.trimmed().size() >= frmFind::kShortestQuery) {
            ASSERT_TRUE(QTest::qWaitFor([this] { return !status().startsWith("Type"); }));
        }
    }

    QAction *findAction() const {
        return window->menuBar()->findChild<QMenu *>("mnuEdit")->findChild<QAction *>("mnuFind");
    }
    QTreeView *found() const { return find->findChild<QTreeView *>("lstFound"); }
    int foundCount() const { return found()->model()->rowCount(); }
    QString status() const { return find->findChild<QLabel *>("lblFound")->text(); }

    // The rows of lstFound as "date | time | text".
    QStringList rows() const {
        QStringList out;
        const QAbstractItemModel *model = found()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList columns;
            for (int column = 0; column < 3; ++column)
                columns.append(model->index(row, column).data().toString());
            out.append(columns.join(" | "));
        }
        return out;
    }

    frmFind *find = nullptr;
};

struct ListCase {
    const char *name;
    const char *query;
    QStringList rows;
};

// Lets gtest print a case by its name.
void PrintTo(const ListCase &c, std::ostream *out) {
    *out << c.name;
}

class FindListTest : public FindWindowTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(FindListTest, ListsDateTimeAndTextOfEveryMatchAndCreatesNothing) {
    // The snapshot of files before and after shows that a search creates no file or folder.
    const auto before = test::filesUnder(folder.path());
    search(QString::fromUtf8(GetParam().query));
    EXPECT_EQ(rows(), GetParam().rows);
    EXPECT_EQ(test::filesUnder(folder.path()), before);
}

// The name generator turns each case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Queries, FindListTest,
    ::testing::Values(
        ListCase{"AcrossYears",
                 "DENTIST",
                 {"14/9/2009 | 10:30 | Dentist Anna", "14/9/2015 |  | dentist Bob"}},
        ListCase{"AccentedCapitalFindsSmallLetter", "CAFÉ", {"1/1/2010 |  | Café crème"}},
        ListCase{"YearlyAsEveryYear",
                 "birthday",
                 {"3/5 every year |  | Dad's birthday", "3/5 every year |  | Mum's birthday"}},
        ListCase{"TwoCharactersStartTheSearch",
                 "du",
                 {"3/5/2012 | 12:00 | Dup lunch", "3/5/2012 | 13:00 | Dup lunch"}},
        ListCase{"OnlySpaces", "   ", {}}),
    [](const auto &info) { return std::string(info.param.name); });

enum class Choose { EnterInList, EnterInTextBox, DoubleClick };

struct JumpCase {
    const char *name;
    const char *query;
    int row;
    Choose how;
    Date date;
    int selected;
    const char *time;
};

void PrintTo(const JumpCase &c, std::ostream *out) {
    *out << c.name;
}

class FindJumpTest : public FindWindowTest, public ::testing::WithParamInterface<JumpCase> {};

// 3 May: yearly Dad (1), Dup lunch 2012 12:00 (2), Old 2011 (3), yearly Mum (4), Dup lunch
// 2012 13:00 (5). Today is 14 September 2009.
TEST_P(FindJumpTest, ShowsTheDateAndSelectsThatVeryRecord) {
    const JumpCase &c = GetParam();
    search(QString::fromUtf8(c.query));
    QTreeView *list = found();
    ASSERT_GT(foundCount(), c.row);
    const QModelIndex item = list->model()->index(c.row, 0);
    // Every case starts with row 0 current, so choosing row 0 leaves the current row where it was.
    list->setCurrentIndex(list->model()->index(0, 0));
    switch (c.how) {
    case Choose::EnterInList:
        list->setCurrentIndex(item);
        QTest::keyClick(list, Qt::Key_Return);
        break;
    case Choose::EnterInTextBox:
        list->setCurrentIndex(item);
        // Return in the text box chooses the list's current row.
        QTest::keyClick(find->findChild<QLineEdit *>("txtFind"), Qt::Key_Return);
        break;
    case Choose::DoubleClick: {
        const QPoint at = list->visualRect(item).center();
        // The single click makes the row current before the double click chooses it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        break;
    }
    }
    EXPECT_EQ(window->calendar()->date(), c.date);
    EXPECT_EQ(child<QListView>("lstReminders")->currentIndex().row(), c.selected);
    EXPECT_EQ(child<QListView>("lstRemindTime")->currentIndex().data().toString().trimmed(),
              c.time);
    EXPECT_TRUE(window->calendar()->isMarked(c.date.day));
    EXPECT_EQ(child<QGroupBox>("fraReminder")->title(),
              QStringLiteral("%1/%2/%3").arg(c.date.day).arg(c.date.month).arg(c.date.year));
}

// The selected row counts only the reminders of the shown year. On 3 May 2012, record 3 (2011) is
// not shown, so the rows are records 1, 2, 4 and 5, and record 5 is row 3. In 2009 the rows are
// only Dad and Mum, so Mum is row 1. With today in 2009, 29 February goes to 2012.
INSTANTIATE_TEST_SUITE_P(
    Results, FindJumpTest,
    ::testing::Values(
        JumpCase{
            "SecondOfEqualTexts", "dup lunch", 1, Choose::DoubleClick, {3, 5, 2012}, 3, "13:00"},
        JumpCase{
            "FirstOfEqualTexts", "dup lunch", 0, Choose::EnterInList, {3, 5, 2012}, 1, "12:00"},
        JumpCase{"YearlyInTheDisplayedYear", "mum", 0, Choose::EnterInTextBox, {3, 5, 2009}, 1, ""},
        JumpCase{"LeapDayInTheNextLeapYear", "leap", 0, Choose::EnterInList, {29, 2, 2012}, 0, ""},
        JumpCase{"OneDayInItsOwnYear", "bob", 0, Choose::DoubleClick, {14, 9, 2015}, 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// Record 5 changes after the search, so its entry no longer holds the found text.
TEST_F(FindWindowTest, AResultChangedSinceTheSearchShowsItsDayWithoutSelectingIt) {
    search("dup lunch");
    ASSERT_EQ(foundCount(), 2);
    // Record 5, the second "Dup lunch", is changed in the file before it is chosen.
    writeDay(3, 5,
             {yearlyReminder("Dad's birthday", 2000), oneDayReminder("Dup lunch", 2012, "12:00"),
              oneDayReminder("Old", 2011), yearlyReminder("Mum's birthday", 2000),
              oneDayReminder("Dinner", 2012, "13:00")});
    found()->setCurrentIndex(found()->model()->index(1, 0));
    // Called directly so that choosing uses the row set just above, with no key or click involved.
    find->ChooseReminder();
    EXPECT_EQ(window->calendar()->date(), (Date{3, 5, 2012}));
    // Four rows, not five, because record 3 belongs to 2011.
    EXPECT_EQ(child<QListView>("lstReminders")->model()->rowCount(), 4);
    EXPECT_EQ(child<QListView>("lstReminders")->currentIndex().row(), 0)
        << "not the entry of record 5, which no longer holds what was found";
}

TEST_F(FindWindowTest, FewerThanTwoCharactersEmptyTheList) {
    search("du");
    ASSERT_EQ(foundCount(), 2);
    // Backspace leaves "d", below two characters, so the list is emptied at once and no wait is
    // needed.
    QTest::keyClick(find->findChild<QLineEdit *>("txtFind"), Qt::Key_Backspace);
    EXPECT_EQ(foundCount(), 0);
    EXPECT_EQ(status(), "Type at least 2 characters of a reminder.");
}

TEST_F(FindWindowTest, MenuItemOpensItAndEscapeClosesIt) {
    // The shortcut is the platform's standard Find key sequence.
    EXPECT_EQ(findAction()->shortcut(), QKeySequence(QKeySequence::Find));
    search("dentist");
    EXPECT_TRUE(find->isVisible());
    EXPECT_EQ(status(), "2 reminders found.");
    QTest::keyClick(find->findChild<QLineEdit *>("txtFind"), Qt::Key_Escape);
    EXPECT_FALSE(find->isVisible());
}

class FindFailureTest : public FindWindowTest {
protected:
    // Set in the constructor, which gtest runs before SetUp, so the fixture's file system is the
    // faulty one from the start.
    FindFailureTest() { fileSystem = &faulty; }
    test::FaultyFileSystem faulty;
};

// A day file the search cannot read is a failure like any other: the system's description
// in the fatal box, and the window closes.
TEST_F(FindFailureTest, UnreadableDayFileIsReportedWithTheSystemsDescription) {
    // From the very first counted call on, every open of month folder 5 or of any path inside it
    // fails. The fault is persistent, so a second attempt fails too.
    faulty.failOn(test::FaultyFileSystem::Fault()
                      .on(test::FaultyFileSystem::Call::open)
                      .under((folder / "5").string())
                      .fromThenOn());
    findAction()->trigger();
    find = window->findWindow();
    // The search only starts once two characters are in, so the failure follows "du" or "dup".
    QTest::keyClicks(find->findChild<QLineEdit *>("txtFind"), "dup");
    // The test waits because the box appears only once the search has read the day files.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.boxes.empty(); }));
    EXPECT_EQ(messages.boxes.front().kind, "fatal");
    EXPECT_THAT(messages.boxes.front().text.toStdString(),
                ::testing::HasSubstr("Input/output error"));
    EXPECT_FALSE(find->isVisible());
}

} // namespace
} // namespace fb
