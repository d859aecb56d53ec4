// `furrow open`: leaving the calendar a request to open on a date, and starting it.
#pragma once

#include "handoff/handoff_file.h"
#include "invocation.h"

#include <functional>
#include <string>

namespace fb {

struct ProgramLocation;

// Whether the day is a day of the month in some year: 29 February is.
bool isDayOfSomeYear(DayMonth date);

// Writes the request for `date` into the hand-off file, then starts the calendar, which
// consumes it, and does not wait for it. Throws UsageError for a date no year has, and
// writes nothing then, nor when the calendar is missing; a failed write leaves the file as
// it was and starts nothing.
void openCalendarOn(const ProgramLocation &location, DayMonth date, FileSystem &fs,
                    const std::function<void(const std::string &program)> &startDetached);

int runOpen(Invocation &invocation);

} // namespace fb
