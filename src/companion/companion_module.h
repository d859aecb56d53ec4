// Handing work to the modules beside furrow, loaded only when a run needs them: the full
// companion (Qt) and the events folder's reader (libical).
#pragma once

#include "events/occurrence.h"
#include "storage/date.h"

#include <optional>
#include <string>
#include <vector>

namespace fb {

// The file of the full companion (Qt: every verb, help, and every message in the user's
// language), beside the executable `furrow`.
inline constexpr const char *kCompanionModule = "furrowbook-companion.so";
// The file that reads the events folder for a quick agenda, beside `furrow`.
inline constexpr const char *kEventsModule = "furrowbook-events.so";

// Loads the companion module beside `executablePath` and runs the whole command line in
// it; returns its exit status. A module that is missing or not the companion is one line
// on standard error (English: the translations are in the module) and status 1.
int runCompanionModule(const std::string &executablePath, int argc, char **argv);

// The occurrences in [first, last] of the events folder of `programFolder`, in listing
// order, read by the events module beside `executablePath`. None, having said nothing, when
// the module cannot be loaded, a file of the folder is bad or anything fails: the full
// companion then lists the agenda and tells why.
std::optional<std::vector<events::Occurrence>> eventsByModule(const std::string &executablePath,
                                                              const std::string &programFolder,
                                                              const Date &first, const Date &last);

// The entry of the events module: fills `out` and returns true, or returns false for a bad
// file or a failure.
using EventsEntry = bool (*)(const char *programFolder, const Date *first, const Date *last,
                             std::vector<events::Occurrence> *out);

} // namespace fb
