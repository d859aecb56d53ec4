// The actions of a sync run on events kept whole in the events folder: a file written,
// removed (its event moving to its day), sent, or kept in conflict under a new UID.
#include "caldav/sync_actions.h"

#include "caldav/projection.h"
#include "caldav/sync_steps.h"
#include "events/event_file.h"

#include <variant>

namespace fb::caldav {
namespace {

Slot dayOf(const Date &date) {
    return {date.month, date.day, 0};
}

} // namespace

// The server's event, its body from the state when the plan had none.
ServerEvent EventFileActions::withBody(const ServerEvent &event, std::int64_t id) const {
    if (!event.body.empty() || !id)
        return event;
    const SyncItem item = run_.itemOr(id);
    return projectEvent({item.href, item.etag, item.serverBody});
}

void EventFileActions::writeFile(const Action &a) {
    const ServerEvent event = withBody(a.server, a.itemId);
    // A left-out event the events folder cannot show either stays left out.
    if (a.itemId && run_.itemOr(a.itemId).kind == ItemKind::leftOut &&
        placementOf(event) != Placement::eventsFolder)
        return;
    Intent intent = run_.announce({0,
                                   a.itemId,
                                   IntentOp::writeFile,
                                   event.href,
                                   "",
                                   {},
                                   {},
                                   Bytes(a.fileBytes.begin(), a.fileBytes.end()),
                                   event.uid,
                                   event.etag,
                                   event.body,
                                   a.fileName});
    if (!run_.events.replaceIf(a.fileName, heldOrNone(a.fileBytes), event.body))
        return run_.abandon(intent); // changed here meanwhile: the next run sees it
    run_.localWrites = true;
    run_.settle(intent, fileWritten(run_, intent));
    if (a.itemId)
        ++run_.report.changed;
    else
        ++run_.report.downloaded;
}

void EventFileActions::fileGone(const Action &a) {
    switch (removeFile(a)) {
    case FileRemoval::undone:
        return;
    case FileRemoval::eventGone:
        ++run_.report.deleted;
        return;
    case FileRemoval::eventPlaced:
        // A change of kind: the event is one and the same, changed.
        ++run_.report.changed;
        return;
    }
}

// The file goes; the event, when the server still has it, moves to its day or stays left
// out. One intent covers both steps, so that a run cut short between them ends, at the next
// start, with the event in its day instead of deleted everywhere.
EventFileActions::FileRemoval EventFileActions::removeFile(const Action &a) {
    const bool toDay = !a.server.body.empty() && placementOf(a.server) == Placement::dayFile;
    Intent intent =
        run_.announce({0, a.itemId, IntentOp::removeFile, a.server.href, "",
                       toDay ? std::optional(a.slot) : std::nullopt, toDay ? a.newBytes : Bytes(),
                       Bytes(a.fileBytes.begin(), a.fileBytes.end()), a.server.uid, a.server.etag,
                       a.server.body, a.fileName});
    if (!run_.events.replaceIf(a.fileName, heldOrNone(a.fileBytes), std::nullopt)) {
        run_.abandon(intent);
        return FileRemoval::undone;
    }
    run_.localWrites = true;
    if (a.server.body.empty()) {
        run_.settle(intent, std::nullopt, true);
        return FileRemoval::eventGone;
    }
    placeRemovedFile(intent);
    return FileRemoval::eventPlaced;
}

void EventFileActions::placeRemovedFile(const Intent &given) {
    const ServerEvent event = projectEvent({given.href, given.etag, given.body});
    if (placementOf(event) == Placement::dayFile) {
        // An intent of an older run names no day: the event's own.
        Intent intent = given;
        if (!intent.slot || intent.bytes.empty()) {
            intent.slot = dayOf(*event.date);
            intent.bytes = encodeReminder(event.record);
        }
        const Slot &day = *intent.slot;
        auto n = run_.unlinkedRecord(day.day, day.month, intent.bytes);
        if (!n)
            n = run_.store.appendRecord(day.day, day.month, intent.bytes);
        run_.localWrites = true;
        return run_.settle(intent, appended(run_, intent, *n));
    }
    if (placementOf(event) == Placement::eventsFolder)
        return run_.state.removeIntent(given.id); // planning writes its file again
    run_.settle(given, leftOutItem(run_.itemOr(given.itemId), event));
}

void EventFileActions::putFile(const Action &a) {
    const SyncItem item = run_.itemOr(a.itemId);
    // A file that cannot be shown is not sent either; it stays here as it is.
    const ServerEvent sent = projectEvent({"", "", a.fileBytes});
    if (std::holds_alternative<events::BadFile>(events::EventFile::parse(a.fileBytes, "")) ||
        sent.uid.empty())
        return;
    // New here, or deleted on the server (no ETag): up again where it was.
    const bool creation = !item.id || a.server.etag.empty();
    // A new event's address comes from its UID, never from the file's name, which another
    // file (a copy, a rename) may share the event under.
    const std::string href =
        item.id ? item.href : run_.filePath(events::EventsFolder::fileNameFor(sent.uid));
    const std::string ifMatch = creation ? std::string() : item.etag;
    Intent intent = run_.announce({0,
                                   a.itemId,
                                   IntentOp::putFile,
                                   href,
                                   ifMatch,
                                   {},
                                   Bytes(a.fileBytes.begin(), a.fileBytes.end()),
                                   {},
                                   sent.uid,
                                   "",
                                   a.fileBytes,
                                   a.fileName});
    const WriteResult r = run_.writing().put(href, a.fileBytes, ifMatch);
    if (r.preconditionFailed() || r.uidConflict) {
        // Changed meanwhile: the next run meets both versions.
        ++run_.report.refused;
        return run_.abandon(intent);
    }
    if (run_.failedItem(r, item.id ? itemKey(item.id) : "file " + a.fileName, sent.summary))
        return run_.abandon(intent);
    ServerEvent now = sent;
    now.href = href;
    now.etag = run_.etagAfter(r, href);
    run_.settle(intent, keptInFile(item, a.fileName, now));
    // An event the server lost (a re-upload, an edit that beat a delete) goes up anew.
    if (a.keptBoth)
        ++run_.report.conflictsKept;
    else if (creation)
        ++run_.report.uploaded;
    else
        ++run_.report.changed;
    // Made one-day again here: the day file holds it from now on, which is no change more.
    if (placementOf(now) == Placement::dayFile) {
        for (const SyncItem &moved : run_.state.items())
            if (moved.kind == ItemKind::file && moved.fileName == a.fileName) {
                Action day{ActionKind::fileGone,       moved.id, dayOf(*now.date), {},
                           encodeReminder(now.record), now};
                day.fileName = a.fileName;
                day.fileBytes = a.fileBytes;
                removeFile(day);
                break;
            }
    }
}

// Both sides changed an event kept whole: the version here is copied under a new UID (and
// goes up as an event of its own); the server's version takes the file, or goes to its day,
// or stays left out.
void EventFileActions::fileConflict(const Action &a) {
    const std::string uid = randomUuid() + "@furrowbook";
    const std::string copy = withUid(a.fileBytes, uid);
    const std::string copyName = events::EventsFolder::fileNameFor(uid);
    const bool keptWhole = placementOf(a.server) == Placement::eventsFolder;
    Intent intent = run_.announce({0,
                                   a.itemId,
                                   IntentOp::writeFile,
                                   a.server.href,
                                   "",
                                   {},
                                   Bytes(copy.begin(), copy.end()),
                                   Bytes(a.fileBytes.begin(), a.fileBytes.end()),
                                   a.server.uid,
                                   a.server.etag,
                                   keptWhole ? a.server.body : std::string(),
                                   a.fileName});
    if (!run_.events.replaceIf(copyName, std::nullopt, copy) ||
        !run_.events.replaceIf(a.fileName, heldOrNone(a.fileBytes), heldOrNone(intent.body))) {
        run_.events.replaceIf(copyName, copy, std::nullopt);
        return run_.abandon(intent);
    }
    run_.localWrites = true;
    if (keptWhole) {
        run_.settle(intent, fileWritten(run_, intent));
    } else {
        // The server's version goes to its day (or stays left out) in this run. Cut short
        // before that, the next run finds the file gone and the event changed, and places it
        // as an edit that beats a delete.
        run_.state.removeIntent(intent.id);
        DayActions day(run_);
        if (placementOf(a.server) == Placement::dayFile)
            day.append({ActionKind::append,
                        a.itemId,
                        dayOf(*a.server.date),
                        {},
                        encodeReminder(a.server.record),
                        a.server});
        else
            day.keepLeftOut({ActionKind::keepLeftOut, a.itemId, {}, {}, {}, a.server});
    }
    Action up{ActionKind::putFile, 0, {}, {}, {}, {}};
    up.fileName = copyName;
    up.fileBytes = copy;
    up.keptBoth = true;
    putFile(up);
}

} // namespace fb::caldav
