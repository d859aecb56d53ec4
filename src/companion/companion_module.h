// Handing work to the modules beside furrow, loaded only when a run needs them: the full
// companion (Qt), the notifier (Qt Core and D-Bus only) and the events folder's reader
// (libical).
#pragma once

#include "events/occurrence.h"
#include "events/occurrence_source.h"
#include "storage/date.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// The file of the full companion (Qt: every verb, help, and every message in the user's
// language), beside the executable `furrow`.
inline constexpr const char *kCompanionModule = "furrowbook-companion.so";
// The file of the notifier alone: `furrow notify` without the other verbs, libical or the
// sync settings, as it waits all day.
inline constexpr const char *kNotifyModule = "furrowbook-notify.so";
// The file that reads the events folder for a quick agenda, beside `furrow`.
inline constexpr const char *kEventsModule = "furrowbook-events.so";

// Loads the companion module beside `executablePath` and runs the whole command line in
// it; returns its exit status. A module that is missing or not the companion is one line
// on standard error (English: the translations are in the module) and status 1.
int runCompanionModule(const std::string &executablePath, int argc, char **argv);
// The same for the notify module, whose entry runs `notify` command lines only.
int runNotifyModule(const std::string &executablePath, int argc, char **argv);

// Whether the events folder of `programFolder` holds anything but hidden files (its cache):
// only then is libical loaded to read it. True when it cannot be looked into: the reader
// finds out why.
bool mayHoldEvents(const std::string &programFolder);

// The events folder of `programFolder`, read by the events module beside `executablePath`
// for as long as the process runs; null, with the reason in `why`, when the module cannot
// be loaded.
std::unique_ptr<events::OccurrenceSource> eventsSourceByModule(const std::string &executablePath,
                                                               const std::string &programFolder,
                                                               std::string &why);

// The events module's entry for the notifier: a new source the caller owns, or null.
using EventsSourceEntry = events::OccurrenceSource *(*)(const char *programFolder);

} // namespace fb
