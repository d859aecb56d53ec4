// A day's reminders by time of day.
#include "day_order.h"

#include "storage/fields.h"
#include "storage/number_text.h"

#include <algorithm>
#include <limits>

namespace fb {
namespace {

// Blank times sort before every minute of the day, unreadable ones after them.
int sortKey(const ReminderEntry &entry) {
    if (trimSpaces(entry.time).empty())
        return -1;
    return minuteOfDay(entry.time).value_or(std::numeric_limits<int>::max());
}

} // namespace

void orderByTime(std::vector<ReminderEntry> &entries) {
    const auto earlier = [](const ReminderEntry &a, const ReminderEntry &b) {
        return sortKey(a) < sortKey(b);
    };
    // Most days are in order already; a stable sort would still take a buffer.
    if (!std::is_sorted(entries.begin(), entries.end(), earlier))
        std::stable_sort(entries.begin(), entries.end(), earlier);
}

void listByTime(ReminderStore &store, const Date &date, std::vector<ReminderEntry> &entries) {
    std::size_t count = 0;
    store.forEachListed(date, [&](std::string_view time, std::string_view text) {
        if (count == entries.size())
            entries.emplace_back();
        entries[count].time.assign(time);
        entries[count].text.assign(text);
        ++count;
    });
    entries.resize(count);
    orderByTime(entries);
}

} // namespace fb
