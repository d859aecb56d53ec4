// furrow's quick answers and its notify module against the full companion: the real
// executable prints, on both streams and in its status, what the companion's library prints
// for the same command line, also without its events module (the companion then lists the
// events); without the companion and notify modules it still answers --version and agenda,
// and says in one line which module is missing for everything it hands over.
#include "companion/companion.h"
#include "companion/companion_module.h"
#include "handoff/handoff_file.h"
#include "storage/date.h"
#include "storage/file_system.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::oneDayReminder;
using test::TempFolder;
using test::writeBytes;
using test::yearlyReminder;

// Outcome of one run: status stays -1 when the program could not be started or did not exit
// normally, and out and err hold the bytes of its two streams.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as raw bytes, with no newline translation, so output compares byte for byte
// with what the in-process reference wrote to its string streams.
std::string textOf(const fs::path &file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program with the arguments, in English, the home given, the standard streams in files.
Ran runProgram(const fs::path &program, const std::vector<std::string> &arguments,
               const fs::path &home, const fs::path &scratch) {
    // posix_spawn below takes argv[0] as the path to run and does not search PATH, so the program
    // must be given as a path that resolves as it stands.
    std::vector<std::string> texts{program.string()};
    texts.insert(texts.end(), arguments.begin(), arguments.end());
    // The child gets only these variables, so it finds the test's home (and its rmx_log.rmx) and
    // prints in a fixed UTF-8 locale. TZ is passed on when set so that its idea of today matches
    // the reference run in this process.
    std::vector<std::string> environment{"HOME=" + home.string(), "PATH=/usr/bin:/bin",
                                         "LC_ALL=C.UTF-8"};
    if (const char *zone = std::getenv("TZ"))
        environment.push_back(std::string("TZ=") + zone);
    // Takes the strings by non-const reference because data() then yields the char * that exec
    // wants. The pointers stay valid only while texts and environment live, which is until the end
    // of this function, and the null entry ends each array.
    const auto pointers = [](std::vector<std::string> &from) {
        std::vector<char *> to;
        for (std::string &text : from)
            to.push_back(text.data());
        to.push_back(nullptr);
        return to;
    };
    std::vector<char *> argv = pointers(texts);
    std::vector<char *> envp = pointers(environment);
    // Both streams go to fixed files in scratch, truncated on every open, so each run overwrites
    // the last; this relies on runs never overlapping, which waitpid below ensures.
    const std::string out = (scratch / "out").string(), err = (scratch / "err").string();
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int started = ::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    // The file actions are only read by posix_spawn itself, so they can be freed straight after,
    // whether or not the start worked.
    posix_spawn_file_actions_destroy(&files);
    Ran ran;
    // On failure the empty Ran is returned with status -1, so every comparison the caller makes
    // against it also fails.
    if (started != 0) {
        ADD_FAILURE() << "cannot start " << program;
        return ran;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gets -1, which no row expects.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read only after waitpid, so the files hold everything the child wrote.
    ran.out = textOf(out);
    ran.err = textOf(err);
    return ran;
}

// Parent folders are made first, so the events folder and month folders need not exist yet.
void writeText(const fs::path &file, const std::string &text) {
    fs::create_directories(file.parent_path());
    writeBytes(file, Bytes(text.begin(), text.end()));
}

// Wraps one VEVENT text in a minimal VCALENDAR with CRLF line ends, stored as
// programFolder/events/name.
void writeEvent(const fs::path &programFolder, const std::string &name, const std::string &event) {
    writeText(programFolder / "events" / name,
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\n" + event +
                  "END:VCALENDAR\r\n");
}

// Day files live at <month>/<day>.rmd with no leading zeros; day 13, month 12 becomes 12/13.rmd.
void writeDay(const fs::path &programFolder, int day, int month,
              const std::vector<ReminderRecord> &records) {
    fs::create_directories(programFolder / std::to_string(month));
    writeBytes(programFolder / std::to_string(month) / (std::to_string(day) + ".rmd"),
               bytesOf(records));
}

// Three copies of furrow: with every module beside it, without the events module, and with
// the events module alone; and the program folders the rows name. Made once for all rows.
struct QuickFolders {
    // root must stay the first member: members are built in declaration order, and every path
    // below is derived from it.
    TempFolder root;
    fs::path with = root / "with";
    fs::path withoutEvents = root / "without-events";
    fs::path alone = root / "alone";
    fs::path home = root / "home";
    fs::path scratch = root / "scratch";
    // Day files, a weekly series, a series at a time, and the calendar's executable; named
    // by the hand-off file of the home folder.
    fs::path folder = root / "program";
    // A yearly reminder on every day of the year, whichever day today is.
    fs::path daily = root / "daily";
    // A good event beside a file that is none.
    fs::path bad = root / "bad";

    // bad is left out of the list because writeDay and writeEvent make their own parent folders.
    QuickFolders() {
        for (const fs::path &p : {with, withoutEvents, alone, home, scratch, folder, daily})
            fs::create_directories(p);
        // The three copies differ only in what sits beside them: with has all three modules,
        // withoutEvents has companion and notify, and alone has only events.
        for (const fs::path &copy : {with, withoutEvents, alone})
            fs::copy_file(FB_FURROW, copy / "furrow");
        const fs::path build(FB_MODULE_FOLDER);
        for (const fs::path &at : {with, withoutEvents})
            for (const char *module : {kCompanionModule, kNotifyModule})
                fs::create_symlink(build / module, at / module);
        for (const fs::path &at : {with, alone})
            fs::create_symlink(build / kEventsModule, at / kEventsModule);

        // 13 December 2026 holds a one-day reminder at 09:30, and 14 December holds two yearly
        // reminders from 2000, one of them at 16:00.
        writeDay(folder, 13, 12, {oneDayReminder("Dentist", 2026, "09:30")});
        writeDay(folder, 14, 12,
                 {yearlyReminder("Tomorrow", 2000), yearlyReminder("Tea", 2000, "16:00")});
        // Bins repeats weekly, all day, from 6 December 2026 with no end. Choir repeats weekly
        // from 14 December 2026 at 09:30, three times.
        writeEvent(folder, "bins.ics",
                   "BEGIN:VEVENT\r\nUID:bins\r\nDTSTART;VALUE=DATE:20261206\r\n"
                   "RRULE:FREQ=WEEKLY\r\nSUMMARY:Bins\r\nEND:VEVENT\r\n");
        writeEvent(folder, "choir.ics",
                   "BEGIN:VEVENT\r\nUID:choir\r\nDTSTART:20261214T093000\r\n"
                   "RRULE:FREQ=WEEKLY;COUNT=3\r\nSUMMARY:Choir\r\nEND:VEVENT\r\n");
        // The content is just "#!" and only the owner may read, write or run it; no row expects it
        // to be started, and the reference fails if it is.
        writeText(folder / "furrowbook", "#!");
        fs::permissions(folder / "furrowbook", fs::perms::owner_all);
        // The hand-off file begins with 11 all-zero records, followed by one record for the folder
        // and one for furrowbook, in that order.
        Bytes handoff(11 * HandoffRecord::kLength, 0);
        for (const fs::path &text : {folder, folder / "furrowbook"}) {
            const Bytes record = encodeHandoff({text.string()});
            handoff.insert(handoff.end(), record.begin(), record.end());
        }
        writeBytes(home / "rmx_log.rmx", handoff);

        // Leap year 2028 gives February 29 days, so all 366 day files exist and today always has a
        // reminder.
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= daysInMonth(month, 2028); ++day)
                writeDay(daily, day, month, {yearlyReminder("Every day", 2000)});

        // Same Dentist and Bins as folder, plus broken.ics, which is not a calendar, to show how a
        // bad events file is handled.
        writeDay(bad, 13, 12, {oneDayReminder("Dentist", 2026, "09:30")});
        writeEvent(bad, "bins.ics",
                   "BEGIN:VEVENT\r\nUID:bins\r\nDTSTART;VALUE=DATE:20261206\r\n"
                   "RRULE:FREQ=WEEKLY\r\nSUMMARY:Bins\r\nEND:VEVENT\r\n");
        writeText(bad / "events" / "broken.ics", "no calendar");
    }

    // Only the first occurrence of each placeholder in an argument is replaced; "--folder=FOLDER"
    // becomes "--folder=" followed by the program folder's path.
    std::vector<std::string> arguments(const std::vector<std::string> &row) const {
        std::vector<std::string> filled = row;
        for (std::string &argument : filled)
            for (const auto &[name, path] : {std::pair{"FOLDER", folder},
                                             {"DAILY", daily},
                                             {"BAD", bad},
                                             {"MISSING", root / "missing"}})
                if (const std::size_t at = argument.find(name); at != std::string::npos)
                    argument.replace(at, std::string(name).size(), path.string());
        return filled;
    }

    // The companion's library on the same command line, as the module runs it.
    Ran reference(const std::vector<std::string> &arguments) const {
        // Runs the library in this process with the real clock and file system, passing the path
        // of the with copy as the program path. The first callback fails the test if any program
        // is started, and the second always answers false.
        SystemClock clock;
        std::ostringstream out, err;
        CompanionServices services{
            home.string(),
            (with / "furrow").string(),
            realFileSystem(),
            clock,
            out,
            err,
            [](const std::string &) { ADD_FAILURE() << "started a program"; },
            [](const std::string &, int, int) { return false; }};
        // The first entry stands where argv[0] does in the real executable, so the library sees
        // the same list as the spawned program.
        QStringList line{QStringLiteral("furrow")};
        for (const std::string &argument : arguments)
            line << QString::fromStdString(argument);
        Ran ran;
        ran.status = runCompanion(line, services);
        ran.out = out.str();
        ran.err = err.str();
        return ran;
    }
};

// status is what the reference run must return; quick rows must give the same answer from alone,
// which lacks the companion module.
struct QuickCase {
    const char *name;
    std::vector<std::string> arguments;
    bool quick; // answered without the module
    int status;
    // The module that runs a command line not answered quickly.
    const char *module = kCompanionModule;
};

class QuickAnswerTest : public ::testing::TestWithParam<QuickCase> {
protected:
    // Built once per suite and shared by every row, since copying the executable and writing 366
    // day files is costly; rows only read it.
    static void SetUpTestSuite() { setup_ = std::make_unique<QuickFolders>(); }
    static void TearDownTestSuite() { setup_.reset(); }
    static std::unique_ptr<QuickFolders> setup_;
};

std::unique_ptr<QuickFolders> QuickAnswerTest::setup_;

// The reference status is checked against the row first. Both copies that have the companion must
// then match it exactly on status and both streams. alone must either give the same answer with an
// empty error stream, or fail with status 1, print nothing, and write a single error line naming
// the module.
TEST_P(QuickAnswerTest, PrintsWhatTheFullCompanionPrints) {
    const QuickCase &c = GetParam();
    const QuickFolders &s = *setup_;
    const std::vector<std::string> arguments = s.arguments(c.arguments);

    const Ran expected = s.reference(arguments);
    EXPECT_EQ(expected.status, c.status) << expected.err;
    for (const fs::path &at : {s.with, s.withoutEvents}) {
        // Labels failures with "with" or "without-events".
        SCOPED_TRACE(at.filename());
        const Ran ran = runProgram(at / "furrow", arguments, s.home, s.scratch);
        EXPECT_EQ(ran.status, expected.status);
        EXPECT_EQ(ran.out, expected.out);
        EXPECT_EQ(ran.err, expected.err);
    }

    const Ran alone = runProgram(s.alone / "furrow", arguments, s.home, s.scratch);
    if (c.quick) {
        EXPECT_EQ(alone.status, expected.status) << alone.err;
        EXPECT_EQ(alone.out, expected.out);
        EXPECT_EQ(alone.err, "");
    } else {
        EXPECT_EQ(alone.status, 1);
        EXPECT_EQ(alone.out, "");
        // Counting newlines checks for exactly one line, not merely a non-empty message.
        EXPECT_EQ(std::count(alone.err.begin(), alone.err.end(), '\n'), 1) << alone.err;
        EXPECT_NE(alone.err.find(c.module), std::string::npos) << alone.err;
    }
}

// Each row's name becomes the test's name, so it must be unique and valid as a gtest identifier.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, QuickAnswerTest,
    ::testing::Values(
        QuickCase{"Version", {"--version"}, true, 0},
        QuickCase{"FolderBeforeTheVerb",
                  {"--folder", "FOLDER", "agenda", "--days", "2", "--from", "2026-12-13"},
                  true,
                  0},
        QuickCase{"ValuesAfterEqualSigns",
                  {"agenda", "--days=2", "--from=2026-12-13", "--folder=FOLDER"},
                  true,
                  0},
        QuickCase{"VerbFolderReplacesTheFirst",
                  {"--folder=MISSING", "agenda", "--from", "2026-12-13", "--folder", "FOLDER"},
                  true,
                  0},
        QuickCase{"FromTheHandoffFile", {"agenda", "--from", "2026-12-14", "--days", "8"}, true, 0},
        QuickCase{"TodayByTheClock", {"--folder", "DAILY", "agenda", "--days", "2"}, true, 0},
        QuickCase{"WeeklySeriesOverAYear",
                  {"agenda", "--folder", "FOLDER", "--from", "2026-01-01", "--days", "366"},
                  true,
                  0},
        QuickCase{"FolderMissing", {"agenda", "--folder", "MISSING"}, false, 1},
        QuickCase{"DaysOutOfRange", {"--folder", "FOLDER", "agenda", "--days", "367"}, false, 2},
        QuickCase{"DaysNotANumber", {"--folder", "FOLDER", "agenda", "--days=two"}, false, 2},
        QuickCase{
            "DaysTwice", {"--folder", "FOLDER", "agenda", "--days", "1", "--days", "2"}, false, 0},
        QuickCase{"MissingValue", {"agenda", "--from"}, false, 2},
        QuickCase{"UnknownOption", {"agenda", "--weeks", "2"}, false, 2},
        QuickCase{"AgendaHelp", {"agenda", "--help"}, false, 0},
        QuickCase{"BadEventsFile", {"--folder", "BAD", "agenda", "--from", "2026-12-13"}, false, 0},
        QuickCase{"Help", {"--help"}, false, 0},
        // A notifier that can start does not end: only its failures are compared here.
        QuickCase{
            "NotifyFolderMissing", {"--folder", "MISSING", "notify"}, false, 1, kNotifyModule},
        QuickCase{"NotifyVerbFolderReplacesTheFirst",
                  {"--folder=FOLDER", "notify", "--folder=MISSING"},
                  false,
                  1,
                  kNotifyModule},
        QuickCase{"NotifyHelp", {"notify", "--help"}, false, 0},
        QuickCase{"NotifyUnexpectedArgument", {"notify", "now"}, false, 2},
        QuickCase{
            "NotifyFolderTwice", {"--folder=FOLDER", "--folder=MISSING", "notify"}, false, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// A program folder whose name is not UTF-8 (Latin-1 "\xE4"), which Qt's reading of the
// command line would replace: every verb given it as --folder, before or after the verb,
// finds it.
TEST(NotUtf8Folder, EveryVerbFindsTheFolderByItsBytes) {
    TempFolder root;
    const fs::path bin = root / "bin", home = root / "home", scratch = root / "scratch";
    // The steps below pass this name as raw bytes in both --folder forms.
    const fs::path folder = root / "Kalender-\xE4";
    for (const fs::path &p : {bin, home, scratch, folder})
        fs::create_directories(p);
    fs::copy_file(FB_FURROW, bin / "furrow");
    // All three modules sit beside the copy, so every verb can run.
    for (const char *module : {kCompanionModule, kNotifyModule, kEventsModule})
        fs::create_symlink(fs::path(FB_MODULE_FOLDER) / module, bin / module);
    writeDay(folder, 13, 12, {oneDayReminder("Dentist", 2026, "09:30")});
    // Written by export and read back by import, outside the folder so that it does not land in
    // the folder under test.
    const std::string calendar = (root / "out.ics").string();
    struct Step {
        const char *name;
        std::vector<std::string> arguments;
        std::string printed; // a part of standard output
    };
    const std::string f = folder.string();
    // The steps run in order on one folder: agenda expects what the adds stored, and import reads
    // the file that export wrote.
    const Step steps[] = {
        {"add", {"--folder", f, "add", "2026-12-14", "Tea"}, ""},
        {"add a series", {"add", "--folder=" + f, "2026-12-15", "--every", "week", "Choir"}, ""},
        {"agenda",
         {"agenda", "--folder", f, "--from", "2026-12-13", "--days", "3"},
         "2026-12-13  09:30  Dentist\n2026-12-14         Tea\n2026-12-15         Choir\n"},
        {"export", {"--folder=" + f, "export", calendar}, ""},
        {"import", {"import", "--folder", f, calendar}, "Already there: 3"},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        const Ran ran = runProgram(bin / "furrow", step.arguments, home, scratch);
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.err, "");
        // An empty printed part is always found, so for those steps only the status and an empty
        // error stream are checked.
        EXPECT_NE(ran.out.find(step.printed), std::string::npos) << ran.out;
    }
    // The day file made by add sits under the exact non-UTF-8 name.
    EXPECT_TRUE(fs::exists(folder / "12" / "14.rmd"));
    // root should hold only bin, home, scratch, the folder and out.ics; a folder made under a
    // replaced name would make a sixth entry.
    EXPECT_EQ(std::distance(fs::directory_iterator(root.path()), fs::directory_iterator()), 5)
        << "nothing made beside the folder";
}

} // namespace
} // namespace fb
