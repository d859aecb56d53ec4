// An idle sync of ten years of reminders against an in-memory collection that already holds
// them, against reading the bytes of the 366 day files the run scans; and a first download
// of a phone's 3,000 events against importing the same events from one file.
#include "caldav/sync_run.h"
#include "ical/ical_import.h"
#include "storage/reminder_store.h"

#include "bench_support.h"
#include "fake_dav_server.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFirstYear = 2017;
constexpr int kYears = 10;
constexpr int kPerDayAndYear = 5;

fb::caldav::SyncOptions options() {
    fb::caldav::SyncOptions o;
    o.collectionUrl = "http://127.0.0.1/alice/cal/";
    return o;
}

// About 18,000 reminders (five one-day ones a day for ten years), synced once; the first
// upload's time is printed, since the benchmark repeats only the idle run.
class SyncedTenYears {
public:
    SyncedTenYears() {
        fb::ReminderStore store(folder_.str());
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= fb::daysInMonth(month, 2000); ++day) {
                std::vector<fb::ReminderRecord> records;
                for (int year = kFirstYear; year < kFirstYear + kYears; ++year)
                    for (int i = 0; i < kPerDayAndYear; ++i)
                        records.push_back(oneDay(year, i));
                store.appendAll(day, month, records);
            }
        const auto start = std::chrono::steady_clock::now();
        const auto report = fb::caldav::runSync(folder_.str(), server_, options());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        std::printf("first upload of %d reminders to the in-memory server: %.1f s\n",
                    report.uploaded, took.count());
        // Reads its own uploads back once, as the run after a first upload does.
        fb::caldav::runSync(folder_.str(), server_, options());
    }
    std::string str() const { return folder_.str(); }
    fb::test::FakeDavServer &server() { return server_; }

private:
    static fb::ReminderRecord oneDay(int year, int i) {
        fb::ReminderRecord r;
        r.text = "Appointment number " + std::to_string(i) + " of " + std::to_string(year);
        r.year = static_cast<std::int16_t>(year);
        if (i % 3 == 0) {
            r.includeTime = fb::kTrue;
            r.time = std::to_string(8 + i) + ":30";
        }
        return r;
    }

    fb::bench::BenchFolder folder_;
    fb::test::FakeDavServer server_;
};

SyncedTenYears &synced() {
    static SyncedTenYears folder;
    return folder;
}

void BM_ReadDayFiles(benchmark::State &state) {
    const fb::ReminderStore store(synced().str());
    std::vector<unsigned char> bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(fb::bench::readAllDayFiles(store, bytes));
}
BENCHMARK(BM_ReadDayFiles);

// Nothing changed on either side: the run takes its lock, opens its state, asks the server
// for its token, scans the day files and plans nothing.
void BM_IdleSync(benchmark::State &state) {
    const fb::caldav::SyncOptions o = options();
    for (auto _ : state) {
        const auto report = fb::caldav::runSync(synced().str(), synced().server(), o);
        benchmark::DoNotOptimize(report.uploaded);
    }
}
BENCHMARK(BM_IdleSync);

// A phone's calendar: 3,000 one-day events over a year, some at a time of day, each as the
// server holds it and all of them as one file.
class PhoneEvents {
public:
    static constexpr int kEvents = 3000;

    PhoneEvents() {
        file_ = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n";
        for (int i = 0; i < kEvents; ++i) {
            char start[32];
            const int month = 1 + i % 12;
            const int day = 1 + (i / 12) % 28;
            if (i % 3 == 0)
                std::snprintf(start, sizeof start, ";VALUE=DATE:2027%02d%02d", month, day);
            else
                std::snprintf(start, sizeof start, ":2027%02d%02dT%02d%02d00", month, day,
                              8 + i % 10, i % 60);
            const std::string event = "BEGIN:VEVENT\r\nUID:" + std::to_string(i) +
                                      "@phone\r\nDTSTAMP:20261213T000000Z\r\nDTSTART" + start +
                                      "\r\nSUMMARY:Meeting number " + std::to_string(i) +
                                      "\r\nEND:VEVENT\r\n";
            server_.store("/alice/cal/" + std::to_string(i) + ".ics",
                          "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n" + event +
                              "END:VCALENDAR\r\n");
            file_ += event;
        }
        file_ += "END:VCALENDAR\r\n";
    }
    fb::test::FakeDavServer &server() { return server_; }
    const std::string &file() const { return file_; }

private:
    fb::test::FakeDavServer server_;
    std::string file_;
};

PhoneEvents &phone() {
    static PhoneEvents events;
    return events;
}

// Each run starts from an empty program folder, made while the clock stands still.
void BM_FirstDownload(benchmark::State &state) {
    const fb::caldav::SyncOptions o = options();
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<fb::bench::BenchFolder>();
        state.ResumeTiming();
        const auto report = fb::caldav::runSync(folder->str(), phone().server(), o);
        if (report.downloaded != PhoneEvents::kEvents)
            state.SkipWithError("not every event came down");
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstDownload)->Unit(benchmark::kMillisecond);

void BM_ImportSameEvents(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<fb::bench::BenchFolder>();
        state.ResumeTiming();
        fb::ReminderStore store(folder->str());
        if (fb::ical::importCalendar(phone().file(), store).imported != PhoneEvents::kEvents)
            state.SkipWithError("not every event was imported");
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportSameEvents)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    return fb::bench::runBenchmarks(
        argc, argv,
        {{"idle sync / read 366 day files", "BM_IdleSync", "BM_ReadDayFiles", 2.0},
         {"first download / import of 3,000 events", "BM_FirstDownload", "BM_ImportSameEvents",
          1.5}},
        [] {
            synced();
            phone();
        });
}
