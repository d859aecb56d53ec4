// Bringing the events of an iCalendar file into the reminder store.
#pragma once

#include "kept_events.h"
#include "progress.h"
#include "storage/reminder_store.h"
#include "storage/translatable.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fb::ical {

// An event or to-do the store cannot hold as it stands, and why (UTF-8).
struct LeftOut {
    std::string summary;
    std::string reason;
};

// An imported reminder stored otherwise than the file has it: its summary as received
// (UTF-8) and what was stored or how it was read.
struct StoredOtherwise {
    std::string summary;
    std::string detail;
};
// The reasons that carry a value, as forms with a blank (%1): the Qt side matches a reason
// against them to show it translated.
inline constexpr const char *kEveryFewYears =
    FB_TRANSLATE_NOOP("fb::ical", "it repeats every %1 years");
inline constexpr const char *kUnreadProperty =
    FB_TRANSLATE_NOOP("fb::ical", "a property could not be read (%1)");
inline constexpr const char *kReasonForms[] = {kEveryFewYears, kUnreadProperty};
// libical reads and writes no date after this year: such a reminder stays out of calendar
// files, and such an event out of the day files, each for this reason.
inline constexpr int kLastCalendarYear = 3000;
inline constexpr const char *kAfterLastYear =
    FB_TRANSLATE_NOOP("fb::ical", "its date lies after the year 3000, which calendar files "
                                  "cannot hold");
// What stands for the summary of an event left out without one.
inline constexpr const char *kNoSummary = FB_TRANSLATE_NOOP("fb::ical", "(no summary)");

struct ImportCounts {
    // Into the day files and the events folder together.
    int imported = 0;
    // Of those imported, the events kept whole in the events folder (new or newer versions).
    int keptWhole = 0;
    // Equal to a reminder already listed on that date: same text, kind and time; or an event
    // the events folder holds in the same or a newer version.
    int alreadyThere = 0;
    std::vector<LeftOut> leftOut;
    // Stopped by its caller. The days written before keep their whole new reminders (the
    // counts above); `notImported` reminders of the later days were not written.
    bool cancelled = false;
    int notImported = 0;
    // Imported with '?' for characters Windows-1252 lacks; the detail is the stored text.
    std::vector<StoredOtherwise> charactersReplaced;
    // Imported at the digits of a time in a zone nobody knows; the detail is the zone.
    std::vector<StoredOtherwise> readAsLocalTime;
};

// A file that is not iCalendar, or is cut off: nothing of it is imported.
class NotImportable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Appends one record per importable VEVENT of `text`, each day's records together through
// the store. Each day's check for reminders already there and its append are one change
// under the program folder's lock, so imports running side by side add an event once.
// Throws NotImportable before writing anything, and StorageError when a day file fails
// (or the lock cannot be had); the days written before it keep their whole new records.
ImportCounts importCalendar(std::string_view text, ReminderStore &store);
// The same, telling `progress` how far it has come (reading, then checking the events, then
// writing the days). When `progress` asks it to stop, it stops before the next day file is
// written and says so in the counts; stopped before the first, it has written nothing.
ImportCounts importCalendar(std::string_view text, ReminderStore &store, const Progress &progress);

// The same with every event placed as a day file's reminder, whole in `kept` (the events
// folder), or left out (see place()): a newer version of an event kept whole replaces its
// file, the same or an older one is already there. Each file is written whole, before the
// day files. Without `kept`, only what a day file holds is imported and the rest left out.
ImportCounts importCalendar(std::string_view text, ReminderStore &store, KeptEvents &kept);
ImportCounts importCalendar(std::string_view text, ReminderStore &store, KeptEvents *kept,
                            const Progress &progress);

// The counts as the user reads them, one line each, the reasons after them; the counts of
// reminders stored otherwise than the file has them follow when there are any. Every
// summary is shown without its control characters.
std::string describeImport(const ImportCounts &counts);
// The line that counts what was left out and the first ones with their reasons, as the import
// and the export say them.
std::string describeLeftOut(const std::vector<LeftOut> &leftOut);

} // namespace fb::ical
