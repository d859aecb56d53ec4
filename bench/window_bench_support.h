// What the window benchmarks share: a temporary program folder, a fixed clock, silent
// message boxes, measuring a subject and its baseline in turns, and the offscreen
// application their main() creates.
#pragma once

#include "mainwindow/program_paths.h"
#include "ui/clock.h"
#include "ui/messages.h"

#include <QDateTime>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <functional>
#include <string>

namespace fb::bench {

// A fresh folder that is removed again with the object.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string &prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }
    // Removes everything inside, keeping the folder itself.
    void empty() const;

private:
    std::filesystem::path path_;
};

class StillClock final : public Clock {
public:
    explicit StillClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime now() const override { return now_; }

private:
    QDateTime now_;
};

// Answers every box at once, as a user who is not there: OK, and No to every question.
class SilentMessages final : public Messages {
public:
    void inform(const QString &, const QString &) override { ++shown; }
    bool confirm(const QString &, const QString &) override {
        ++shown;
        return false;
    }
    int choose(const QString &, const QString &, const QStringList &) override {
        ++shown;
        return -1;
    }
    void fatal(const QString &, const QString &) override { ++shown; }
    int shown = 0;
};

// Times `subject` and `baseline` in turns, each iteration both once, alternating which goes
// first, so that a busy machine slows both alike. `reset` runs untimed after each. Reports
// the mean time of each (subject_us, baseline_us) and their ratios of wall time (ratio) and
// of this thread's processor time (cpu_ratio), beside the target ratio.
void measurePair(benchmark::State &state, const std::function<void()> &subject,
                 const std::function<void()> &baseline, double target,
                 const std::function<void()> &reset = {});

// Each iteration starts a window on `subject` and one on `baseline` (a new frmCal and its
// Load(), as a new program run makes), in turns as measurePair does, and frees both
// untimed. Marks the run failed when a start fails or shows a message.
void measureWindowStarts(benchmark::State &state, const ProgramPaths &subject,
                         const ProgramPaths &baseline, const QDateTime &now, double target);

// Runs the registered benchmarks inside an offscreen QApplication, then prints a table of
// every measured pair (medians when the run repeats).
int runWindowBenchmarks(int argc, char **argv);

} // namespace fb::bench
