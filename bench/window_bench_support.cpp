// What the window benchmarks share.
#include "window_bench_support.h"

#include "mainwindow/frmcal.h"

#include <QApplication>
#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace fb::bench {

// `create_directory` returns false when the name already exists, so the loop draws new random
// numbers until it makes a folder of its own.
ScratchFolder::ScratchFolder(const std::string &prefix) {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                (prefix + std::to_string(rd()) + std::to_string(rd()));
        if (std::filesystem::create_directory(path_))
            break;
    }
}

ScratchFolder::~ScratchFolder() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Removes only the contents, so the folder's path stays valid for the next iteration.
void ScratchFolder::empty() const {
    for (const auto &entry : std::filesystem::directory_iterator(path_))
        std::filesystem::remove_all(entry.path());
}

namespace {

struct Times {
    double wall = 0;
    double cpu = 0;
};

// Counts only the calling thread's CPU time; work done on other threads is not included.
double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// Adds to `total` rather than replacing it, so the totals build up over all iterations.
void timeOnce(const std::function<void()> &work, Times &total) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = threadCpuSeconds();
    work();
    total.cpu += threadCpuSeconds() - cpuStart;
    total.wall +=
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
}

} // namespace

void measurePair(benchmark::State &state, const std::function<void()> &subject,
                 const std::function<void()> &baseline, double target,
                 const std::function<void()> &reset) {
    Times s;
    Times b;
    // The order alternates, so each side runs first in half of the iterations and neither always
    // profits from what the other left warm.
    bool subjectFirst = true;
    for (auto _ : state) {
        if (subjectFirst)
            timeOnce(subject, s);
        timeOnce(baseline, b);
        if (!subjectFirst)
            timeOnce(subject, s);
        subjectFirst = !subjectFirst;
        // The counters below come from `timeOnce`'s own clocks, not from the library's timer.
        // Pausing that timer keeps `reset` out of the library's own reported time.
        if (reset) {
            state.PauseTiming();
            reset();
            state.ResumeTiming();
        }
    }
    const double n = static_cast<double>(state.iterations());
    // With no iterations or a zero baseline, no counters are set. This avoids dividing by zero,
    // and the reporter then skips the run because it has no "ratio".
    if (n == 0 || b.wall <= 0 || b.cpu <= 0)
        return;
    state.counters["subject_us"] = s.wall / n * 1e6;
    state.counters["baseline_us"] = b.wall / n * 1e6;
    // The ratio of totals, for example a 3 ms subject total against a 2 ms baseline total gives
    // 1.5.
    state.counters["ratio"] = s.wall / b.wall;
    state.counters["cpu_ratio"] = s.cpu / b.cpu;
    state.counters["target"] = target;
}

namespace {

// The console report, keeping each pair's counters on the side: the medians of a repeated
// run, or the single run's values.
class RecordingReporter final : public benchmark::ConsoleReporter {
public:
    using Counters = std::map<std::string, double>;

    void ReportRuns(const std::vector<Run> &runs) override {
        for (const Run &run : runs) {
            if (run.error_occurred || run.counters.find("ratio") == run.counters.end())
                continue;
            // Of the aggregates, only the median is kept; the mean and the others are dropped, and
            // plain runs go to `singles_`.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median)
                continue;
            // Named as registered, without "/real_time" and the like.
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty())
                name += "/" + run.run_name.args;
            Counters &counters = median ? medians_[name] : singles_[name];
            for (const auto &[key, counter] : run.counters)
                counters[key] = counter.value;
            // With repetitions, one name is pushed once per run; `printTable` prints it only once.
            order_.push_back(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void printTable() const {
        std::printf("\n%-28s %12s %12s %7s %7s %7s\n", "subject vs baseline", "subject us",
                    "baseline us", "ratio", "cpu", "target");
        std::vector<std::string> done;
        for (const std::string &name : order_) {
            if (std::find(done.begin(), done.end(), name) != done.end())
                continue;
            done.push_back(name);
            const auto m = medians_.find(name);
            // The median is preferred when the run was repeated.
            const Counters &c = m != medians_.end() ? m->second : singles_.at(name);
            const double ratio = c.at("ratio");
            const double target = c.at("target");
            // A ratio of 1.2 against a target of 1.3 prints "met".
            std::printf("%-28s %12.1f %12.1f %6.2fx %6.2fx %6.2fx %s\n", name.c_str(),
                        c.at("subject_us"), c.at("baseline_us"), ratio, c.at("cpu_ratio"), target,
                        ratio <= target ? "met" : "MISSED");
        }
    }

private:
    std::map<std::string, Counters> medians_;
    std::map<std::string, Counters> singles_;
    std::vector<std::string> order_;
};

QtMessageHandler previousHandler = nullptr;

// The offscreen platform warns that it cannot size windows to their hints, on every show.
void dropPlatformNoise(QtMsgType type, const QMessageLogContext &context, const QString &text) {
    // Only messages containing this text are dropped; all others go on to the handler that was
    // installed before.
    if (text.contains(QLatin1String("propagateSizeHints")))
        return;
    previousHandler(type, context, text);
}

} // namespace

// Both sides build and load a full window in each iteration without showing it; the windows are
// destroyed untimed in the reset.
void measureWindowStarts(benchmark::State &state, const ProgramPaths &subject,
                         const ProgramPaths &baseline, const QDateTime &now, double target) {
    StillClock clock(now);
    SilentMessages messages;
    std::unique_ptr<frmCal> subjectWindow;
    std::unique_ptr<frmCal> baselineWindow;
    bool failed = false;
    measurePair(
        state,
        [&] {
            subjectWindow = std::make_unique<frmCal>(subject, clock, messages);
            failed = !subjectWindow->Load() || failed;
        },
        [&] {
            baselineWindow = std::make_unique<frmCal>(baseline, clock, messages);
            failed = !baselineWindow->Load() || failed;
        },
        target,
        [&] {
            subjectWindow.reset();
            baselineWindow.reset();
            QCoreApplication::processEvents();
        });
    if (failed || messages.shown != 0)
        state.SkipWithError("the start-up failed or showed a message");
}

int runWindowBenchmarks(int argc, char **argv) {
    // Windows are measured without a display, as the tests run them.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(dropPlatformNoise);
    // `Initialize` takes its own flags out of `argv`. If anything is left, it is reported and the
    // program stops with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Qt sees only the program name. The count is a variable, because `QApplication` keeps a
    // reference to it for its whole life.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The closing table comes after the library's own console output.
    reporter.printTable();
    return 0;
}

} // namespace fb::bench
