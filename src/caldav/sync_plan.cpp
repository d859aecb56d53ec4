// The plan of one run as a pure function: one rule per pair of local and server changes.
#include "sync_plan.h"

#include "caldav/file_identity.h"
#include "caldav/sync_run.h"
#include "events/events_folder.h"
#include "ical/ical_event.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace fb::caldav {
namespace {

// "Several": a side that held a single event and lost it is an ordinary delete.
constexpr std::size_t kMassDeleteFrom = 2;

// The event as last synced, for the writes that need its href, ETag and body.
ServerEvent lastSynced(const SyncItem &item) {
    ServerEvent event;
    event.href = item.href;
    event.etag = item.etag;
    event.body = item.serverBody;
    event.uid = item.uid;
    event.summary = item.summary;
    return event;
}

bool sameDay(const Slot &slot, const Date &date) {
    return slot.month == date.month && slot.day == date.day;
}

Slot dayOf(const Date &date) {
    return {date.month, date.day, 0};
}

class Planner {
public:
    explicit Planner(const PlanInput &in) : in_(in), ids_(in.items, in.files) {}

    std::vector<Action> plan() {
        guardAgainstMassDelete();
        std::vector<bool> taken(in_.server.added.size(), false);
        for (const SyncItem &item : in_.items)
            if (!(in_.reupload && reuploaded(item, taken)))
                planItem(item);
        std::vector<bool> matched(in_.local.added.size(), false);
        for (std::size_t e = 0; e < in_.server.added.size(); ++e) {
            const ServerEvent &event = in_.server.added[e];
            if (taken[e])
                continue;
            const Placement placement = placementOf(event);
            if (placement == Placement::leftOut) {
                add({ActionKind::keepLeftOut, 0, {}, {}, {}, event});
                continue;
            }
            if (placement == Placement::eventsFolder) {
                newFileEvent(event);
                continue;
            }
            // A first meeting links what both sides already hold instead of doubling it.
            if (in_.items.empty())
                if (auto i = matchingRecord(event, matched)) {
                    matched[*i] = true;
                    const auto &[slot, bytes] = in_.local.added[*i];
                    add({ActionKind::link, 0, slot, {}, bytes, event});
                    continue;
                }
            add({ActionKind::append,
                 0,
                 dayOf(*event.date),
                 {},
                 encodeReminder(event.record),
                 event});
        }
        std::vector<bool> revived(in_.removedEvents.size(), false);
        for (std::size_t i = 0; i < in_.local.added.size(); ++i) {
            if (matched[i])
                continue;
            const auto &[slot, bytes] = in_.local.added[i];
            if (auto r = removedEventOf(slot, bytes, revived)) {
                // Put back (Undo) after this side deleted it: the event as it was.
                revived[*r] = true;
                const RemovedEvent &removed = in_.removedEvents[*r];
                ServerEvent was;
                was.uid = removed.uid;
                was.body = removed.body;
                add({ActionKind::revive, 0, slot, removed.localBytes, bytes, was});
                continue;
            }
            add({ActionKind::putNew, 0, slot, {}, bytes, {}});
        }
        // Files no item keeps: made here (or by another program), so they go up, one a UID.
        for (const std::string &name : ids_.newFiles()) {
            Action a{ActionKind::putFile, 0, {}, {}, {}, {}};
            a.fileName = name;
            a.fileBytes = *fileNow(name);
            add(std::move(a));
        }
        for (const auto &[name, kept] : ids_.duplicates()) {
            Action a{ActionKind::sameEventFile, 0, {}, {}, {}, {}};
            a.fileName = name;
            a.keptFile = kept;
            add(std::move(a));
        }
        return std::move(actions_);
    }

private:
    void add(Action action) { actions_.push_back(std::move(action)); }

    bool anyNewFile() const {
        for (const auto &[name, bytes] : in_.files)
            if (!ids_.claimed(name))
                return true;
        return false;
    }

    // The file an item of the events folder keeps now, found by its UID when renamed.
    std::string fileNameOf(const SyncItem &item) const {
        return ids_.fileOf(item.id).value_or(item.fileName);
    }

    const std::string *fileNow(const std::string &name) const {
        const auto at = in_.files.find(name);
        return at == in_.files.end() ? nullptr : &at->second;
    }

    Action fileAction(ActionKind kind, std::int64_t id, const std::string &name,
                      const ServerEvent &event) const {
        Action a{kind, id, {}, {}, {}, {}};
        a.fileName = name;
        if (const std::string *now = fileNow(name))
            a.fileBytes = *now;
        a.server = event;
        return a;
    }

    // An event new to this side that the events folder keeps. A file of its UID already
    // here (imported before, or a run cut short) is met: the same content is linked, other
    // content keeps both.
    void newFileEvent(const ServerEvent &event) {
        std::string name = events::EventsFolder::fileNameFor(event.uid);
        bool known = ids_.claimed(name);
        if (auto held = ids_.takeFileOf(event.uid)) {
            name = std::move(*held);
            known = false;
        }
        ids_.claim(name);
        const std::string *now = fileNow(name);
        if (!now || known || sameContent(*now, event.body))
            return add(fileAction(ActionKind::writeFile, 0, name, event));
        add(fileAction(ActionKind::fileConflict, 0, name, event));
    }

    // An item whose event lives in the events folder: its file against the bytes last synced.
    void planFile(const SyncItem &item, const ServerEvent *changed, bool removed) {
        const std::string name = fileNameOf(item);
        const std::string *now = fileNow(name);
        const Bytes &was = item.localBytes;
        const bool edited =
            now && std::string_view(*now) !=
                       std::string_view(reinterpret_cast<const char *>(was.data()), was.size());
        if (removed) {
            if (!now)
                return add({ActionKind::dropItem, item.id, {}, {}, {}, lastSynced(item)});
            if (!edited && !in_.reupload) {
                // The server deleted it: so does this side.
                Action a = fileAction(ActionKind::fileGone, item.id, name, {});
                return add(std::move(a));
            }
            // The edit wins over the delete (and a re-upload puts back what the server
            // lost): the event goes up again as the file says.
            return add(fileAction(ActionKind::putFile, item.id, name, {}));
        }
        if (changed) {
            if (!now) {
                // An edit wins over a delete; a new ETag over the same words is none.
                if (in_.server.reworded.contains(item.id))
                    return takeServerEvent(item, *changed);
                add({ActionKind::refresh, item.id, {}, {}, {}, *changed});
                return add({ActionKind::remove, item.id, {}, {}, {}, *changed});
            }
            const Placement placement = placementOf(*changed);
            if (edited && !sameContent(*now, changed->body))
                return add(fileAction(ActionKind::fileConflict, item.id, name, *changed));
            if (placement == Placement::eventsFolder)
                return add(fileAction(ActionKind::writeFile, item.id, name, *changed));
            // No longer kept whole (a rule dropped on the phone): to its day, or left out.
            Action a = fileAction(ActionKind::fileGone, item.id, name, *changed);
            if (placement == Placement::dayFile) {
                a.slot = dayOf(*changed->date);
                a.newBytes = encodeReminder(changed->record);
            }
            return add(std::move(a));
        }
        if (!now)
            return add({ActionKind::remove, item.id, {}, {}, {}, lastSynced(item)});
        if (edited)
            return add(fileAction(ActionKind::putFile, item.id, name, lastSynced(item)));
        // In step with the server yet one day now (a run cut short after sending the rule's
        // removal): the day file holds it from now on.
        const ServerEvent held = projectEvent({item.href, item.etag, *now});
        if (placementOf(held) == Placement::dayFile) {
            Action a = fileAction(ActionKind::fileGone, item.id, name, held);
            a.slot = dayOf(*held.date);
            a.newBytes = encodeReminder(held.record);
            add(std::move(a));
        }
    }

    // A reminder whose event the server lost, when re-uploading: linked to a new event of
    // the server's that says the same (one not yet `taken`), or sent up again as a new
    // event. False for every other item, which is planned as always.
    bool reuploaded(const SyncItem &item, std::vector<bool> &taken) {
        const auto local = in_.local.items.find(item.id);
        if (!item.slot || !in_.server.removed.contains(item.id) ||
            in_.server.duplicates.contains(item.id) || local == in_.local.items.end() ||
            local->second.change == LocalChange::gone)
            return false;
        const Bytes &bytes =
            local->second.change == LocalChange::edited ? local->second.current : item.localBytes;
        const ical::Likeness like = ical::likenessOf(decodeReminder(bytes.data()));
        for (std::size_t e = 0; e < in_.server.added.size(); ++e) {
            const ServerEvent &event = in_.server.added[e];
            if (taken[e] || !event.storable() || !sameDay(*item.slot, *event.date) ||
                !like.listedIn(event.date->year) || !like.same(ical::likenessOf(event.record)))
                continue;
            taken[e] = true;
            // One step, so that a run killed here cannot leave the reminder unlinked.
            add({ActionKind::adopt, item.id, *item.slot, {}, bytes, event});
            return true;
        }
        add({ActionKind::putNew, item.id, *item.slot, {}, bytes, {}});
        return true;
    }

    void guardAgainstMassDelete() const {
        if (in_.allowMassDelete || in_.reupload)
            return;
        std::size_t slotted = 0;
        std::size_t gone = 0;
        for (const auto &[id, local] : in_.local.items) {
            ++slotted;
            gone += local.change == LocalChange::gone;
        }
        // An events folder removed whole counts as much as emptied day files.
        for (const SyncItem &item : in_.items)
            if (item.kind == ItemKind::file) {
                ++slotted;
                gone += !fileNow(fileNameOf(item));
            }
        if (slotted >= kMassDeleteFrom && gone == slotted && in_.local.added.empty() &&
            !anyNewFile())
            throw MassDeleteRefused(fillIn(kEveryReminderGone, std::to_string(slotted)));
        const std::size_t known = in_.items.size();
        if (known >= kMassDeleteFrom && in_.server.removed.size() == known &&
            in_.server.added.empty())
            throw MassDeleteRefused(fillIn(kEveryEventGone, std::to_string(known)), true);
    }

    std::optional<std::size_t> matchingRecord(const ServerEvent &event,
                                              const std::vector<bool> &matched) const {
        const ical::Likeness wanted = ical::likenessOf(event.record);
        for (std::size_t i = 0; i < in_.local.added.size(); ++i) {
            const auto &[slot, bytes] = in_.local.added[i];
            if (matched[i] || !sameDay(slot, *event.date))
                continue;
            const ical::Likeness like = ical::likenessOf(decodeReminder(bytes.data()));
            if (like.listedIn(event.date->year) && like.same(wanted))
                return i;
        }
        return std::nullopt;
    }

    // The event this side deleted that a record put back on its day says again.
    std::optional<std::size_t> removedEventOf(const Slot &slot, const Bytes &bytes,
                                              const std::vector<bool> &taken) const {
        for (std::size_t i = 0; i < in_.removedEvents.size(); ++i) {
            const RemovedEvent &removed = in_.removedEvents[i];
            if (!taken[i] && removed.slot.month == slot.month && removed.slot.day == slot.day &&
                removed.localBytes == bytes)
                return i;
        }
        return std::nullopt;
    }

    void planItem(const SyncItem &item) {
        const ServerEvent *changed = nullptr;
        if (const auto c = in_.server.changed.find(item.id); c != in_.server.changed.end())
            changed = &c->second;
        const bool removed = in_.server.removed.contains(item.id);
        if (item.kind == ItemKind::file)
            return planFile(item, changed, removed);
        const auto local = in_.local.items.find(item.id);
        const bool goneHere =
            item.kind == ItemKind::linked &&
            (local == in_.local.items.end() || local->second.change == LocalChange::gone);
        if (changed && in_.server.sameAsSynced.contains(item.id) &&
            !(goneHere && in_.server.reworded.contains(item.id))) {
            // A new ETag alone: the state takes it, and only the local side can have changed.
            // A note or an alarm changed on the phone is an edit all the same, which wins
            // over a delete here.
            add({ActionKind::refresh, item.id, item.slot.value_or(Slot{}), {}, {}, *changed});
            changed = nullptr;
        }
        if (item.kind == ItemKind::leftOut && !removed && !changed && !leftOnServer(item.reason)) {
            // Left out before the events folder kept such events: it comes down now.
            const std::string name = events::EventsFolder::fileNameFor(item.uid);
            if (!fileNow(name))
                add(fileAction(ActionKind::writeFile, item.id, name, lastSynced(item)));
            return;
        }
        if (!item.slot || local == in_.local.items.end()) {
            // Left out; or linked but holding no slot, as between the two days of a move cut
            // short, or after its day file was written anew: locally gone.
            if (removed)
                add({ActionKind::dropItem, item.id, {}, {}, {}, lastSynced(item)});
            else if (changed)
                takeServerEvent(item, *changed);
            else if (item.kind == ItemKind::linked)
                add({ActionKind::remove, item.id, {}, {}, {}, lastSynced(item)});
            return;
        }
        const Slot slot = *item.slot;
        const LocalDiff::Slotted &now = local->second;
        if (changed) {
            const ServerEvent &event = *changed;
            switch (now.change) {
            case LocalChange::unchanged:
                return serverChanged(item, slot, event);
            case LocalChange::edited:
                return bothChanged(item, slot, now.current, event);
            case LocalChange::gone:
                // An edit wins over a delete: the server's version comes back.
                return takeServerEvent(item, event);
            }
        }
        if (removed) {
            switch (now.change) {
            case LocalChange::unchanged:
                return add({ActionKind::blankSlot, item.id, slot, item.localBytes, {}, {}});
            case LocalChange::edited:
                // The edit wins over the server's delete: the event goes up again as it was,
                // with the edit in it.
                return add({ActionKind::revive, item.id, slot, item.localBytes, now.current,
                            lastSynced(item)});
            case LocalChange::gone:
                return add({ActionKind::dropItem, item.id, {}, {}, {}, lastSynced(item)});
            }
        }
        switch (now.change) {
        case LocalChange::unchanged:
            return;
        case LocalChange::edited:
            return add(
                {ActionKind::put, item.id, slot, item.localBytes, now.current, lastSynced(item)});
        case LocalChange::gone:
            return add({ActionKind::remove, item.id, slot, {}, {}, lastSynced(item)});
        }
    }

    // The item has no record to keep: the event becomes a new reminder, or stays left out.
    void takeServerEvent(const SyncItem &item, const ServerEvent &event) {
        const Placement placement = placementOf(event);
        if (placement == Placement::eventsFolder) {
            const std::string name = events::EventsFolder::fileNameFor(event.uid);
            ids_.claim(name);
            return add(fileAction(ActionKind::writeFile, item.id, name, event));
        }
        if (placement == Placement::dayFile)
            add({ActionKind::append,
                 item.id,
                 dayOf(*event.date),
                 {},
                 encodeReminder(event.record),
                 event});
        else
            add({ActionKind::keepLeftOut, item.id, {}, {}, {}, event});
    }

    void serverChanged(const SyncItem &item, const Slot &slot, const ServerEvent &event) {
        const Placement placement = placementOf(event);
        if (placement != Placement::dayFile || !sameDay(slot, *event.date)) {
            // Kept whole or left out now, or moved to another day: the slot goes (the file
            // written first), and a moved event is appended to its new day.
            if (placement == Placement::eventsFolder)
                ids_.claim(events::EventsFolder::fileNameFor(event.uid));
            add({ActionKind::blankSlot, item.id, slot, item.localBytes, {}, event});
            if (placement == Placement::dayFile)
                takeServerEvent(item, event);
            return;
        }
        const Bytes bytes = bytesForSlot(item.localBytes, event);
        if (sameEvent(slot, bytes, item.localBytes))
            add({ActionKind::adopt, item.id, slot, {}, item.localBytes, event});
        else
            add({ActionKind::writeSlot, item.id, slot, item.localBytes, bytes, event});
    }

    void bothChanged(const SyncItem &item, const Slot &slot, const Bytes &current,
                     const ServerEvent &event) {
        if (placementOf(event) == Placement::dayFile && sameDay(slot, *event.date)) {
            const Bytes bytes = bytesForSlot(current, event);
            // Both sides made the same change.
            if (sameEvent(slot, bytes, current))
                return add({ActionKind::adopt, item.id, slot, {}, current, event});
            return add({ActionKind::conflict, item.id, slot, current, bytes, event, true});
        }
        // The server's version cannot take the slot: it goes to its own day or stays left
        // out, and the slot's edit goes up as a new event.
        takeServerEvent(item, event);
        add({ActionKind::putNew, 0, slot, {}, current, {}, true});
    }

    const PlanInput &in_;
    std::vector<Action> actions_;
    FileIdentity ids_;
};

} // namespace

std::vector<Action> planSync(const PlanInput &input) {
    return Planner(input).plan();
}

} // namespace fb::caldav
