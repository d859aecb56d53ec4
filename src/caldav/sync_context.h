// What every phase of one sync run shares: both sides, the state, the report, and the
// bookkeeping of a single write (its intent announced, then settled or abandoned).
#pragma once

#include "caldav/dav_server.h"
#include "caldav/sync_item.h"
#include "caldav/sync_lock.h"
#include "caldav/sync_run.h"
#include "caldav/sync_state.h"
#include "events/events_folder.h"
#include "storage/reminder_store.h"

#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fb::caldav {

// How long an event this side deleted is kept for a reminder put back (Undo) to find it.
inline constexpr std::int64_t kRemovedEventsKept = 7 * 24 * 60 * 60;

struct SyncContext {
    // Takes the folder's sync lock first: nothing of the state is read without it.
    SyncContext(const std::string &folder, DavServer &server, const SyncOptions &options);

    SyncLock lock;
    SyncState state;
    ReminderStore store;
    events::EventsFolder events;
    // The events folder's files with their bytes, as the run read them before planning.
    std::map<std::string, std::string> files;
    DavServer &server;
    const SyncOptions &options;
    std::time_t stamp;
    SyncReport report;
    // What the state takes as the server's token and ctag when the run ends complete.
    std::string newToken;
    std::string ctag;
    // Hrefs the server named outside the collection.
    std::vector<std::string> strays;
    // Summaries of the reminders no calendar file can hold.
    std::vector<std::string> unwritable;
    // The items that met a 5xx at the run before, and in this one.
    std::set<std::string> failingBefore;
    std::set<std::string> failingNow;
    // False once anything is left for the next run: the token then stays where it was.
    bool complete = true;
    bool localWrites = false;
    bool wroteServer = false;
    long done = 0;
    long total = 0;

    // The server, for a write: the token read before it no longer names what the server holds.
    DavServer &writing();

    // Commits the intent before its write starts.
    Intent announce(Intent intent);
    // The write did not happen: its intent goes and the next run meets both sides again.
    void abandon(const Intent &intent);
    // The item's new form and the end of its intent, in one commit.
    void settle(const Intent &intent, const std::optional<SyncItem> &item, bool removeIt = false,
                const std::optional<RemovedEvent> &removed = std::nullopt);

    // The item as the state holds it, or a new one.
    SyncItem itemOr(std::int64_t id) const;

    // The ETag a write gave, or, when its answer had none, the one the server tells now.
    std::string etagAfter(const WriteResult &r, const std::string &href);

    // Whether a write failed as the item's own failure: named in the report while the run
    // goes on. Throws DavError when the failure holds for every write and the run stops.
    bool failedItem(const WriteResult &r, const std::string &key, const std::string &summary);
    // The items that met a 5xx in this run: at the next, another one is their own failure.
    void rememberFailing();

    // A reminder no calendar file can hold stays here, and the report says why.
    void noteUnwritable(const Bytes &bytes);

    // Whether the caller asked to stop; the run then stops cleanly after the current item.
    bool stopRequested();
    // One planned item done, told to the progress.
    void stepDone();

    // The last record of the day holding exactly these bytes that no item holds.
    std::optional<std::uint64_t> unlinkedRecord(int day, int month, const Bytes &bytes);

    // The address of a new event made here, and of an events file's event.
    std::string freshHref(const std::string &uuid) const;
    std::string filePath(const std::string &fileName) const;
};

// A write's refusal as the error that ends the run.
void requireWritten(const WriteResult &r, const std::string &summary);

// The keys under which a failing write is remembered from one run to the next.
std::string itemKey(std::int64_t id);
std::string slotKey(const Slot &slot);

// The event's summary as the report names it: the server's, else the reminder's text.
std::string summaryOf(const SyncItem &item, const Bytes &bytes);

// The lines of a text the state keeps one a line, empty ones left out.
std::set<std::string> linesOf(const std::string &text);

} // namespace fb::caldav
