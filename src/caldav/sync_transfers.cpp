// Grouped transfers of a sync run: new events come down and new reminders go up in groups,
// each announced and recorded in one commit.
#include "caldav/sync_transfers.h"

#include "caldav/sync_steps.h"

#include <map>

namespace fb::caldav {

bool Transfers::isPlainDownload(const Action &a) {
    return a.kind == ActionKind::append && a.itemId == 0;
}

bool Transfers::isPlainUpload(const Action &a) {
    return a.kind == ActionKind::putNew && a.itemId == 0 && !a.keptBoth;
}

bool Transfers::isNewFile(const Action &a) {
    return a.kind == ActionKind::writeFile && a.itemId == 0 && a.fileBytes.empty();
}

// New events, the bulk of a first sync from a phone, come down in groups: one commit
// announces a group, one write a day adds its records, and one commit records them all. A
// run killed inside a group leaves its intents, each settled from the day files.
void Transfers::downloadGroup(const std::vector<Action> &actions, std::size_t begin,
                              std::size_t end) {
    SyncState &state = run_.state;
    std::vector<Intent> intents;
    {
        SyncState::Transaction t(state);
        for (std::size_t i = begin; i < end; ++i) {
            intents.push_back(appendIntent(actions[i]));
            intents.back().id = state.addIntent(intents.back());
        }
        t.commit();
    }
    std::map<std::pair<int, int>, std::vector<std::size_t>> byDay; // in plan order
    for (std::size_t k = 0; k < intents.size(); ++k)
        byDay[{intents[k].slot->month, intents[k].slot->day}].push_back(k);
    run_.localWrites = true;
    std::vector<std::uint64_t> numbers(intents.size());
    for (const auto &[day, ks] : byDay) {
        Bytes bytes;
        for (const std::size_t k : ks)
            bytes.insert(bytes.end(), intents[k].bytes.begin(), intents[k].bytes.end());
        const std::uint64_t first = run_.store.appendRecord(day.second, day.first, bytes);
        for (std::size_t j = 0; j < ks.size(); ++j)
            numbers[ks[j]] = first + j;
    }
    SyncState::Transaction t(state);
    for (std::size_t k = 0; k < intents.size(); ++k) {
        const SyncItem item = appended(run_, intents[k], numbers[k]);
        state.releaseSlot(*item.slot, 0);
        state.insertItem(item);
        state.removeIntent(intents[k].id);
    }
    t.commit();
    for (std::size_t k = 0; k < intents.size(); ++k) {
        ++run_.report.downloaded;
        run_.stepDone();
    }
}

// New reminders, the bulk of a first sync, go up in groups: one commit announces a group and
// one records it, instead of two for each event. A run killed inside a group leaves at most
// a group's intents, each settled by one GET.
void Transfers::uploadGroup(const std::vector<Action> &actions, std::size_t begin,
                            std::size_t end) {
    SyncState &state = run_.state;
    std::vector<Intent> intents;
    {
        SyncState::Transaction t(state);
        for (std::size_t i = begin; i < end; ++i)
            if (auto intent = newEvent(run_, actions[i])) {
                intent->id = state.addIntent(*intent);
                intents.push_back(std::move(*intent));
            }
        t.commit();
    }
    std::vector<std::pair<const Intent *, std::string>> sent; // with the new ETag
    std::size_t next = 0;
    // Records what was sent and forgets the intents of what was not, except one whose answer
    // never came.
    const auto record = [&](std::optional<std::size_t> unanswered) {
        SyncState::Transaction t(state);
        for (const auto &[intent, etag] : sent) {
            const SyncItem item = createdItem(run_, *intent, etag, intent->body);
            state.releaseSlot(*item.slot, 0);
            state.insertItem(item);
        }
        for (std::size_t i = 0; i < intents.size(); ++i)
            if (i != unanswered)
                state.removeIntent(intents[i].id);
        t.commit();
    };
    for (; next < intents.size() && !run_.stopRequested(); ++next) {
        const Intent &intent = intents[next];
        WriteResult r;
        try {
            r = run_.writing().put(intent.href, intent.body, "");
            if (r.ok() && r.etag.empty())
                r.etag = run_.server.etagOf(intent.href);
        } catch (const DavError &) {
            record(next);
            throw;
        }
        if (r.preconditionFailed() || r.uidConflict) {
            run_.complete = false;
            ++run_.report.refused;
        } else if (!r.ok()) {
            try {
                run_.failedItem(r, slotKey(*intent.slot), summaryOf({}, intent.bytes));
            } catch (const DavError &) {
                record(std::nullopt);
                throw;
            }
        } else {
            sent.emplace_back(&intent, r.etag);
            ++run_.report.uploaded;
        }
        run_.stepDone();
    }
    record(std::nullopt);
}

// New events kept whole, as a phone sends most of its calendar: one commit announces a
// group, the events folder writes them with one flush (replaceAllIf), one commit records
// them. A run killed inside a group leaves its intents, each settled from its file.
void Transfers::newFileGroup(const std::vector<Action> &actions, std::size_t begin,
                             std::size_t end) {
    SyncState &state = run_.state;
    std::vector<Intent> intents;
    std::vector<events::EventsFolder::FileChange> changes;
    {
        SyncState::Transaction t(state);
        for (std::size_t i = begin; i < end; ++i) {
            const Action &a = actions[i];
            intents.push_back({0,
                               0,
                               IntentOp::writeFile,
                               a.server.href,
                               "",
                               {},
                               {},
                               {},
                               a.server.uid,
                               a.server.etag,
                               a.server.body,
                               a.fileName});
            intents.back().id = state.addIntent(intents.back());
            changes.push_back({a.fileName, std::nullopt, a.server.body});
        }
        t.commit();
    }
    run_.localWrites = true;
    const std::vector<bool> written = run_.events.replaceAllIf(changes);
    SyncState::Transaction t(state);
    for (std::size_t k = 0; k < intents.size(); ++k) {
        if (written[k])
            state.insertItem(keptInFile({}, intents[k].fileName, actions[begin + k].server));
        else
            run_.complete = false; // changed here meanwhile: the next run sees it
        state.removeIntent(intents[k].id);
    }
    t.commit();
    for (std::size_t k = 0; k < intents.size(); ++k) {
        if (written[k])
            ++run_.report.downloaded;
        run_.stepDone();
    }
}

} // namespace fb::caldav
