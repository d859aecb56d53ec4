// Days that hold reminders: which days the store reports, and the bold marks in the calendar.
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "storage/reminder_store.h"
#include "test_support.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTextCharFormat>
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace fb {
namespace {

using test::oneDayReminder;
using test::TempFolder;
using test::yearlyReminder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every path under the folder, to show that marking neither creates nor removes anything.
std::set<std::string> tree(const TempFolder &folder) {
    // Collects the paths into a set, so two walks compare equal whatever order the iterator yields
    // them in. Only names are kept: a file rewritten in place still compares equal, which is why
    // ReadOnly also compares a day file's bytes.
    std::set<std::string> paths;
    for (const auto &e : std::filesystem::recursive_directory_iterator(folder.path()))
        paths.insert(e.path().string());
    return paths;
}

// Traced for 2009: day 1 is yearly and so counts in any year, day 2's yearly text is only spaces,
// day 4 is 2010 only, day 5 is an empty 2009 entry that still lists, and day 6 holds only a
// blanked record. That gives 1, 3, 5, 7, 30. For 2010 it gives 1 (yearly), 4 and 7.
TEST(DaysWithReminders, FollowTheDayViewsListingRule) {
    TempFolder folder;
    ReminderStore store(folder.str());
    store.ensureMonthFolders();
    store.append(1, 9, yearlyReminder("Birthday", 2001)); // yearly: every year
    store.append(2, 9, yearlyReminder("   ", 2009));      // yearly without text: never listed
    store.append(3, 9, oneDayReminder("Dentist", 2009));  // this year
    store.append(4, 9, oneDayReminder("Dentist", 2010));  // another year only
    store.append(5, 9, oneDayReminder("", 2009));         // empty one-day: listed as an empty entry
    // A blanked record is appended as is; day 6 appears in neither year's result, so a blanked
    // record counts as no reminder.
    ReminderRecord blanked = oneDayReminder("gone", 2009);
    blanked.blank();
    store.append(6, 9, blanked);
    // Day 7 holds one record for each year, so one listed record is enough to mark the day in both
    // 2009 and 2010.
    store.append(7, 9, oneDayReminder("Other year", 2010)); // a second record that is listed
    store.append(7, 9, oneDayReminder("Dentist", 2009));
    // September has 30 days, so this checks that the last day of the month is still reported.
    store.append(30, 9, oneDayReminder("Last day", 2009));

    EXPECT_THAT(store.daysWithReminders(9, 2009), ElementsAre(1, 3, 5, 7, 30));
    EXPECT_THAT(store.daysWithReminders(9, 2010), ElementsAre(1, 4, 7));
}

// 2008 is a leap year, so its February has a day 29 for the yearly reminder. February 2009 has no
// day 29, and the result is empty even though the record is yearly.
TEST(DaysWithReminders, OnlyDaysOfThatMonthInThatYear) {
    TempFolder folder;
    ReminderStore store(folder.str());
    store.ensureMonthFolders();
    store.append(29, 2, yearlyReminder("Leap day", 2008));
    EXPECT_THAT(store.daysWithReminders(2, 2008), ElementsAre(29));
    EXPECT_THAT(store.daysWithReminders(2, 2009), IsEmpty());
}

// With no month folders yet, the query answers empty and the folder stays empty. It then runs over
// a day that holds only another year's record and a day that holds only a blanked record. Paths
// and bytes must match before and after, so nothing is created, removed or rewritten.
TEST(DaysWithReminders, ReadOnly) {
    TempFolder folder;
    ReminderStore store(folder.str());
    EXPECT_THAT(store.daysWithReminders(3, 2009), IsEmpty()) << "no month folder";
    EXPECT_THAT(tree(folder), IsEmpty());

    store.ensureMonthFolders();
    store.append(4, 3, oneDayReminder("Other year", 2010));
    ReminderRecord blanked = oneDayReminder("gone", 2009);
    blanked.blank();
    store.append(5, 3, blanked);
    const auto before = tree(folder);
    const Bytes bytes = test::readBytes(store.dayFile(4, 3));
    EXPECT_THAT(store.daysWithReminders(3, 2009), IsEmpty());
    EXPECT_EQ(tree(folder), before) << "files that list nothing stay, none are made";
    EXPECT_EQ(test::readBytes(store.dayFile(4, 3)), bytes);
}

// The main window with a fresh program folder, showing 14 September 2009.
class CalendarMarks : public ::testing::Test {
protected:
    // Members are built in declaration order, not initializer order. folder_ exists before window_
    // takes its paths, and clock_ and messages_ exist before window_ is handed them.
    CalendarMarks()
        : clock_(QDateTime(QDate(2009, 9, 14), QTime(9, 0))),
          window_(ProgramPaths{folder_.str(), (folder_ / "furrowbook").string(), folder_.str()},
                  clock_, messages_) {
        // Each test appends through the store right away, so the month folders are made before any
        // test body runs.
        window_.store().ensureMonthFolders();
        window_.GetDayMonthYear();
    }

    MonthCalendar &cal() { return *window_.calendar(); }
    // Walks day 1 up to the length of the page shown and keeps every bold day in ascending order.
    // September 2009, for example, checks days 1 to 30.
    std::vector<int> marked() {
        std::vector<int> days;
        // Uses the month and year shown rather than the selected date, so after showNextMonth the
        // count is taken over the new page.
        for (int d = 1; d <= daysInMonth(cal().monthShown(), cal().yearShown()); ++d)
            if (cal().isMarked(d))
                days.push_back(d);
        return days;
    }

    TempFolder folder_;
    test::FixedClock clock_;
    test::RecordedMessages messages_;
    frmCal window_;
};

TEST_F(CalendarMarks, FollowStoringAndDeleting) {
    EXPECT_THAT(marked(), IsEmpty());
    window_.store().append(14, 9, oneDayReminder("Dentist", 2009));
    window_.store().append(20, 9, yearlyReminder("Birthday", 2001));
    // The store is changed directly, so RefreshDay is called after each change before the marks
    // are read.
    window_.RefreshDay();
    EXPECT_THAT(marked(), ElementsAre(14, 20));
    // The accessible description lists the same marked days as text, so the marks reach a screen
    // reader as well as the bold font.
    EXPECT_EQ(cal().accessibleDescription(), "Days with reminders: 14, 20");

    window_.store().removeDay(20, 9);
    window_.RefreshDay();
    EXPECT_THAT(marked(), ElementsAre(14));

    // After blanking, day 14 holds only a blanked record, which lists nothing, so the month has no
    // marks and the description changes to its empty wording.
    window_.store().blankFirstListed({14, 9, 2009}, "Dentist");
    window_.RefreshDay();
    EXPECT_THAT(marked(), IsEmpty());
    EXPECT_EQ(cal().accessibleDescription(), "No reminders this month");
    EXPECT_TRUE(messages_.boxes.empty());
}

// No RefreshDay here: SetReminder, DeleteReminder and DeleteRemindersMonth must re-mark on their
// own. The first reminder goes on 14 September, the date the clock gives the window.
TEST_F(CalendarMarks, FollowTheWindowsOwnEntryAndDeleteCommands) {
    auto *text = window_.findChild<QLineEdit *>("txtReminder");
    text->setText("Dentist");
    window_.SetReminder();
    EXPECT_THAT(marked(), ElementsAre(14));
    window_.DeleteReminder();
    EXPECT_THAT(marked(), IsEmpty());

    window_.findChild<QRadioButton *>("optYearly")->setChecked(true);
    text->setText("Birthday");
    window_.SetReminder();
    cal().setDate({2, 9, 2009});
    text->setText("Market");
    window_.SetReminder();
    EXPECT_THAT(marked(), ElementsAre(2, 14));
    // The recorded messages answer true to the next question asked, so the month delete goes
    // ahead.
    messages_.answers = {true};
    window_.DeleteRemindersMonth();
    EXPECT_THAT(marked(), IsEmpty());
}

// Stored: 14 September 2009 one-day, 6 September yearly from 2001, 3 October 2009 one-day, 5
// September 2010 one-day. September 2009 shows 6 and 14, October 2009 shows 3, September 2010
// shows 5 and 6, and October 2010 shows none because Harvest is 2009 only.
TEST_F(CalendarMarks, FollowTheShownMonthAndYear) {
    window_.store().append(14, 9, oneDayReminder("Dentist", 2009));
    window_.store().append(3, 10, oneDayReminder("Harvest", 2009));
    window_.store().append(5, 9, oneDayReminder("Next year", 2010));
    window_.store().append(6, 9, yearlyReminder("Birthday", 2001));
    window_.RefreshDay();
    EXPECT_THAT(marked(), ElementsAre(6, 14));

    cal().setDate({1, 10, 2009});
    EXPECT_THAT(marked(), ElementsAre(3)) << "moving to another month re-marks the page";
    // September 14 is checked through its stored format while October is shown, so the old bold
    // format must actually be removed, not just left off the page.
    EXPECT_FALSE(cal().dateTextFormat(QDate(2009, 9, 14)).fontWeight() == QFont::Bold)
        << "the old month's marks are cleared";

    cal().setDate({1, 9, 2010});
    EXPECT_THAT(marked(), ElementsAre(5, 6)) << "another year: its one-day reminders only";

    cal().showNextMonth(); // paging as the calendar's arrows do, without selecting
    EXPECT_EQ(cal().monthShown(), 10);
    EXPECT_THAT(marked(), IsEmpty()) << "October 2010 has no reminder";
    EXPECT_TRUE(messages_.boxes.empty());
}

// Day 4 lists only in 2010 and day 5 holds only a blanked record. Visiting every month of 2009 and
// then September 2011 must leave exactly these paths, with no file made for a visited day.
TEST_F(CalendarMarks, MovingAroundNeverCreatesOrRemovesFiles) {
    window_.store().append(4, 9, oneDayReminder("Other year", 2010));
    ReminderRecord blanked = oneDayReminder("gone", 2009);
    blanked.blank();
    window_.store().append(5, 9, blanked);
    const auto before = tree(folder_);
    for (int month = 1; month <= 12; ++month)
        cal().setDate({1, month, 2009});
    cal().setDate({1, 9, 2011});
    EXPECT_EQ(tree(folder_), before);
}

} // namespace
} // namespace fb
