// Passing a job's progress on to its caller.
#include "progress.h"

#include <algorithm>

namespace fb::ical {

namespace {
// A thousandth of the job, the finest step a caller hears of.
constexpr double kStep = 0.001;
} // namespace

void ProgressMeter::stage(double from, double to) {
    from_ = from;
    to_ = to;
    reach(from);
}

void ProgressMeter::at(std::uint64_t done, std::uint64_t total) {
    const double share = total == 0 ? 1.0 : static_cast<double>(done) / static_cast<double>(total);
    reach(from_ + (to_ - from_) * std::clamp(share, 0.0, 1.0));
}

void ProgressMeter::finish() {
    reach(1.0);
}

void ProgressMeter::reach(double done) {
    if (!progress_.report)
        return;
    const bool end = done >= 1.0 && reported_ < 1.0;
    if (!end && done < reported_ + kStep)
        return;
    reported_ = done;
    progress_.report(done);
}

} // namespace fb::ical
