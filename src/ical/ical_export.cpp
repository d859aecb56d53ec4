// Export: a VEVENT per listed record, built with libical and turned into text by it.
#include "ical_export.h"

#include "calendar_builder.h"
#include "calendar_pieces.h"
#include "storage/date.h"
#include "storage/reminder_record.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace fb::ical {
namespace {

// Stays the same while the reminder lives, whatever edits change its text, kind or time:
// its place (day file and record number) and how often that day file was removed before,
// which sets it apart from a later reminder in the same place of a day made afresh.
std::string uidOf(int day, int month, std::uint64_t n, int removals) {
    char uid[96];
    std::snprintf(uid, sizeof uid, "%d-%d-%llu-%d@furrowbook", month, day,
                  static_cast<unsigned long long>(n), removals);
    return uid;
}

// The VEVENTs of every kept file as stored, and each time zone they bring once.
struct KeptWritten {
    std::string zones;
    std::string events;
    int count = 0;
    std::vector<std::string> tzids;

    void add(const std::string &bytes) {
        const CalendarPieces pieces(bytes);
        for (const CalendarPieces::Zone &zone : pieces.zones())
            if (std::find(tzids.begin(), tzids.end(), zone.tzid) == tzids.end()) {
                tzids.push_back(zone.tzid);
                zones += zone.text;
            }
        for (const std::string &event : pieces.events())
            events += event;
        count += static_cast<int>(pieces.events().size());
    }
};

} // namespace

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, KeptEvents &kept) {
    return exportCalendar(store, stamp, &kept, Progress{});
}

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp) {
    return exportCalendar(store, stamp, Progress{});
}

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, const Progress &progress) {
    return exportCalendar(store, stamp, nullptr, progress);
}

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, KeptEvents *kept,
                                const Progress &progress) {
    // A long day file is asked about now and then too, so a cancel need not wait for it.
    constexpr std::uint64_t kRecordsBetweenChecks = 4096;
    constexpr int kDayFiles = 366;
    ProgressMeter meter(progress);
    meter.stage(0, 1);
    CalendarBuilder builder(stamp);
    const std::map<std::pair<int, int>, int> removals = store.dayFileRemovals();
    int daysDone = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(month, 2000); ++day) {
            if (meter.cancelRequested())
                throw Cancelled();
            const auto removed = removals.find({month, day});
            const int lifetime = removed == removals.end() ? 0 : removed->second;
            store.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
                if (n % kRecordsBetweenChecks == 0 && meter.cancelRequested())
                    throw Cancelled();
                builder.add(day, month, record, uidOf(day, month, n, lifetime));
            });
            meter.at(++daysDone, kDayFiles);
        }
    ExportedCalendar calendar = builder.finish();
    if (kept) {
        if (meter.cancelRequested())
            throw Cancelled();
        KeptWritten written;
        kept->forEachFile([&](const std::string &bytes) { written.add(bytes); });
        const std::size_t end = calendar.text.rfind("END:VCALENDAR");
        calendar.text.insert(end, written.zones + written.events);
        calendar.events += written.count;
    }
    meter.finish();
    return calendar;
}

} // namespace fb::ical
