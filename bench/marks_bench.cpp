// Marking a month's days in the calendar against reading the same day files' bytes.
#include "storage/reminder_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// A program folder whose October holds 31 day files of 10 records each; removed at exit.
class FullMonth {
public:
    FullMonth() {
        fb::ReminderStore store(folder_.str());
        for (int day = 1; day <= 31; ++day) {
            for (int i = 0; i < 10; ++i) {
                fb::ReminderRecord r;
                r.text = "Reminder " + std::to_string(i);
                // Mostly other years, so a marked day is found late in its file.
                r.year = static_cast<std::int16_t>(i == 9 ? 2009 : 2000 + i);
                store.append(day, 10, r);
            }
        }
    }
    std::string str() const { return folder_.str(); }

private:
    fb::bench::BenchFolder folder_;
};

const FullMonth &month() {
    static const FullMonth m;
    return m;
}

// The least any marking must do: open, size, read and close every day file once, through
// the same file-system calls the store makes.
void ReadDayFileBytes(benchmark::State &state) {
    fb::ReminderStore store(month().str());
    fb::FileSystem &fs = fb::realFileSystem();
    std::vector<unsigned char> bytes;
    for (auto _ : state) {
        std::size_t total = 0;
        for (int day = 1; day <= 31; ++day) {
            const std::string path = store.dayFile(day, 10);
            total += fb::bench::readDayFileBytes(fs, path, bytes);
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(ReadDayFileBytes);

void MarkMonth(benchmark::State &state) {
    fb::ReminderStore store(month().str());
    for (auto _ : state) {
        auto days = store.daysWithReminders(10, 2009);
        benchmark::DoNotOptimize(days);
        if (days.size() != 31)
            state.SkipWithError("wrong days");
    }
}
BENCHMARK(MarkMonth);

} // namespace
BENCHMARK_MAIN();
