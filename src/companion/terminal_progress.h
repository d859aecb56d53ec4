// A long export's or import's progress as one line on the terminal, rewritten as it grows.
#pragma once

#include "ical/progress.h"

#include <ostream>
#include <string>

namespace fb {

// Writes "Importing: 45%" to `err`, in place, while the job runs, and wipes the line again
// when it is destroyed, so what is printed next starts on a clean line. A stream that is no
// terminal (a log, a pipe) gets nothing: the percentages are for a person watching.
class TerminalProgress {
public:
    TerminalProgress(std::ostream &err, bool isTerminal, std::string doing);
    ~TerminalProgress();
    TerminalProgress(const TerminalProgress &) = delete;
    TerminalProgress &operator=(const TerminalProgress &) = delete;

    // What the job is given; it tells this line how far it is.
    const ical::Progress &progress() const { return progress_; }

private:
    void show(double done);

    std::ostream &err_;
    std::string doing_;
    ical::Progress progress_;
    int percent_ = -1;
    std::size_t width_ = 0;
};

} // namespace fb
