// What the benchmark programs share: a program folder of their own, the baseline's read of
// a day file, the closing table of each subject against its baseline, and their main().
#pragma once

#include "storage/file_system.h"
#include "storage/reminder_store.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fb::bench {

// A fresh program folder in the temporary folder, with its twelve month folders; removed
// when the program ends.
class BenchFolder {
public:
    BenchFolder();
    ~BenchFolder();
    BenchFolder(const BenchFolder &) = delete;
    BenchFolder &operator=(const BenchFolder &) = delete;

    std::string str() const { return folder_.string(); }

private:
    std::filesystem::path folder_;
};

// The least any reader of a day file must do: open it, take its size, read every byte and
// close it, through the same calls the store makes. Returns how many bytes it read.
std::size_t readDayFileBytes(FileSystem &fs, const std::string &path,
                             std::vector<unsigned char> &buffer);

// The same for all 366 day files of the store's folder, through the real file system.
std::size_t readAllDayFiles(const ReminderStore &store, std::vector<unsigned char> &buffer);

// One line of the closing table. Subject and baseline run in the same program, so a busy
// machine slows both alike and their ratio stays meaningful.
struct Ratio {
    std::string what;     // as printed
    std::string measured; // the subject's benchmark name
    std::string baseline; // its baseline's benchmark name
    double target = 0;    // the highest wall-clock ratio that meets the target; 0: none
    double goalMs = 0;    // the longest the subject may take, in milliseconds; 0: none
};

// Prints the usual table, then one line per ratio. With --benchmark_repetitions the median
// stands for a benchmark; without, its one run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(std::vector<Ratio> ratios);

    void ReportRuns(const std::vector<Run> &runs) override;
    void Finalize() override;

private:
    struct PerIteration {
        double real = 0; // seconds
        double cpu = 0;
        bool median = false;
    };

    std::vector<Ratio> ratios_;
    std::map<std::string, PerIteration> times_;
};

// Runs the benchmarks the command line picks and closes with the table of `ratios`.
// `prepare` builds the fixture once the command line is accepted, so a mistyped flag or
// --help costs no fixture; what it builds must outlive this call.
int runBenchmarks(int argc, char **argv, std::vector<Ratio> ratios,
                  const std::function<void()> &prepare);

} // namespace fb::bench
