// Several programs writing one program folder at once, as real processes on the real disk:
// `furrow import` runs side by side, appends, and a listing that removes an unused day.
#include "storage/reminder_store.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <map>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

// An iCalendar file of all-day events "PREFIX i" for i in [first, last), one a day from
// 1 January 2026 round the year.
std::string calendarOf(const std::string &prefix, int first, int last) {
    using namespace std::chrono;
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
    for (int i = first; i < last; ++i) {
        const year_month_day date{sys_days{2026y / January / 1} + days{i % 365}};
        char start[16];
        std::snprintf(start, sizeof start, "%04d%02u%02u", static_cast<int>(date.year()),
                      static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
        // No UID: a one-day event of another calendar's UID is kept whole in the events
        // folder, and these are for the day files.
        text += std::string("BEGIN:VEVENT\r\nDTSTART;VALUE=DATE:") + start +
                "\r\nSUMMARY:" + prefix + " " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

void writeText(const stdfs::path &file, const std::string &text) {
    writeBytes(file, Bytes(text.begin(), text.end()));
}

// Started at once, waited for together; each program's exit status in order.
std::vector<int> runTogether(const std::vector<std::vector<std::string>> &commands) {
    // What each program reports goes nowhere; its errors reach the test's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<pid_t> started;
    for (const auto &command : commands) {
        std::vector<char *> argv;
        for (const std::string &arg : command)
            argv.push_back(const_cast<char *>(arg.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(::posix_spawn(&pid, argv[0], &quiet, nullptr, argv.data(), environ), 0);
        started.push_back(pid);
    }
    posix_spawn_file_actions_destroy(&quiet);
    std::vector<int> statuses;
    for (const pid_t pid : started) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return statuses;
}

std::vector<std::string> furrowImport(const TempFolder &folder, const stdfs::path &file) {
    return {FB_FURROW, "--folder", folder.str(), "import", file.string()};
}

std::vector<std::string> writer(const TempFolder &folder, std::vector<std::string> args) {
    args.insert(args.begin(), {FB_STORE_WRITER, folder.str()});
    return args;
}

// How often each text is stored, over every whole record of every day file.
std::map<std::string, int> storedTexts(const std::string &folder) {
    ReminderStore store(folder);
    std::map<std::string, int> stored;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            store.forEachRecord(day, month, [&](std::uint64_t, const unsigned char *record) {
                ++stored[std::string(trimSpaces(decodeReminder(record).text))];
            });
    return stored;
}

// Each of `prefix 0` to `prefix n-1` is there exactly once.
void expectEachOnce(const std::map<std::string, int> &stored, const std::string &prefix, int n) {
    int missing = 0;
    int repeated = 0;
    for (int i = 0; i < n; ++i) {
        const auto found = stored.find(prefix + " " + std::to_string(i));
        missing += found == stored.end();
        repeated += found != stored.end() && found->second > 1;
    }
    EXPECT_EQ(missing, 0) << prefix;
    EXPECT_EQ(repeated, 0) << prefix;
}

// Two files of 3,000 events, each imported twice, four runs at once, into a folder that no
// window has opened (no month folders yet): every event is stored exactly once.
TEST(SeveralWriters, FourImportsOfTwoFilesStoreEachEventOnce) {
    TempFolder folder;
    TempFolder files;
    writeText(files / "first.ics", calendarOf("First", 0, 3000));
    writeText(files / "second.ics", calendarOf("Second", 0, 3000));
    const std::vector<int> statuses = runTogether(
        {furrowImport(folder, files / "first.ics"), furrowImport(folder, files / "second.ics"),
         furrowImport(folder, files / "first.ics"), furrowImport(folder, files / "second.ics")});
    EXPECT_EQ(statuses, std::vector<int>(4, 0));
    const std::map<std::string, int> stored = storedTexts(folder.str());
    expectEachOnce(stored, "First", 3000);
    expectEachOnce(stored, "Second", 3000);
    EXPECT_EQ(stored.size(), 6000u);
}

// Imports of two files that share half their events, appends to a day they also write, and
// a listing that removes an unused day while another program appends to it.
TEST(SeveralWriters, ImportsAppendsAndARemovalLoseNothingAndRepeatNothing) {
    TempFolder folder;
    TempFolder files;
    // 400 shared events, 200 of each file's own, on the first 300 days of the year.
    writeText(files / "left.ics", calendarOf("Shared", 0, 400) + calendarOf("Left", 0, 200));
    writeText(files / "right.ics", calendarOf("Shared", 0, 400) + calendarOf("Right", 0, 200));
    // 9 September holds only a blanked slot: nothing any year lists.
    ReminderStore(folder.str()).appendAll(9, 9, {yearlyReminder("", 2009)});
    const std::vector<int> statuses = runTogether(
        {furrowImport(folder, files / "left.ics"), furrowImport(folder, files / "right.ics"),
         writer(folder, {"append", "14", "1", "2026", "Morning", "150"}),
         writer(folder, {"append", "14", "1", "2026", "Evening", "150"}),
         writer(folder, {"append", "9", "9", "2026", "Late", "100"}),
         writer(folder, {"tidy", "9", "9", "2026", "3000"})});
    EXPECT_EQ(statuses, std::vector<int>(6, 0));
    const std::map<std::string, int> stored = storedTexts(folder.str());
    expectEachOnce(stored, "Shared", 400);
    expectEachOnce(stored, "Left", 200);
    expectEachOnce(stored, "Right", 200);
    expectEachOnce(stored, "Morning", 150);
    expectEachOnce(stored, "Evening", 150);
    expectEachOnce(stored, "Late", 100);
    // Every record whole: no file holds a torn tail.
    for (const auto &entry : stdfs::recursive_directory_iterator(folder.path()))
        if (entry.path().extension() == ".rmd") {
            EXPECT_EQ(entry.file_size() % ReminderRecord::kLength, 0u) << entry.path();
        }
}

} // namespace
} // namespace fb::test
