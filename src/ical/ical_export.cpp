// Export: a VEVENT per listed record, built with libical and turned into text by it.
#include "ical_export.h"

#include "calendar_builder.h"
#include "calendar_pieces.h"
#include "storage/date.h"
#include "storage/reminder_record.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string_view>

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

// The UID an event's text names on a line of its own, or empty when it names none.
std::string uidNamedIn(const std::string &event) {
    for (std::size_t at = 0; at < event.size();) {
        const std::size_t end = event.find("\r\n", at);
        const std::string_view line(event.data() + at,
                                    (end == std::string::npos ? event.size() : end) - at);
        if (line.size() > 4 && (line.substr(0, 4) == "UID:" || line.substr(0, 4) == "UID;"))
            return std::string(line.substr(line.find(':') + 1));
        if (end == std::string::npos)
            break;
        at = end + 2;
    }
    return {};
}

// The VEVENTs of every kept file as stored, and each time zone they bring once. A series and
// its changed dates (one UID, several VEVENTs) count as one event, as the import counts them.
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
        std::vector<std::string> uids;
        for (const std::string &event : pieces.events()) {
            events += event;
            const std::string uid = uidNamedIn(event);
            if (uid.empty() || std::find(uids.begin(), uids.end(), uid) == uids.end()) {
                ++count;
                uids.push_back(uid);
            }
        }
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
