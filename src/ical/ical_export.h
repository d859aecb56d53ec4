// Turning the reminders of a program folder into one iCalendar file.
#pragma once

#include "ical_import.h"
#include "kept_events.h"
#include "progress.h"
#include "storage/reminder_store.h"

#include <ctime>
#include <string>

namespace fb::ical {

struct ExportedCalendar {
    std::string text; // UTF-8, lines ended by CR LF
    int events = 0;
    // Reminders no calendar file can hold, with why.
    std::vector<LeftOut> leftOut;
    // Of `events`, those of the events folder, each counted once as the import counts it.
    int fromEventsFolder = 0;
};

// One VEVENT per record that the day view lists in some year and whose text is not empty,
// in month, day and record order; `stamp` (seconds since the epoch) is every event's
// DTSTAMP. A reminder keeps its UID across edits (see uidOf). Reads only.
ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp);
// The same, telling `progress` how many of the day files are done; throws Cancelled when
// `progress` asks it to stop.
ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, const Progress &progress);

// The same followed by the VEVENTs of every file `kept` holds (the events folder), as they
// are stored, and each VTIMEZONE those files bring once, the first file's for a TZID.
ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, KeptEvents &kept);
ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, KeptEvents *kept,
                                const Progress &progress);

// The counts as the user reads them, in the import's words: the events written, then those
// left out with their reasons.
std::string describeExport(const ExportedCalendar &calendar);

} // namespace fb::ical
