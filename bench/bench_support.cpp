// What the benchmark programs share.
#include "bench_support.h"

#include "storage/reminder_store.h"

#include <cstdio>
#include <random>
#include <unistd.h>
#include <utility>

namespace fb::bench {

// The name joins two draws of std::random_device, so programs running at the same time get
// different folders; the store then makes the month folders itself, giving the layout it expects.
BenchFolder::BenchFolder() {
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() /
              ("furrowbook-bench-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
    ReminderStore(folder_.string()).ensureMonthFolders();
}

BenchFolder::~BenchFolder() {
    // The error_code overload keeps the destructor from throwing; a folder that cannot be removed
    // is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::size_t readDayFileBytes(FileSystem &fs, const std::string &path,
                             std::vector<unsigned char> &buffer) {
    const FileSystem::Handle h = fs.openForReading(path);
    // The caller's buffer is resized, not replaced, so once it has grown to the largest file,
    // later reads reuse its storage.
    buffer.resize(fs.size(h, path));
    const std::size_t read = fs.readAt(h, path, 0, buffer.data(), buffer.size());
    fs.close(h, path);
    return read;
}

std::size_t readAllDayFiles(const ReminderStore &store, std::vector<unsigned char> &buffer) {
    std::size_t total = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(month, 2000); ++day)
            total += readDayFileBytes(realFileSystem(), store.dayFile(day, month), buffer);
    return total;
}

RatioReporter::RatioReporter(std::vector<Ratio> ratios)
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular),
      ratios_(std::move(ratios)) {}

void RatioReporter::ReportRuns(const std::vector<Run> &runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        if (run.error_occurred)
            continue;
        PerIteration &t = times_[run.run_name.str()];
        // A median overwrites whatever the iteration runs stored, and later iteration runs never
        // replace it. Dividing by the unit multiplier turns the adjusted time into seconds: 2.5
        // with milliseconds (1e3) is 0.0025 s.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            t = {run.GetAdjustedRealTime() / unit, run.GetAdjustedCPUTime() / unit, true};
        } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !t.median) {
            const auto n = static_cast<double>(run.iterations);
            // Accumulated times are in seconds over all iterations, so they are divided to give
            // one iteration's time.
            t = {run.real_accumulated_time / n, run.cpu_accumulated_time / n, false};
        }
    }
}

void RatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    for (const Ratio &ratio : ratios_) {
        const auto m = times_.find(ratio.measured);
        const auto b = times_.find(ratio.baseline);
        // A missing benchmark or a zero baseline time leaves the ratio's line out rather than
        // dividing by zero.
        if (m == times_.end() || b == times_.end() || b->second.real <= 0 || b->second.cpu <= 0)
            continue;
        const double real = m->second.real / b->second.real;
        const double cpu = m->second.cpu / b->second.cpu;
        std::printf("%-42s real %6.2fx  cpu %6.2fx", ratio.what.c_str(), real, cpu);
        if (ratio.target > 0)
            std::printf("  (target %.1fx real: %s)", ratio.target,
                        real <= ratio.target ? "met" : "MISSED");
        if (ratio.goalMs > 0) {
            // Seconds to milliseconds: 0.0125 s prints as 12.50 ms.
            const double ms = m->second.real * 1000;
            std::printf("  %.2f ms (goal %.0f ms: %s)", ms, ratio.goalMs,
                        ms <= ratio.goalMs ? "met" : "MISSED");
        }
        std::printf("\n");
    }
}

int runBenchmarks(int argc, char **argv, std::vector<Ratio> ratios,
                  const std::function<void()> &prepare) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    prepare();
    RatioReporter reporter(std::move(ratios));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace fb::bench
