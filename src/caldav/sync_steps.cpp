// The intents a sync run announces and the items its writes leave.
#include "caldav/sync_steps.h"

#include <array>
#include <cstdio>
#include <random>

namespace fb::caldav {

std::string randomUuid() {
    std::random_device source;
    std::array<unsigned char, 16> b{};
    // Each draw from the random source fills four bytes, lowest byte first, so four draws fill all
    // sixteen.
    for (std::size_t i = 0; i < b.size(); i += 4) {
        const unsigned int word = source();
        for (std::size_t k = 0; k < 4; ++k)
            b[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    // Keeps the low nibble of byte 6 and sets the high nibble to 4, the UUID version: for example
    // 0xA7 becomes 0x47.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    // Sets the top two bits of byte 8 to binary 10, the UUID variant: for example 0xFF becomes
    // 0xBF.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    // Holds 32 hex digits, four hyphens and the terminating NUL.
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

std::string uidInBody(const std::string &body) {
    // Projects the body with an empty href and ETag only to read the UID it declares.
    return projectEvent({"", "", body}).uid;
}

std::optional<std::string> heldOrNone(const std::string &bytes) {
    // An empty string counts as no file, so an empty file cannot be told from a missing one.
    return bytes.empty() ? std::nullopt : std::optional(bytes);
}

// What an item keeps of the server's side of its event.
static void takeServerSide(SyncItem &item, const ServerEvent &event) {
    // Copies only the server's fields; each caller sets slot, kind, local bytes, reason and file
    // name for its own form.
    item.href = event.href;
    item.uid = event.uid;
    item.etag = event.etag;
    item.serverBody = event.body;
    item.summary = event.summary;
}

// Takes the item by value and returns the changed copy, so the caller's item stays as it was.
SyncItem linkedTo(SyncItem item, const std::optional<Slot> &slot, const Bytes &bytes,
                  const ServerEvent &event) {
    item.slot = slot;
    item.localBytes = bytes;
    takeServerSide(item, event);
    item.kind = ItemKind::linked;
    // A linked item is neither left out nor kept in a file, so it keeps no reason and no file
    // name.
    item.reason.clear();
    item.fileName.clear();
    return item;
}

SyncItem keptInFile(SyncItem item, const std::string &name, const ServerEvent &event) {
    item.slot.reset();
    // The file's bytes are the event's body, copied byte for byte.
    item.localBytes.assign(event.body.begin(), event.body.end());
    takeServerSide(item, event);
    item.kind = ItemKind::file;
    item.reason.clear();
    item.fileName = name;
    return item;
}

SyncItem leftOutItem(SyncItem item, const ServerEvent &event) {
    item.slot.reset();
    takeServerSide(item, event);
    item.kind = ItemKind::leftOut;
    item.reason = event.reason;
    item.localBytes.clear();
    item.fileName.clear();
    return item;
}

SyncItem createdItem(const SyncContext &run, const Intent &intent, const std::string &etag,
                     const std::string &body) {
    // Starts from what itemOr gives for the intent's item, so fields not set below carry over.
    SyncItem item = run.itemOr(intent.itemId);
    item.slot = intent.slot;
    item.localBytes = intent.bytes;
    item.href = intent.href;
    item.uid = intent.uid;
    item.etag = etag;
    item.serverBody = body;
    item.kind = ItemKind::linked;
    item.summary.clear();
    item.reason.clear();
    return item;
}

SyncItem slotWritten(const SyncContext &run, const Intent &intent) {
    SyncItem item = run.itemOr(intent.itemId);
    // Slot, kind, href and UID stay as they were; only the bytes and the server's ETag and body
    // change.
    item.localBytes = intent.bytes;
    item.etag = intent.etag;
    item.serverBody = intent.body;
    return item;
}

SyncItem appended(const SyncContext &run, const Intent &intent, std::uint64_t n) {
    const ServerEvent event = projectEvent({intent.href, intent.etag, intent.body});
    SyncItem item = linkedTo(run.itemOr(intent.itemId),
                             Slot{intent.slot->month, intent.slot->day, n}, intent.bytes, event);
    // The intent's UID overrides the one that linkedTo took from the projected event.
    item.uid = intent.uid;
    return item;
}

SyncItem fileWritten(const SyncContext &run, const Intent &intent) {
    return keptInFile(run.itemOr(intent.itemId), intent.fileName,
                      projectEvent({intent.href, intent.etag, intent.body}));
}

std::pair<std::optional<SyncItem>, bool> slotBlanked(const SyncContext &run, const Intent &intent) {
    // An empty body means the server's event is gone, and the item goes with it.
    if (intent.body.empty())
        return {std::nullopt, true};
    SyncItem item = run.itemOr(intent.itemId);
    item.slot.reset();
    const ServerEvent event = projectEvent({intent.href, intent.etag, intent.body});
    // Kept in the events file only when the event belongs there and the file already holds exactly
    // this body.
    if (const std::string name = events::EventsFolder::fileNameFor(event.uid);
        placementOf(event) == Placement::eventsFolder && run.events.read(name) == intent.body)
        return {keptInFile(item, name, event), false};
    if (!event.storable()) {
        item.kind = ItemKind::leftOut;
        item.etag = intent.etag;
        item.serverBody = intent.body;
        item.summary = event.summary;
        item.reason = event.reason;
        item.localBytes.clear();
    }
    // Otherwise the item stays slotless with its old ETag until the append links it again.
    return {item, false};
}

Intent appendIntent(const Action &a) {
    // Id 0 until addIntent returns the row id, which the caller stores.
    return {0,          a.itemId, IntentOp::append, a.server.href, "",           a.slot,
            a.newBytes, {},       a.server.uid,     a.server.etag, a.server.body};
}

std::optional<Intent> newEvent(SyncContext &run, const Action &a) {
    const std::string uuid = randomUuid();
    const std::string href = run.freshHref(uuid);
    const std::string uid = uuid + "@furrowbook";
    const auto body = newEventBody(a.slot, a.newBytes, uid, run.stamp);
    // With no body there is nothing to upload: the bytes are noted in the report and no intent is
    // made.
    if (!body) {
        run.noteUnwritable(a.newBytes);
        return std::nullopt;
    }
    // No ETag is sent, since the event does not yet exist on the server.
    return Intent{0, a.itemId, IntentOp::putNew, href, "", a.slot, a.newBytes, {}, uid, "", *body};
}

} // namespace fb::caldav
