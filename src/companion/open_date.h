// `furrow open`: moving the calendar to a date, or leaving it the request and starting it.
#pragma once

#include "handoff/handoff_file.h"
#include "invocation.h"

namespace fb {

struct ProgramLocation;

// Moves the program folder's running calendar window to `date` of the current year; when
// none runs, writes the request into the hand-off file and starts the calendar, which
// consumes it, without waiting for it. Throws UsageError for a date the current year lacks,
// and then writes nothing, nor when the calendar is missing; a failed write leaves the file
// as it was and starts nothing.
void openCalendarOn(const ProgramLocation &location, DayMonth date, CompanionServices &services);
// The same with only what it uses of the services.
void openCalendarOn(const ProgramLocation &location, DayMonth date, const Clock &clock,
                    FileSystem &fs,
                    const std::function<bool(const std::string &, int, int)> &showInRunning,
                    const std::function<void(const std::string &)> &startDetached);

int runOpen(Invocation &invocation);

} // namespace fb
