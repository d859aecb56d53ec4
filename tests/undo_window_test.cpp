// Edit > Undo in the main window: taking back each delete command, and what it never does.
#include "faulty_file_system.h"
#include "reminder_window_fixture.h"

#include "storage/reminder_store.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace fb::test {
namespace {

using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;

class UndoWindowTest : public ReminderWindowTest {
protected:
    // The pointer is set in the constructor, before SetUp builds the window, so that every file
    // call the window makes goes through `fs`.
    UndoWindowTest() { fileSystem = &fs; }

    // Reminders in September and March, a hidden file and the preferences beside them.
    void SetUp() override {
        ReminderWindowTest::SetUp();
        // The 2010 Dentist is not listed while 2009 is shown, yet it must still come back byte for
        // byte.
        writeDay(14, 9,
                 {oneDayReminder("Dentist", 2009, "9:30"), yearlyReminder("Birthday", 2001),
                  oneDayReminder("Dentist", 2010)});
        writeDay(20, 9, {oneDayReminder("Rent", 2009)});
        writeDay(5, 3, {yearlyReminder("Spring", 2001)});
        // `filesUnder` is not filtered here, so the hidden file and the preferences must also
        // survive the delete and the undo.
        writeBytes(folder / "9" / ".hidden", {'h'});
        writeBytes(folder / "Preferences.rmx", {0xFF, 0xFF, 0, 0, 3, 0});
        showDate(14, 9, 2009);
    }

    QAction *undo() const { return child<QAction>("mnuUndo"); }
    void trigger(const char *item) { child<QAction>(item)->trigger(); }

    FaultyFileSystem fs;
};

// `item` is the menu item that deletes, and `undoText` is what the Undo item must then read.
struct DeleteCase {
    const char *name;
    const char *item;
    const char *undoText;
};

class UndoEachDeleteTest : public UndoWindowTest,
                           public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(UndoEachDeleteTest, PutsBackEveryFileByteForByte) {
    const DeleteCase &c = GetParam();
    const auto before = filesUnder(folder.path());
    EXPECT_FALSE(undo()->isEnabled());

    // Yes is queued for the confirmation. Deleting a single reminder asks nothing, so for that
    // item the answer is never used.
    messages.answers = {true};
    trigger(c.item);
    ASSERT_NE(filesUnder(folder.path()), before);
    EXPECT_TRUE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), QString::fromUtf8(c.undoText));

    trigger("mnuUndo");
    EXPECT_EQ(filesUnder(folder.path()), before);
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Birthday"}));
    // Day 20 is marked in the calendar again, so Undo also refreshes the month, not only the
    // listed day.
    EXPECT_TRUE(window->calendar()->isMarked(20));
    // Used once, it waits for the next delete.
    EXPECT_FALSE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), QStringLiteral("&Undo"));
    // The second Undo, with nothing left to take back, must leave the files as they are.
    trigger("mnuUndo");
    EXPECT_EQ(filesUnder(folder.path()), before);
    // The one box is the delete's confirmation. Deleting a single reminder shows none, and neither
    // Undo shows any.
    EXPECT_EQ(messages.boxes.size(), c.item == std::string("mnuReminder") ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, UndoEachDeleteTest,
    ::testing::Values(DeleteCase{"Reminder", "mnuReminder", "&Undo Delete Reminder"},
                      DeleteCase{"Day", "mnuRemindersToday", "&Undo Delete All Reminders Today"},
                      DeleteCase{"Month", "mnuRemindersMonth", "&Undo Delete Reminders This Month"},
                      DeleteCase{"Everything", "mnuAllReminders", "&Undo Delete All Reminders"}),
    [](const ::testing::TestParamInfo<DeleteCase> &info) { return info.param.name; });

TEST_F(UndoWindowTest, DeletesThatChangeNothingLeaveUndoAsItWas) {
    messages.answers = {true};
    trigger("mnuRemindersMonth");
    ASSERT_EQ(undo()->text(), QStringLiteral("&Undo Delete Reminders This Month"));

    // Answering No, and the day command over an empty view, which asks nothing.
    messages.answers = {false};
    // Answering No deletes nothing.
    trigger("mnuAllReminders");
    // On 1 January 2009 nothing is stored, so both the day delete and the single delete find
    // nothing to remove.
    showDate(1, 1, 2009);
    trigger("mnuRemindersToday");
    trigger("mnuReminder");
    EXPECT_TRUE(undo()->isEnabled());
    EXPECT_EQ(undo()->text(), QStringLiteral("&Undo Delete Reminders This Month"));

    trigger("mnuUndo");
    // The view goes back to 14 September to see what the month undo restored.
    showDate(14, 9, 2009);
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Birthday"}));
}

TEST_F(UndoWindowTest, AReminderAddedToTheDeletedDayStaysBesideTheOnesPutBack) {
    messages.answers = {true};
    trigger("mnuRemindersToday");
    // Another program adds a reminder to the emptied day; Set Reminder in the window would
    // be a step of its own, which Undo takes back first.
    ReminderStore other(folder.str(), realFileSystem());
    other.append(14, 9, oneDayReminder("Haircut", 2009));
    // The other store wrote around the window, so the day is reloaded before it is checked.
    window->RefreshDay();
    ASSERT_EQ(listedTexts(), QStringList{"Haircut"});

    trigger("mnuUndo");
    EXPECT_EQ(listedTexts(), (QStringList{"Haircut", "Dentist", "Birthday"}));
    // The three restored records follow the one added later, in their old order, so the 2010
    // Dentist ends up last at index 3.
    const std::vector<ReminderRecord> records = readDay(14, 9);
    ASSERT_EQ(records.size(), 4u);
    // Texts are compared after trimming, since the stored text can carry padding spaces.
    EXPECT_EQ(trimSpaces(records[3].text), "Dentist");
    EXPECT_EQ(records[3].year, 2010);
}

TEST_F(UndoWindowTest, MonthDeleteThatFailedPartWayIsTakenBackAsFarAsItWent) {
    const auto before = filesUnder(folder.path());
    // The fault is armed only for removals under the September folder.
    fs.failOn(Fault().on(Call::remove).under((folder / "9").string()).after(1));
    messages.answers = {true};
    trigger("mnuRemindersMonth");
    // This checks that the fault was really hit, so that the delete did stop part way.
    ASSERT_TRUE(fs.injected());
    // The fault is cleared before Undo, so that the undo itself runs on a working file system.
    fs.failNothing();
    ASSERT_NE(filesUnder(folder.path()), before);

    trigger("mnuUndo");
    EXPECT_EQ(filesUnder(folder.path()), before);
    // The confirmation and the files that stayed; Undo itself says nothing.
    EXPECT_EQ(messages.boxes.size(), 2u);
}

TEST_F(UndoWindowTest, AFailedUndoChangesNothingAndSaysWhy) {
    // There is one fault for each kind of call involved in putting the files back: writing,
    // syncing and replacing, including a replace that comes later.
    const Fault faults[] = {
        Fault().on(Call::write),
        Fault().on(Call::sync),
        Fault().on(Call::replace),
        Fault().on(Call::replace).after(1),
    };
    messages.answers = {true};
    trigger("mnuAllReminders");
    const auto beforeUndo = filesUnder(folder.path());
    for (std::size_t i = 0; i < std::size(faults); ++i) {
        SCOPED_TRACE(i);
        messages.boxes.clear();
        fs.failOn(faults[i]);
        trigger("mnuUndo");
        ASSERT_TRUE(fs.injected());
        // Whichever call fails, the files stay exactly as the delete left them.
        EXPECT_EQ(filesUnder(folder.path()), beforeUndo);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("fatal")) << "the error box";
        EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("could not be put back")));
        EXPECT_TRUE(messages.boxes[0].text.contains(
            QString::fromStdString(std::error_code(EIO, std::generic_category()).message())));
        // An error box of the fatal kind still leaves the window open.
        EXPECT_TRUE(window->isVisible());
        // The step stays on the stack after each failure, which lets the last Undo below succeed.
        EXPECT_TRUE(undo()->isEnabled());
    }
    fs.failNothing();
    trigger("mnuUndo");
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Birthday"}));
    EXPECT_FALSE(undo()->isEnabled());
}

} // namespace
} // namespace fb::test
