// Settling a killed run: the intents it left, each found done or undone on both sides.
#include "caldav/sync_settling.h"

#include "caldav/sync_actions.h"
#include "caldav/sync_steps.h"

namespace fb::caldav {
namespace {

// Settling resends a step of a killed run. Only refusals that hold for every write end the
// run there; any other is left to the step planned anew, so one event the server keeps
// refusing cannot stall every later run at settling.
void requireWrittenAnywhere(const WriteResult &r) {
    if (r.status == 401 || r.status == 409 || r.status == 507)
        requireWritten(r, "");
}

// The server rewrites what it stores, so "ours" means it reads as the record we sent.
bool isOurs(const DavItem &there, const Intent &intent) {
    const ServerEvent event = projectEvent(there);
    return event.uid == intent.uid && event.storable() && intent.slot &&
           event.date->month == intent.slot->month && event.date->day == intent.slot->day &&
           sameEvent(*intent.slot, bytesForSlot(intent.bytes, event), intent.bytes);
}

} // namespace

bool KilledRunSettling::settleAll() {
    const std::vector<Intent> intents = run_.state.intents();
    for (const Intent &intent : intents)
        settle(intent);
    return intents.empty();
}

void KilledRunSettling::settle(const Intent &intent) {
    SyncState &state = run_.state;
    switch (intent.op) {
    case IntentOp::putNew:
        return settleCreation(intent);
    case IntentOp::put: {
        const auto there = run_.server.get(intent.href);
        if (there && there->etag != intent.ifMatch && isOurs(*there, intent)) {
            SyncItem item = run_.itemOr(intent.itemId);
            item.localBytes = intent.bytes;
            item.etag = there->etag;
            item.serverBody = there->body;
            return run_.settle(intent, item);
        }
        return state.removeIntent(intent.id);
    }
    case IntentOp::remove: {
        const WriteResult r = run_.writing().remove(intent.href, intent.ifMatch);
        if (r.ok() || r.status == 404 || r.status == 410)
            return run_.settle(intent, std::nullopt, true);
        // Any other refusal leaves the item to planning, which deletes it again and judges a
        // second refusal as the item's own.
        requireWrittenAnywhere(r);
        return state.removeIntent(intent.id);
    }
    case IntentOp::writeSlot:
        if (slotHolds(intent, intent.bytes))
            return run_.settle(intent, slotWritten(run_, intent));
        return state.removeIntent(intent.id);
    case IntentOp::blankSlot:
        if (slotHolds(intent, blankedBytes(intent.oldBytes))) {
            const auto [item, drop] = slotBlanked(run_, intent);
            return run_.settle(intent, item, drop);
        }
        return state.removeIntent(intent.id);
    case IntentOp::append:
        if (const auto n = run_.unlinkedRecord(intent.slot->day, intent.slot->month, intent.bytes))
            return run_.settle(intent, appended(run_, intent, *n));
        return state.removeIntent(intent.id);
    case IntentOp::writeFile:
        return settleFileWrite(intent);
    case IntentOp::removeFile:
        if (run_.events.read(intent.fileName))
            return state.removeIntent(intent.id); // planning meets the file again
        if (intent.body.empty())
            return run_.settle(intent, std::nullopt, true);
        return EventFileActions(run_).placeRemovedFile(intent);
    case IntentOp::putFile: {
        const auto there = run_.server.get(intent.href);
        if (there && there->etag != intent.ifMatch && uidInBody(there->body) == intent.uid &&
            sameContent(there->body, intent.body)) {
            ServerEvent sent = projectEvent({intent.href, there->etag, intent.body});
            return run_.settle(intent,
                               keptInFile(run_.itemOr(intent.itemId), intent.fileName, sent));
        }
        return state.removeIntent(intent.id);
    }
    case IntentOp::conflict:
        if (!slotHolds(intent, intent.bytes))
            return state.removeIntent(intent.id);
        // The server's version took the slot; the local edit must follow it into the day.
        if (!run_.unlinkedRecord(intent.slot->day, intent.slot->month, intent.oldBytes))
            run_.store.appendRecord(intent.slot->day, intent.slot->month, intent.oldBytes);
        return run_.settle(intent, slotWritten(run_, intent));
    }
}

// A file write cut short: done when the file holds the server's body (and, for a conflict,
// its copy is there too); else undone for planning to meet both sides again.
void KilledRunSettling::settleFileWrite(const Intent &intent) {
    const std::string copy(intent.bytes.begin(), intent.bytes.end());
    const std::string copyName =
        copy.empty() ? std::string() : events::EventsFolder::fileNameFor(uidInBody(copy));
    if (run_.events.read(intent.fileName) == heldOrNone(intent.body)) {
        if (!copy.empty())
            run_.events.replaceIf(copyName, std::nullopt, copy);
        if (intent.body.empty())
            return run_.state.removeIntent(intent.id);
        return run_.settle(intent, fileWritten(run_, intent));
    }
    if (!copy.empty())
        run_.events.replaceIf(copyName, copy, std::nullopt);
    run_.state.removeIntent(intent.id);
}

// A creation cut short: adopted when it landed, else sent again to the same href under the
// same UID, where a late arrival of the first sending can only meet it (412), never make the
// event twice. Planning then takes up any later change of the slot.
void KilledRunSettling::settleCreation(const Intent &intent) {
    auto there = run_.server.get(intent.href);
    if (!there) {
        const WriteResult r = run_.writing().put(intent.href, intent.body, "");
        if (r.ok()) {
            ++run_.report.uploaded;
            return run_.settle(
                intent, createdItem(run_, intent, run_.etagAfter(r, intent.href), intent.body));
        }
        // Refused for this event alone: adopted if a late first sending is there, else
        // dropped for planning to send again and judge the refusal.
        requireWrittenAnywhere(r);
        there = run_.server.get(intent.href); // a late one may have just landed
    }
    if (there && uidInBody(there->body) == intent.uid)
        return run_.settle(intent, createdItem(run_, intent, there->etag, there->body));
    run_.state.removeIntent(intent.id);
}

bool KilledRunSettling::slotHolds(const Intent &intent, const Bytes &bytes) const {
    const Slot &s = *intent.slot;
    return run_.store.recordBytes(s.day, s.month, s.recno) == bytes;
}

} // namespace fb::caldav
