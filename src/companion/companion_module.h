// Handing a command line to the full companion: the module beside furrow, loaded only then.
#pragma once

#include <string>

namespace fb {

// The file of the full companion (Qt: every verb, help, and every message in the user's
// language), beside the executable `furrow`.
inline constexpr const char *kCompanionModule = "furrowbook-companion.so";

// Loads the module beside `executablePath` and runs the whole command line in it; returns
// its exit status. A module that is missing or not the companion is one line on standard
// error (English: the translations are in the module) and status 1.
int runCompanionModule(const std::string &executablePath, int argc, char **argv);

} // namespace fb
