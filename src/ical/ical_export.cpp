// Export: a VEVENT per listed record, built with libical and turned into text by it.
#include "ical_export.h"

#include "calendar_builder.h"
#include "storage/date.h"
#include "storage/reminder_record.h"

#include <cstdio>

namespace fb::ical {
namespace {

// Stays the same for the same record in the same place, however often the folder is
// exported: the place, and a 64-bit FNV-1a hash of the record's bytes.
std::string uidOf(int day, int month, std::uint64_t n, const unsigned char *record) {
    std::uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < ReminderRecord::kLength; ++i)
        hash = (hash ^ record[i]) * 1099511628211ull;
    char uid[96];
    std::snprintf(uid, sizeof uid, "%d-%d-%llu-%016llx@furrowbook", month, day,
                  static_cast<unsigned long long>(n), static_cast<unsigned long long>(hash));
    return uid;
}

} // namespace

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp) {
    CalendarBuilder builder(stamp);
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(month, 2000); ++day)
            store.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
                builder.add(day, month, record, uidOf(day, month, n, record));
            });
    return builder.finish();
}

} // namespace fb::ical
