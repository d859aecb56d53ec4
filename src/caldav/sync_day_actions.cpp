// The actions of a sync run on reminders in the day files: a slot rewritten, blanked or
// appended to, and a reminder's event sent, patched, deleted, revived or kept in conflict.
#include "caldav/sync_actions.h"

#include "caldav/projection.h"
#include "caldav/sync_reading.h"
#include "caldav/sync_steps.h"

namespace fb::caldav {

void DayActions::writeSlot(const Action &a) {
    Intent intent =
        run_.announce({0, a.itemId, IntentOp::writeSlot, a.server.href, "", a.slot, a.newBytes,
                       a.oldBytes, a.server.uid, a.server.etag, a.server.body});
    if (!run_.store.replaceRecordIf(a.slot.day, a.slot.month, a.slot.recno, a.oldBytes, a.newBytes))
        return run_.abandon(intent); // edited meanwhile: the next run sees the edit
    run_.localWrites = true;
    run_.settle(intent, slotWritten(run_, intent));
    ++run_.report.changed;
}

void DayActions::blankSlot(const Action &a) {
    // Kept whole from now on: the file comes first, so that a run cut short between the two
    // writes finds the event still in its slot and places it again.
    if (!a.server.body.empty() && placementOf(a.server) == Placement::eventsFolder)
        run_.events.replaceIf(events::EventsFolder::fileNameFor(a.server.uid), std::nullopt,
                              a.server.body);
    Intent intent = run_.announce({0,
                                   a.itemId,
                                   IntentOp::blankSlot,
                                   a.server.href,
                                   "",
                                   a.slot,
                                   {},
                                   a.oldBytes,
                                   a.server.uid,
                                   a.server.etag,
                                   a.server.body});
    if (!run_.store.blankRecordIf(a.slot.day, a.slot.month, a.slot.recno, a.oldBytes))
        return run_.abandon(intent);
    run_.localWrites = true;
    const auto [item, drop] = slotBlanked(run_, intent);
    run_.settle(intent, item, drop);
    // A reminder moving to another day counts at its append.
    if (!item || item->kind == ItemKind::leftOut)
        ++run_.report.deleted;
    else if (item->kind == ItemKind::file)
        ++run_.report.changed; // a change of kind: now kept whole in the events folder
}

void DayActions::append(const Action &a) {
    Intent intent = run_.announce(appendIntent(a));
    run_.localWrites = true;
    const std::uint64_t n = run_.store.appendRecord(a.slot.day, a.slot.month, a.newBytes);
    run_.settle(intent, appended(run_, intent, n));
    if (a.itemId)
        ++run_.report.changed;
    else
        ++run_.report.downloaded;
}

void DayActions::link(const Action &a) {
    run_.state.releaseSlot(a.slot, 0);
    run_.state.insertItem(linkedTo({}, a.slot, a.newBytes, a.server));
}

void DayActions::adopt(const Action &a) {
    run_.state.updateItem(linkedTo(run_.itemOr(a.itemId), a.slot, a.newBytes, a.server));
}

void DayActions::refresh(const Action &a) {
    SyncItem item = run_.itemOr(a.itemId);
    item.etag = a.server.etag;
    item.serverBody = a.server.body;
    run_.state.updateItem(item);
}

void DayActions::keepLeftOut(const Action &a) {
    const SyncItem item = leftOutItem(run_.itemOr(a.itemId), a.server);
    if (item.id)
        run_.state.updateItem(item);
    else
        run_.state.insertItem(item);
}

void DayActions::put(const Action &a, bool retryOn412) {
    const SyncItem item = run_.itemOr(a.itemId);
    std::optional<std::string> body =
        patchEvent(item.serverBody, a.slot, item.localBytes, a.newBytes, run_.stamp);
    if (!body)
        body = newEventBody(a.slot, a.newBytes, item.uid, run_.stamp);
    if (!body)
        return run_.noteUnwritable(a.newBytes);
    Intent intent = run_.announce({0, a.itemId, IntentOp::put, item.href, item.etag, a.slot,
                                   a.newBytes, item.localBytes, item.uid, "", *body});
    const WriteResult r = run_.writing().put(item.href, *body, item.etag);
    if (r.preconditionFailed()) {
        run_.abandon(intent);
        run_.report.refused += !retryOn412;
        return changedMeanwhile(item, retryOn412);
    }
    if (run_.failedItem(r, itemKey(item.id), summaryOf(item, a.newBytes)))
        return run_.abandon(intent);
    SyncItem done = item;
    done.localBytes = a.newBytes;
    done.etag = run_.etagAfter(r, item.href);
    done.serverBody = *body;
    run_.settle(intent, done);
    ++run_.report.changed;
    // The edit's text replaced a title that the day file held only in part.
    const ServerEvent was = projectEvent({item.href, item.etag, item.serverBody});
    if (!titleKeptWhole(was) && projectEvent({item.href, "", *body}).summary != was.summary)
        run_.report.titlesReplaced.push_back(was.summary);
}

void DayActions::remove(const Action &a, bool retryOn412) {
    const SyncItem item = run_.itemOr(a.itemId);
    Intent intent = run_.announce(
        {0, a.itemId, IntentOp::remove, item.href, item.etag, {}, {}, {}, item.uid, "", ""});
    const WriteResult r = run_.writing().remove(item.href, item.etag);
    if (r.preconditionFailed()) {
        run_.abandon(intent);
        run_.report.refused += !retryOn412;
        return changedMeanwhile(item, retryOn412);
    }
    const bool gone = r.status == 404 || r.status == 410;
    if (!gone && run_.failedItem(r, itemKey(item.id), summaryOf(item, item.localBytes)))
        return run_.abandon(intent);
    std::optional<RemovedEvent> removed;
    if (item.slot && !item.localBytes.empty() && !item.serverBody.empty())
        removed = RemovedEvent{*item.slot, item.localBytes, item.uid, item.serverBody};
    run_.settle(intent, std::nullopt, true, removed);
    ++run_.report.deleted;
}

// A record goes up as the event it was: its last body under its old UID at a new href, the
// record patched in. Should the server refuse that UID, it goes up as a new event.
void DayActions::revive(const Action &a) {
    std::string uid = a.server.uid;
    std::string body = a.server.body;
    if (a.itemId) {
        const SyncItem item = run_.itemOr(a.itemId);
        uid = item.uid;
        body = item.serverBody;
    }
    std::optional<std::string> text;
    if (!uid.empty() && !body.empty())
        text = a.oldBytes == a.newBytes
                   ? std::optional(body)
                   : patchEvent(body, a.slot, a.oldBytes, a.newBytes, run_.stamp);
    const Action fresh{ActionKind::putNew, a.itemId, a.slot, {}, a.newBytes, {}};
    if (!text)
        return putNew(fresh);
    Intent intent = run_.announce({0,
                                   a.itemId,
                                   IntentOp::putNew,
                                   run_.freshHref(randomUuid()),
                                   "",
                                   a.slot,
                                   a.newBytes,
                                   {},
                                   uid,
                                   "",
                                   *text});
    const WriteResult r = run_.writing().put(intent.href, *text, "");
    if (r.preconditionFailed() || r.uidConflict) {
        run_.state.removeIntent(intent.id);
        return putNew(fresh);
    }
    if (run_.failedItem(r, a.itemId ? itemKey(a.itemId) : slotKey(a.slot),
                        summaryOf({}, a.newBytes)))
        return run_.abandon(intent);
    run_.settle(intent, createdItem(run_, intent, run_.etagAfter(r, intent.href), *text));
    run_.state.forgetRemovedEvents(uid, run_.stamp - kRemovedEventsKept);
    ++run_.report.uploaded;
}

// Both sides changed a reminder: the server's version takes the slot, and the edit made here
// is appended to the day and goes up as an event of its own.
void DayActions::conflict(const Action &a) {
    Intent intent =
        run_.announce({0, a.itemId, IntentOp::conflict, a.server.href, "", a.slot, a.newBytes,
                       a.oldBytes, a.server.uid, a.server.etag, a.server.body});
    if (!run_.store.replaceRecordIf(a.slot.day, a.slot.month, a.slot.recno, a.oldBytes, a.newBytes))
        return run_.abandon(intent);
    run_.localWrites = true;
    const std::uint64_t n = run_.store.appendRecord(a.slot.day, a.slot.month, a.oldBytes);
    run_.settle(intent, slotWritten(run_, intent));
    // The copy's upload counts the conflict.
    putNew({ActionKind::putNew, 0, Slot{a.slot.month, a.slot.day, n}, {}, a.oldBytes, {}, true});
}

void DayActions::putNew(const Action &a) {
    auto fresh = newEvent(run_, a);
    if (!fresh)
        return;
    Intent intent = run_.announce(std::move(*fresh));
    const std::string &href = intent.href;
    const WriteResult r = run_.writing().put(href, intent.body, "");
    if (r.preconditionFailed() || r.uidConflict) {
        ++run_.report.refused;
        return run_.abandon(intent);
    }
    if (run_.failedItem(r, slotKey(*intent.slot), summaryOf({}, intent.bytes)))
        return run_.abandon(intent);
    run_.settle(intent, createdItem(run_, intent, run_.etagAfter(r, href), intent.body));
    if (a.keptBoth)
        ++run_.report.conflictsKept;
    else
        ++run_.report.uploaded;
}

// A 412: someone changed the event since we read it. It is read again and planned again
// once in this run; a second 412 leaves it for the next run.
void DayActions::changedMeanwhile(const SyncItem &item, bool retry) {
    if (!retry)
        return;
    PlanInput input;
    input.items = {item};
    const auto fresh = run_.server.get(item.href);
    if (!fresh)
        input.server.removed.insert(item.id);
    else if (fresh->etag != item.etag)
        ServerReading(run_).noteChange(input.server, item.id, projectEvent(*fresh));
    if (item.slot)
        input.local.items.emplace(item.id, localNow(item));
    for (const Action &action : planSync(input))
        carryOutAction(run_, action, false);
}

LocalDiff::Slotted DayActions::localNow(const SyncItem &item) {
    const Slot &s = *item.slot;
    const auto bytes = run_.store.recordBytes(s.day, s.month, s.recno);
    if (!bytes || !holdsReminder(s.day, s.month, *bytes))
        return {LocalChange::gone, {}};
    if (*bytes == item.localBytes)
        return {LocalChange::unchanged, {}};
    return {LocalChange::edited, *bytes};
}

} // namespace fb::caldav
