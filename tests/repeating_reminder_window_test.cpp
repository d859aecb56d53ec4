// Repeating reminders in the window: listed, marked, made, changed, deleted and taken back.
#include "faulty_file_system.h"
#include "reminder_window_fixture.h"

#include "find/frmfind.h"
#include "mainwindow/frmrepeating.h"
#include "preferences/prefs_record.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>

#include <fstream>

namespace fb::test {
namespace {

// Every Tuesday and Thursday at 09:00 from Tuesday 1 September 2009, until 30 June 2027.
constexpr const char *kGym = "BEGIN:VCALENDAR\r\n"
                             "VERSION:2.0\r\n"
                             "PRODID:-//Test//Test//EN\r\n"
                             "BEGIN:VEVENT\r\n"
                             "UID:gym@test\r\n"
                             "DTSTAMP:20090801T000000Z\r\n"
                             "DTSTART:20090901T090000\r\n"
                             "RRULE:FREQ=WEEKLY;BYDAY=TU,TH;UNTIL=20270630T235959\r\n"
                             "SUMMARY:Gym\r\n"
                             "DESCRIPTION:Bring a towel\r\n"
                             "END:VEVENT\r\n"
                             "END:VCALENDAR\r\n";

// One evening, 15 September 2009, that does not repeat.
constexpr const char *kConcert = "BEGIN:VCALENDAR\r\n"
                                 "VERSION:2.0\r\n"
                                 "PRODID:-//Test//Test//EN\r\n"
                                 "BEGIN:VEVENT\r\n"
                                 "UID:concert@test\r\n"
                                 "DTSTAMP:20090801T000000Z\r\n"
                                 "DTSTART:20090915T200000\r\n"
                                 "SUMMARY:Concert\r\n"
                                 "END:VEVENT\r\n"
                                 "END:VCALENDAR\r\n";

// Adds to the window fixture helpers for the events folder, a folder of .ics files beside the
// month folders, and for the repeating reminder dialog, whose fields are found by object name as
// the window's are.
class RepeatingWindowTest : public ReminderWindowTest {
protected:
    std::filesystem::path eventsFolder() const { return folder / "events"; }

    void writeEvent(const std::string &name, const std::string &text) const {
        // The folder is made on each write, so the first event of a test can be written without
        // setting anything up. Binary mode keeps the CRLF line ends of the calendar texts exactly
        // as given, with no text-mode translation.
        std::filesystem::create_directories(eventsFolder());
        // The temporary stream is flushed and closed at the end of this statement, so the whole
        // file is on disk before the window reads it.
        std::ofstream(eventsFolder() / name, std::ios::binary) << text;
    }
    // Snapshot of each .ics file, by file name, with its bytes. Tests compare two snapshots to
    // show that files came back byte for byte or were left alone. Other files, such as
    // events/.index, are skipped, so they never change a comparison.
    std::map<std::string, Bytes> eventFiles() const {
        std::map<std::string, Bytes> files;
        // A missing folder gives an empty map, just as a folder without .ics files does, so
        // "nothing stored" checks hold either way.
        if (std::filesystem::exists(eventsFolder()))
            for (const auto &entry : std::filesystem::directory_iterator(eventsFolder()))
                if (entry.path().extension() == ".ics")
                    files[entry.path().filename().string()] = readBytes(entry.path());
        return files;
    }
    // The time column of the day view; tests compare it row by row with listedTexts, as
    // DayListsOccurrencesAfterRecordsWithSignTipAndBoldDays does.
    QStringList listedTimes() const { return trimmedItems(*child<QListView>("lstRemindTime")); }
    // Selects the first row whose trimmed text equals the given one, so with two equal texts the
    // upper row wins. A failed ASSERT here returns only from this helper, and the calling test
    // goes on.
    void select(const QString &text) {
        const QStringList texts = listedTexts();
        const auto row = texts.indexOf(text);
        ASSERT_GE(row, 0) << text.toStdString();
        selectEntry(*child<QListView>("lstReminders"), static_cast<int>(row));
    }
    // Reads the calendar's marks for days 1 to 30 of the shown month. That covers each day of
    // September, the only month whose marks are checked.
    std::vector<int> boldDays() const {
        std::vector<int> days;
        for (int day = 1; day <= 30; ++day)
            if (window->calendar()->isMarked(day))
                days.push_back(day);
        return days;
    }
    // Null when no dialog is open, and also once a closed dialog has been deleted.
    frmRepeatingReminder *dialog() const { return window->repeatingDialog(); }
    // Whether the dialog has closed (and gone, as it deletes itself on closing).
    bool dialogClosed() const {
        // A deleteLater deletion waits until DeferredDelete events are dispatched. Sending them
        // here lets the dialog's own deletion happen, so dialog() can return null. Without this a
        // closed dialog would still look open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return dialog() == nullptr;
    }
    // Looks up a child of the open dialog by object name. With no dialog, or no such child, it
    // records a failure naming the field and returns null.
    template <typename W> W *field(const char *name) const {
        W *w = dialog() ? dialog()->findChild<W *>(QString::fromLatin1(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Clicks OK only when it is enabled. Otherwise the assertion fails and prints the summary
    // label, which says why the dialog refuses.
    void clickOK() {
        QPushButton *ok = field<QDialogButtonBox>("buttons")->button(QDialogButtonBox::Ok);
        ASSERT_TRUE(ok->isEnabled()) << field<QLabel>("lblSummary")->text().toStdString();
        ok->click();
    }
    // The text of the latest message box the window showed, or an empty string when none was
    // shown, so contains and startsWith checks simply fail.
    QString lastBox() const {
        return messages.boxes.empty() ? QString() : messages.boxes.back().text;
    }

    // An occurrence of a series reads in the day list as the trimmed repeat sign, a space and the
    // summary. The digest uses kRepeatSign untrimmed, written directly before the text.
    const QString gym = kRepeatSign.trimmed() + QStringLiteral(" Gym");
};

// 15 September 2009 is a Tuesday, so Gym occurs that day, and so does the one-off concert. Day
// records come first. Occurrences follow in time order, so Dentist at 10:30 leads although Gym is
// at 09:00.
TEST_F(RepeatingWindowTest, DayListsOccurrencesAfterRecordsWithSignTipAndBoldDays) {
    writeEvent("gym@test.ics", kGym);
    writeEvent("concert@test.ics", kConcert);
    writeDay(15, 9, {reminderRecord("Dentist", 2009, false, "10:30")});
    showDate(15, 9, 2009);
    // Records first, then the occurrences by time; only the repeating one has the sign.
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", gym, "Concert"}));
    EXPECT_EQ(listedTimes(), (QStringList{"10:30", "09:00", "20:00"}));
    auto *list = child<QListView>("lstReminders");
    // Only the series gets a tooltip describing its rule; the one-off concert's tooltip is empty.
    EXPECT_EQ(entryAt(*list, 1).data(Qt::ToolTipRole).toString().toStdString(),
              "Every week on Tuesday and Thursday, until 30/6/2027");
    EXPECT_TRUE(entryAt(*list, 2).data(Qt::ToolTipRole).toString().isEmpty());
    // The Tuesdays and Thursdays of September 2009. The 15th is marked whether because of Gym, the
    // concert or the dentist record.
    EXPECT_EQ(boldDays(), (std::vector<int>{1, 3, 8, 10, 15, 17, 22, 24, 29}));
    // A Monday lists nothing.
    showDate(14, 9, 2009);
    EXPECT_TRUE(listedTexts().isEmpty());
}

// The text, the time checkbox, and the hour and minute typed in the day panel carry over into the
// new dialog. After OK the panel text is cleared, and the series is stored as one events file,
// never as a day file.
TEST_F(RepeatingWindowTest, NewRepeatingReminderTakesThePanelAndStoresASeries) {
    showDate(14, 9, 2009);
    child<QLineEdit>("txtReminder")->setText(QStringLiteral("Pill"));
    child<QCheckBox>("chkIncTime")->setChecked(true);
    child<QLineEdit>("txtHour")->setText(QStringLiteral("20"));
    child<QLineEdit>("txtMinute")->setText(QStringLiteral("15"));
    QAction *action = child<QAction>("mnuNewRepeating");
    // Ctrl+Shift+N opens the dialog for a new repeating reminder.
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    action->trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(field<QLineEdit>("txtText")->text(), QStringLiteral("Pill"));
    EXPECT_TRUE(field<QCheckBox>("chkTime")->isChecked());
    EXPECT_EQ(field<QTimeEdit>("timTime")->time(), QTime(20, 15));
    // The first date starts as the shown date. chkWeekday1 is Monday, the weekday of 14 September;
    // chkWeekday2 and chkWeekday4 are Tuesday and Thursday, as the TU,TH series shows later.
    EXPECT_EQ(field<QDateEdit>("datFirst")->date(), QDate(2009, 9, 14));
    // Weekly at first, on the date's own weekday.
    EXPECT_TRUE(field<QCheckBox>("chkWeekday1")->isChecked());
    EXPECT_FALSE(field<QCheckBox>("chkWeekday2")->isChecked());
    EXPECT_TRUE(field<QLabel>("lblSummary")
                    ->text()
                    .contains(QStringLiteral("14/9/2009, 21/9/2009, 28/9/2009")));

    // cboRepeats index 0 repeats daily, and cboEnds index 2 ends after a count. Seven days from 14
    // September run to the 20th, which are the bold days checked below.
    field<QComboBox>("cboRepeats")->setCurrentIndex(0);
    field<QComboBox>("cboEnds")->setCurrentIndex(2);
    field<QSpinBox>("spnCount")->setValue(7);
    EXPECT_TRUE(field<QLabel>("lblSummary")
                    ->text()
                    .contains(QStringLiteral("14/9/2009, 15/9/2009, 16/9/2009")))
        << field<QLabel>("lblSummary")->text().toStdString();
    clickOK();
    EXPECT_TRUE(dialogClosed());
    EXPECT_EQ(eventFiles().size(), 1u);
    EXPECT_TRUE(child<QLineEdit>("txtReminder")->text().isEmpty());
    EXPECT_EQ(listedTexts(), QStringList{kRepeatSign.trimmed() + QStringLiteral(" Pill")});
    EXPECT_EQ(listedTimes(), QStringList{"20:15"});
    EXPECT_EQ(boldDays(), (std::vector<int>{14, 15, 16, 17, 18, 19, 20}));
    // No day file was made for it.
    EXPECT_FALSE(std::filesystem::exists(dayFile(14, 9)));
}

// OK stays disabled while the choices cannot make a storable series: no text, a weekly series with
// no weekday ticked, or an end date before the first date. Here 1 September is before the 14th.
// Clicking a disabled button does nothing, so no file appears.
TEST_F(RepeatingWindowTest, NewRepeatingReminderRefusesWhatCannotBeStored) {
    showDate(14, 9, 2009);
    child<QAction>("mnuNewRepeating")->trigger();
    ASSERT_NE(dialog(), nullptr);
    QPushButton *ok = field<QDialogButtonBox>("buttons")->button(QDialogButtonBox::Ok);
    // No text yet.
    EXPECT_FALSE(ok->isEnabled());
    field<QLineEdit>("txtText")->setText(QStringLiteral("Rent"));
    EXPECT_TRUE(ok->isEnabled());
    field<QCheckBox>("chkWeekday1")->setChecked(false);
    EXPECT_FALSE(ok->isEnabled());
    // Index 2 of cboRepeats is monthly; a monthly series needs no weekday, so OK is enabled again.
    field<QComboBox>("cboRepeats")->setCurrentIndex(2);
    EXPECT_TRUE(ok->isEnabled());
    // Index 1 of cboEnds ends on the date in datUntil.
    field<QComboBox>("cboEnds")->setCurrentIndex(1);
    field<QDateEdit>("datUntil")->setDate(QDate(2009, 9, 1));
    EXPECT_FALSE(ok->isEnabled());
    ok->click();
    EXPECT_TRUE(eventFiles().empty());
}

TEST_F(RepeatingWindowTest, MonthlyOnTheLastWeekdayIsOffered) {
    // Friday 25 September 2009 is the month's last Friday and its fourth.
    showDate(25, 9, 2009);
    child<QLineEdit>("txtReminder")->setText(QStringLiteral("Rent"));
    child<QAction>("mnuNewRepeating")->trigger();
    ASSERT_NE(dialog(), nullptr);
    field<QComboBox>("cboRepeats")->setCurrentIndex(2);
    QComboBox *monthly = field<QComboBox>("cboMonthly");
    // Three monthly choices for this date; index 2 is "last Friday".
    ASSERT_EQ(monthly->count(), 3);
    monthly->setCurrentIndex(2);
    EXPECT_TRUE(field<QLabel>("lblSummary")
                    ->text()
                    .contains(QStringLiteral("25/9/2009, 30/10/2009, 27/11/2009")))
        << field<QLabel>("lblSummary")->text().toStdString();
    clickOK();
    // 30 October is listed only if the stored rule is the last-Friday one.
    showDate(30, 10, 2009);
    EXPECT_EQ(listedTexts(), QStringList{kRepeatSign.trimmed() + QStringLiteral(" Rent")});
}

TEST_F(RepeatingWindowTest, EditOnlyThisDateWritesAChangedDate) {
    writeEvent("gym@test.ics", kGym);
    showDate(15, 9, 2009);
    select(gym);
    // messages.choices queues the answer to the next choice box; 0 is "Only this date".
    messages.choices = {0};
    child<QAction>("mnuEditReminder")->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Only this date\nEvery date")));
    ASSERT_NE(dialog(), nullptr);
    // Editing one date hides the repetition controls. OK then adds an override with a
    // RECURRENCE-ID to the same file and keeps the series' other lines, such as its description.
    EXPECT_FALSE(field<QComboBox>("cboRepeats")->isVisible());
    field<QLineEdit>("txtText")->setText(QStringLiteral("Gym, late"));
    field<QTimeEdit>("timTime")->setTime(QTime(18, 0));
    clickOK();
    EXPECT_TRUE(dialogClosed());
    EXPECT_EQ(listedTexts(), QStringList{kRepeatSign.trimmed() + QStringLiteral(" Gym, late")});
    EXPECT_EQ(listedTimes(), QStringList{"18:00"});
    // Thursday the 17th still shows the series unchanged, so the override touched only the 15th.
    showDate(17, 9, 2009);
    EXPECT_EQ(listedTexts(), QStringList{gym});
    const Bytes bytes = readBytes(eventsFolder() / "gym@test.ics");
    const std::string stored(bytes.begin(), bytes.end());
    EXPECT_NE(stored.find("RECURRENCE-ID"), std::string::npos);
    EXPECT_NE(stored.find("Bring a towel"), std::string::npos);
}

TEST_F(RepeatingWindowTest, EditEveryDateChangesTheSeries) {
    writeEvent("gym@test.ics", kGym);
    showDate(15, 9, 2009);
    select(gym);
    // Choice 1 edits every date of the series.
    messages.choices = {1};
    child<QAction>("mnuEditReminder")->trigger();
    ASSERT_NE(dialog(), nullptr);
    // The series from its first date, as stored.
    EXPECT_EQ(field<QDateEdit>("datFirst")->date(), QDate(2009, 9, 1));
    EXPECT_FALSE(field<QDateEdit>("datFirst")->isEnabled());
    EXPECT_TRUE(field<QCheckBox>("chkWeekday2")->isChecked());
    EXPECT_TRUE(field<QCheckBox>("chkWeekday4")->isChecked());
    EXPECT_EQ(field<QComboBox>("cboEnds")->currentIndex(), 1);
    field<QLineEdit>("txtText")->setText(QStringLiteral("Swim"));
    // With Thursday unticked only Tuesdays are left: 1, 8, 15, 22 and 29. Thursday the 17th then
    // lists nothing.
    field<QCheckBox>("chkWeekday4")->setChecked(false);
    clickOK();
    const QString swim = kRepeatSign.trimmed() + QStringLiteral(" Swim");
    EXPECT_EQ(listedTexts(), QStringList{swim});
    EXPECT_EQ(boldDays(), (std::vector<int>{1, 8, 15, 22, 29}));
    showDate(17, 9, 2009);
    EXPECT_TRUE(listedTexts().isEmpty());
}

// A one-off event asks no "which dates" question, either to edit or to delete.
TEST_F(RepeatingWindowTest, AnEventThatDoesNotRepeatIsEditedAndDeletedWithoutAQuestion) {
    writeEvent("concert@test.ics", kConcert);
    showDate(15, 9, 2009);
    select(QStringLiteral("Concert"));
    child<QAction>("mnuEditReminder")->trigger();
    EXPECT_TRUE(messages.boxes.empty());
    ASSERT_NE(dialog(), nullptr);
    EXPECT_FALSE(field<QDateEdit>("datFirst")->isEnabled());
    field<QLineEdit>("txtText")->setText(QStringLiteral("Concert in the park"));
    clickOK();
    EXPECT_EQ(listedTexts(), QStringList{"Concert in the park"});
    const Bytes bytes = readBytes(eventsFolder() / "concert@test.ics");
    const std::string stored(bytes.begin(), bytes.end());
    // Only the text was changed, so only the text was written.
    EXPECT_NE(stored.find("\r\nDTSTART:20090915T200000\r\n"), std::string::npos) << stored;
    const auto before = eventFiles();
    child<QAction>("mnuReminder")->trigger();
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_TRUE(eventFiles().empty());
    // One undo puts the deleted file back exactly as it was before the delete.
    child<QAction>("mnuUndo")->trigger();
    EXPECT_EQ(eventFiles(), before);
}

// No answers are queued in messages.choices. Both questions then end with no dialog, no file
// change and nothing to undo.
TEST_F(RepeatingWindowTest, CancelledQuestionsChangeNothing) {
    writeEvent("gym@test.ics", kGym);
    const auto before = eventFiles();
    showDate(15, 9, 2009);
    select(gym);
    child<QAction>("mnuEditReminder")->trigger();
    EXPECT_EQ(dialog(), nullptr);
    child<QAction>("mnuReminder")->trigger();
    EXPECT_EQ(eventFiles(), before);
    EXPECT_EQ(listedTexts(), QStringList{gym});
    EXPECT_FALSE(child<QAction>("mnuUndo")->isEnabled());
}

// One run of the delete test: a name for the test, the answer to queue, and the days of September
// still marked afterwards.
struct DeleteCase {
    const char *name;
    int choice;
    std::vector<int> boldAfter; // September
};

class RepeatingDeleteTest : public RepeatingWindowTest,
                            public ::testing::WithParamInterface<DeleteCase> {};

// Whichever answer is given, the 15th empties and the files change. One undo then restores the
// bytes exactly, relists Gym, and leaves nothing more to undo.
TEST_P(RepeatingDeleteTest, DeletesAndUndoPutsTheFileBackByteForByte) {
    writeEvent("gym@test.ics", kGym);
    const auto before = eventFiles();
    showDate(15, 9, 2009);
    select(gym);
    messages.choices = {GetParam().choice};
    child<QAction>("mnuReminder")->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    // The question's lines after its first are the two options, with the selected date written
    // out.
    EXPECT_EQ(lastBox().section(QLatin1Char('\n'), 1).toStdString(),
              "Delete only the reminder of 15/9/2009\nDelete every repetition");
    EXPECT_TRUE(listedTexts().isEmpty());
    EXPECT_EQ(boldDays(), GetParam().boldAfter);
    EXPECT_NE(eventFiles(), before);
    QAction *undo = child<QAction>("mnuUndo");
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    EXPECT_EQ(eventFiles(), before);
    EXPECT_EQ(listedTexts(), QStringList{gym});
    EXPECT_FALSE(undo->isEnabled());
}

// Deleting only the 15th unmarks just that day. Deleting every repetition unmarks all days, as
// nothing else is stored in this test. The lambda names each instance after DeleteCase::name.
INSTANTIATE_TEST_SUITE_P(
    Choices, RepeatingDeleteTest,
    ::testing::Values(DeleteCase{"OnlyThisDate", 0, {1, 3, 8, 10, 17, 22, 24, 29}},
                      DeleteCase{"EveryRepetition", 1, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RepeatingWindowTest, DayAndMonthDeletesLeaveRepeatingRemindersAndSaySo) {
    writeEvent("gym@test.ics", kGym);
    writeDay(15, 9, {reminderRecord("Dentist", 2009, false, "")});
    const auto before = eventFiles();
    showDate(15, 9, 2009);
    // messages.answers queues yes/no answers for confirmations, one for the day delete and one for
    // the month delete.
    messages.answers = {true, true};
    child<QAction>("mnuRemindersToday")->trigger();
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Repeating reminders are kept")));
    EXPECT_EQ(listedTexts(), QStringList{gym});
    child<QAction>("mnuRemindersMonth")->trigger();
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Repeating reminders are kept")));
    // Deleting the day's records or the month's records leaves the events files untouched.
    EXPECT_EQ(eventFiles(), before);
    // A month without any says nothing of them.
    showDate(14, 9, 2008);
    messages.answers = {false};
    child<QAction>("mnuRemindersMonth")->trigger();
    EXPECT_FALSE(lastBox().contains(QStringLiteral("Repeating")));
}

// Deleting everything also removes unreadable .ics files such as broken.ics. One undo brings both
// files back byte for byte, with the day record.
TEST_F(RepeatingWindowTest, DeleteEverythingEmptiesTheEventsFolderAndUndoBringsItBack) {
    writeEvent("gym@test.ics", kGym);
    writeEvent("broken.ics", "not a calendar");
    writeDay(15, 9, {reminderRecord("Dentist", 2009, false, "")});
    const auto before = eventFiles();
    showDate(15, 9, 2009);
    messages.answers = {true};
    child<QAction>("mnuAllReminders")->trigger();
    EXPECT_TRUE(eventFiles().empty());
    EXPECT_TRUE(listedTexts().isEmpty());
    child<QAction>("mnuUndo")->trigger();
    EXPECT_EQ(eventFiles(), before);
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", gym}));
}

TEST_F(RepeatingWindowTest, BadFileIsNamedOnceAndLeftAlone) {
    writeEvent("broken.ics", "not a calendar");
    writeEvent("gym@test.ics", kGym);
    // Captures what the window writes to stderr during the two refreshes that follow.
    testing::internal::CaptureStderr();
    showDate(15, 9, 2009);
    showDate(17, 9, 2009);
    const std::string log = testing::internal::GetCapturedStderr();
    // Exactly one line over two refreshes: the unreadable file is named once, not on each refresh.
    // The file keeps its bytes, and the good file is still listed.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_NE(log.find("events/broken.ics"), std::string::npos) << log;
    EXPECT_EQ(listedTexts(), QStringList{gym});
    EXPECT_EQ(readBytes(eventsFolder() / "broken.ics"),
              Bytes({'n', 'o', 't', ' ', 'a', ' ', 'c', 'a', 'l', 'e', 'n', 'd', 'a', 'r'}));
}

TEST_F(RepeatingWindowTest, OutsideChangesToTheEventsFolderAreFollowed) {
    showDate(15, 9, 2009);
    // FollowOutsideChanges is called directly instead of waiting for a watch notification, so the
    // test does not depend on timing. The 17th is a Thursday of the series.
    window->WatchFiles();
    writeEvent("gym@test.ics", kGym);
    window->FollowOutsideChanges();
    EXPECT_EQ(listedTexts(), QStringList{gym});
    EXPECT_TRUE(window->calendar()->isMarked(17));
    std::filesystem::remove(eventsFolder() / "gym@test.ics");
    window->FollowOutsideChanges();
    EXPECT_TRUE(listedTexts().isEmpty());
    EXPECT_FALSE(window->calendar()->isMarked(17));
}

// The series file is removed between opening the dialog and pressing OK. OK then writes nothing,
// closes the dialog and reports the change. The list is empty because the series is gone.
TEST_F(RepeatingWindowTest, ASeriesChangedMeanwhileIsNotOverwritten) {
    writeEvent("gym@test.ics", kGym);
    showDate(15, 9, 2009);
    select(gym);
    messages.choices = {1};
    child<QAction>("mnuEditReminder")->trigger();
    ASSERT_NE(dialog(), nullptr);
    field<QLineEdit>("txtText")->setText(QStringLiteral("Swim"));
    // Another program removes the series while the dialog is open.
    std::filesystem::remove(eventsFolder() / "gym@test.ics");
    clickOK();
    EXPECT_TRUE(dialogClosed());
    EXPECT_TRUE(eventFiles().empty());
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Another program changed or deleted")));
    EXPECT_TRUE(listedTexts().isEmpty());
}

// fileSystem is set in the constructor, before the fixture's SetUp builds the window with it.
// TearDown resets the window before fs, a member of this class, is destroyed.
class BusyRepeatingWindowTest : public RepeatingWindowTest {
protected:
    BusyRepeatingWindowTest() { fileSystem = &fs; }
    FaultyFileSystem fs;
};

TEST_F(BusyRepeatingWindowTest, AnotherProgramWritingIsToldAndTheDialogKeepsWhatWasTyped) {
    showDate(14, 9, 2009);
    child<QAction>("mnuNewRepeating")->trigger();
    ASSERT_NE(dialog(), nullptr);
    field<QLineEdit>("txtText")->setText(QStringLiteral("Pill"));
    // From here on every lock call reports busy. failNothing ends that once OK has been handled.
    fs.failOn(FaultyFileSystem::Fault().on(FaultyFileSystem::Call::lock).busy().fromThenOn());
    clickOK();
    fs.failNothing();
    ASSERT_EQ(messages.boxes.size(), 1u);
    // The box is of kind "fatal", yet the window stays visible, the dialog stays open with the
    // typed text, and nothing is written.
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("fatal"));
    EXPECT_TRUE(lastBox().contains(QStringLiteral("Another program is writing")))
        << lastBox().toStdString();
    EXPECT_FALSE(dialogClosed());
    EXPECT_EQ(field<QLineEdit>("txtText")->text(), QStringLiteral("Pill"));
    EXPECT_TRUE(eventFiles().empty());
    EXPECT_TRUE(window->isVisible());
}

// The search is run on a series stored only in the events folder.
TEST_F(RepeatingWindowTest, FindListsASeriesAndShowsItAtItsFirstDate) {
    writeEvent("gym@test.ics", kGym);
    window->OpenFind();
    frmFind *find = window->findWindow();
    ASSERT_NE(find, nullptr);
    QTest::keyClicks(find->findChild<QLineEdit *>(QStringLiteral("txtFind")),
                     QStringLiteral("GYM"));
    // Results may not be ready when typing ends, so qWaitFor keeps the event loop running until
    // some appear. "GYM" finding "Gym" shows the match ignores case.
    ASSERT_TRUE(QTest::qWaitFor([find] { return !find->found().empty(); }));
    // A single result for the whole series, not one per occurrence. Showing it moves the calendar
    // to the series' first date and selects its row.
    ASSERT_EQ(find->found().size(), 1u);
    const FoundReminder found = find->found().front();
    EXPECT_EQ(found.text, "Gym");
    EXPECT_EQ(found.time, "09:00");
    window->ShowFoundReminder(found);
    EXPECT_EQ(window->calendar()->date(), (Date{1, 9, 2009}));
    ASSERT_TRUE(child<QListView>("lstReminders")->currentIndex().isValid());
    EXPECT_EQ(child<QListView>("lstReminders")->currentIndex().data().toString(), gym);
}

TEST_F(RepeatingWindowTest, StartUpDigestListsTodaysOccurrences) {
    // Today, Monday 14 September 2009, in a weekly series of Mondays.
    std::string monday = kGym;
    // 11 and 15 are the lengths of "BYDAY=TU,TH" and "20090901T090000". The series becomes weekly
    // on Mondays from 7 September, so today, the 14th, is an occurrence.
    monday.replace(monday.find("BYDAY=TU,TH"), 11, "BYDAY=MO");
    monday.replace(monday.find("20090901T090000"), 15, "20090907T090000");
    writeEvent("gym@test.ics", monday);
    // The second flag turns on the digest at Load, as the day-view-or-digest loop below shows by
    // varying only that flag.
    PrefsFile(folder.str()).save({toFlag(false), toFlag(true), 0});
    std::filesystem::create_directories(folder / "home");
    // The window from SetUp is destroyed before a new one is built over the same folder.
    window.reset();
    window = std::make_unique<frmCal>(
        ProgramPaths{folder.str(), folder.str() + "/furrowbook", (folder / "home").string()}, clock,
        messages, *fileSystem);
    ASSERT_TRUE(window->Load()) << (messages.boxes.empty()
                                        ? std::string()
                                        : messages.boxes.back().text.toStdString());
    ASSERT_FALSE(messages.boxes.empty());
    // A digest line is six spaces, a dash, the untrimmed repeat sign, the text, the time in
    // parentheses and a CRLF.
    EXPECT_EQ(messages.boxes.front().text, QStringLiteral("Reminders for today:\r\n\r\n"
                                                          "      - ") +
                                               kRepeatSign + QStringLiteral("Gym(09:00)\r\n"));
}

TEST_F(RepeatingWindowTest, AFileEditedWhileTheWindowWasClosedShowsInTheDayViewAndTheDigest) {
    // Today, Monday 14 September 2009, in a weekly series of Mondays.
    std::string monday = kGym;
    monday.replace(monday.find("BYDAY=TU,TH"), 11, "BYDAY=MO");
    monday.replace(monday.find("20090901T090000"), 15, "20090907T090000");
    // The same series with only its summary changed, to be written over the file while no window
    // is open.
    std::string swimming = monday;
    swimming.replace(swimming.find("SUMMARY:Gym"), 11, "SUMMARY:Swimming");
    std::filesystem::create_directories(folder / "home");
    // Builds a fresh window over the same folder and loads it, the way a program start does.
    const auto start = [&] {
        window = std::make_unique<frmCal>(
            ProgramPaths{folder.str(), folder.str() + "/furrowbook", (folder / "home").string()},
            clock, messages, *fileSystem);
        return window->Load();
    };
    // Runs once checking the day view and once with the digest on, each time from a freshly
    // written Monday series.
    for (const bool digest : {false, true}) {
        SCOPED_TRACE(digest ? "digest" : "day view");
        window.reset();
        PrefsFile(folder.str()).save({toFlag(false), toFlag(digest), 0});
        writeEvent("gym@test.ics", monday);
        // A run that leaves events/.index knowing the file as it was.
        ASSERT_TRUE(start());
        // Lets queued work run before the events/.index file is checked.
        QCoreApplication::processEvents();
        ASSERT_TRUE(std::filesystem::exists(eventsFolder() / ".index"));
        window.reset();
        // Cleared so the later count sees only the second start's boxes.
        messages.boxes.clear();
        // Edited in place, as an editor that does not replace the file does.
        writeEvent("gym@test.ics", swimming);
        ASSERT_TRUE(start());
        QCoreApplication::processEvents();
        // The second start must notice the in-place edit despite the index left by the first, and
        // list the new summary.
        EXPECT_EQ(listedTexts(), QStringList{kRepeatSign.trimmed() + QStringLiteral(" Swimming")});
        if (digest) {
            ASSERT_EQ(messages.boxes.size(), 1u);
            EXPECT_EQ(messages.boxes.front().text, QStringLiteral("Reminders for today:\r\n\r\n"
                                                                  "      - ") +
                                                       kRepeatSign +
                                                       QStringLiteral("Swimming(09:00)\r\n"));
        }
    }
}

// Edit Reminder > Every date > OK: a rule is written only when the user chose another
// repetition; one the controls cannot show is said in words and kept byte for byte.
TEST_F(RepeatingWindowTest, EveryDateKeepsAStoredRuleUntilAnotherRepetitionIsChosen) {
    // Each case puts its own DTSTART and rule line into kGym. Its shownOn date is one the series
    // lists: the 30th is a month's last day, the 21st the third Monday, the 8th a Tuesday, and the
    // 3rd the extra date or a Thursday.
    struct Case {
        const char *name;
        const char *start; // DTSTART's value, a Tuesday or a last day of a month
        const char *rule;  // the line that says when it repeats
        int shownOn;       // a day of September 2009 the series lists
        const char *words; // the summary line begins so
        bool saysItStays;  // the controls cannot show the rule
    };
    const Case cases[] = {
        {"the last day of a month", "20090930T090000", "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", 30,
         "Every month on the last day.", true},
        {"the first and third Monday", "20090907T090000", "RRULE:FREQ=MONTHLY;BYDAY=1MO,3MO", 21,
         "Every month on the first Monday and the third Monday.", true},
        {"weekly, its weekday from the start", "20090901T090000", "RRULE:FREQ=WEEKLY", 8,
         "Every week on Tuesday.", true},
        {"extra dates, no rule", "20090901T090000", "RDATE:20090903T090000", 3,
         "The rule stays as stored.", false},
        {"what the controls show", "20090901T090000",
         "RRULE:FREQ=WEEKLY;BYDAY=TU,TH;UNTIL=20270630T235959", 3,
         "Every week on Tuesday and Thursday, until 30/6/2027.", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = kGym;
        text.replace(text.find("20090901T090000"), 15, c.start);
        // 51 is the length of the RRULE line in kGym that is replaced.
        text.replace(text.find("RRULE:FREQ=WEEKLY;BYDAY=TU,TH;UNTIL=20270630T235959"), 51, c.rule);
        writeEvent("gym@test.ics", text);
        // The stored bytes; the first OK must leave them unchanged.
        const auto stored = eventFiles();
        const auto edit = [&] {
            showDate(c.shownOn, 9, 2009);
            window->RefreshDay();
            select(gym);
            messages.choices = {1};
            child<QAction>("mnuEditReminder")->trigger();
        };
        edit();
        ASSERT_NE(dialog(), nullptr);
        const QString summary = field<QLabel>("lblSummary")->text();
        // A rule the controls cannot show is put into words and marked as kept until another
        // repetition is chosen. Extra dates with no RRULE only say the rule stays.
        EXPECT_TRUE(summary.startsWith(QString::fromUtf8(c.words))) << summary.toStdString();
        EXPECT_EQ(summary.contains(QStringLiteral("until you choose another repetition")),
                  c.saysItStays)
            << summary.toStdString();
        clickOK();
        EXPECT_TRUE(dialogClosed());
        EXPECT_EQ(eventFiles(), stored) << "OK with nothing changed writes nothing";

        // The text alone changes: the rule stays as it is.
        edit();
        ASSERT_NE(dialog(), nullptr);
        field<QLineEdit>("txtText")->setText(QStringLiteral("Swim"));
        clickOK();
        std::string after = text;
        after.replace(after.find("SUMMARY:Gym"), 11, "SUMMARY:Swim");
        // Only the SUMMARY line changes; every other byte, the rule included, is as stored.
        EXPECT_EQ(eventFiles().at("gym@test.ics"), Bytes(after.begin(), after.end()));

        // Another repetition chosen replaces the rule.
        writeEvent("gym@test.ics", text);
        edit();
        ASSERT_NE(dialog(), nullptr);
        field<QComboBox>("cboRepeats")->setCurrentIndex(0);
        // Daily with no end, so the summary reads "Every day." and the new rule line is exactly
        // RRULE:FREQ=DAILY.
        field<QComboBox>("cboEnds")->setCurrentIndex(0);
        EXPECT_TRUE(field<QLabel>("lblSummary")->text().startsWith(QStringLiteral("Every day.")));
        clickOK();
        const Bytes daily = eventFiles().at("gym@test.ics");
        EXPECT_NE(std::string(daily.begin(), daily.end()).find("\r\nRRULE:FREQ=DAILY\r\n"),
                  std::string::npos);
        // Removed so that the next case starts with an empty events folder.
        std::filesystem::remove(eventsFolder() / "gym@test.ics");
    }
}

// A file another program wrote with two events of different UIDs: each is edited and
// deleted by its own UID, and the other stays as it was.
TEST_F(RepeatingWindowTest, InAFileOfTwoEventsEachIsEditedAndDeletedByItsUid) {
    // The one-off dentist event, as another program might write it with its own UID.
    const std::string dentist = "BEGIN:VEVENT\r\nUID:dentist@other\r\nDTSTAMP:20090801T000000Z\r\n"
                                "DTSTART:20090915T100000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n";
    std::string gymEvent = kGym;
    // Cuts the VEVENT out of kGym. It keeps from BEGIN:VEVENT up to the final END:VCALENDAR, so
    // its END:VEVENT and CRLF stay.
    gymEvent = gymEvent.substr(gymEvent.find("BEGIN:VEVENT"));
    gymEvent.resize(gymEvent.find("END:VCALENDAR"));
    const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//EN\r\n";
    const std::string both = head + dentist + gymEvent + "END:VCALENDAR\r\n";
    const auto storedText = [&] {
        const Bytes b = eventFiles().at("two.ics");
        return std::string(b.begin(), b.end());
    };
    writeEvent("two.ics", both);
    showDate(15, 9, 2009);
    // Both events come from the one file and are listed by time: Gym at 09:00, then Dentist at
    // 10:00.
    EXPECT_EQ(listedTexts(), (QStringList{gym, "Dentist"}));

    // Every date of the second event: its own SUMMARY changes, the first event's does not.
    select(gym);
    messages.choices = {1};
    child<QAction>("mnuEditReminder")->trigger();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(field<QLineEdit>("txtText")->text(), QStringLiteral("Gym"));
    EXPECT_EQ(field<QDateEdit>("datFirst")->date(), QDate(2009, 9, 1));
    field<QLineEdit>("txtText")->setText(QStringLiteral("Swim"));
    clickOK();
    std::string expected = both;
    expected.replace(expected.find("SUMMARY:Gym"), 11, "SUMMARY:Swim");
    // The whole file equals the original with just the gym SUMMARY line changed; the dentist event
    // and the other header are left as they were.
    EXPECT_EQ(storedText(), expected);
    const QString swim = kRepeatSign.trimmed() + QStringLiteral(" Swim");
    EXPECT_EQ(listedTexts(), (QStringList{swim, "Dentist"}));

    // Only this date of the second event: its override carries its UID.
    select(swim);
    messages.choices = {0};
    child<QAction>("mnuEditReminder")->trigger();
    ASSERT_NE(dialog(), nullptr);
    field<QLineEdit>("txtText")->setText(QStringLiteral("Swim late"));
    clickOK();
    EXPECT_EQ(listedTexts(),
              (QStringList{kRepeatSign.trimmed() + QStringLiteral(" Swim late"), "Dentist"}));
    const std::string withOverride = storedText();
    // Everything before the final END:VCALENDAR is unchanged, so the override is inserted just
    // before it. It carries the series' UID and a RECURRENCE-ID at the series' 09:00 on the 15th.
    EXPECT_EQ(withOverride.substr(0, expected.rfind("END:VCALENDAR")),
              expected.substr(0, expected.rfind("END:VCALENDAR")));
    const std::string added = withOverride.substr(expected.rfind("END:VCALENDAR"));
    EXPECT_NE(added.find("UID:gym@test\r\n"), std::string::npos) << added;
    EXPECT_NE(added.find("RECURRENCE-ID:20090915T090000\r\n"), std::string::npos) << added;

    // Delete Reminder on the first event takes out its VEVENT only.
    select(QStringLiteral("Dentist"));
    child<QAction>("mnuReminder")->trigger();
    EXPECT_EQ(listedTexts(), QStringList{kRepeatSign.trimmed() + QStringLiteral(" Swim late")});
    std::string withoutDentist = withOverride;
    // Deleting the one-off removes exactly its VEVENT text and nothing else, and one undo restores
    // the file with the override.
    withoutDentist.erase(withoutDentist.find(dentist), dentist.size());
    EXPECT_EQ(storedText(), withoutDentist);
    child<QAction>("mnuUndo")->trigger();
    EXPECT_EQ(storedText(), withOverride);

    // Every repetition of the second event: the first stays, whole.
    select(kRepeatSign.trimmed() + QStringLiteral(" Swim late"));
    messages.choices = {1};
    // Deleting every repetition removes the series VEVENT and its override, leaving the header,
    // the dentist event and the closing line.
    child<QAction>("mnuReminder")->trigger();
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
    EXPECT_EQ(storedText(), head + dentist + "END:VCALENDAR\r\n");
    showDate(17, 9, 2009);
    EXPECT_TRUE(listedTexts().isEmpty());
}

// An editor that saves a file of the events folder where it stands (the same inode) is
// followed at once, as a day file written in place is.
TEST_F(RepeatingWindowTest, AnEventsFileRewrittenInPlaceShowsAtOnce) {
    writeEvent("gym@test.ics", kGym);
    showDate(15, 9, 2009);
    window->WatchFiles();
    ASSERT_EQ(listedTexts(), QStringList{gym});
    std::string swimming = kGym;
    swimming.replace(swimming.find("SUMMARY:Gym"), 11, "SUMMARY:Swimming");
    {
        // Opening with in, out and trunc empties the existing file and writes into it, keeping the
        // same inode instead of replacing the file.
        std::fstream same(eventsFolder() / "gym@test.ics",
                          std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc);
        same << swimming;
    }
    // Waits up to ten seconds for the watch notification to reach the event loop and the day view
    // to show the new summary.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return listedTexts() == QStringList{kRepeatSign.trimmed() + " Swimming"}; }, 10000))
        << listedTexts().join(", ").toStdString();
}

} // namespace
} // namespace fb::test
