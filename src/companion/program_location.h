// Where the reminders and the calendar are: furrow's own folder, a folder given, or the
// hand-off file.
#pragma once

#include "program_search.h"

namespace fb {

struct Invocation;

// findProgram for the run's --folder, home and executable. Throws CompanionError, worded
// in the user's language, asking for --folder when no file says where the calendar is.
ProgramLocation locateProgram(const Invocation &invocation);
// The same for a --folder, home and executable given.
ProgramLocation locateProgram(const std::optional<std::string> &folder,
                              const std::string &homeFolder, const std::string &executablePath,
                              FileSystem &fs);

} // namespace fb
