// Reading the server's changes for a sync run: listing, sync token or ctag, bodies in
// batches, and what a cut or partial listing may not be taken to say.
#include "caldav/sync_reading.h"

#include <algorithm>
#include <map>
#include <set>

namespace fb::caldav {
namespace {

// Multiget costs one server about 15 ms an href whatever the batch; a hundred keeps each
// answer small.
constexpr std::size_t kFetchBatch = 100;
// Above this many events one calendar-query with every body could pass the answer's size
// cap (about 3 kB an event from a phone): the bodies come in multiget batches instead.
constexpr std::size_t kFetchAllMost = 2000;

} // namespace

ServerDiff ServerReading::changes(const std::vector<SyncItem> &items, const std::string &stored,
                                  const CollectionState &collection) {
    ServerDiff diff;
    // Two items of one resource (two spellings of its href, from before hrefs were keyed
    // decoded): the first keeps it, the others are as gone from the server.
    std::map<std::string, const SyncItem *> byHref;
    for (const SyncItem &item : items)
        if (!byHref.emplace(decodedHref(item.href), &item).second) {
            diff.removed.insert(item.id);
            diff.duplicates.insert(item.id);
        }
    if (!stored.empty() && collection.syncToken == stored)
        return diff;
    std::vector<DavItem> listed;
    std::vector<std::string> gone;
    bool full = stored.empty() || collection.syncToken.empty();
    try {
        // A server without sync tokens has no sync-collection to ask either.
        if (collection.syncToken.empty())
            throw SyncTokenRefused("the server has no sync token");
        CollectionChanges changes = run_.server.changesSince(stored);
        listed = std::move(changes.changed);
        gone = std::move(changes.removed);
        run_.newToken = changes.newToken;
    } catch (const SyncTokenRefused &) {
        listed = run_.server.listAll();
        full = true;
        run_.newToken = collection.syncToken;
    }
    // An entry the listing could not answer for (403, 500, a cut answer's 507) says nothing
    // of the events it lacks: none is taken for deleted.
    const auto unanswered = std::remove_if(listed.begin(), listed.end(),
                                           [](const DavItem &i) { return !i.answered(); });
    if (unanswered != listed.end()) {
        listed.erase(unanswered, listed.end());
        diff.incomplete = full;
    }
    keepInside(listed, gone);

    std::set<std::string> seen;
    std::vector<std::string> wanted;
    for (const DavItem &item : listed) {
        const std::string key = decodedHref(item.href);
        // One resource listed twice, or under two spellings, is one event.
        if (!seen.insert(key).second)
            continue;
        const auto known = byHref.find(key);
        if (known == byHref.end() || known->second->etag != item.etag)
            wanted.push_back(item.href);
    }
    if (diff.incomplete) {
        run_.report.incomplete = true;
        run_.complete = false;
    } else if (full) {
        for (const auto &[key, item] : byHref)
            if (!seen.contains(key))
                diff.removed.insert(item->id);
    } else {
        for (const std::string &href : gone)
            if (const auto known = byHref.find(decodedHref(href)); known != byHref.end())
                diff.removed.insert(known->second->id);
    }

    std::size_t unknown = 0;
    for (const std::string &href : wanted)
        unknown += !byHref.contains(decodedHref(href));
    for (const DavItem &item : fetchBodies(wanted, items.empty(), items.size() + unknown)) {
        ServerEvent event = projectEvent(item);
        if (const auto known = byHref.find(decodedHref(item.href)); known != byHref.end())
            noteChange(diff, known->second->id, std::move(event));
        else
            diff.added.push_back(std::move(event));
    }
    return diff;
}

void ServerReading::noteChange(ServerDiff &diff, std::int64_t id, ServerEvent event) {
    if (const auto item = run_.state.item(id)) {
        if (!sameContent(item->serverBody, event.body))
            diff.reworded.insert(id);
        const bool sameRecord =
            item->slot && event.storable() && event.date->month == item->slot->month &&
            event.date->day == item->slot->day &&
            sameEvent(*item->slot, bytesForSlot(item->localBytes, event), item->localBytes);
        if (item->kind != ItemKind::file &&
            (sameRecord ||
             sameReminder(projectEvent({item->href, item->etag, item->serverBody}), event)))
            diff.sameAsSynced.insert(id);
    }
    diff.changed.emplace(id, std::move(event));
}

// When what changed since the token read is exactly what the state now holds (its uploads
// with their ETags, its deletes), the newer token is kept: else an event made here and
// removed after the old token goes unseen by a server that names only removals of what the
// old token knew (Xandikos). Anything else, another client's change among them, keeps the
// old token for the next run to read.
void ServerReading::takeTokenAfterWrites() {
    CollectionChanges changes;
    try {
        changes = run_.server.changesSince(run_.newToken);
    } catch (const SyncTokenRefused &) {
        return; // the older token is as good as before
    } catch (const DavError &) {
        return;
    }
    if (changes.newToken.empty())
        return;
    std::map<std::string, std::string> etags;
    for (const SyncItem &item : run_.state.items())
        etags.emplace(decodedHref(item.href), item.etag);
    for (const DavItem &item : changes.changed) {
        const auto known = etags.find(decodedHref(item.href));
        if (!item.answered() || known == etags.end() || known->second != item.etag)
            return;
    }
    for (const std::string &href : changes.removed)
        if (etags.contains(decodedHref(href)))
            return;
    run_.newToken = changes.newToken;
}

std::vector<DavItem> ServerReading::fetchBodies(const std::vector<std::string> &wanted,
                                                bool firstRun, std::size_t collectionSize) {
    std::vector<DavItem> bodies;
    if (wanted.empty())
        return bodies;
    std::set<std::string> keys;
    for (const std::string &href : wanted)
        keys.insert(decodedHref(href));
    // Each href once, and none the run did not ask for.
    const auto take = [&](DavItem &item) {
        if (keys.erase(decodedHref(item.href)))
            bodies.push_back(std::move(item));
    };
    bool fetched = false;
    if ((firstRun || wanted.size() * 2 > collectionSize) && wanted.size() <= kFetchAllMost) {
        try {
            for (DavItem &item : run_.server.fetchAll())
                take(item);
            fetched = true;
        } catch (const DavError &e) {
            // Large events (attachments, long notes): the bodies come in batches instead.
            if (e.failure() != DavFailure::tooLarge)
                throw;
        }
    }
    if (!fetched)
        for (std::size_t at = 0; at < wanted.size(); at += kFetchBatch) {
            const std::vector<std::string> batch(
                wanted.begin() + static_cast<std::ptrdiff_t>(at),
                wanted.begin() +
                    static_cast<std::ptrdiff_t>(std::min(wanted.size(), at + kFetchBatch)));
            fetchBatch(batch, take);
        }
    // An event gone between the listing and the fetch is taken up by the next run.
    if (bodies.size() != wanted.size())
        run_.complete = false;
    return bodies;
}

// A batch whose answer would pass the size cap is halved until each answer fits; an event
// larger than the cap alone is named in the report, and the rest come down.
void ServerReading::fetchBatch(const std::vector<std::string> &batch,
                               const std::function<void(DavItem &)> &take) {
    try {
        for (DavItem &item : run_.server.fetch(batch))
            take(item);
        return;
    } catch (const DavError &e) {
        if (e.failure() != DavFailure::tooLarge)
            throw;
        if (batch.size() == 1) {
            run_.report.failed.push_back({batch.front(), e.what()});
            return;
        }
    }
    const auto half = batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2);
    fetchBatch({batch.begin(), half}, take);
    fetchBatch({half, batch.end()}, take);
}

// Hrefs outside the collection are named in the report and never read or written: a hostile
// or broken server must not steer writes, or the password, elsewhere.
void ServerReading::keepInside(std::vector<DavItem> &listed, std::vector<std::string> &gone) {
    std::erase_if(listed, [&](const DavItem &item) {
        if (run_.server.holds(item.href))
            return false;
        if (std::find(run_.strays.begin(), run_.strays.end(), item.href) == run_.strays.end())
            run_.strays.push_back(item.href);
        return true;
    });
    std::erase_if(gone, [&](const std::string &href) { return !run_.server.holds(href); });
}

} // namespace fb::caldav
