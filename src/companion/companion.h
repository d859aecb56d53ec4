// One run of `furrow`: the global options, then the verb the command line names.
#pragma once

#include "invocation.h"

namespace fb {

// Runs the command line (the program's name first) and returns the exit status: 0 done,
// 1 a failure (standard output that could not be written included), 2 a usage error.
// Every failure is one line on the services' error stream, without control characters.
int runCompanion(const QStringList &arguments, CompanionServices &services);

} // namespace fb
