// Bringing the events of an iCalendar file into the reminder store.
#pragma once

#include "storage/reminder_store.h"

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

struct ImportCounts {
    int imported = 0;
    // Equal to a reminder already listed on that date: same text, kind and time.
    int alreadyThere = 0;
    std::vector<LeftOut> leftOut;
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

// The counts as the user reads them, one line each, the reasons after them.
std::string describeImport(const ImportCounts &counts);

} // namespace fb::ical
