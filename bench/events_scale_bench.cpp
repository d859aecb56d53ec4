// A calendar mostly in other scripts, 10,000 files in the events folder: `furrow agenda
// --days 7` against `khal list` of the same folder, and the window's start against the same
// events held in day files.
#include "storage/date.h"
#include "storage/reminder_record.h"
#include "window_bench_support.h"

#include <QDate>
#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace fb::bench {
namespace {

constexpr int kFiles = 10000;
constexpr int kSeriesEvery = 20; // one file in 20 a weekly series of ten dates
constexpr int kSeriesDates = 10;

const char *const kZone =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Warsaw\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\n"
    "TZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nBEGIN:STANDARD\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// Titles as a phone in Kyiv, Warsaw or Beijing keeps them.
const std::array<const char *, 4> kTitles = {
    "\xD0\x9F\xD0\xBB\xD0\xB0\xD0\xBD\xD1\x91\xD1\x80\xD0\xBA\xD0\xB0", "Spotkanie zespo\xC5\x82u",
    "\xE4\xBC\x9A\xE8\xAE\xAE",
    "\xD0\x94\xD0\xB5\xD0\xBD\xD1\x8C "
    "\xD1\x80\xD0\xBE\xD0\xB6\xD0\xB4\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x8F"};

// One event of the calendar: its first date, time (none: all day), and whether it repeats.
struct Planned {
    QDate date;
    int minute; // of the day, or -1
    bool weekly;
    std::string title;
};

Planned plannedOf(int i, const QDate &today) {
    const QDate date = today.addDays(-540 + (i * 7919) % 1095);
    const int minute = i % 3 == 0 ? -1 : 7 * 60 + (i * 37) % (12 * 60);
    return {date, minute, i % kSeriesEvery == 0,
            std::string(kTitles[i % kTitles.size()]) + " " + std::to_string(i)};
}

std::string stamp(const QDate &d, int minute) {
    char text[32];
    if (minute < 0)
        std::snprintf(text, sizeof text, "%04d%02d%02d", d.year(), d.month(), d.day());
    else
        std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d00", d.year(), d.month(), d.day(),
                      minute / 60, minute % 60);
    return text;
}

// The file the import writes for such an event: the zone it names, then the event.
void writeEventFile(const std::filesystem::path &folder, int i, const Planned &p) {
    const std::string uid = "phone-" + std::to_string(i) + "@bench";
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Furrowbook//Furrowbook//EN\r\n";
    if (p.minute >= 0)
        text += kZone;
    text += "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n";
    if (p.minute >= 0) {
        text += "DTSTART;TZID=Europe/Warsaw:" + stamp(p.date, p.minute) + "\r\n";
        text += "DTEND;TZID=Europe/Warsaw:" + stamp(p.date, p.minute + 30) + "\r\n";
    } else {
        text += "DTSTART;VALUE=DATE:" + stamp(p.date, -1) + "\r\n";
        text += "DTEND;VALUE=DATE:" + stamp(p.date.addDays(1), -1) + "\r\n";
    }
    if (p.weekly)
        text += "RRULE:FREQ=WEEKLY;COUNT=" + std::to_string(kSeriesDates) + "\r\n";
    text += "SUMMARY:" + p.title + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    std::ofstream(folder / (uid + ".ics"), std::ios::binary) << text;
}

// The same events as day-file reminders, each date of a series one reminder.
void writeDayFiles(const ScratchFolder &folder, const std::vector<Planned> &events) {
    std::map<std::pair<int, int>, Bytes> days;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const Planned &p = events[i];
        for (int n = 0; n < (p.weekly ? kSeriesDates : 1); ++n) {
            const QDate d = p.date.addDays(7 * n);
            ReminderRecord r;
            r.text = "Event " + std::to_string(i);
            r.year = static_cast<std::int16_t>(d.year());
            r.includeTime = p.minute >= 0 ? kTrue : kFalse;
            if (p.minute >= 0) {
                char time[16];
                std::snprintf(time, sizeof time, "%02d:%02d", p.minute / 60, p.minute % 60);
                r.time = time;
            }
            const Bytes bytes = encodeReminder(r);
            Bytes &day = days[{d.month(), d.day()}];
            day.insert(day.end(), bytes.begin(), bytes.end());
        }
    }
    for (int month = 1; month <= 12; ++month)
        std::filesystem::create_directories(folder / std::to_string(month));
    for (const auto &[key, bytes] : days)
        std::ofstream(folder / std::to_string(key.first) / (std::to_string(key.second) + ".rmd"),
                      std::ios::binary)
            .write(reinterpret_cast<const char *>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
}

// Runs a program to its end with its output thrown away; false when it failed.
bool runQuietly(const std::vector<std::string> &arguments) {
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Folders {
    Folders()
        : inEvents("furrowbook-bench-events-"), inDays("furrowbook-bench-days-"),
          home("furrowbook-bench-home-") {
        const QDate today = QDate::currentDate();
        std::vector<Planned> events;
        std::filesystem::create_directories(inEvents / "events");
        for (int month = 1; month <= 12; ++month)
            std::filesystem::create_directories(inEvents / std::to_string(month));
        for (int i = 0; i < kFiles; ++i) {
            events.push_back(plannedOf(i, today));
            writeEventFile(inEvents / "events", i, events.back());
        }
        writeDayFiles(inDays, events);
        std::ofstream(home / "khal.conf")
            << "[calendars]\n[[phone]]\npath = " << (inEvents / "events").string()
            << "\ntype = calendar\n[locale]\nlocal_timezone = Europe/Warsaw\n"
               "default_timezone = Europe/Warsaw\n[default]\ndefault_calendar = phone\n";
        ::setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        ::setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        // khal builds its cache of the folder, and furrow the folder's index, once.
        khalReady = runQuietly(khal());
        furrowReady = runQuietly(agenda());
    }
    ProgramPaths paths(const ScratchFolder &program) const {
        return {program.str(), (program / "furrowbook").string(), home.str()};
    }
    std::vector<std::string> agenda() const {
        return {FB_FURROW, "agenda", "--folder", inEvents.str(), "--days", "7"};
    }
    std::vector<std::string> khal() const {
        return {"khal", "-c", (home / "khal.conf").string(), "list", "today", "7d"};
    }
    ScratchFolder inEvents;
    ScratchFolder inDays;
    ScratchFolder home;
    bool khalReady = false;
    bool furrowReady = false;
};

Folders &folders() {
    static Folders f;
    return f;
}

void AgendaAgainstKhal(benchmark::State &state) {
    Folders &f = folders();
    if (!f.khalReady || !f.furrowReady) {
        state.SkipWithError("khal or furrow did not run (is khal installed?)");
        return;
    }
    bool failed = false;
    measurePair(
        state, [&] { failed = !runQuietly(f.agenda()) || failed; },
        [&] { failed = !runQuietly(f.khal()) || failed; }, 0.1);
    if (failed)
        state.SkipWithError("a run failed");
}

// Each iteration starts a window (a new one, as a new program run does) on each folder.
void StartUp(benchmark::State &state) {
    measureWindowStarts(state, folders().paths(folders().inEvents),
                        folders().paths(folders().inDays), QDateTime::currentDateTime(), 1.2);
}

} // namespace
} // namespace fb::bench

int main(int argc, char **argv) {
    using namespace fb::bench;
    // Both programs read the events in one zone.
    ::setenv("TZ", "Europe/Warsaw", 1);
    benchmark::RegisterBenchmark("Events/agenda_7_days_10000_files_vs_khal", AgendaAgainstKhal)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
    benchmark::RegisterBenchmark("Events/start_10000_files_vs_day_files", StartUp)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return runWindowBenchmarks(argc, argv);
}
