// furrow export and import: what each prints and the exit status of each kind of run.
#include "companion_fixture.h"
#include "scoped_time_zone.h"

#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fb::test {
namespace {

namespace fs = std::filesystem;

struct VerbCase {
    const char *name;
    QStringList arguments; // FOLDER and HOME stand for the run's folders
    int status;
    const char *out; // expected at the start of standard output
    const char *err; // expected within standard error
};

Bytes bytesOfText(const std::string &text) {
    return Bytes(text.begin(), text.end());
}

void PrintTo(const VerbCase &c, std::ostream *out) {
    *out << c.name;
}

class CalendarVerbs : public ::testing::TestWithParam<VerbCase> {};

TEST_P(CalendarVerbs, PrintTheirResultAndEndWithTheirStatus) {
    const VerbCase &c = GetParam();
    ScopedTimeZone zone("UTC");
    CompanionRun run(QDateTime(QDate(2010, 10, 2), QTime(6, 0), Qt::UTC));
    ReminderStore store(run.folder().string());
    store.ensureMonthFolders();
    store.append(14, 9, oneDayReminder("Dentist", 2010, "10:30"));
    writeBytes(run.home / "walk.ics",
               bytesOfText("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\n"
                           "UID:w\r\nDTSTART:20100915T080000\r\nSUMMARY:Walk\r\nEND:VEVENT\r\n"
                           "END:VCALENDAR\r\n"));
    writeBytes(run.home / "notes.txt", bytesOfText("Walk on Wednesday\n"));
    QStringList arguments;
    for (QString a : c.arguments)
        arguments << a.replace("FOLDER", QString::fromStdString(run.folder().string()))
                         .replace("HOME", QString::fromStdString(run.home.str()));

    EXPECT_EQ(run.run(arguments), c.status) << run.err.str();
    EXPECT_TRUE(run.out.str().starts_with(c.out)) << run.out.str();
    EXPECT_NE(run.err.str().find(c.err), std::string::npos) << run.err.str();
}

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
        run.services.errIsTerminal = terminal;
        ReminderStore store(run.folder().string());
        store.ensureMonthFolders();
        writeBytes(run.home / "walk.ics",
                   bytesOfText("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\n"
                               "BEGIN:VEVENT\r\nUID:w\r\nDTSTART:20100915T080000\r\n"
                               "SUMMARY:Walk\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"));
        const QString folder = QString::fromStdString(run.folder().string());
        const QString home = QString::fromStdString(run.home.str());
        ASSERT_EQ(run.run({"import", "--folder", folder, home + "/walk.ics"}), 0);
        ASSERT_EQ(run.run({"export", "--folder", folder, home + "/out.ics"}), 0);
        EXPECT_EQ(run.out.str(), "Imported: 1\nAlready there: 0\nLeft out: 0\nExported: 1\n");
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
        EXPECT_TRUE(err.ends_with(wipe)) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos);
    }
}

} // namespace
} // namespace fb::test
