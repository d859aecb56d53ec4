// Reading the day files once through the store's record walk, and the diff against the state.
#include "local_scan.h"

#include "caldav/projection.h"
#include "storage/date.h"

#include <algorithm>

namespace fb::caldav {
namespace {
constexpr std::size_t L = ReminderRecord::kLength;
} // namespace

const unsigned char *LocalRecords::find(const Slot &slot) const {
    const auto at = std::lower_bound(slots.begin(), slots.end(), slot);
    if (at == slots.end() || *at != slot)
        return nullptr;
    return bytes.data() + static_cast<std::size_t>(at - slots.begin()) * L;
}

LocalRecords scanLocal(const ReminderStore &store) {
    LocalRecords found;
    // 2000 is a leap year: its months have every day a day file can be.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(month, 2000); ++day)
            store.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
                found.slots.push_back(Slot{month, day, n});
                found.bytes.insert(found.bytes.end(), record, record + L);
            });
    return found;
}

LocalDiff diffLocal(const LocalRecords &scan, const std::vector<SyncItem> &items) {
    LocalDiff diff;
    diff.items.reserve(items.size());
    std::vector<bool> held(scan.slots.size(), false);
    for (const SyncItem &item : items) {
        if (!item.slot)
            continue;
        const unsigned char *now = scan.find(*item.slot);
        if (now)
            held[static_cast<std::size_t>(now - scan.bytes.data()) / L] = true;
        // Bytes as last synced held a reminder then and hold it still: the usual case needs
        // no decoding.
        if (now && std::equal(now, now + L, item.localBytes.begin(), item.localBytes.end())) {
            diff.items[item.id] = {LocalChange::unchanged, {}};
            continue;
        }
        Bytes current = now ? Bytes(now, now + L) : Bytes();
        if (now && holdsReminder(item.slot->day, item.slot->month, current))
            diff.items[item.id] = {LocalChange::edited, std::move(current)};
        else
            diff.items[item.id] = {LocalChange::gone, {}};
    }
    for (std::size_t i = 0; i < scan.slots.size(); ++i) {
        if (held[i])
            continue;
        const Slot &slot = scan.slots[i];
        Bytes bytes(scan.bytes.begin() + static_cast<std::ptrdiff_t>(i * L),
                    scan.bytes.begin() + static_cast<std::ptrdiff_t>((i + 1) * L));
        if (holdsReminder(slot.day, slot.month, bytes))
            diff.added.emplace_back(slot, std::move(bytes));
    }
    return diff;
}

} // namespace fb::caldav
