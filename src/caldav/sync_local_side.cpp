// Reading this side for a sync run: the day files, their removals, and the events folder.
#include "caldav/sync_local_side.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string_view>

namespace fb::caldav {
namespace {

// The day-file removals the store noted, as the state keeps them: "removals" then
// ",MONTH/DAY=COUNT" for each day.
std::string removalsText(const std::map<std::pair<int, int>, int> &removals) {
    std::string text = "removals";
    for (const auto &[day, count] : removals)
        text += "," + std::to_string(day.first) + "/" + std::to_string(day.second) + "=" +
                std::to_string(count);
    return text;
}

std::map<std::pair<int, int>, int> removalsOf(const std::string &text) {
    std::map<std::pair<int, int>, int> removals;
    for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', at + 1)) {
        int month = 0;
        int day = 0;
        int count = 0;
        if (std::sscanf(text.c_str() + at + 1, "%d/%d=%d", &month, &day, &count) == 3)
            removals[{month, day}] = count;
    }
    return removals;
}

std::string fingerprintOf(const LocalRecords &scan) {
    const std::string_view slots(reinterpret_cast<const char *>(scan.slots.data()),
                                 scan.slots.size() * sizeof(Slot));
    const std::string_view bytes(reinterpret_cast<const char *>(scan.bytes.data()),
                                 scan.bytes.size());
    return std::to_string(std::hash<std::string_view>{}(slots)) + "-" +
           std::to_string(std::hash<std::string_view>{}(bytes)) + "-" +
           std::to_string(scan.slots.size());
}

std::string filesFingerprint(const std::map<std::string, std::string> &files) {
    std::size_t hash = files.size();
    for (const auto &[name, bytes] : files)
        hash = hash * 31 + std::hash<std::string>{}(name)*7 + std::hash<std::string>{}(bytes);
    return std::to_string(hash);
}

// The events folder's files, each with its bytes: all are compared with what was synced.
std::map<std::string, std::string> scanFiles(const events::EventsFolder &events) {
    std::map<std::string, std::string> files;
    for (const std::string &name : events.fileNames())
        if (auto bytes = events.read(name))
            files.emplace(name, std::move(*bytes));
    return files;
}

// A day file the store removed since the last run holds new reminders now, never the old
// ones renamed: each old slot whose record differs from the one last synced is released
// (its event deleted from the server), and the records there go up as new events. A record
// put back exactly as it was (Undo) keeps its event.
void endRemovedDays(SyncContext &run, const LocalRecords &scan) {
    SyncState &state = run.state;
    const auto removals = run.store.dayFileRemovals();
    const std::string now = removalsText(removals);
    const std::string seen = state.meta("day_removals");
    if (now == seen)
        return;
    SyncState::Transaction t(state);
    if (!seen.empty()) {
        const auto before = removalsOf(seen);
        const auto countIn = [](const auto &counts, std::pair<int, int> day) {
            const auto at = counts.find(day);
            return at == counts.end() ? 0 : at->second;
        };
        for (const SyncItem &item : state.items()) {
            if (!item.slot)
                continue;
            const std::pair<int, int> day{item.slot->month, item.slot->day};
            if (countIn(removals, day) <= countIn(before, day))
                continue;
            // A slot the day no longer has is simply gone, as the guard against emptying a
            // side must see it.
            const unsigned char *record = scan.find(*item.slot);
            if (!record || std::equal(item.localBytes.begin(), item.localBytes.end(), record))
                continue;
            state.releaseSlot(*item.slot, 0);
        }
    }
    // Met for the first time: removals made before are no one's.
    state.setMeta("day_removals", now);
    t.commit();
}

} // namespace

LocalSide readLocalSide(SyncContext &run) {
    LocalSide local{scanLocal(run.store), {}};
    endRemovedDays(run, local.records);
    run.files = scanFiles(run.events);
    local.fingerprint = fingerprintOf(local.records) + "-" + filesFingerprint(run.files);
    return local;
}

} // namespace fb::caldav
