// An idle sync of ten years of reminders against an in-memory collection that already holds
// them, against reading the bytes of the 366 day files the run scans.
#include "caldav/sync_run.h"
#include "storage/reminder_store.h"

#include "bench_support.h"
#include "fake_dav_server.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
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

} // namespace

int main(int argc, char **argv) {
    return fb::bench::runBenchmarks(
        argc, argv, {{"idle sync / read 366 day files", "BM_IdleSync", "BM_ReadDayFiles", 2.0}},
        [] { synced(); });
}
