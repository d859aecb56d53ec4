// Edit > Undo and Redo over every change the window makes, step by step and in order.
#include "reminder_window_fixture.h"

#include "mainwindow/frmeditreminder.h"
#include "mainwindow/frmrepeating.h"
#include "preferences/frmpref.h"
#include "scoped_time_zone.h"
#include "storage/reminder_store.h"
#include "ui/file_chooser.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>

#include <deque>
#include <fstream>
#include <functional>

namespace fb::test {
namespace {

// Every Tuesday and Thursday at 09:00 from Tuesday 1 September 2009.
constexpr const char *kGym = "BEGIN:VCALENDAR\r\n"
                             "VERSION:2.0\r\n"
                             "PRODID:-//Test//Test//EN\r\n"
                             "BEGIN:VEVENT\r\n"
                             "UID:gym@test\r\n"
                             "DTSTAMP:20090801T000000Z\r\n"
                             "DTSTART:20090901T090000\r\n"
                             "RRULE:FREQ=WEEKLY;BYDAY=TU,TH\r\n"
                             "SUMMARY:Gym\r\n"
                             "END:VEVENT\r\n"
                             "END:VCALENDAR\r\n";

// A one-day event and a weekly one, as another calendar exports them.
constexpr const char *kImported = "BEGIN:VCALENDAR\r\n"
                                  "VERSION:2.0\r\n"
                                  "PRODID:-//Test//Test//EN\r\n"
                                  "BEGIN:VEVENT\r\n"
                                  "UID:party@test\r\n"
                                  "DTSTAMP:20090801T000000Z\r\n"
                                  "DTSTART;VALUE=DATE:20090914\r\n"
                                  "SUMMARY:Party\r\n"
                                  "END:VEVENT\r\n"
                                  "BEGIN:VEVENT\r\n"
                                  "UID:choir@test\r\n"
                                  "DTSTAMP:20090801T000000Z\r\n"
                                  "DTSTART:20090902T190000\r\n"
                                  "RRULE:FREQ=WEEKLY\r\n"
                                  "SUMMARY:Choir\r\n"
                                  "END:VEVENT\r\n"
                                  "END:VCALENDAR\r\n";

// A file chooser for the tests: each open request takes the next queued answer, and every save
// request gets an empty string.
class OneFile final : public FileChooser {
public:
    QString fileToSave(const QString &, const QString &, const QString &) override { return {}; }
    QString fileToOpen(const QString &, const QString &) override {
        // Once the queue is empty, every further request gets an empty QString.
        QString answer = answers.empty() ? QString() : answers.front();
        // Each answer is removed after use, so queued answers are handed out once each, in order.
        if (!answers.empty())
            answers.pop_front();
        return answer;
    }
    std::deque<QString> answers;
};

class UndoRedoWindowTest : public ReminderWindowTest {
public:
    // The table's changes drive the fixture from outside it.
    using ReminderWindowTest::folder;
    using ReminderWindowTest::messages;
    using ReminderWindowTest::showDate;
    using ReminderWindowTest::window;

    void SetUp() override {
        // The base SetUp builds the window, so the chooser can only be installed after it.
        ReminderWindowTest::SetUp();
        window->setFileChooser(files);
        // These files are written around the window, so the undo stack starts empty. On 14
        // September, row 0 is Dentist and row 1 is Birthday.
        writeDay(14, 9,
                 {oneDayReminder("Dentist", 2009, "9:30"), yearlyReminder("Birthday", 2001)});
        writeDay(20, 9, {oneDayReminder("Rent", 2009)});
        std::filesystem::create_directories(folder / "events");
        std::ofstream(folder / "events" / "gym@test.ics", std::ios::binary) << kGym;
        // The calendar to import sits at the folder's top, and `userFiles` leaves it out, so only
        // what an import writes is compared.
        std::ofstream(folder / "calendar.ics", std::ios::binary) << kImported;
        // Showing 14 September after the files are written makes the list read them.
        showDate(14, 9, 2009);
    }

    // The reminders' files: every file that is not hidden (the events' cache is rewritten by
    // any look at the folder, and the calendar to import is no part of it).
    std::map<std::string, Bytes> userFiles() const {
        std::map<std::string, Bytes> files;
        // A path is skipped if any part of it starts with a dot. For example, "a/.b" and ".b" are
        // both skipped.
        for (auto &[path, bytes] : filesUnder(folder.path()))
            // The preferences are no reminders: opening their window writes them.
            if (path.find("/.") == std::string::npos && path.front() != '.' &&
                path != "calendar.ics" && path != "Preferences.rmx")
                files[path] = bytes;
        return files;
    }
    void trigger(const char *item) { child<QAction>(item)->trigger(); }
    QString undoText() const { return child<QAction>("mnuUndo")->text(); }
    QString redoText() const { return child<QAction>("mnuRedo")->text(); }
    void select(int row) { selectEntry(*child<QListView>("lstReminders"), row); }
    // The reminder is set on whichever date is shown at the time.
    void setReminder(const char *text) {
        child<QLineEdit>("txtReminder")->setText(QString::fromUtf8(text));
        QTest::mouseClick(child<QPushButton>("cmdSetReminder"), Qt::LeftButton);
    }
    // The repeating reminder's dialog, its text set to `text`, then OK.
    void repeatingOK(const char *text) {
        // This is the dialog opened by the menu item the caller triggered just before.
        frmRepeatingReminder *dialog = window->repeatingDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtText"))->setText(text);
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttons"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    }
    void editOK(const char *text) {
        auto *editor = window->findChild<frmEditReminder *>(QStringLiteral("frmEditReminder"));
        ASSERT_NE(editor, nullptr);
        editor->findChild<QLineEdit *>(QStringLiteral("txtReminder"))->setText(text);
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    }
    // The gym's occurrence of Tuesday 15 September, the only entry of that day.
    void selectGym() {
        showDate(15, 9, 2009);
        select(0);
    }

    // The events' start times carry no time zone, so fixing the zone to UTC keeps their
    // occurrences on the same days on every machine.
    ScopedTimeZone zone{"UTC"};
    // The window is handed this member in SetUp, and it lives as long as the fixture.
    OneFile files;
};

// One undoable change: `name` becomes the test's name suffix, `step` is the text expected after
// "&Undo " and "&Redo ", and `change` performs the change.
struct ChangeCase {
    const char *name;
    const char *step;
    std::function<void(UndoRedoWindowTest &)> change;
};

class UndoRedoEachChangeTest : public UndoRedoWindowTest,
                               public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(UndoRedoEachChangeTest, UndoPutsBackEveryByteAndRedoMakesTheChangeAgain) {
    const ChangeCase &c = GetParam();
    const auto before = userFiles();
    // The writes in SetUp go around the window, so nothing can be undone yet.
    EXPECT_FALSE(child<QAction>("mnuUndo")->isEnabled());
    EXPECT_FALSE(child<QAction>("mnuRedo")->isEnabled());

    c.change(*this);
    const auto after = userFiles();
    // If the change wrote nothing, the checks below would pass without testing anything, so the
    // test stops here.
    ASSERT_NE(after, before);
    EXPECT_EQ(undoText(), QStringLiteral("&Undo ") + QString::fromUtf8(c.step));
    // Every change is exactly one step on the stack, even those that touch many files, such as a
    // month delete or an import.
    EXPECT_EQ(window->undoStack()->count(), 1);
    // Boxes shown by the change itself are counted here, so that only boxes shown by Undo or Redo
    // would make the last check fail.
    const std::size_t boxes = messages.boxes.size();

    // Two rounds show that a step undone and redone can be undone again, and that it is not used
    // up.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        trigger("mnuUndo");
        EXPECT_EQ(userFiles(), before);
        // With a single step, nothing is left to undo once it has been taken back.
        EXPECT_FALSE(child<QAction>("mnuUndo")->isEnabled());
        EXPECT_EQ(redoText(), QStringLiteral("&Redo ") + QString::fromUtf8(c.step));
        trigger("mnuRedo");
        EXPECT_EQ(userFiles(), after);
        EXPECT_FALSE(child<QAction>("mnuRedo")->isEnabled());
    }
    EXPECT_EQ(messages.boxes.size(), boxes) << "Undo and Redo say nothing when they work";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, UndoRedoEachChangeTest,
    ::testing::Values(
        ChangeCase{"SetReminder", "Set Reminder",
                   [](UndoRedoWindowTest &t) { t.setReminder("Haircut"); }},
        ChangeCase{"SetReminderOnAnEmptyDay", "Set Reminder",
                   [](UndoRedoWindowTest &t) {
                       // Nothing is stored for 3 September, so Set Reminder creates a new file,
                       // and undoing it must remove that file.
                       t.showDate(3, 9, 2009);
                       t.setReminder("Haircut");
                   }},
        ChangeCase{"EditReminder", "Edit Reminder",
                   [](UndoRedoWindowTest &t) {
                       t.select(0);
                       t.trigger("mnuEditReminder");
                       t.editOK("Dentist, moved");
                   }},
        ChangeCase{"EditOneDate", "Edit Reminder",
                   [](UndoRedoWindowTest &t) {
                       t.selectGym();
                       // The first choice changes this one date of the series. Choice 1 in the
                       // next case changes every date.
                       t.messages.choices = {0};
                       t.trigger("mnuEditReminder");
                       t.repeatingOK("Gym, late");
                   }},
        ChangeCase{"EditEveryDate", "Edit Reminder",
                   [](UndoRedoWindowTest &t) {
                       t.selectGym();
                       t.messages.choices = {1};
                       t.trigger("mnuEditReminder");
                       t.repeatingOK("Swim");
                   }},
        ChangeCase{"DeleteReminder", "Delete Reminder",
                   [](UndoRedoWindowTest &t) {
                       // Row 1 is the yearly Birthday reminder.
                       t.select(1);
                       t.trigger("mnuReminder");
                   }},
        ChangeCase{"DeleteOneDate", "Delete Reminder",
                   [](UndoRedoWindowTest &t) {
                       t.selectGym();
                       t.messages.choices = {0};
                       t.trigger("mnuReminder");
                   }},
        ChangeCase{"DeleteSeries", "Delete Reminder",
                   [](UndoRedoWindowTest &t) {
                       t.selectGym();
                       t.messages.choices = {1};
                       t.trigger("mnuReminder");
                   }},
        ChangeCase{"DeleteDay", "Delete All Reminders Today",
                   [](UndoRedoWindowTest &t) {
                       // This answers Yes to the confirmation question.
                       t.messages.answers = {true};
                       t.trigger("mnuRemindersToday");
                   }},
        ChangeCase{"DeleteMonth", "Delete Reminders This Month",
                   [](UndoRedoWindowTest &t) {
                       t.messages.answers = {true};
                       t.trigger("mnuRemindersMonth");
                   }},
        ChangeCase{"DeleteEverything", "Delete All Reminders",
                   [](UndoRedoWindowTest &t) {
                       t.messages.answers = {true};
                       t.trigger("mnuAllReminders");
                   }},
        ChangeCase{"NewRepeatingReminder", "New Repeating Reminder",
                   [](UndoRedoWindowTest &t) {
                       t.trigger("mnuNewRepeating");
                       t.repeatingOK("Pill");
                   }},
        ChangeCase{"Import", "Import",
                   [](UndoRedoWindowTest &t) {
                       t.files.answers = {
                           QString::fromStdString((t.folder / "calendar.ics").string())};
                       t.trigger("mnuImport");
                       // The import runs in the background, so the files are read only after the
                       // transfer has ended.
                       ASSERT_TRUE(QTest::qWaitFor([&t] { return !t.window->transferRunning(); }));
                   }},
        ChangeCase{"LoadDefaultReminders", "Load Default Reminders",
                   [](UndoRedoWindowTest &t) {
                       t.trigger("mnuPref");
                       frmPref *pref = t.window->preferencesWindow();
                       ASSERT_NE(pref, nullptr);
                       QTest::mouseClick(pref->findChild<QPushButton *>("cmdDefaults"),
                                         Qt::LeftButton);
                       // Any objects queued for deletion with deleteLater are deleted now, before
                       // the files are compared.
                       QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase> &info) { return info.param.name; });

// `states[i]` holds the files after i changes, so there are five snapshots for four changes.
TEST_F(UndoRedoWindowTest, StepsAreTakenBackAndMadeAgainInOrder) {
    std::vector<std::map<std::string, Bytes>> states{userFiles()};
    setReminder("Haircut");
    states.push_back(userFiles());
    select(0);
    trigger("mnuEditReminder");
    editOK("Dentist, moved");
    states.push_back(userFiles());
    messages.answers = {true};
    trigger("mnuAllReminders");
    states.push_back(userFiles());
    showDate(2, 9, 2009);
    setReminder("After everything");
    states.push_back(userFiles());
    // A later change keeps every earlier step.
    ASSERT_EQ(window->undoStack()->count(), 4);

    // The first Undo goes back to `states[3]`, the state before the last change, and the fourth
    // returns to `states[0]`.
    for (int i = 3; i >= 0; --i) {
        SCOPED_TRACE(i);
        trigger("mnuUndo");
        EXPECT_EQ(userFiles(), states[static_cast<std::size_t>(i)]);
    }
    // Redo walks forward from `states[1]` to `states[4]`.
    for (std::size_t i = 1; i < states.size(); ++i) {
        SCOPED_TRACE(i);
        trigger("mnuRedo");
        EXPECT_EQ(userFiles(), states[i]);
    }
    // A new change after undoing drops only the steps undone.
    trigger("mnuUndo");
    setReminder("Instead");
    // The stack had four steps, with one undone. QUndoStack drops undone commands when a new one
    // is pushed, so three kept steps plus the new one make four.
    EXPECT_EQ(window->undoStack()->count(), 4);
    EXPECT_FALSE(child<QAction>("mnuRedo")->isEnabled());
}

TEST_F(UndoRedoWindowTest, AnUndoOverAnotherProgramsChangeSaysSoAndChangesNothing) {
    setReminder("Haircut");
    // These are the day file's bytes just after Set Reminder, kept so the file can be made to
    // match them again later.
    const Bytes afterSet = readBytes(dayFile(14, 9));
    // Another program adds a reminder to the same day.
    ReminderStore other(folder.str(), realFileSystem());
    other.append(14, 9, oneDayReminder("Other", 2009));
    const auto changed = userFiles();

    trigger("mnuUndo");
    // The day file no longer matches what Set Reminder left, so the undo refuses and writes
    // nothing.
    EXPECT_EQ(userFiles(), changed);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Undo"));
    EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("Set Reminder")));
    EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("Nothing was changed")));
    // The refused step stays on the stack, so it can be tried again.
    EXPECT_TRUE(child<QAction>("mnuUndo")->isEnabled());

    // Likewise a redo over a file changed after the undo.
    writeBytes(dayFile(14, 9), afterSet);
    trigger("mnuUndo");
    // The count is still 1: only the earlier refusal is there, so this undo showed no box.
    ASSERT_EQ(messages.boxes.size(), 1u) << "this undo works";
    other.append(14, 9, oneDayReminder("Other", 2009));
    const auto again = userFiles();
    // The box list is cleared so that the next box must be the refusal of the redo.
    messages.boxes.clear();
    trigger("mnuRedo");
    EXPECT_EQ(userFiles(), again);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Redo"));
}

TEST_F(UndoRedoWindowTest, CtrlZInTheTextBoxIsTheBoxsUndoUntilItHasNoneThenTheWindows) {
    // Keyboard shortcuts reach the window only when it is active, so the test waits for that
    // first.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    auto *box = child<QLineEdit>("txtReminder");
    box->setFocus();
    const auto before = userFiles();

    QTest::keyClicks(box, QStringLiteral("Hair"));
    // The line edit has typing to undo, so it takes Ctrl+Z itself and clears "Hair" without
    // touching any file.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->text(), QString()) << "the box's own undo";
    EXPECT_EQ(userFiles(), before);

    QTest::keyClicks(box, QStringLiteral("Haircut"));
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(box->hasFocus());
    const auto after = userFiles();
    ASSERT_NE(after, before);
    // After the reminder is set, the box has nothing of its own left to undo, so the same key
    // reaches the window's Undo even though the focus is still in the box.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(userFiles(), before) << "the window's Undo";
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(userFiles(), after) << "the window's Redo";
}

} // namespace
} // namespace fb::test
