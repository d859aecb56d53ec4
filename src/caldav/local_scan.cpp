// Reading the day files once through the store's record walk, and the diff against the state.
#include "local_scan.h"

#include "caldav/projection.h"
#include "storage/date.h"

#include <set>

namespace fb::caldav {

std::map<Slot, Bytes> scanLocal(const ReminderStore &store) {
    std::map<Slot, Bytes> found;
    // 2000 is a leap year: its months have every day a day file can be.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(month, 2000); ++day)
            store.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
                Bytes bytes(record, record + ReminderRecord::kLength);
                if (holdsReminder(day, month, bytes))
                    found.emplace(Slot{month, day, n}, std::move(bytes));
            });
    return found;
}

LocalDiff diffLocal(const std::map<Slot, Bytes> &scan, const std::vector<SyncItem> &items) {
    LocalDiff diff;
    std::set<Slot> held;
    for (const SyncItem &item : items) {
        if (!item.slot)
            continue;
        held.insert(*item.slot);
        const auto now = scan.find(*item.slot);
        if (now == scan.end())
            diff.items[item.id] = {LocalChange::gone, {}};
        else if (now->second == item.localBytes)
            diff.items[item.id] = {LocalChange::unchanged, {}};
        else
            diff.items[item.id] = {LocalChange::edited, now->second};
    }
    for (const auto &[slot, bytes] : scan)
        if (!held.contains(slot))
            diff.added.emplace_back(slot, bytes);
    return diff;
}

} // namespace fb::caldav
