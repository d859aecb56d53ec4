// How a long export or import tells its caller how far it has come, and how it is stopped.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>

namespace fb::ical {

// Both callbacks run on the thread that does the work; either may be left empty.
struct Progress {
    // The share of the work done so far, from 0 to 1, never going back: called now and then
    // (at most about a thousand times a job), and with 1 once the work is done.
    std::function<void(double done)> report;
    // Asked between steps; once it answers true, the work stops at the next step where
    // stopping leaves nothing half done.
    std::function<bool()> cancelRequested;
};

// An export its caller stopped: nothing of it is returned.
class Cancelled : public std::runtime_error {
public:
    Cancelled() : std::runtime_error("Cancelled.") {}
};

// Passes a job's steps on to a Progress. A job of several stages gives each its share of
// the whole; the meter reports only when a thousandth more is done, so a caller that
// redraws a bar for each report never costs the job more than a thousand redraws.
class ProgressMeter {
public:
    explicit ProgressMeter(const Progress &progress) : progress_(progress) {}

    // The steps counted from now on fill the share of the job from `from` to `to`.
    void stage(double from, double to);
    // `done` of the stage's `total` steps are done.
    void at(std::uint64_t done, std::uint64_t total);
    // The whole job is done.
    void finish();
    bool cancelRequested() const {
        return progress_.cancelRequested && progress_.cancelRequested();
    }

private:
    void reach(double done);

    const Progress &progress_;
    double from_ = 0;
    double to_ = 1;
    double reported_ = -1;
};

} // namespace fb::ical
