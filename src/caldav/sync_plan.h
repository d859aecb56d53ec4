// The plan of one run: what to do with each event and each reminder, decided from the state,
// the local changes and the server's changes alone, without touching either side.
#pragma once

#include "caldav/projection.h"
#include "caldav/sync_item.h"

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace fb::caldav {

// How a linked slot looks now against the bytes last synced.
enum class LocalChange { unchanged, edited, gone };

struct LocalDiff {
    // By item id, for every item with a slot; `current` holds the slot's bytes when edited.
    struct Slotted {
        LocalChange change = LocalChange::unchanged;
        Bytes current;
    };
    std::unordered_map<std::int64_t, Slotted> items;
    // Records in slots no item holds, in day-file order.
    std::vector<std::pair<Slot, Bytes>> added;
};

struct ServerDiff {
    std::map<std::int64_t, ServerEvent> changed; // by item id: a new ETag, with the body
    // Of the changed, those whose event still says what the body last synced said (date,
    // kind, time, text): a new ETag alone, which is no change.
    std::set<std::int64_t> sameAsSynced;
    // Of the changed, those whose body says something the body last synced did not (any
    // property but the stamps, in any order): against a delete here, an edit that wins.
    std::set<std::int64_t> reworded;
    std::set<std::int64_t> removed; // by item id
    // Of the removed, the second items of one resource stored under two spellings of its
    // href: the first item holds the event, so these are never sent up again.
    std::set<std::int64_t> duplicates;
    std::vector<ServerEvent> added; // hrefs the state does not know
    // The listing left some hrefs unanswered (a per-item failure, a truncated answer): what
    // it lacks is not taken for deleted.
    bool incomplete = false;
};

enum class ActionKind {
    writeSlot,   // the server's event into a slot whose record did not change (CAS)
    blankSlot,   // the server deleted the event or the store cannot hold it any more
    dropItem,    // forget an item both sides are done with
    append,      // the server's event as a new reminder of its day
    keepLeftOut, // an event the store cannot hold: remembered, reported, never touched
    adopt,       // both sides agree: only the state learns the server's ETag and body
    refresh,     // a new ETag over the same event: the state takes it, slot and bytes stay
    put,         // the local edit, patched into the server's event (If-Match)
    conflict,    // both changed: the server's version into the slot, the edit appended
    putNew,      // a record as a new event (If-None-Match: *)
    revive,      // a record as the event it was: the last server body (`server`), the
                 // record patched in when it differs from `oldBytes`, under its old UID at
                 // a new href (If-None-Match: *)
    remove,      // the reminder is gone: DELETE If-Match
    link,        // first meeting: a reminder and an event that say the same
    // Events kept whole in the events folder, the file's bytes the server's:
    writeFile,     // the server's body into `fileName`, which must hold `fileBytes` (empty:
                   // missing); the item, or a new one, keeps the file
    fileGone,      // the file holding `fileBytes` is removed; its item goes too (no server
                   // event), moves to the day (`newBytes` for `slot`), or stays left out
    putFile,       // the file's bytes `fileBytes` up: If-Match the item's ETag, or, for no
                   // item or one the server deleted, If-None-Match: * at the item's href or a
                   // new one
    fileConflict,  // both changed: the file's version (`fileBytes`) is copied under a new
                   // UID and goes up as a new event; the server's takes the file
    sameEventFile, // `fileName` holds the UID of the event `keptFile` holds: reported, not sent
};

struct Action {
    ActionKind kind = ActionKind::adopt;
    std::int64_t itemId = 0;    // 0 for what makes a new item
    Slot slot;                  // the slot written or read; for an append its day (recno 0)
    Bytes oldBytes;             // what the slot must still hold for the write to happen
    Bytes newBytes;             // what the slot or the server gets
    ServerEvent server;         // the server's side: its event as now, or as last synced
    bool keptBoth = false;      // one half of a conflict that keeps both versions
    std::string fileName = {};  // of an events file written, removed or sent
    std::string fileBytes = {}; // what that file holds now
    std::string keptFile = {};  // the file synced in place of a duplicate `fileName`
};

struct PlanInput {
    std::vector<SyncItem> items;
    std::vector<RemovedEvent> removedEvents;
    LocalDiff local;
    ServerDiff server;
    bool allowMassDelete = false;
    // The server lost events it had (wiped, restored from an old backup): every reminder
    // whose event is gone goes up again, linked instead to an event that says the same when
    // the server holds one under another name; nothing is deleted on this side.
    bool reupload = false;
    // The files of the events folder, by name, with their bytes.
    std::map<std::string, std::string> files;
};

// Throws MassDeleteRefused when one side went from several items to none, unless allowed
// or re-uploading.
std::vector<Action> planSync(const PlanInput &input);

} // namespace fb::caldav
