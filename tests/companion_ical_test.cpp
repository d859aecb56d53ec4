// furrow export and import: what each prints and the exit status of each kind of run.
#include "companion/standard_output.h"
#include "companion_fixture.h"
#include "scoped_time_zone.h"

#include "events/events_folder.h"
#include "events/index_cache.h"
#include "ical/ical_export.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace fb::test {
namespace {

namespace fs = std::filesystem;

// One run of a verb: its arguments, the exit status expected, and text that standard output must
// begin with and standard error must contain. An empty text passes any output, since every string
// starts with and contains the empty string.
struct VerbCase {
    const char *name;
    QStringList arguments; // FOLDER and HOME stand for the run's folders
    int status;
    const char *out; // expected at the start of standard output
    const char *err; // expected within standard error
};

// Copies each character of text as one byte, for writeBytes.
Bytes bytesOfText(const std::string &text) {
    return Bytes(text.begin(), text.end());
}

// gtest prints a failing parameter through PrintTo; only the case's name is printed.
void PrintTo(const VerbCase &c, std::ostream *out) {
    *out << c.name;
}

class CalendarVerbs : public ::testing::TestWithParam<VerbCase> {};

TEST_P(CalendarVerbs, PrintTheirResultAndEndWithTheirStatus) {
    const VerbCase &c = GetParam();
    ScopedTimeZone zone("UTC");
    // The clock and the zone are both UTC, so dates written and read do not shift between local
    // and universal time.
    CompanionRun run(QDateTime(QDate(2010, 10, 2), QTime(6, 0), Qt::UTC));
    ReminderStore store(run.folder().string());
    store.ensureMonthFolders();
    // One reminder, appended for day 14 of month 9, gives each export one event to count.
    store.append(14, 9, oneDayReminder("Dentist", 2010, "10:30"));
    // walk.ics holds a single event, counted as Imported: 1; notes.txt is plain text for the case
    // that must be refused.
    writeBytes(
        run.home / "walk.ics",
        bytesOfText(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\n"
            "UID:9-15-0-0@furrowbook\r\nDTSTART:20100915T080000\r\nSUMMARY:Walk\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n"));
    writeBytes(run.home / "notes.txt", bytesOfText("Walk on Wednesday\n"));
    QStringList arguments;
    // a is a copy, so replace may change it; FOLDER and HOME become the run's real paths, so
    // "HOME/out.ics" names out.ics in the temporary home.
    for (QString a : c.arguments)
        arguments << a.replace("FOLDER", QString::fromStdString(run.folder().string()))
                         .replace("HOME", QString::fromStdString(run.home.str()));

    EXPECT_EQ(run.run(arguments), c.status) << run.err.str();
    EXPECT_TRUE(run.out.str().starts_with(c.out)) << run.out.str();
    EXPECT_NE(run.err.str().find(c.err), std::string::npos) << run.err.str();
}

// Status 2 marks a verb called wrongly, such as an export without its FILE; status 1 marks a run
// that failed on a file.
INSTANTIATE_TEST_SUITE_P(
    Runs, CalendarVerbs,
    ::testing::Values(
        VerbCase{"ExportToStandardOutput",
                 {"export", "--folder", "FOLDER", "-"},
                 0,
                 "BEGIN:VCALENDAR\r\nPRODID:-//Tilthwise//Furrowbook//EN\r\n",
                 ""},
        VerbCase{"ExportToAFile",
                 {"export", "--folder", "FOLDER", "HOME/out.ics"},
                 0,
                 "Exported: 1\n",
                 ""},
        VerbCase{
            "ExportWithoutAFile", {"export", "--folder", "FOLDER"}, 2, "", "export: give one FILE"},
        VerbCase{"Import",
                 {"import", "--folder", "FOLDER", "HOME/walk.ics"},
                 0,
                 "Imported: 1\nAlready there: 0\nLeft out: 0\n",
                 ""},
        VerbCase{"ImportOfAFileThatIsNotICalendar",
                 {"import", "--folder", "FOLDER", "HOME/notes.txt"},
                 1,
                 "",
                 "import: The file is not an iCalendar file."},
        VerbCase{"ImportOfAMissingFile",
                 {"import", "--folder", "FOLDER", "HOME/missing.ics"},
                 1,
                 "",
                 "No such file or directory"}),
    [](const auto &info) { return std::string(info.param.name); });

// On a terminal the long verbs show a line of progress on standard error, rewritten in place
// and wiped when done; a log or a pipe gets nothing of it.
TEST(CalendarVerbProgress, ShowsOnATerminalOnly) {
    ScopedTimeZone zone("UTC");
    for (const bool terminal : {true, false}) {
        SCOPED_TRACE(terminal ? "terminal" : "not a terminal");
        CompanionRun run(QDateTime(QDate(2010, 10, 2), QTime(6, 0), Qt::UTC));
        // errIsTerminal decides whether progress is drawn; the same two runs are made both ways.
        run.services.errIsTerminal = terminal;
        ReminderStore store(run.folder().string());
        store.ensureMonthFolders();
        writeBytes(
            run.home / "walk.ics",
            bytesOfText("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\n"
                        "BEGIN:VEVENT\r\nUID:9-15-0-0@furrowbook\r\nDTSTART:20100915T080000\r\n"
                        "SUMMARY:Walk\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
        const QString folder = QString::fromStdString(run.folder().string());
        const QString home = QString::fromStdString(run.home.str());
        // ASSERT ends this pass at once, since output checks after a failed run would prove
        // nothing.
        ASSERT_EQ(run.run({"import", "--folder", folder, home + "/walk.ics"}), 0);
        ASSERT_EQ(run.run({"export", "--folder", folder, home + "/out.ics"}), 0);
        // The reports reach standard output in both modes; progress never goes there.
        EXPECT_EQ(run.out.str(),
                  "Imported: 1\nAlready there: 0\nLeft out: 0\nExported: 1\nLeft out: 0\n");
        // Off a terminal, standard error stays wholly empty.
        if (!terminal) {
            EXPECT_EQ(run.err.str(), "");
            continue;
        }
        const std::string err = run.err.str();
        for (const char *shown :
             {"\rImporting: 0%", "\rImporting: 100%", "\rExporting: 0%", "\rExporting: 100%"})
            EXPECT_NE(err.find(shown), std::string::npos) << shown << " in " << err;
        // Each line is wiped before the report is printed.
        const std::string wipe = "\r" + std::string(std::strlen("Exporting: 100%"), ' ') + "\r";
        // "Exporting: 100%" is 15 characters, so the wipe is a carriage return, 15 spaces and
        // another carriage return, enough to blank the longest progress line drawn.
        EXPECT_TRUE(err.ends_with(wipe)) << err;
        // Progress lines are rewritten with carriage returns only; a newline would leave one
        // behind on the terminal.
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}

// Whether events/.index lists every file of the events folder as it is now, so that the
// next reader parses none of them again.
::testing::AssertionResult indexIsCurrent(const std::filesystem::path &programFolder) {
    const events::EventsFolder folder(programFolder.string());
    // load gives nothing when there is no index or it cannot be used.
    const std::optional<events::CacheTable> table = events::IndexCache(folder).load();
    if (!table)
        return ::testing::AssertionFailure() << "no index that can be used";
    const auto files = folder.stampedFiles();
    // A count mismatch catches files added or removed since the index was written.
    if (files.size() != table->size())
        return ::testing::AssertionFailure()
               << table->size() << " files in the index, " << files.size() << " in the folder";
    // Each file must be listed under its name with the stamp it has now; an older stamp means the
    // index predates the file's last change.
    for (const auto &[name, stamp] : files) {
        const std::optional<std::uint32_t> row = table->find(name);
        if (!row || !(table->stamp(*row) == stamp))
            return ::testing::AssertionFailure() << name << " is not in the index as it is now";
    }
    return ::testing::AssertionSuccess();
}

// The import leaves the events folder's index current, so the first window start and agenda
// after it do not rebuild it: after a first import, and after one that adds a file and
// replaces another with a newer version.
TEST(ImportOfEventsKeptWhole, LeavesTheFoldersIndexCurrent) {
    // The zone is the one the events name in TZID.
    ScopedTimeZone zone("Europe/Warsaw");
    CompanionRun run(QDateTime(QDate(2026, 12, 14), QTime(6, 0), Qt::UTC));
    ReminderStore(run.folder().string()).ensureMonthFolders();
    // Each event recurs weekly from a zoned start; the report shows that these go into the events
    // folder.
    const auto event = [](const char *uid, const char *stamp, const char *summary) {
        return std::string("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTAMP:" + stamp +
               "\r\nDTSTART;TZID=Europe/Warsaw:20261215T093000\r\nRRULE:FREQ=WEEKLY\r\n"
               "SUMMARY:" +
               summary + "\r\nEND:VEVENT\r\n";
    };
    const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n";
    // first.ics adds a and b. second.ics brings b again with a later DTSTAMP, plus a new c, so the
    // second import replaces one file and adds another.
    writeBytes(run.home / "first.ics",
               bytesOfText(head + event("a@phone", "20260101T000000Z", "Планёрка") +
                           event("b@phone", "20260101T000000Z", "会议") + "END:VCALENDAR\r\n"));
    writeBytes(run.home / "second.ics",
               bytesOfText(head + event("b@phone", "20260201T000000Z", "会议 2") +
                           event("c@phone", "20260101T000000Z", "Spotkanie zespołu") +
                           "END:VCALENDAR\r\n"));
    const QString folder = QString::fromStdString(run.folder().string());
    const QString home = QString::fromStdString(run.home.str());
    for (const char *file : {"/first.ics", "/second.ics"}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(run.run({"import", "--folder", folder, home + file}), 0) << run.err.str();
        // The index is checked after each import, not only after the last.
        EXPECT_TRUE(indexIsCurrent(run.folder()));
    }
    // Both imports report 2 imported and none already there: the newer b counts as imported.
    EXPECT_EQ(run.out.str(), "Imported: 2 (2 of them into the events folder)\nAlready there: 0\n"
                             "Left out: 0\nImported: 2 (2 of them into the events folder)\n"
                             "Already there: 0\nLeft out: 0\n");
}

// A reminder after the year 3000 stays out of the calendar, whole on standard output, and
// standard error says why.
TEST(ExportLeftOut, ADateAfter3000IsLeftOutAndNamedOnStandardError) {
    ScopedTimeZone zone("UTC");
    CompanionRun run(QDateTime(QDate(2010, 10, 2), QTime(6, 0), Qt::UTC));
    ReminderStore store(run.folder().string());
    store.ensureMonthFolders();
    store.append(14, 9, oneDayReminder("Dentist", 2010, "10:30"));
    // A date in 3001 lies past what calendar files hold, so Far is left out while Dentist is
    // exported.
    store.append(15, 9, oneDayReminder("Far", 3001, "10:30"));
    ASSERT_EQ(run.run({"export", "--folder", QString::fromStdString(run.folder().string()), "-"}),
              0);
    EXPECT_EQ(run.out.str().find("00000000"), std::string::npos) << run.out.str();
    EXPECT_NE(run.out.str().find("SUMMARY:Dentist"), std::string::npos) << run.out.str();
    // Exporting to standard output keeps the calendar alone there, so the reason goes to standard
    // error as one line.
    EXPECT_EQ(run.err.str(), "export: left out Far: its date lies after the year 3000, which "
                             "calendar files cannot hold\n");

    // Into a file, standard output reports it in the words of the import, once.
    run.out.str("");
    // Both buffers are emptied so that the second run's output is checked on its own.
    run.err.str("");
    ASSERT_EQ(run.run({"export", "--folder", QString::fromStdString(run.folder().string()),
                       QString::fromStdString((run.home / "out.ics").string())}),
              0);
    // Into a file, the reason is printed indented under the counts and standard error stays empty.
    EXPECT_EQ(run.out.str(), "Exported: 1\nLeft out: 1\n  Far: its date lies after the year "
                             "3000, which calendar files cannot hold\n");
    EXPECT_EQ(run.err.str(), "");
}

// `furrow export FILE` writes into what FILE names.
class ExportTarget : public ::testing::Test {
protected:
    // Every export in these tests starts from this one reminder.
    void SetUp() override {
        store.ensureMonthFolders();
        store.append(14, 9, oneDayReminder("Dentist", 2010, "10:30"));
    }

    int exportTo(const fs::path &file) {
        return run.run({"export", "--folder", QString::fromStdString(run.folder().string()),
                        QString::fromStdString(file.string())});
    }
    // What the export must write.
    std::string calendarText() {
        // The library's own export, given the same store and the fixed clock's time, yields the
        // bytes the verb must write, so the tests compare against it rather than a copied text.
        return ical::exportCalendar(store, run.clock.now().toSecsSinceEpoch()).text;
    }
    // Enough reminders that the calendar does not fit a pipe's buffer.
    void fillPast(std::size_t bytes) {
        // One reminder for each 100 bytes asked: 256 * 1024 / 100 gives 2621 reminders.
        std::vector<ReminderRecord> many(bytes / 100,
                                         oneDayReminder("A reminder long enough", 2010, "08:00"));
        store.appendAll(15, 9, many);
    }

    // Members are built in declaration order: the zone first, then run, then store, which needs
    // run's folder.
    ScopedTimeZone zone{"UTC"};
    CompanionRun run{QDateTime(QDate(2010, 10, 2), QTime(6, 0), Qt::UTC)};
    ReminderStore store{run.folder().string()};
};

std::string readAll(const fs::path &file) {
    const Bytes bytes = readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

TEST_F(ExportTarget, ANamedPipeIsWrittenDirectlyAndStaysAPipe) {
    const fs::path pipe = run.home / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // The reader starts before the export, since opening a FIFO for writing blocks until some
    // process opens it for reading.
    std::thread reader([&] { received = readAll(pipe); });
    EXPECT_EQ(exportTo(pipe), 0) << run.err.str();
    reader.join();
    EXPECT_EQ(received, calendarText());
    // The export must write through the pipe, not put a regular file in its place.
    EXPECT_TRUE(fs::is_fifo(pipe));
    // The pipe may be standard output itself: the calendar stays alone in it.
    EXPECT_EQ(run.out.str(), "");
}

TEST_F(ExportTarget, APipeWhoseReaderHasGoneIsAFailureWithTheSystemsReason) {
    // 256 KiB is more than a pipe buffers, so the export is still writing when its reader has
    // gone.
    fillPast(256 * 1024);
    const fs::path pipe = run.home / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The reader's open pairs with the export's open and then closes at once, so the export's
    // later writes find no reader.
    std::thread reader([&] { ::close(::open(pipe.c_str(), O_RDONLY)); });
    EXPECT_EQ(exportTo(pipe), 1);
    reader.join();
    // The system's reason for a write with no reader must reach standard error, with status 1 and
    // nothing on standard output.
    EXPECT_NE(run.err.str().find("Broken pipe"), std::string::npos) << run.err.str();
    EXPECT_EQ(run.out.str(), "");
}

TEST_F(ExportTarget, ASymbolicLinkStaysAndItsTargetIsReplaced) {
    fs::create_directories(run.home / "sync");
    writeBytes(run.home / "sync" / "calendar.ics", Bytes{'o', 'l', 'd'});
    const fs::path link = run.home / "reminders.ics";
    // A relative link target resolves against the link's own folder, the home folder.
    fs::create_symlink("sync/calendar.ics", link);
    // A link to a file not yet there makes that file, as a shell's `>` would.
    const fs::path dangling = run.home / "later.ics";
    fs::create_symlink("sync/later.ics", dangling);

    EXPECT_EQ(exportTo(link), 0) << run.err.str();
    EXPECT_EQ(exportTo(dangling), 0) << run.err.str();
    // Both links must still be links, not replaced by regular files.
    for (const fs::path &l : {link, dangling})
        EXPECT_TRUE(fs::is_symlink(l)) << l;
    EXPECT_EQ(readAll(run.home / "sync" / "calendar.ics"), calendarText());
    EXPECT_EQ(readAll(run.home / "sync" / "later.ics"), calendarText());
    // No hidden copy is left beside the link or the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(run.home / "sync"), fs::directory_iterator()),
              2);
}

// A device like /dev/full, made in the test's own folder.
TEST_F(ExportTarget, AFullDeviceIsAFailureAndStaysADevice) {
    // Making a device node takes root, so other users skip.
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a device takes root";
    const fs::path device = run.home / "full";
    // Major 1, minor 7 are the device numbers of /dev/full on Linux, so every write to it fails
    // with ENOSPC.
    ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    EXPECT_EQ(exportTo(device), 1);
    EXPECT_NE(run.err.str().find("No space left on device"), std::string::npos) << run.err.str();
    // The failed export leaves the device node in place rather than a file.
    EXPECT_TRUE(fs::is_character_file(device));
    EXPECT_EQ(run.out.str(), "");
}

TEST_F(ExportTarget, AFolderAndAPathThatCannotBeWrittenAreRefused) {
    fs::create_directories(run.home / "folder");
    // A directory is refused with EISDIR and left as it was.
    EXPECT_EQ(exportTo(run.home / "folder"), 1);
    EXPECT_NE(run.err.str().find("Is a directory"), std::string::npos) << run.err.str();
    EXPECT_TRUE(fs::is_directory(run.home / "folder"));

    run.err.str("");
    // A missing parent folder fails with ENOENT.
    EXPECT_EQ(exportTo(run.home / "missing" / "out.ics"), 1);
    EXPECT_NE(run.err.str().find("No such file or directory"), std::string::npos) << run.err.str();

    // A file its owner may not write stays as it is (root writes any file not immutable).
    const fs::path kept = run.home / "kept.ics";
    writeBytes(kept, Bytes{'o', 'l', 'd'});
    // The owner keeps read permission only.
    fs::permissions(kept, fs::perms::owner_read);
    const bool root = ::geteuid() == 0;
    // Root ignores permission bits, so for root the file is made immutable instead; where chattr
    // cannot do that, the rest of the test is skipped.
    if (root && std::system(("chattr +i '" + kept.string() + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no immutable files here for root";
    run.err.str("");
    EXPECT_EQ(exportTo(kept), 1);
    // Immutability is removed straight after the run, before any check can fail, so the temporary
    // folder can still be removed.
    if (root)
        std::system(("chattr -i '" + kept.string() + "'").c_str());
    // A user gets EACCES from the permission bits; root gets EPERM from the immutable flag.
    EXPECT_NE(run.err.str().find(root ? "Operation not permitted" : "Permission denied"),
              std::string::npos)
        << run.err.str();
    // The failed export leaves the old bytes untouched.
    EXPECT_EQ(readAll(kept), "old");
}

// Output that never arrives is a failure, whichever verb printed it.
struct FullOutputCase {
    const char *name;
    QStringList arguments; // FOLDER and HOME stand for the run's folders
};

void PrintTo(const FullOutputCase &c, std::ostream *out) {
    *out << c.name;
}

class FullStandardOutput : public ::testing::TestWithParam<FullOutputCase> {};

TEST_P(FullStandardOutput, EndsWithStatusOneAndTheSystemsReason) {
    const FullOutputCase &c = GetParam();
    ScopedTimeZone zone("UTC");
    // The clock stands on 14 September 2010, the reminder's day.
    CompanionRun run(QDateTime(QDate(2010, 9, 14), QTime(6, 0), Qt::UTC));
    ReminderStore store(run.folder().string());
    store.ensureMonthFolders();
    store.append(14, 9, oneDayReminder("Dentist", 2010, "10:30"));
    writeBytes(
        run.home / "walk.ics",
        bytesOfText(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\n"
            "UID:9-15-0-0@furrowbook\r\nDTSTART:20100915T080000\r\nSUMMARY:Walk\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n"));
    QStringList arguments;
    for (QString a : c.arguments)
        arguments << a.replace("FOLDER", QString::fromStdString(run.folder().string()))
                         .replace("HOME", QString::fromStdString(run.home.str()));

    // /dev/full opens but fails every write with ENOSPC; O_CLOEXEC keeps the descriptor out of any
    // program the process starts.
    const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0)
        GTEST_SKIP() << "this system has no /dev/full";
    int status = 0;
    {
        // The buffer and stream live only in this block, so they are destroyed before the
        // descriptor they write to is closed.
        DescriptorBuffer buffer(full);
        std::ostream out(&buffer);
        // The run's services are copied, except that standard output now writes to /dev/full;
        // standard error stays captured.
        CompanionServices services{run.services.homeFolder,
                                   run.services.executablePath,
                                   run.services.fs,
                                   run.services.clock,
                                   out,
                                   run.err,
                                   run.services.startDetached,
                                   run.services.showInRunning};
        status = runCompanion(QStringList{QStringLiteral("furrow")} + arguments, services);
    }
    ::close(full);
    EXPECT_EQ(status, 1);
    // Whatever the verb, the message is the same single line naming standard output and the
    // system's reason.
    EXPECT_EQ(run.err.str(), "furrow: cannot write to standard output: No space left on device\n");
}

// The verbs that print on success: agenda, both exports, import, help, a verb's help, version and
// install-autostart.
INSTANTIATE_TEST_SUITE_P(
    Verbs, FullStandardOutput,
    ::testing::Values(
        FullOutputCase{"Agenda", {"--folder", "FOLDER", "agenda"}},
        FullOutputCase{"ExportToStandardOutput", {"export", "--folder", "FOLDER", "-"}},
        FullOutputCase{"ExportToAFile", {"export", "--folder", "FOLDER", "HOME/out.ics"}},
        FullOutputCase{"Import", {"import", "--folder", "FOLDER", "HOME/walk.ics"}},
        FullOutputCase{"Help", {"--help"}}, FullOutputCase{"HelpOfAVerb", {"agenda", "--help"}},
        FullOutputCase{"Version", {"--version"}},
        FullOutputCase{"InstallAutostart", {"--install-autostart"}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fb::test
