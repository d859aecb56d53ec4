// The console reporter the benchmark programs end with: each subject against its baseline.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace fb::bench {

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

} // namespace fb::bench
