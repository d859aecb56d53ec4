// Bringing the events of an iCalendar file into the reminder store.
#pragma once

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

// The reasons that carry a value, as forms with a blank (%1): the Qt side matches a reason
// against them to show it translated.
inline constexpr const char *kEveryFewYears =
    FB_TRANSLATE_NOOP("fb::ical", "it repeats every %1 years");
inline constexpr const char *kUnreadProperty =
    FB_TRANSLATE_NOOP("fb::ical", "a property could not be read (%1)");
inline constexpr const char *kReasonForms[] = {kEveryFewYears, kUnreadProperty};
// What stands for the summary of an event left out without one.
inline constexpr const char *kNoSummary = FB_TRANSLATE_NOOP("fb::ical", "(no summary)");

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
// the store. Throws NotImportable before writing anything, and StorageError when a day
// file fails; the days written before it keep their whole new records.
ImportCounts importCalendar(std::string_view text, ReminderStore &store);

} // namespace fb::ical
