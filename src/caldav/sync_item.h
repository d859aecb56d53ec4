// What the sync remembers of one event and of one write in flight: the rows of its state.
#pragma once

#include "storage/fields.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace fb::caldav {

// A reminder's place: its record number in the day file of (month, day). The store only
// appends, rewrites in place and blanks in place, so the slot names a reminder for good.
struct Slot {
    int month = 0;
    int day = 0;
    std::uint64_t recno = 0;
    friend auto operator<=>(const Slot &, const Slot &) = default;
};

// `file`: the event is kept whole in the events folder, the file's bytes the server's.
enum class ItemKind { linked, leftOut, file };

// One event of the collection and, when linked, the slot that holds it locally.
struct SyncItem {
    std::int64_t id = 0;
    std::optional<Slot> slot; // none for an event left out on the server
    Bytes localBytes;         // the record as last synced
    std::string href;
    std::string uid;
    std::string etag;
    std::string serverBody; // the body as the server last gave it, for patching
    ItemKind kind = ItemKind::linked;
    std::string summary; // of a left-out event, for the report
    std::string reason;  // why it is left out, in the import's words
    // Of an event kept whole: its file in the events folder; `localBytes` holds the file's
    // bytes as last synced.
    std::string fileName;
};

// An event this side deleted from the server, kept for a while so that a reminder put back
// (Undo) goes up as that event again, with the details the phone gave it.
struct RemovedEvent {
    Slot slot;        // its day (recno as it was)
    Bytes localBytes; // the record as last synced
    std::string uid;
    std::string body; // the server's last body
};

// A write about to happen, committed before it starts so that a run killed half-way can
// find out at its next start whether the write landed.
enum class IntentOp {
    putNew,     // PUT If-None-Match: * of a slot's record as a new event at `href`
    put,        // PUT If-Match of a patched event
    remove,     // DELETE If-Match
    writeSlot,  // rewrite a slot from `oldBytes` to `bytes` with the server's event
    blankSlot,  // blank a slot that holds `oldBytes`
    append,     // append `bytes` to the day of `slot` (its recno unknown until written)
    conflict,   // put the server's `bytes` in a slot holding the local edit `oldBytes`, then
                // append that edit to the same day
    writeFile,  // replace the events file `fileName` holding `oldBytes` (empty: none) by `body`
    removeFile, // remove the events file `fileName` holding `oldBytes`
    putFile,    // PUT of the events file's bytes `bytes`: If-Match `ifMatch`, or a creation
                // (If-None-Match: *) when that is empty
};

struct Intent {
    std::int64_t id = 0;
    std::int64_t itemId = 0; // 0 when the write makes a new item
    IntentOp op = IntentOp::put;
    std::string href;
    std::string ifMatch;
    std::optional<Slot> slot;
    Bytes bytes;
    Bytes oldBytes;
    // What the item takes once the write is done: the new event's UID, the server's ETag and
    // body for a slot written from the server, the sent body for a PUT.
    std::string uid;
    std::string etag;
    std::string body;
    std::string fileName = {}; // of the events file written or sent
};

} // namespace fb::caldav
