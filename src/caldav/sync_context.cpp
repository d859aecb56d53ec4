// The shared context of a sync run: the bookkeeping of each write, the report's failures,
// and the progress.
#include "caldav/sync_context.h"

#include "caldav/projection.h"
#include "storage/code_page.h"
#include "storage/translatable.h"

#include <algorithm>

namespace fb::caldav {

// Members build in their declared order, so the lock is taken before the state opens on
// `lock.folder()`; `stamp` is read once, so every write of the run shares that time.
SyncContext::SyncContext(const std::string &folder, DavServer &server, const SyncOptions &options)
    : lock(folder), state(lock.folder()), store(folder), events(folder), server(server),
      options(options), stamp(std::time(nullptr)) {}

// Server writes that go through here set `wroteServer`; one made through `server` directly leaves
// it as it was.
DavServer &SyncContext::writing() {
    wroteServer = true;
    return server;
}

// The id the state gives the intent is copied back, so that `abandon` or `settle` later removes
// that very row.
Intent SyncContext::announce(Intent intent) {
    intent.id = state.addIntent(intent);
    return intent;
}

// Leaving `complete` false keeps the token where it was, so the next run compares both sides
// again.
void SyncContext::abandon(const Intent &intent) {
    state.removeIntent(intent.id);
    complete = false;
}

void SyncContext::settle(const Intent &intent, const std::optional<SyncItem> &item, bool removeIt,
                         const std::optional<RemovedEvent> &removed) {
    // The removed event, the item's change and the intent's end commit together, so a run cut
    // short finds either the intent or its outcome, never half of it.
    SyncState::Transaction t(state);
    if (removed)
        state.addRemovedEvent(*removed, stamp);
    if (removeIt) {
        state.removeItem(intent.itemId);
    } else if (item) {
        // The slot is released, naming this item, before the item is written holding it.
        if (item->slot)
            state.releaseSlot(*item->slot, item->id);
        // An id of zero means the state has not yet stored the item: it is inserted rather than
        // updated.
        if (item->id)
            state.updateItem(*item);
        else
            state.insertItem(*item);
    }
    state.removeIntent(intent.id);
    t.commit();
}

SyncItem SyncContext::itemOr(std::int64_t id) const {
    if (id)
        if (auto item = state.item(id))
            return *item;
    // Id zero and an id the state no longer holds both give a default item, which `settle` then
    // inserts.
    return {};
}

std::string SyncContext::etagAfter(const WriteResult &r, const std::string &href) {
    // An answer without an ETag costs one more request to the server for the href's current one.
    return r.etag.empty() ? server.etagOf(href) : r.etag;
}

// A 4xx is the item's, but for the password (401), the collection (409) and a full store
// (507), which hold for every write; a 5xx is taken for the server's passing trouble and
// ends the run, unless the same item met one at the run before, so that one event the
// server will not take cannot hold back all after it.
bool SyncContext::failedItem(const WriteResult &r, const std::string &key,
                             const std::string &summary) {
    if (r.ok())
        return false;
    const int s = r.status;
    const bool serverError = s >= 500 && s != 507;
    if (serverError)
        failingNow.insert(key);
    // Example: a 404 is the item's own and the run goes on; a 401 is not, so the failing keys are
    // saved and `requireWritten` throws, since `r` is not ok; a 503 on "item 7" is the item's own
    // only when that key also failed at the run before.
    const bool itemsOwn = (s >= 400 && s < 500 && s != 401 && s != 409) ||
                          (serverError && failingBefore.contains(key));
    if (!itemsOwn) {
        // Saved before the throw, so the next run still knows which items met a 5xx.
        rememberFailing();
        requireWritten(r, summary);
    }
    report.failed.push_back({summary, fillIn(kWriteRefused, std::to_string(s))});
    complete = false;
    return true;
}

void SyncContext::rememberFailing() {
    std::string text;
    for (const std::string &key : failingNow)
        text += key + "\n";
    // The meta is written only when the sorted key list differs from what the state holds.
    if (text != state.meta("failing"))
        state.setMeta("failing", text);
}

void SyncContext::noteUnwritable(const Bytes &bytes) {
    // Only a full-length record is decoded; a year past the last one a calendar file holds puts
    // its summary in `unwritable`.
    if (bytes.size() == ReminderRecord::kLength &&
        decodeReminder(bytes.data()).year > ical::kLastCalendarYear)
        unwritable.push_back(summaryOf({}, bytes));
}

bool SyncContext::stopRequested() {
    // Once set, `cancelled` stays set and the callback is not asked again.
    if (!report.cancelled && options.cancelRequested && options.cancelRequested())
        report.cancelled = true;
    return report.cancelled;
}

void SyncContext::stepDone() {
    ++done;
    if (options.progress)
        options.progress(done, total);
}

std::optional<std::uint64_t> SyncContext::unlinkedRecord(int day, int month, const Bytes &bytes) {
    // Records this day already linked to an item are skipped, so one record never ends up under
    // two items.
    std::set<std::uint64_t> linked;
    for (const SyncItem &item : state.items())
        if (item.slot && item.slot->day == day && item.slot->month == month)
            linked.insert(item.slot->recno);
    std::optional<std::uint64_t> found;
    store.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
        // There is no break: a later match overwrites `found`, so the last record in
        // `forEachRecord`'s order wins.
        if (!linked.contains(n) && std::equal(bytes.begin(), bytes.end(), record))
            found = n;
    });
    return found;
}

std::string SyncContext::freshHref(const std::string &uuid) const {
    std::string path = server.collectionPath();
    // A slash is added only when missing: "/cal" and "/cal/" both give "/cal/<uuid>.ics".
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + uuid + ".ics";
}

std::string SyncContext::filePath(const std::string &fileName) const {
    std::string path = server.collectionPath();
    if (path.empty() || path.back() != '/')
        path += '/';
    return path + normalUrlPath(fileName);
}

void requireWritten(const WriteResult &r, const std::string &summary) {
    if (!r.ok())
        throw DavError("the server refused to store " +
                       (summary.empty() ? std::string("an event") : "\"" + summary + "\"") +
                       " (HTTP status " + std::to_string(r.status) + ")");
}

std::string itemKey(std::int64_t id) {
    return "item " + std::to_string(id);
}

std::string slotKey(const Slot &slot) {
    // Example: month 3, day 14, record 2 gives "slot 3/14/2", month first.
    return "slot " + std::to_string(slot.month) + "/" + std::to_string(slot.day) + "/" +
           std::to_string(slot.recno);
}

std::string summaryOf(const SyncItem &item, const Bytes &bytes) {
    if (!item.summary.empty())
        return item.summary;
    // With no server summary the record's trimmed text is used; a record of another length, or
    // blank text, gives `ical::kNoSummary`.
    if (bytes.size() != ReminderRecord::kLength)
        return ical::kNoSummary;
    const std::string text(trimSpaces(decodeReminder(bytes.data()).text));
    return text.empty() ? std::string(ical::kNoSummary) : text;
}

std::set<std::string> linesOf(const std::string &text) {
    std::set<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        // The last line has no '\n', so `find` gives npos and `min` clamps it to the end;
        // "a\n\nb\na" gives {"a", "b"}: empty lines are skipped and repeats merge.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end > at)
            lines.insert(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

} // namespace fb::caldav
