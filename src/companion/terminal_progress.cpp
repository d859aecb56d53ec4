// A job's progress on the terminal.
#include "terminal_progress.h"

#include <cmath>

namespace fb {

TerminalProgress::TerminalProgress(std::ostream &err, bool isTerminal, std::string doing)
    : err_(err), doing_(std::move(doing)) {
    if (isTerminal)
        progress_.report = [this](double done) { show(done); };
}

TerminalProgress::~TerminalProgress() {
    if (width_ > 0)
        err_ << '\r' << std::string(width_, ' ') << '\r' << std::flush;
}

void TerminalProgress::show(double done) {
    // A whole percent is as fine as anyone reads it.
    const int percent = static_cast<int>(std::floor(done * 100));
    if (percent == percent_)
        return;
    percent_ = percent;
    const std::string line = doing_ + ": " + std::to_string(percent) + "%";
    width_ = std::max(width_, line.size());
    err_ << '\r' << line << std::flush;
}

} // namespace fb
