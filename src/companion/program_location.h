// Where the reminders and the calendar are: furrow's own folder, a folder given, or the
// hand-off file.
#pragma once

#include "program_search.h"

namespace fb {

struct Invocation;

// findProgram for the run's --folder, home and executable. Throws CompanionError, worded
// in the user's language, asking for --folder when no file says where the calendar is.
ProgramLocation locateProgram(const Invocation &invocation);

} // namespace fb
