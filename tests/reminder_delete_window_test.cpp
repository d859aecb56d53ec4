// Deleting one reminder, a day, a month or everything through the real buttons and menu.
#include "faulty_file_system.h"
#include "reminder_window_fixture.h"

#include <QAction>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <fcntl.h>
#include <linux/fs.h>
#include <map>
#include <sys/ioctl.h>
#include <unistd.h>

namespace fb::test {
namespace {

using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;

class ReminderDeleteTest : public ReminderWindowTest {
protected:
    // Set in the constructor, so the faulty file system is already in place when the fixture's
    // SetUp builds the window.
    ReminderDeleteTest() { fileSystem = &fs; }

    // Presses a push button with the mouse, as a user would.
    void click(const char *button) {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    void trigger(const char *item) { child<QAction>(item)->trigger(); }
    // Selects the given row of the reminder list.
    void select(int row) { selectEntry(*child<QListView>("lstReminders"), row); }

    // Sorted names of every entry in one month's folder, hidden names included. The folder must
    // exist, since directory_iterator throws on a missing one.
    std::vector<std::string> filesIn(int month) const {
        std::vector<std::string> names;
        for (const auto &entry :
             std::filesystem::directory_iterator(folder / std::to_string(month)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Lets a test make chosen file calls fail or report a busy lock.
    FaultyFileSystem fs;
};

// The title every delete confirmation is expected to carry.
const QString kTitle = QStringLiteral("Delete Reminders?");
const QString kDayText =
    QStringLiteral("Are you sure you want to delete all the reminders for today?");
const QString kMonthText =
    QStringLiteral("Are you sure you want to delete all the reminders this month?");
const QString kAllText = QStringLiteral("Are you sure you want to delete all the reminders?");

// The data includes a yearly reminder and other days and months, so a delete that went through
// anyway would change files somewhere below the folder.
TEST_F(ReminderDeleteTest, AnsweringNoChangesNothing) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), yearlyReminder("Birthday", 2001)});
    writeDay(3, 9, {oneDayReminder("Haircut", 2010)});
    writeDay(1, 1, {yearlyReminder("New Year", 2001)});
    showDate(14, 9, 2009);
    const auto before = filesUnder(folder.path());

    struct Route {
        const char *name;
        bool viaMenu;
        // Each route refers to one of the message constants above.
        const QString &text;
    };
    const Route routes[] = {
        {"cmdDelAllRemindersToday", false, kDayText}, {"mnuRemindersToday", true, kDayText},
        {"cmdDelRemindersMonth", false, kMonthText},  {"mnuRemindersMonth", true, kMonthText},
        {"cmdDelAllReminders", false, kAllText},      {"mnuAllReminders", true, kAllText},
    };
    // Each command is tried from both its button and its menu item, and each must show exactly one
    // confirmation with its own text.
    for (const Route &r : routes) {
        SCOPED_TRACE(r.name);
        messages.boxes.clear();
        // The confirmation is answered with no.
        messages.answers = {false};
        r.viaMenu ? trigger(r.name) : click(r.name);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("confirm"));
        EXPECT_EQ(messages.boxes[0].text, r.text);
        EXPECT_EQ(messages.boxes[0].title, kTitle);
        EXPECT_EQ(filesUnder(folder.path()), before);
        // The view still lists the same two reminders after every refused route.
        EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Birthday"}));
    }
}

// The only reminder on this day is for 2008, so nothing is listed for 2009.
TEST_F(ReminderDeleteTest, DayCommandWithAnEmptyViewAsksNothingAndChangesNothing) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2008)});
    showDate(14, 9, 2009);
    ASSERT_TRUE(listedTexts().isEmpty());
    const auto before = filesUnder(folder.path());

    // A yes is ready to be given, yet neither route asks anything at all.
    messages.answers = {true};
    click("cmdDelAllRemindersToday");
    trigger("mnuRemindersToday");
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(filesUnder(folder.path()), before);
}

// The day file holds a 2008 reminder, a yearly one and a 2009 one. The day command removes the
// whole file, not only the entries listed for 2009.
TEST_F(ReminderDeleteTest, DayCommandRemovesTheDayOfEveryYear) {
    writeDay(14, 9,
             {oneDayReminder("Old", 2008), yearlyReminder("Birthday", 2001),
              oneDayReminder("Dentist", 2009)});
    writeDay(15, 9, {oneDayReminder("Haircut", 2009)});
    showDate(14, 9, 2009);

    messages.answers = {true};
    click("cmdDelAllRemindersToday");
    EXPECT_FALSE(std::filesystem::exists(dayFile(14, 9)));
    // The next day's file is left alone.
    EXPECT_TRUE(std::filesystem::exists(dayFile(15, 9)));
    EXPECT_TRUE(listedTexts().isEmpty());
}

TEST_F(ReminderDeleteTest, DeletingTheOnlyReminderEmptiesTheView) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    showDate(14, 9, 2009);
    // The menu's single delete needs no selection call from the test here and asks no
    // confirmation.
    trigger("mnuReminder");
    EXPECT_TRUE(listedTexts().isEmpty());
    EXPECT_TRUE(messages.boxes.empty());
}

// Both texts trim to "Dentist", yet selecting a row must blank exactly that record. The loop
// writes the day afresh for each row.
TEST_F(ReminderDeleteTest, EntriesDifferingInOuterSpacesAreEachTheirOwn) {
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        writeDay(14, 9, {oneDayReminder(" Dentist", 2009), oneDayReminder("Dentist  ", 2009)});
        showDate(14, 9, 2009);
        select(row);
        click("cmdDelReminder");

        const std::vector<ReminderRecord> records = readDay(14, 9);
        // The delete blanks the record in place rather than removing it, so the file keeps two
        // records.
        ASSERT_EQ(records.size(), 2u);
        const std::size_t gone = static_cast<std::size_t>(row);
        // A blanked record has year 0 and text made only of spaces.
        EXPECT_EQ(records[gone].year, 0);
        EXPECT_EQ(trimSpaces(records[gone].text), "");
        EXPECT_EQ(trimSpaces(records[1 - gone].text), "Dentist");
        // The other record is still listed.
        EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
    }
}

TEST_F(ReminderDeleteTest, OnlyTheListedRecordIsBlankedNotASameTextOneOfAnotherYear) {
    // The listed record gets a time and a reserved value, so the test can check which fields the
    // blanking clears.
    ReminderRecord listed = oneDayReminder("Dentist", 2009);
    listed.includeTime = kTrue;
    listed.time = "9:30";
    listed.reservedA = 7;
    // The 2008 record comes first in the file, so the listed 2009 record is record 2.
    writeDay(14, 9, {oneDayReminder("Dentist", 2008), listed});
    const Bytes before = readBytes(dayFile(14, 9));
    showDate(14, 9, 2009);
    click("cmdDelReminder");

    const Bytes after = readBytes(dayFile(14, 9));
    // The file keeps its length, with both records still in it.
    ASSERT_EQ(after.size(), 2 * ReminderRecord::kLength);
    // The other year's reminder keeps every byte, and keeps the file alive.
    EXPECT_TRUE(std::equal(after.begin(), after.begin() + ReminderRecord::kLength, before.begin()));
    // The blanked record has its text and time set to spaces and its year set to 0. The reserved
    // value and the include-time flag keep their stored values.
    const ReminderRecord blanked = readDay(14, 9)[1];
    EXPECT_EQ(blanked.text, std::string(160, ' '));
    EXPECT_EQ(blanked.time, "     ");
    EXPECT_EQ(blanked.year, 0);
    EXPECT_EQ(blanked.reservedA, 7);
    EXPECT_EQ(blanked.includeTime, kTrue);
    EXPECT_TRUE(listedTexts().isEmpty());

    // The other year's reminder is still shown when its own year is viewed.
    showDate(14, 9, 2008);
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
}

TEST_F(ReminderDeleteTest, EmptyOrUnselectedEntryIsNotDeletedWithDeleteReminder) {
    // An entry with empty text is listed as an empty row.
    writeDay(14, 9, {oneDayReminder("", 2009), oneDayReminder("Dentist", 2009)});
    const Bytes before = readBytes(dayFile(14, 9));
    showDate(14, 9, 2009);

    // Deleting the empty entry leaves the file byte for byte as it was.
    select(0);
    click("cmdDelReminder");
    EXPECT_EQ(readBytes(dayFile(14, 9)), before);
    EXPECT_EQ(listedTexts(), (QStringList{"", "Dentist"}));

    select(1);
    // With nothing selected, cmdDelReminder changes nothing either.
    child<QListView>("lstReminders")->clearSelection();
    click("cmdDelReminder");
    EXPECT_EQ(readBytes(dayFile(14, 9)), before);

    // The day command does remove the empty entry.
    messages.answers = {true};
    click("cmdDelAllRemindersToday");
    EXPECT_TRUE(listedTexts().isEmpty());
}

// March holds two files that are not day files, a plain one and a hidden one. April holds a day
// file that must survive.
TEST_F(ReminderDeleteTest, MonthCommandRemovesTheMonthOfEveryYear) {
    writeDay(5, 3, {oneDayReminder("Trip", 2009), oneDayReminder("Trip", 2010)});
    writeDay(20, 3, {yearlyReminder("Birthday", 2001)});
    writeBytes(folder / "3" / "notes.txt", {'n'});
    writeBytes(folder / "3" / ".hidden", {'h'});
    writeDay(1, 4, {yearlyReminder("Fools", 2001)});
    showDate(5, 3, 2009);

    messages.answers = {true};
    trigger("mnuRemindersMonth");
    // The plain file goes along with the day files; only the hidden one is kept.
    EXPECT_EQ(filesIn(3), std::vector<std::string>{".hidden"});
    EXPECT_TRUE(std::filesystem::exists(dayFile(1, 4)));
    EXPECT_TRUE(listedTexts().isEmpty());
    // The 2010 reminder on the same day went too, since the month command covers every year.
    showDate(5, 3, 2010);
    EXPECT_TRUE(listedTexts().isEmpty());
}

// The three day files are in three months, and December also has a hidden file.
TEST_F(ReminderDeleteTest, EverythingCommandEmptiesEveryMonth) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    writeDay(1, 1, {yearlyReminder("New Year", 2001)});
    writeDay(31, 12, {oneDayReminder("Party", 2030)});
    writeBytes(folder / "12" / ".hidden", {'h'});
    showDate(14, 9, 2009);

    messages.answers = {true};
    click("cmdDelAllReminders");
    // All twelve month folders must still exist, even for months never written.
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(filesIn(m),
                  m == 12 ? std::vector<std::string>{".hidden"} : std::vector<std::string>{});
    }
    EXPECT_TRUE(listedTexts().isEmpty());
}

// The message a failed delete of many files shows, line by line.
QStringList failureLines(const RecordedMessages &messages) {
    // Gives nothing unless the last box shown is a fatal one.
    if (messages.boxes.empty() || messages.boxes.back().kind != "fatal")
        return {};
    return messages.boxes.back().text.split('\n');
}

// The first line of every failure message for a delete of many files.
const QString kStayedHeader =
    QStringLiteral("Some reminders could not be deleted. These files stayed:");

TEST_F(ReminderDeleteTest, MonthCommandStopsAtAFailureThenSaysWhichFilesStayedAndRefreshes) {
    struct Case {
        const char *name;
        Call what;
        // How many calls of that kind under March succeed before the injected failure.
        int after;
        std::size_t left;         // of the four day files
        std::size_t failureLines; // after the header
    };
    // If listing fails, no file is removed: all four stay, and the message has only the failure
    // line. If the second removal fails, one file has gone and two were never tried: three stay,
    // and there are three lines.
    const Case cases[] = {{"listing fails", Call::list, 0, 4, 1},
                          {"second removal fails", Call::remove, 1, 3, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int day = 1; day <= 4; ++day)
            writeDay(day, 3, {oneDayReminder("Day " + std::to_string(day), 2009)});
        showDate(1, 3, 2009);
        ASSERT_EQ(listedTexts(), QStringList{"Day 1"});
        // Only calls under March's folder fail, so the other months and the fixture's own calls
        // are unaffected.
        fs.failOn(Fault().on(c.what).under((folder / "3").string()).after(c.after));

        messages.boxes.clear();
        messages.answers = {true};
        click("cmdDelRemindersMonth");
        EXPECT_TRUE(fs.injected());
        // The loop rewrites the four files on each pass, so each case starts from four.
        EXPECT_EQ(filesIn(3).size(), c.left);
        // The view shows what the disk holds now, not an entry whose file is gone.
        EXPECT_EQ(listedTexts(),
                  std::filesystem::exists(dayFile(1, 3)) ? QStringList{"Day 1"} : QStringList{});
        // There are two boxes, the confirmation and then the failure message.
        ASSERT_EQ(messages.boxes.size(), 2u);
        const QStringList lines = failureLines(messages);
        ASSERT_EQ(lines.size(), 1 + static_cast<qsizetype>(c.failureLines))
            << messages.boxes[1].text.toStdString();
        EXPECT_EQ(lines[0], kStayedHeader);
        // The injected fault reports an input/output error for whichever call it breaks.
        const std::string operation = c.what == Call::list ? "list" : "remove";
        EXPECT_TRUE(lines[1].endsWith(
            QString::fromStdString(": could not " + operation + ": Input/output error")))
            << lines[1].toStdString();
        // The files the month never came to stayed too; each of them is still there.
        for (qsizetype i = 2; i < lines.size(); ++i) {
            EXPECT_TRUE(lines[i].endsWith(": not tried after that failure"))
                << lines[i].toStdString();
            // The part before ": not tried" is the file's path, so the check shows the listed file
            // is really still on disk.
            EXPECT_TRUE(std::filesystem::exists(
                lines[i].left(lines[i].indexOf(": not tried")).toStdString()));
        }
        EXPECT_TRUE(window->isVisible());
        // Clears the fault so the next case's writeDay calls succeed.
        fs.failNothing();
    }
}

// One removal under March succeeds and the next one fails, while February and April have no
// faults.
TEST_F(ReminderDeleteTest, EverythingCommandGoesOnWithTheNextMonthAfterAFailureAndSaysSo) {
    writeDay(1, 2, {oneDayReminder("February", 2009)});
    for (int day = 1; day <= 3; ++day)
        writeDay(day, 3, {oneDayReminder("March", 2009)});
    writeDay(1, 4, {oneDayReminder("April", 2009)});
    showDate(1, 4, 2009);
    // after(1) lets exactly one removal under March succeed before the failure.
    fs.failOn(Fault().on(Call::remove).under((folder / "3").string()).after(1));

    messages.answers = {true};
    click("cmdDelAllReminders");
    EXPECT_TRUE(fs.injected());
    // February went before the failure came.
    EXPECT_TRUE(filesIn(2).empty());
    // One file went before the failure; the rest of that month was abandoned.
    EXPECT_EQ(filesIn(3).size(), 2u);
    // April is still emptied: after a failing month, the command carries on with the next one.
    EXPECT_TRUE(filesIn(4).empty());
    // The view was refreshed: April's reminder is gone from it.
    EXPECT_TRUE(listedTexts().isEmpty());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(messages.boxes.size(), 2u);
    const QStringList lines = failureLines(messages);
    // The header, the failed removal, and the one March file that was not tried.
    ASSERT_EQ(lines.size(), 3) << messages.boxes[1].text.toStdString();
    EXPECT_EQ(lines[0], kStayedHeader);
    // Both failure lines name files inside March's folder.
    const QString march = QString::fromStdString((folder / "3").string()) + "/";
    EXPECT_TRUE(lines[1].startsWith(march));
    EXPECT_TRUE(lines[1].endsWith(": could not remove: Input/output error"));
    EXPECT_TRUE(lines[2].startsWith(march));
    EXPECT_TRUE(lines[2].endsWith(": not tried after that failure"));

    // What went can be taken back as before.
    trigger("mnuUndo");
    // Undo brings back every file that was removed, both February's and the one from March.
    EXPECT_EQ(filesIn(2).size(), 1u);
    EXPECT_EQ(filesIn(3).size(), 3u);
}

// Thirty day files in June, and every removal under June fails.
TEST_F(ReminderDeleteTest, ALongListOfFilesThatStayedEndsWithACount) {
    for (int day = 1; day <= 30; ++day)
        writeDay(day, 6, {oneDayReminder("June", 2009)});
    showDate(1, 6, 2009);
    // With no after, the very first removal fails, so the other 29 are never tried and all 30
    // stay.
    fs.failOn(Fault().on(Call::remove).under((folder / "6").string()));
    messages.answers = {true};
    trigger("mnuRemindersMonth");
    EXPECT_EQ(filesIn(6).size(), 30u);
    const QStringList lines = failureLines(messages);
    // The header, twenty files, and the count of the other ten.
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.back(), "and 10 more");
}

// Sets the immutable flag of a file, which not even root can remove, and clears it again.
class ImmutableFile {
public:
    // The constructor tries to set the flag, and isSet reports whether it took.
    explicit ImmutableFile(const std::filesystem::path &file) : file_(file) { set(true); }
    // The flag is cleared only if it was set, so the temporary folder can then be removed.
    ~ImmutableFile() {
        if (set_)
            set(false);
    }
    bool isSet() const { return set_; }

private:
    void set(bool on) {
        // If the file cannot be opened, the flag stays unset and the test skips.
        const int fd = ::open(file_.c_str(), O_RDONLY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            // Only the immutable bit is changed; the file's other flags are written back as read.
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            // set_ becomes true only when setting the flag succeeded, and false after it is
            // cleared.
            set_ = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0 && on;
        }
        ::close(fd);
    }
    std::filesystem::path file_;
    bool set_ = false;
};

// A removal that fails for real, not an injected one, in September; a file in October must still
// go.
TEST_F(ReminderDeleteTest, AnImmutableDayFileStaysAndTheMessageSaysWhy) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    writeDay(15, 9, {oneDayReminder("Haircut", 2009)});
    writeDay(1, 10, {oneDayReminder("October", 2009)});
    const ImmutableFile locked(dayFile(14, 9));
    if (!locked.isSet())
        GTEST_SKIP() << "the immutable flag needs root and a file system that keeps it";
    showDate(14, 9, 2009);

    messages.answers = {true};
    click("cmdDelAllReminders");
    EXPECT_TRUE(std::filesystem::exists(dayFile(14, 9)));
    // October's file is removed even though September failed, so the command went on with the next
    // month.
    EXPECT_FALSE(std::filesystem::exists(dayFile(1, 10)));
    // The view is refreshed and still lists the reminder whose file stayed.
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
    const QStringList lines = failureLines(messages);
    ASSERT_GE(lines.size(), 2) << messages.boxes.back().text.toStdString();
    // The second line names the file and gives the system's own error text.
    EXPECT_EQ(lines[1], QString::fromStdString(dayFile(14, 9).string()) +
                            ": could not remove: Operation not permitted");
}

TEST_F(ReminderDeleteTest, DeleteReminderBlanksTheSelectedEntryAmongEqualTexts) {
    struct Case {
        const char *name;
        std::vector<ReminderRecord> day;
        // In every case the selected row maps to the file's last record, even where the row number
        // differs from the record number.
        int selected;     // the entry selected, which is the file's last record
        QStringList left; // the entries listed afterwards: time and text
    };
    // Two texts at different times; a repeated text with another entry between; and one where a
    // 2008 record sits between two 2009 ones. In that last case the 2008 record is not listed, so
    // row 1 is record 3.
    const Case cases[] = {
        {"Take pill at 20:00",
         {oneDayReminder("Take pill", 2009, "08:00"), oneDayReminder("Take pill", 2009, "20:00")},
         1,
         {"08:00 Take pill"}},
        {"the second of two equal texts",
         {oneDayReminder("Dentist", 2009), yearlyReminder("Lunch", 2001),
          oneDayReminder("Dentist", 2009)},
         2,
         {" Dentist", " Lunch"}},
        {"past an equal one of another year",
         {oneDayReminder("Dentist", 2009, "9:00"), oneDayReminder("Dentist", 2008),
          oneDayReminder("Dentist", 2009)},
         1,
         {"9:00 Dentist"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeDay(14, 9, c.day);
        const Bytes before = readBytes(dayFile(14, 9));
        showDate(14, 9, 2009);
        select(c.selected);
        click("cmdDelReminder");

        // Every record but the selected one keeps every byte.
        const Bytes after = readBytes(dayFile(14, 9));
        ASSERT_EQ(after.size(), before.size());
        // Everything before the last record must come through unchanged.
        const std::size_t last = before.size() - ReminderRecord::kLength;
        EXPECT_TRUE(std::equal(before.begin(), before.begin() + last, after.begin()));
        // The last record is blanked: its text is spaces and its year is 0.
        const ReminderRecord blanked = readDay(14, 9).back();
        EXPECT_EQ(trimSpaces(blanked.text), "");
        EXPECT_EQ(blanked.year, 0);

        QStringList listed;
        const QStringList times = trimmedItems(*child<QListView>("lstRemindTime"));
        // Pairs each time with its text by row, so an entry without a time shows as a space and
        // then its text.
        for (qsizetype i = 0; i < times.size(); ++i)
            listed.append(times[i] + " " + listedTexts()[i]);
        EXPECT_EQ(listed, c.left);
        // A single delete asks nothing and reports nothing.
        EXPECT_TRUE(messages.boxes.empty());
    }
}

// The file is changed by another writer after the view was read and before the delete.
TEST_F(ReminderDeleteTest, DeleteReminderLeavesAFileChangedBehindTheView) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), oneDayReminder("Lunch", 2009)});
    showDate(14, 9, 2009);
    select(1);
    // Another program put a new reminder where the selected one was.
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), oneDayReminder("Walk", 2009)});
    const Bytes before = readBytes(dayFile(14, 9));
    // The record no longer matches the one selected, so the delete writes nothing.
    click("cmdDelReminder");
    EXPECT_EQ(readBytes(dayFile(14, 9)), before);
    // The view is reread from disk and shows the other writer's entry.
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Walk"}));
}

// While another program holds the folder's lock, the month and everything commands remove
// nothing, say why, and the window goes on.
TEST_F(ReminderDeleteTest, MonthAndEverythingWhileAnotherProgramWritesSayWhyAndGoOn) {
    for (const char *command : {"mnuRemindersMonth", "mnuAllReminders"}) {
        SCOPED_TRACE(command);
        writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
        showDate(14, 9, 2009);
        messages.boxes.clear();
        messages.answers = {true};
        // From now on, every attempt to take the lock finds it busy.
        fs.failOn(Fault().on(Call::lock).busy().fromThenOn());
        trigger(command);
        fs.failNothing();
        // The day file still holds its one record.
        EXPECT_EQ(readDay(14, 9).size(), 1u);
        EXPECT_EQ(listedTexts(), QStringList{QStringLiteral("Dentist")});
        // The confirmation, then one fatal box naming the folder.
        ASSERT_EQ(messages.boxes.size(), 2u);
        EXPECT_EQ(messages.boxes[1].kind, QStringLiteral("fatal"));
        EXPECT_TRUE(messages.boxes[1].text.startsWith(
            QStringLiteral("Another program is writing the reminders in ") +
            QString::fromStdString(folder.str())));
        EXPECT_TRUE(window->isVisible());
        // Nothing was removed, so there is nothing to undo.
        EXPECT_FALSE(child<QAction>("mnuUndo")->isEnabled());
    }
}

// Any other change met by another program's lock says so and stores nothing, and the window
// goes on with the text still typed, where a broken store would end the program.
TEST_F(ReminderDeleteTest, SetReminderWhileAnotherProgramWritesSaysWhyAndGoesOn) {
    // Only a request to end made by this test counts below.
    forgetRequestToEnd();
    showDate(14, 9, 2009);
    // Text is typed but not yet stored.
    child<QLineEdit>("txtReminder")->setText(QStringLiteral("Dentist"));
    messages.boxes.clear();
    // The lock is busy from this point on, so setting the reminder cannot take it.
    fs.failOn(Fault().on(Call::lock).busy().fromThenOn());
    QTest::mouseClick(child<QPushButton>("cmdSetReminder"), Qt::LeftButton);
    fs.failNothing();
    // No day file was created, so nothing was stored.
    EXPECT_FALSE(std::filesystem::exists(dayFile(14, 9)));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_TRUE(messages.boxes[0].text.startsWith(
        QStringLiteral("Another program is writing the reminders in ")));
    // The typed text stays in the box, so it is not lost and can be set again later.
    EXPECT_EQ(child<QLineEdit>("txtReminder")->text(), QStringLiteral("Dentist"));
    // The program was not told to end: an event loop runs until its own end.
    QEventLoop loop;
    // The 10 ms timer is the only planned way out of the loop. Getting code 7 back shows nothing
    // else ended the loop first.
    QTimer::singleShot(10, &loop, [&loop] { loop.exit(7); });
    EXPECT_EQ(loop.exec(), 7);
}

} // namespace
} // namespace fb::test
