// The window with 500 repeating series beside ten years of day files, against the same day
// files alone: its start, and the marks of a month it turns to.
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "storage/reminder_record.h"
#include "window_bench_support.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace fb::bench {
namespace {

const QDateTime kNow(QDate(2009, 9, 14), QTime(10, 0));
constexpr int kSeries = 500;

// Ten years of reminders: every day file holds one reminder of each year 2000-2009, every
// third timed.
void writeDayFiles(const ScratchFolder &folder) {
    for (int month = 1; month <= 12; ++month) {
        std::filesystem::create_directories(folder / std::to_string(month));
        for (int day = 1; day <= daysInMonth(month, 2008); ++day) {
            std::ofstream out(folder / std::to_string(month) / (std::to_string(day) + ".rmd"),
                              std::ios::binary);
            for (int year = 2000; year <= 2009; ++year) {
                ReminderRecord r;
                r.text = "Reminder of " + std::to_string(year);
                r.year = static_cast<std::int16_t>(year);
                r.includeTime = year % 3 == 0 ? kTrue : kFalse;
                r.time = year % 3 == 0 ? "9:30" : "";
                const Bytes bytes = encodeReminder(r);
                out.write(reinterpret_cast<const char *>(bytes.data()),
                          static_cast<std::streamsize>(bytes.size()));
            }
        }
    }
}

// The shapes people keep: weekly on two days, the last Friday, every third day for a while,
// a yearly nth weekday, and daily until a date; starts spread over 2005-2009.
void writeSeries(const ScratchFolder &folder) {
    static const char *const kRules[] = {
        "FREQ=WEEKLY;BYDAY=TU,TH", "FREQ=MONTHLY;BYDAY=-1FR", "FREQ=DAILY;INTERVAL=3;COUNT=40",
        "FREQ=YEARLY;BYMONTH=5;BYDAY=2SU", "FREQ=DAILY;UNTIL=20101231"};
    std::filesystem::create_directories(folder / "events");
    for (int i = 0; i < kSeries; ++i) {
        const int year = 2005 + i % 5;
        const int month = 1 + i % 12;
        const int day = 1 + i % 28;
        char start[32];
        std::snprintf(start, sizeof start, "%04d%02d%02dT%02d%02d00", year, month, day, 7 + i % 12,
                      (i * 7) % 60);
        const std::string uid = "series-" + std::to_string(i) + "@bench";
        std::ofstream(folder / "events" / (uid + ".ics"), std::ios::binary)
            << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Bench//EN\r\nBEGIN:VEVENT\r\n"
            << "UID:" << uid << "\r\nDTSTAMP:20090101T000000Z\r\nDTSTART:" << start
            << "\r\nRRULE:" << kRules[i % 5] << "\r\nSUMMARY:Series " << i
            << "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    }
}

struct Folders {
    Folders()
        : plain("furrowbook-bench-plain-"), withSeries("furrowbook-bench-series-"),
          home("furrowbook-bench-home-") {
        writeDayFiles(plain);
        writeDayFiles(withSeries);
        writeSeries(withSeries);
        // A start finds a folder written before, not in the last moments: the index trusts
        // an unchanged folder only once its times are older than the clock's ticks.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
    ProgramPaths paths(const ScratchFolder &program) const {
        return {program.str(), (program / "furrowbook").string(), home.str()};
    }
    ScratchFolder plain;
    ScratchFolder withSeries;
    ScratchFolder home;
};

Folders &folders() {
    static Folders f;
    return f;
}

// Each iteration starts a window (a new one, as a new program run does) on each folder.
void StartUp(benchmark::State &state) {
    measureWindowStarts(state, folders().paths(folders().withSeries),
                        folders().paths(folders().plain), kNow, 1.05);
}

// Each iteration turns both windows to the next month and marks it.
void MonthMarks(benchmark::State &state) {
    StillClock clock(kNow);
    SilentMessages messages;
    frmCal subject(folders().paths(folders().withSeries), clock, messages);
    frmCal baseline(folders().paths(folders().plain), clock, messages);
    subject.Load();
    baseline.Load();
    int turn = 0;
    const auto mark = [&turn](frmCal &window) {
        window.calendar()->setDate({1, 1 + turn % 12, 2009});
        window.MarkDays();
    };
    measurePair(
        state, [&] { mark(subject); }, [&] { mark(baseline); }, 1.2, [&] { ++turn; });
}

} // namespace
} // namespace fb::bench

int main(int argc, char **argv) {
    using namespace fb::bench;
    benchmark::RegisterBenchmark("Events/start_with_500_series", StartUp)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark("Events/month_marks_with_500_series", MonthMarks)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    // Written before any measuring, so no start pays for them.
    folders();
    return runWindowBenchmarks(argc, argv);
}
