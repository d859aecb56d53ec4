// One sync run: settle what an interrupted run left, read both sides, plan, and carry the plan
// out one write at a time, each announced in the state before it starts.
#include "caldav/sync_run.h"

#include "caldav/local_scan.h"
#include "caldav/projection.h"
#include "caldav/sync_lock.h"
#include "caldav/sync_plan.h"
#include "caldav/sync_state.h"
#include "events/event_file.h"
#include "events/events_folder.h"
#include "storage/code_page.h"
#include "storage/reminder_store.h"
#include "storage/translatable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <set>
#include <string_view>

namespace fb::caldav {
namespace {

// Multiget costs one server about 15 ms an href whatever the batch; a hundred keeps each
// answer small.
constexpr std::size_t kFetchBatch = 100;
constexpr std::size_t kUploadGroup = 50;
// Downloads cost no request each: a larger group saves more commits and day-file writes.
constexpr std::size_t kDownloadGroup = 500;
// Above this many events one calendar-query with every body could pass the answer's size
// cap (about 3 kB an event from a phone): the bodies come in multiget batches instead.
constexpr std::size_t kFetchAllMost = 2000;

// A version 4 UUID from the system's random source.
std::string randomUuid() {
    std::random_device source;
    std::array<unsigned char, 16> b{};
    for (std::size_t i = 0; i < b.size(); i += 4) {
        const unsigned int word = source();
        for (std::size_t k = 0; k < 4; ++k)
            b[i + k] = static_cast<unsigned char>(word >> (8 * k));
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);
    char text[37];
    std::snprintf(text, sizeof text,
                  "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0],
                  b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

// The URL without a "user:password@" part, which has no place in the state file.
std::string withoutUserInfo(const std::string &url) {
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    const std::size_t at = url.rfind('@', end == std::string::npos ? url.size() : end);
    if (at == std::string::npos || at < start)
        return url;
    return url.substr(0, start) + url.substr(at + 1);
}

std::string lowered(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The day-file removals the store noted, as the state keeps them: "removals" then
// ",MONTH/DAY=COUNT" for each day.
std::string removalsText(const std::map<std::pair<int, int>, int> &removals) {
    std::string text = "removals";
    for (const auto &[day, count] : removals)
        text += "," + std::to_string(day.first) + "/" + std::to_string(day.second) + "=" +
                std::to_string(count);
    return text;
}

std::map<std::pair<int, int>, int> removalsOf(const std::string &text) {
    std::map<std::pair<int, int>, int> removals;
    for (std::size_t at = text.find(','); at != std::string::npos; at = text.find(',', at + 1)) {
        int month = 0;
        int day = 0;
        int count = 0;
        if (std::sscanf(text.c_str() + at + 1, "%d/%d=%d", &month, &day, &count) == 3)
            removals[{month, day}] = count;
    }
    return removals;
}

// How long an event this side deleted is kept for a reminder put back (Undo) to find it.
constexpr std::int64_t kRemovedEventsKept = 7 * 24 * 60 * 60;

// What the day files held, as one number: equal numbers mean nothing changed since.
std::string fingerprintOf(const LocalRecords &scan) {
    const std::string_view slots(reinterpret_cast<const char *>(scan.slots.data()),
                                 scan.slots.size() * sizeof(Slot));
    const std::string_view bytes(reinterpret_cast<const char *>(scan.bytes.data()),
                                 scan.bytes.size());
    return std::to_string(std::hash<std::string_view>{}(slots)) + "-" +
           std::to_string(std::hash<std::string_view>{}(bytes)) + "-" +
           std::to_string(scan.slots.size());
}

std::string uidInBody(const std::string &body) {
    return projectEvent({"", "", body}).uid;
}

// The path of a URL: what follows the authority, up to a query.
std::string pathOf(const std::string &url) {
    const std::size_t scheme = url.find("://");
    const std::size_t path = url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
    if (path == std::string::npos)
        return "/";
    return url.substr(path, url.find_first_of("?#", path) - path);
}

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string normalUrlPath(const std::string &path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto c = static_cast<unsigned char>(path[i]);
        if (c == '%' && i + 2 < path.size() && hexValue(path[i + 1]) >= 0 &&
            hexValue(path[i + 2]) >= 0) {
            c = static_cast<unsigned char>(hexValue(path[i + 1]) * 16 + hexValue(path[i + 2]));
            i += 2;
            // An encoded slash is part of a name, not a step of the path.
            if (c == '/') {
                out += "%2F";
                continue;
            }
        } else if (c == '%') {
            out += "%25";
            continue;
        }
        if (std::isalnum(c) ||
            std::string_view("-._~/:@").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string normalCollectionUrl(const std::string &url) {
    const std::string plain = withoutUserInfo(url);
    const std::size_t schemeEnd = plain.find("://");
    if (schemeEnd == std::string::npos)
        return plain;
    const std::string scheme = lowered(plain.substr(0, schemeEnd));
    const std::size_t hostStart = schemeEnd + 3;
    std::size_t hostEnd = plain.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos)
        hostEnd = plain.size();
    std::string authority = lowered(plain.substr(hostStart, hostEnd - hostStart));
    // The port after the host (past an IPv6 address's brackets), dropped when it is the
    // scheme's own or empty.
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || (scheme == "http" && port == "80") ||
            (scheme == "https" && port == "443"))
            authority.resize(colon);
    }
    std::size_t pathEnd = plain.find_first_of("?#", hostEnd);
    if (pathEnd == std::string::npos)
        pathEnd = plain.size();
    std::string path = normalUrlPath(plain.substr(hostEnd, pathEnd - hostEnd));
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    path += '/';
    std::string rest = plain.substr(pathEnd);
    if (const std::size_t fragment = rest.find('#'); fragment != std::string::npos)
        rest.resize(fragment);
    return scheme + "://" + authority + path + rest;
}

namespace {

class SyncRun {
public:
    SyncRun(const std::string &folder, DavServer &server, const SyncOptions &options)
        : lock_(folder), state_(lock_.folder()), store_(folder), events_(folder), server_(server),
          options_(options), stamp_(std::time(nullptr)) {}

    SyncReport run() {
        const std::string url = normalCollectionUrl(options_.collectionUrl);
        const std::string known = state_.meta("collection_url");
        const bool met = known.empty() || normalCollectionUrl(known) == url;
        bool settledNothing = met ? settleIntents() : true;
        const CollectionState collection = stateOf(met && !state_.meta("sync_token").empty());
        // The collection has answered: only now may the state turn out to be another's.
        if (!met && !sameCollection(known))
            state_.forgetAll();
        followMove(url);
        if (!met)
            settledNothing = settleIntents();
        const LocalRecords scan = scanLocal(store_);
        endRemovedDays(scan);
        files_ = scanFiles();
        const std::string fingerprint = fingerprintOf(scan) + "-" + filesFingerprint(files_);
        const std::string stored = state_.meta("sync_token");
        ctag_ = collection.ctag;
        newToken_ = stored;
        // Neither side changed since a run that ended with the day files as they are now:
        // nothing to read from the state, nothing to plan.
        const bool idle = settledNothing && !stored.empty() && collection.syncToken == stored &&
                          fingerprint == state_.meta("local_fingerprint");
        failingBefore_ = linesOf(state_.meta("failing"));
        if (!idle)
            carryOut(scan, stored, collection);
        rememberFailing();
        rememberUnwritable(idle);
        if (!report_.cancelled && complete_ && wroteServer_ && !newToken_.empty())
            takeTokenAfterWrites();
        if (!report_.cancelled && complete_) {
            // The day files as scanned are known to the state only if this run wrote none.
            const std::string known = localWrites_ ? std::string() : fingerprint;
            if (newToken_ != stored || ctag_ != state_.meta("ctag") ||
                known != state_.meta("local_fingerprint")) {
                SyncState::Transaction t(state_);
                state_.setMeta("sync_token", newToken_);
                state_.setMeta("ctag", ctag_);
                state_.setMeta("local_fingerprint", known);
                t.commit();
            }
        }
        for (const SyncItem &item : state_.leftOutItems())
            report_.leftOut.push_back({item.summary, item.reason});
        for (const std::string &href : strays_)
            report_.leftOut.push_back({href, kOutsideCollection});
        return report_;
    }

private:
    // The collection's state. Nothing at an address this folder synced with before means the
    // calendar was deleted on the server, which no later run can carry on from by itself.
    CollectionState stateOf(bool syncedBefore) {
        try {
            return server_.state();
        } catch (const DavError &e) {
            if (!syncedBefore || e.failure() != DavFailure::address)
                throw;
            throw DavError(fillIn(kCalendarGone, normalCollectionUrl(options_.collectionUrl)),
                           DavFailure::calendarGone);
        }
    }

    // The server, for a write: the token read before it no longer names what the server holds.
    DavServer &writing() {
        wroteServer_ = true;
        return server_;
    }

    // After its own writes the run asks what changed since the token it read. When that is
    // exactly what the state now holds (its uploads with their ETags, its deletes), the newer
    // token is kept: else an event made here and removed after the old token goes unseen by a
    // server that names only removals of what the old token knew (Xandikos). Anything else,
    // another client's change among them, keeps the old token for the next run to read.
    void takeTokenAfterWrites() {
        CollectionChanges changes;
        try {
            changes = server_.changesSince(newToken_);
        } catch (const SyncTokenRefused &) {
            return; // the older token is as good as before
        } catch (const DavError &) {
            return;
        }
        if (changes.newToken.empty())
            return;
        std::map<std::string, std::string> etags;
        for (const SyncItem &item : state_.items())
            etags.emplace(decodedHref(item.href), item.etag);
        for (const DavItem &item : changes.changed) {
            const auto known = etags.find(decodedHref(item.href));
            if (!item.answered() || known == etags.end() || known->second != item.etag)
                return;
        }
        for (const std::string &href : changes.removed)
            if (etags.contains(decodedHref(href)))
                return;
        newToken_ = changes.newToken;
    }

    void carryOut(const LocalRecords &scan, const std::string &stored,
                  const CollectionState &collection) {
        PlanInput input;
        input.items = state_.items();
        input.server = readServer(input.items, stored, collection);
        input.local = diffLocal(scan, input.items);
        input.removedEvents = state_.removedEvents(stamp_ - kRemovedEventsKept);
        input.allowMassDelete = options_.allowMassDelete;
        input.reupload = options_.reupload;
        input.files = files_;
        std::vector<Action> actions = planSync(input);
        // New events come down last, sorted by day, so that a group writes each day once;
        // they depend on nothing else the run does.
        const auto downloads = std::stable_partition(
            actions.begin(), actions.end(), [](const Action &a) { return !isPlainDownload(a); });
        std::stable_sort(downloads, actions.end(), [](const Action &a, const Action &b) {
            return std::pair(a.slot.month, a.slot.day) < std::pair(b.slot.month, b.slot.day);
        });
        total_ = static_cast<long>(actions.size());
        for (std::size_t i = 0; i < actions.size() && !stopRequested();) {
            if (isPlainDownload(actions[i])) {
                std::size_t end = i;
                while (end < actions.size() && end - i < kDownloadGroup &&
                       isPlainDownload(actions[end]))
                    ++end;
                downloadGroup(actions, i, end);
                i = end;
                continue;
            }
            if (isNewFile(actions[i])) {
                std::size_t end = i;
                while (end < actions.size() && end - i < kDownloadGroup && isNewFile(actions[end]))
                    ++end;
                newFileGroup(actions, i, end);
                i = end;
                continue;
            }
            if (!isPlainUpload(actions[i])) {
                execute(actions[i++], true);
                stepDone();
                continue;
            }
            std::size_t end = i;
            while (end < actions.size() && end - i < kUploadGroup && isPlainUpload(actions[end]))
                ++end;
            uploadGroup(actions, i, end);
            i = end;
        }
    }

    // The events folder's files, each with its bytes: all are compared with what was synced.
    std::map<std::string, std::string> scanFiles() const {
        std::map<std::string, std::string> files;
        for (const std::string &name : events_.fileNames())
            if (auto bytes = events_.read(name))
                files.emplace(name, std::move(*bytes));
        return files;
    }

    static std::string filesFingerprint(const std::map<std::string, std::string> &files) {
        std::size_t hash = files.size();
        for (const auto &[name, bytes] : files)
            hash = hash * 31 + std::hash<std::string>{}(name)*7 + std::hash<std::string>{}(bytes);
        return std::to_string(hash);
    }

    // The URL the state names is the one the server now answers for: its URL after a
    // permanent redirect (the settings not yet following it).
    bool sameCollection(const std::string &known) const {
        const std::string moved = server_.redirectedUrl();
        return !moved.empty() && normalCollectionUrl(moved) == normalCollectionUrl(known);
    }

    // Remembers the collection under the URL it answered at; a permanent redirect to
    // another path carries the hrefs along.
    void followMove(const std::string &url) {
        const std::string moved = server_.redirectedUrl();
        const std::string here = moved.empty() ? url : normalCollectionUrl(moved);
        const std::string known = state_.meta("collection_url");
        if (known == here)
            return;
        SyncState::Transaction t(state_);
        // The hrefs keep the server's own spelling: only the collection's part is replaced,
        // found by comparing both spellings in the normal form.
        if (!known.empty())
            if (const std::string from = pathOf(normalCollectionUrl(known)); from != pathOf(here))
                state_.moveHrefs([&](const std::string &href) -> std::optional<std::string> {
                    const std::size_t steps = std::count(from.begin(), from.end(), '/');
                    std::size_t end = 0;
                    for (std::size_t n = 0; n < steps && end != std::string::npos; ++n)
                        end = href.find('/', n == 0 ? 0 : end + 1);
                    if (end == std::string::npos || normalUrlPath(href.substr(0, end + 1)) != from)
                        return std::nullopt;
                    return withSlash(pathOf(moved.empty() ? here : moved)) + href.substr(end + 1);
                });
        state_.setMeta("collection_url", here);
        t.commit();
    }

    // A day file the store removed since the last run holds new reminders now, never the
    // old ones renamed: each old slot whose record differs from the one last synced is
    // released (its event deleted from the server), and the records there go up as new
    // events. A record put back exactly as it was (Undo) keeps its event.
    void endRemovedDays(const LocalRecords &scan) {
        const auto removals = store_.dayFileRemovals();
        const std::string now = removalsText(removals);
        const std::string seen = state_.meta("day_removals");
        if (now == seen)
            return;
        SyncState::Transaction t(state_);
        if (!seen.empty()) {
            const auto before = removalsOf(seen);
            const auto countIn = [](const auto &counts, std::pair<int, int> day) {
                const auto at = counts.find(day);
                return at == counts.end() ? 0 : at->second;
            };
            for (const SyncItem &item : state_.items()) {
                if (!item.slot)
                    continue;
                const std::pair<int, int> day{item.slot->month, item.slot->day};
                if (countIn(removals, day) <= countIn(before, day))
                    continue;
                // A slot the day no longer has is simply gone, as the guard against emptying
                // a side must see it.
                const unsigned char *record = scan.find(*item.slot);
                if (!record || std::equal(item.localBytes.begin(), item.localBytes.end(), record))
                    continue;
                state_.releaseSlot(*item.slot, 0);
            }
        }
        // Met for the first time: removals made before are no one's.
        state_.setMeta("day_removals", now);
        t.commit();
    }

    // --- the server's side ---

    ServerDiff readServer(const std::vector<SyncItem> &items, const std::string &stored,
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
            CollectionChanges changes = server_.changesSince(stored);
            listed = std::move(changes.changed);
            gone = std::move(changes.removed);
            newToken_ = changes.newToken;
        } catch (const SyncTokenRefused &) {
            listed = server_.listAll();
            full = true;
            newToken_ = collection.syncToken;
        }
        // An entry the listing could not answer for (403, 500, a cut answer's 507) says
        // nothing of the events it lacks: none is taken for deleted.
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
            report_.incomplete = true;
            complete_ = false;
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

    // A changed event of an item, and whether it still says what was last synced: the
    // record in its slot, or the body the server gave.
    void noteChange(ServerDiff &diff, std::int64_t id, ServerEvent event) {
        if (const auto item = state_.item(id)) {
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

    std::vector<DavItem> fetchBodies(const std::vector<std::string> &wanted, bool firstRun,
                                     std::size_t collectionSize) {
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
                for (DavItem &item : server_.fetchAll())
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
            complete_ = false;
        return bodies;
    }

    // A batch whose answer would pass the size cap is halved until each answer fits; an event
    // larger than the cap alone is named in the report, and the rest come down.
    void fetchBatch(const std::vector<std::string> &batch,
                    const std::function<void(DavItem &)> &take) {
        try {
            for (DavItem &item : server_.fetch(batch))
                take(item);
            return;
        } catch (const DavError &e) {
            if (e.failure() != DavFailure::tooLarge)
                throw;
            if (batch.size() == 1) {
                report_.failed.push_back({batch.front(), e.what()});
                return;
            }
        }
        const auto half = batch.begin() + static_cast<std::ptrdiff_t>(batch.size() / 2);
        fetchBatch({batch.begin(), half}, take);
        fetchBatch({half, batch.end()}, take);
    }

    // Hrefs outside the collection are named in the report and never read or written: a
    // hostile or broken server must not steer writes, or the password, elsewhere.
    void keepInside(std::vector<DavItem> &listed, std::vector<std::string> &gone) {
        std::erase_if(listed, [&](const DavItem &item) {
            if (server_.holds(item.href))
                return false;
            if (std::find(strays_.begin(), strays_.end(), item.href) == strays_.end())
                strays_.push_back(item.href);
            return true;
        });
        std::erase_if(gone, [&](const std::string &href) { return !server_.holds(href); });
    }

    // --- carrying out the plan ---

    // Commits the intent before its write starts.
    Intent announce(Intent intent) {
        intent.id = state_.addIntent(intent);
        return intent;
    }

    void abandon(const Intent &intent) {
        state_.removeIntent(intent.id);
        complete_ = false;
    }

    // The item's new form and the end of its intent, in one commit.
    void settle(const Intent &intent, const std::optional<SyncItem> &item, bool removeIt = false,
                const std::optional<RemovedEvent> &removed = std::nullopt) {
        SyncState::Transaction t(state_);
        if (removed)
            state_.addRemovedEvent(*removed, stamp_);
        if (removeIt) {
            state_.removeItem(intent.itemId);
        } else if (item) {
            if (item->slot)
                state_.releaseSlot(*item->slot, item->id);
            if (item->id)
                state_.updateItem(*item);
            else
                state_.insertItem(*item);
        }
        state_.removeIntent(intent.id);
        t.commit();
    }

    SyncItem itemOr(std::int64_t id) {
        if (id)
            if (auto item = state_.item(id))
                return *item;
        return {};
    }

    static SyncItem linkedTo(SyncItem item, const std::optional<Slot> &slot, const Bytes &bytes,
                             const ServerEvent &event) {
        item.slot = slot;
        item.localBytes = bytes;
        item.href = event.href;
        item.uid = event.uid;
        item.etag = event.etag;
        item.serverBody = event.body;
        item.kind = ItemKind::linked;
        item.summary = event.summary;
        item.reason.clear();
        item.fileName.clear();
        return item;
    }

    // The item keeping `event` whole in the events file `name`, its bytes the event's body.
    static SyncItem keptInFile(SyncItem item, const std::string &name, const ServerEvent &event) {
        item.slot.reset();
        item.localBytes.assign(event.body.begin(), event.body.end());
        item.href = event.href;
        item.uid = event.uid;
        item.etag = event.etag;
        item.serverBody = event.body;
        item.kind = ItemKind::file;
        item.summary = event.summary;
        item.reason.clear();
        item.fileName = name;
        return item;
    }

    void execute(const Action &a, bool retryOn412) {
        switch (a.kind) {
        case ActionKind::writeSlot:
            return writeSlot(a);
        case ActionKind::blankSlot:
            return blankSlot(a);
        case ActionKind::dropItem:
            state_.removeItem(a.itemId);
            return;
        case ActionKind::append:
            return append(a);
        case ActionKind::keepLeftOut: {
            const SyncItem item = leftOutItem(itemOr(a.itemId), a.server);
            if (item.id)
                state_.updateItem(item);
            else
                state_.insertItem(item);
            return;
        }
        case ActionKind::adopt: {
            state_.updateItem(linkedTo(itemOr(a.itemId), a.slot, a.newBytes, a.server));
            return;
        }
        case ActionKind::refresh: {
            SyncItem item = itemOr(a.itemId);
            item.etag = a.server.etag;
            item.serverBody = a.server.body;
            state_.updateItem(item);
            return;
        }
        case ActionKind::revive:
            return revive(a);
        case ActionKind::put:
            return put(a, retryOn412);
        case ActionKind::conflict:
            return conflict(a);
        case ActionKind::putNew:
            return putNew(a);
        case ActionKind::remove:
            return remove(a, retryOn412);
        case ActionKind::link:
            state_.releaseSlot(a.slot, 0);
            state_.insertItem(linkedTo({}, a.slot, a.newBytes, a.server));
            return;
        case ActionKind::writeFile:
            return writeFile(a);
        case ActionKind::fileGone:
            return fileGone(a);
        case ActionKind::putFile:
            return putFile(a);
        case ActionKind::fileConflict:
            return fileConflict(a);
        case ActionKind::sameEventFile:
            report_.sameEventFiles.emplace_back(a.fileName, a.keptFile);
            return;
        }
    }

    // --- events kept whole in the events folder ---

    static std::optional<std::string> heldOrNone(const std::string &bytes) {
        return bytes.empty() ? std::nullopt : std::optional(bytes);
    }

    // The server's event, its body from the state when the plan had none.
    ServerEvent withBody(const ServerEvent &event, std::int64_t id) {
        if (!event.body.empty() || !id)
            return event;
        const SyncItem item = itemOr(id);
        return projectEvent({item.href, item.etag, item.serverBody});
    }

    void writeFile(const Action &a) {
        const ServerEvent event = withBody(a.server, a.itemId);
        // A left-out event the events folder cannot show either stays left out.
        if (a.itemId && itemOr(a.itemId).kind == ItemKind::leftOut &&
            placementOf(event) != Placement::eventsFolder)
            return;
        Intent intent = announce({0,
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
        if (!events_.replaceIf(a.fileName, heldOrNone(a.fileBytes), event.body))
            return abandon(intent); // changed here meanwhile: the next run sees it
        localWrites_ = true;
        settle(intent, fileWritten(intent));
        if (a.itemId)
            ++report_.changed;
        else
            ++report_.downloaded;
    }

    SyncItem fileWritten(const Intent &intent) {
        return keptInFile(itemOr(intent.itemId), intent.fileName,
                          projectEvent({intent.href, intent.etag, intent.body}));
    }

    // The file goes; the event, when the server still has it, moves to its day or stays left
    // out. One intent covers both steps, so that a run cut short between them ends, at the
    // next start, with the event in its day instead of deleted everywhere.
    void fileGone(const Action &a) {
        const bool toDay = !a.server.body.empty() && placementOf(a.server) == Placement::dayFile;
        Intent intent =
            announce({0, a.itemId, IntentOp::removeFile, a.server.href, "",
                      toDay ? std::optional(a.slot) : std::nullopt, toDay ? a.newBytes : Bytes(),
                      Bytes(a.fileBytes.begin(), a.fileBytes.end()), a.server.uid, a.server.etag,
                      a.server.body, a.fileName});
        if (!events_.replaceIf(a.fileName, heldOrNone(a.fileBytes), std::nullopt))
            return abandon(intent);
        localWrites_ = true;
        if (a.server.body.empty()) {
            settle(intent, std::nullopt, true);
            ++report_.deleted;
            return;
        }
        placeRemovedFile(intent);
        ++report_.changed;
    }

    // The event of a file just removed takes its place in its day (once: a record a cut-short
    // run appended is met again), or stays on the server, left out.
    void placeRemovedFile(const Intent &given) {
        const ServerEvent event = projectEvent({given.href, given.etag, given.body});
        if (placementOf(event) == Placement::dayFile) {
            // An intent of an older run names no day: the event's own.
            Intent intent = given;
            if (!intent.slot || intent.bytes.empty()) {
                intent.slot = dayOf(*event.date);
                intent.bytes = encodeReminder(event.record);
            }
            const Slot &day = *intent.slot;
            auto n = unlinkedRecord(day.day, day.month, intent.bytes);
            if (!n)
                n = store_.appendRecord(day.day, day.month, intent.bytes);
            localWrites_ = true;
            return settle(intent, appended(intent, *n));
        }
        if (placementOf(event) == Placement::eventsFolder)
            return state_.removeIntent(given.id); // planning writes its file again
        settle(given, leftOutItem(itemOr(given.itemId), event));
    }

    static SyncItem leftOutItem(SyncItem item, const ServerEvent &event) {
        item.slot.reset();
        item.href = event.href;
        item.uid = event.uid;
        item.etag = event.etag;
        item.serverBody = event.body;
        item.kind = ItemKind::leftOut;
        item.summary = event.summary;
        item.reason = event.reason;
        item.localBytes.clear();
        item.fileName.clear();
        return item;
    }

    void putFile(const Action &a) {
        const SyncItem item = itemOr(a.itemId);
        // A file that cannot be shown is not sent either; it stays here as it is.
        const ServerEvent sent = projectEvent({"", "", a.fileBytes});
        if (std::holds_alternative<events::BadFile>(events::EventFile::parse(a.fileBytes, "")) ||
            sent.uid.empty())
            return;
        // New here, or deleted on the server (no ETag): up again where it was.
        const bool creation = !item.id || a.server.etag.empty();
        // A new event's address comes from its UID, never from the file's name, which
        // another file (a copy, a rename) may share the event under.
        const std::string href =
            item.id ? item.href : filePath(events::EventsFolder::fileNameFor(sent.uid));
        const std::string ifMatch = creation ? std::string() : item.etag;
        Intent intent = announce({0,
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
        const WriteResult r = writing().put(href, a.fileBytes, ifMatch);
        if (r.preconditionFailed() || r.uidConflict) {
            // Changed meanwhile: the next run meets both versions.
            ++report_.refused;
            return abandon(intent);
        }
        if (failedItem(r, item.id ? itemKey(item.id) : "file " + a.fileName, sent.summary))
            return abandon(intent);
        ServerEvent now = sent;
        now.href = href;
        now.etag = etagAfter(r, href);
        settle(intent, keptInFile(item, a.fileName, now));
        if (!item.id || a.keptBoth)
            ++(a.keptBoth ? report_.conflictsKept : report_.uploaded);
        else
            ++report_.changed;
        // Made one-day again here: the day file holds it from now on.
        if (placementOf(now) == Placement::dayFile) {
            for (const SyncItem &moved : state_.items())
                if (moved.kind == ItemKind::file && moved.fileName == a.fileName) {
                    Action day{ActionKind::fileGone,       moved.id, dayOf(*now.date), {},
                               encodeReminder(now.record), now};
                    day.fileName = a.fileName;
                    day.fileBytes = a.fileBytes;
                    fileGone(day);
                    break;
                }
        }
    }

    static Slot dayOf(const Date &date) { return {date.month, date.day, 0}; }

    std::string filePath(const std::string &fileName) const {
        std::string path = server_.collectionPath();
        if (path.empty() || path.back() != '/')
            path += '/';
        return path + normalUrlPath(fileName);
    }

    // Both sides changed an event kept whole: the version here is copied under a new UID
    // (and goes up as an event of its own); the server's version takes the file, or goes to
    // its day, or stays left out.
    void fileConflict(const Action &a) {
        const std::string uid = randomUuid() + "@furrowbook";
        const std::string copy = withUid(a.fileBytes, uid);
        const std::string copyName = events::EventsFolder::fileNameFor(uid);
        const bool keptWhole = placementOf(a.server) == Placement::eventsFolder;
        Intent intent = announce({0,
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
        if (!events_.replaceIf(copyName, std::nullopt, copy) ||
            !events_.replaceIf(a.fileName, heldOrNone(a.fileBytes), heldOrNone(intent.body))) {
            events_.replaceIf(copyName, copy, std::nullopt);
            return abandon(intent);
        }
        localWrites_ = true;
        if (keptWhole) {
            settle(intent, fileWritten(intent));
        } else {
            // The server's version goes to its day (or stays left out) in this run. Cut
            // short before that, the next run finds the file gone and the event changed,
            // and places it as an edit that beats a delete.
            state_.removeIntent(intent.id);
            if (placementOf(a.server) == Placement::dayFile)
                append({ActionKind::append,
                        a.itemId,
                        dayOf(*a.server.date),
                        {},
                        encodeReminder(a.server.record),
                        a.server});
            else
                execute({ActionKind::keepLeftOut, a.itemId, {}, {}, {}, a.server}, false);
        }
        Action up{ActionKind::putFile, 0, {}, {}, {}, {}};
        up.fileName = copyName;
        up.fileBytes = copy;
        up.keptBoth = true;
        putFile(up);
    }

    void writeSlot(const Action &a) {
        Intent intent =
            announce({0, a.itemId, IntentOp::writeSlot, a.server.href, "", a.slot, a.newBytes,
                      a.oldBytes, a.server.uid, a.server.etag, a.server.body});
        if (!store_.replaceRecordIf(a.slot.day, a.slot.month, a.slot.recno, a.oldBytes, a.newBytes))
            return abandon(intent); // edited meanwhile: the next run sees the edit
        localWrites_ = true;
        settle(intent, slotWritten(intent));
        ++report_.changed;
    }

    SyncItem slotWritten(const Intent &intent) {
        SyncItem item = itemOr(intent.itemId);
        item.localBytes = intent.bytes;
        item.etag = intent.etag;
        item.serverBody = intent.body;
        return item;
    }

    void blankSlot(const Action &a) {
        // Kept whole from now on: the file comes first, so that a run cut short between the
        // two writes finds the event still in its slot and places it again.
        if (!a.server.body.empty() && placementOf(a.server) == Placement::eventsFolder)
            events_.replaceIf(events::EventsFolder::fileNameFor(a.server.uid), std::nullopt,
                              a.server.body);
        Intent intent = announce({0,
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
        if (!store_.blankRecordIf(a.slot.day, a.slot.month, a.slot.recno, a.oldBytes))
            return abandon(intent);
        localWrites_ = true;
        const auto [item, drop] = slotBlanked(intent);
        settle(intent, item, drop);
        if (!item || item->kind == ItemKind::leftOut)
            ++report_.deleted;
    }

    // What the item becomes once its slot is blank: gone with the server's event, left out,
    // or (moving to another day) slotless with its old ETag until the append.
    std::pair<std::optional<SyncItem>, bool> slotBlanked(const Intent &intent) {
        if (intent.body.empty())
            return {std::nullopt, true};
        SyncItem item = itemOr(intent.itemId);
        item.slot.reset();
        const ServerEvent event = projectEvent({intent.href, intent.etag, intent.body});
        if (const std::string name = events::EventsFolder::fileNameFor(event.uid);
            placementOf(event) == Placement::eventsFolder && events_.read(name) == intent.body)
            return {keptInFile(item, name, event), false};
        if (!event.storable()) {
            item.kind = ItemKind::leftOut;
            item.etag = intent.etag;
            item.serverBody = intent.body;
            item.summary = event.summary;
            item.reason = event.reason;
            item.localBytes.clear();
        }
        return {item, false};
    }

    static Intent appendIntent(const Action &a) {
        return {0,          a.itemId, IntentOp::append, a.server.href, "",           a.slot,
                a.newBytes, {},       a.server.uid,     a.server.etag, a.server.body};
    }

    void append(const Action &a) {
        Intent intent = announce(appendIntent(a));
        localWrites_ = true;
        const std::uint64_t n = store_.appendRecord(a.slot.day, a.slot.month, a.newBytes);
        settle(intent, appended(intent, n));
        if (a.itemId)
            ++report_.changed;
        else
            ++report_.downloaded;
    }

    SyncItem appended(const Intent &intent, std::uint64_t n) {
        const ServerEvent event = projectEvent({intent.href, intent.etag, intent.body});
        SyncItem item =
            linkedTo(itemOr(intent.itemId), Slot{intent.slot->month, intent.slot->day, n},
                     intent.bytes, event);
        item.uid = intent.uid;
        return item;
    }

    void put(const Action &a, bool retryOn412) {
        const SyncItem item = itemOr(a.itemId);
        std::optional<std::string> body =
            patchEvent(item.serverBody, a.slot, item.localBytes, a.newBytes, stamp_);
        if (!body)
            body = newEventBody(a.slot, a.newBytes, item.uid, stamp_);
        if (!body)
            return noteUnwritable(a.newBytes);
        Intent intent = announce({0, a.itemId, IntentOp::put, item.href, item.etag, a.slot,
                                  a.newBytes, item.localBytes, item.uid, "", *body});
        const WriteResult r = writing().put(item.href, *body, item.etag);
        if (r.preconditionFailed()) {
            abandon(intent);
            report_.refused += !retryOn412;
            return changedMeanwhile(item, retryOn412);
        }
        if (failedItem(r, itemKey(item.id), summaryOf(item, a.newBytes)))
            return abandon(intent);
        SyncItem done = item;
        done.localBytes = a.newBytes;
        done.etag = etagAfter(r, item.href);
        done.serverBody = *body;
        settle(intent, done);
        ++report_.changed;
        // The edit's text replaced a title that the day file held only in part.
        const ServerEvent was = projectEvent({item.href, item.etag, item.serverBody});
        if (!titleKeptWhole(was) && projectEvent({item.href, "", *body}).summary != was.summary)
            report_.titlesReplaced.push_back(was.summary);
    }

    // The ETag a write gave, or, when its answer had none, the one the server tells now.
    std::string etagAfter(const WriteResult &r, const std::string &href) {
        return r.etag.empty() ? server_.etagOf(href) : r.etag;
    }

    void remove(const Action &a, bool retryOn412) {
        const SyncItem item = itemOr(a.itemId);
        Intent intent = announce(
            {0, a.itemId, IntentOp::remove, item.href, item.etag, {}, {}, {}, item.uid, "", ""});
        const WriteResult r = writing().remove(item.href, item.etag);
        if (r.preconditionFailed()) {
            abandon(intent);
            report_.refused += !retryOn412;
            return changedMeanwhile(item, retryOn412);
        }
        const bool gone = r.status == 404 || r.status == 410;
        if (!gone && failedItem(r, itemKey(item.id), summaryOf(item, item.localBytes)))
            return abandon(intent);
        std::optional<RemovedEvent> removed;
        if (item.slot && !item.localBytes.empty() && !item.serverBody.empty())
            removed = RemovedEvent{*item.slot, item.localBytes, item.uid, item.serverBody};
        settle(intent, std::nullopt, true, removed);
        ++report_.deleted;
    }

    // A record goes up as the event it was: its last body under its old UID at a new href,
    // the record patched in. Should the server refuse that UID, it goes up as a new event.
    void revive(const Action &a) {
        std::string uid = a.server.uid;
        std::string body = a.server.body;
        if (a.itemId) {
            const SyncItem item = itemOr(a.itemId);
            uid = item.uid;
            body = item.serverBody;
        }
        std::optional<std::string> text;
        if (!uid.empty() && !body.empty())
            text = a.oldBytes == a.newBytes
                       ? std::optional(body)
                       : patchEvent(body, a.slot, a.oldBytes, a.newBytes, stamp_);
        const Action fresh{ActionKind::putNew, a.itemId, a.slot, {}, a.newBytes, {}};
        if (!text)
            return putNew(fresh);
        Intent intent = announce({0,
                                  a.itemId,
                                  IntentOp::putNew,
                                  freshHref(randomUuid()),
                                  "",
                                  a.slot,
                                  a.newBytes,
                                  {},
                                  uid,
                                  "",
                                  *text});
        const WriteResult r = writing().put(intent.href, *text, "");
        if (r.preconditionFailed() || r.uidConflict) {
            state_.removeIntent(intent.id);
            return putNew(fresh);
        }
        if (failedItem(r, a.itemId ? itemKey(a.itemId) : slotKey(a.slot),
                       summaryOf({}, a.newBytes)))
            return abandon(intent);
        settle(intent, createdItem(intent, etagAfter(r, intent.href), *text));
        state_.forgetRemovedEvents(uid, stamp_ - kRemovedEventsKept);
        ++report_.uploaded;
    }

    std::string freshHref(const std::string &uuid) const {
        std::string path = server_.collectionPath();
        if (path.empty() || path.back() != '/')
            path += '/';
        return path + uuid + ".ics";
    }

    void conflict(const Action &a) {
        Intent intent =
            announce({0, a.itemId, IntentOp::conflict, a.server.href, "", a.slot, a.newBytes,
                      a.oldBytes, a.server.uid, a.server.etag, a.server.body});
        if (!store_.replaceRecordIf(a.slot.day, a.slot.month, a.slot.recno, a.oldBytes, a.newBytes))
            return abandon(intent);
        localWrites_ = true;
        const std::uint64_t n = store_.appendRecord(a.slot.day, a.slot.month, a.oldBytes);
        settle(intent, slotWritten(intent));
        // The copy's upload counts the conflict.
        putNew(
            {ActionKind::putNew, 0, Slot{a.slot.month, a.slot.day, n}, {}, a.oldBytes, {}, true});
    }

    // The upload of a record as a new event under a fresh UID, not yet announced; none when
    // no day view lists the record.
    std::optional<Intent> newEvent(const Action &a) {
        const std::string uuid = randomUuid();
        const std::string href = freshHref(uuid);
        const std::string uid = uuid + "@furrowbook";
        const auto body = newEventBody(a.slot, a.newBytes, uid, stamp_);
        if (!body) {
            noteUnwritable(a.newBytes);
            return std::nullopt;
        }
        return Intent{0,  a.itemId, IntentOp::putNew, href, "", a.slot, a.newBytes, {}, uid,
                      "", *body};
    }

    // A reminder no calendar file can hold stays here, and the report says why.
    void noteUnwritable(const Bytes &bytes) {
        if (bytes.size() == ReminderRecord::kLength &&
            decodeReminder(bytes.data()).year > ical::kLastCalendarYear)
            unwritable_.push_back(summaryOf({}, bytes));
    }

    // The reminders no calendar file can hold, as this run met them or, when it planned
    // nothing, as the run before did: every report names them.
    void rememberUnwritable(bool idle) {
        std::string text;
        if (idle) {
            text = state_.meta("unwritable");
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = std::min(text.find('\n', at), text.size());
                unwritable_.push_back(text.substr(at, end - at));
                at = end + 1;
            }
        } else if (!report_.cancelled) {
            for (std::string summary : unwritable_) {
                std::ranges::replace(summary, '\n', ' ');
                text += summary + "\n";
            }
            if (text != state_.meta("unwritable"))
                state_.setMeta("unwritable", text);
        }
        for (const std::string &summary : unwritable_)
            report_.leftOut.push_back({summary, ical::kAfterLastYear});
    }

    static bool isPlainDownload(const Action &a) {
        return a.kind == ActionKind::append && a.itemId == 0;
    }

    // New events, the bulk of a first sync from a phone, come down in groups: one commit
    // announces a group, one write a day adds its records, and one commit records them all.
    // A run killed inside a group leaves its intents, each settled from the day files.
    void downloadGroup(const std::vector<Action> &actions, std::size_t begin, std::size_t end) {
        std::vector<Intent> intents;
        {
            SyncState::Transaction t(state_);
            for (std::size_t i = begin; i < end; ++i) {
                intents.push_back(appendIntent(actions[i]));
                intents.back().id = state_.addIntent(intents.back());
            }
            t.commit();
        }
        std::map<std::pair<int, int>, std::vector<std::size_t>> byDay; // in plan order
        for (std::size_t k = 0; k < intents.size(); ++k)
            byDay[{intents[k].slot->month, intents[k].slot->day}].push_back(k);
        localWrites_ = true;
        std::vector<std::uint64_t> numbers(intents.size());
        for (const auto &[day, ks] : byDay) {
            Bytes bytes;
            for (const std::size_t k : ks)
                bytes.insert(bytes.end(), intents[k].bytes.begin(), intents[k].bytes.end());
            const std::uint64_t first = store_.appendRecord(day.second, day.first, bytes);
            for (std::size_t j = 0; j < ks.size(); ++j)
                numbers[ks[j]] = first + j;
        }
        SyncState::Transaction t(state_);
        for (std::size_t k = 0; k < intents.size(); ++k) {
            const SyncItem item = appended(intents[k], numbers[k]);
            state_.releaseSlot(*item.slot, 0);
            state_.insertItem(item);
            state_.removeIntent(intents[k].id);
        }
        t.commit();
        for (std::size_t k = 0; k < intents.size(); ++k) {
            ++report_.downloaded;
            stepDone();
        }
    }

    static bool isNewFile(const Action &a) {
        return a.kind == ActionKind::writeFile && a.itemId == 0 && a.fileBytes.empty();
    }

    // New events kept whole, as a phone sends most of its calendar: one commit announces a
    // group, the events folder writes them with one flush (replaceAllIf), one commit records
    // them. A run killed inside a group leaves its intents, each settled from its file.
    void newFileGroup(const std::vector<Action> &actions, std::size_t begin, std::size_t end) {
        std::vector<Intent> intents;
        std::vector<events::EventsFolder::FileChange> changes;
        {
            SyncState::Transaction t(state_);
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
                intents.back().id = state_.addIntent(intents.back());
                changes.push_back({a.fileName, std::nullopt, a.server.body});
            }
            t.commit();
        }
        localWrites_ = true;
        const std::vector<bool> written = events_.replaceAllIf(changes);
        SyncState::Transaction t(state_);
        for (std::size_t k = 0; k < intents.size(); ++k) {
            if (written[k])
                state_.insertItem(keptInFile({}, intents[k].fileName, actions[begin + k].server));
            else
                complete_ = false; // changed here meanwhile: the next run sees it
            state_.removeIntent(intents[k].id);
        }
        t.commit();
        for (std::size_t k = 0; k < intents.size(); ++k) {
            if (written[k])
                ++report_.downloaded;
            stepDone();
        }
    }

    static bool isPlainUpload(const Action &a) {
        return a.kind == ActionKind::putNew && a.itemId == 0 && !a.keptBoth;
    }

    bool stopRequested() {
        if (!report_.cancelled && options_.cancelRequested && options_.cancelRequested())
            report_.cancelled = true;
        return report_.cancelled;
    }

    void stepDone() {
        ++done_;
        if (options_.progress)
            options_.progress(done_, total_);
    }

    // New reminders, the bulk of a first sync, go up in groups: one commit announces a group
    // and one records it, instead of two for each event. A run killed inside a group leaves
    // at most a group's intents, each settled by one GET.
    void uploadGroup(const std::vector<Action> &actions, std::size_t begin, std::size_t end) {
        std::vector<Intent> intents;
        {
            SyncState::Transaction t(state_);
            for (std::size_t i = begin; i < end; ++i)
                if (auto intent = newEvent(actions[i])) {
                    intent->id = state_.addIntent(*intent);
                    intents.push_back(std::move(*intent));
                }
            t.commit();
        }
        std::vector<std::pair<const Intent *, std::string>> sent; // with the new ETag
        std::size_t next = 0;
        // Records what was sent and forgets the intents of what was not, except one whose
        // answer never came.
        const auto record = [&](std::optional<std::size_t> unanswered) {
            SyncState::Transaction t(state_);
            for (const auto &[intent, etag] : sent) {
                const SyncItem item = createdItem(*intent, etag, intent->body);
                state_.releaseSlot(*item.slot, 0);
                state_.insertItem(item);
            }
            for (std::size_t i = 0; i < intents.size(); ++i)
                if (i != unanswered)
                    state_.removeIntent(intents[i].id);
            t.commit();
        };
        for (; next < intents.size() && !stopRequested(); ++next) {
            const Intent &intent = intents[next];
            WriteResult r;
            try {
                r = writing().put(intent.href, intent.body, "");
                if (r.ok() && r.etag.empty())
                    r.etag = server_.etagOf(intent.href);
            } catch (const DavError &) {
                record(next);
                throw;
            }
            if (r.preconditionFailed() || r.uidConflict) {
                complete_ = false;
                ++report_.refused;
            } else if (!r.ok()) {
                try {
                    failedItem(r, slotKey(*intent.slot), summaryOf({}, intent.bytes));
                } catch (const DavError &) {
                    record(std::nullopt);
                    throw;
                }
            } else {
                sent.emplace_back(&intent, r.etag);
                ++report_.uploaded;
            }
            stepDone();
        }
        record(std::nullopt);
    }

    void putNew(const Action &a) {
        auto fresh = newEvent(a);
        if (!fresh)
            return;
        Intent intent = announce(std::move(*fresh));
        const std::string &href = intent.href;
        const WriteResult r = writing().put(href, intent.body, "");
        if (r.preconditionFailed() || r.uidConflict) {
            ++report_.refused;
            return abandon(intent);
        }
        if (failedItem(r, slotKey(*intent.slot), summaryOf({}, intent.bytes)))
            return abandon(intent);
        settle(intent, createdItem(intent, etagAfter(r, href), intent.body));
        if (a.keptBoth)
            ++report_.conflictsKept;
        else
            ++report_.uploaded;
    }

    SyncItem createdItem(const Intent &intent, const std::string &etag, const std::string &body) {
        SyncItem item = itemOr(intent.itemId);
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

    static void requireWritten(const WriteResult &r, const std::string &summary) {
        if (!r.ok())
            throw DavError("the server refused to store " +
                           (summary.empty() ? std::string("an event") : "\"" + summary + "\"") +
                           " (HTTP status " + std::to_string(r.status) + ")");
    }

    // Settling resends a step of a killed run. Only refusals that hold for every write end
    // the run there; any other is left to the step planned anew, so one event the server
    // keeps refusing cannot stall every later run at settling.
    static void requireWrittenAnywhere(const WriteResult &r) {
        if (r.status == 401 || r.status == 409 || r.status == 507)
            requireWritten(r, "");
    }

    // Whether a write failed as the item's own failure: named in the report while the run
    // goes on, so that one event the server will not take cannot hold back all after it. A
    // 4xx is the item's, but for the password (401), the collection (409) and a full store
    // (507), which hold for every write; a 5xx is taken for the server's passing trouble and
    // ends the run, unless the same item met one at the run before. Throws DavError when
    // the run stops.
    bool failedItem(const WriteResult &r, const std::string &key, const std::string &summary) {
        if (r.ok())
            return false;
        const int s = r.status;
        const bool serverError = s >= 500 && s != 507;
        if (serverError)
            failingNow_.insert(key);
        const bool itemsOwn = (s >= 400 && s < 500 && s != 401 && s != 409) ||
                              (serverError && failingBefore_.contains(key));
        if (!itemsOwn) {
            rememberFailing();
            requireWritten(r, summary);
        }
        report_.failed.push_back({summary, fillIn(kWriteRefused, std::to_string(s))});
        complete_ = false;
        return true;
    }

    static std::string itemKey(std::int64_t id) { return "item " + std::to_string(id); }
    static std::string slotKey(const Slot &slot) {
        return "slot " + std::to_string(slot.month) + "/" + std::to_string(slot.day) + "/" +
               std::to_string(slot.recno);
    }

    // The event's summary as the report names it: the server's, else the reminder's text.
    static std::string summaryOf(const SyncItem &item, const Bytes &bytes) {
        if (!item.summary.empty())
            return item.summary;
        if (bytes.size() != ReminderRecord::kLength)
            return ical::kNoSummary;
        const std::string text(trimSpaces(decodeReminder(bytes.data()).text));
        return text.empty() ? std::string(ical::kNoSummary) : text;
    }

    static std::set<std::string> linesOf(const std::string &text) {
        std::set<std::string> lines;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            if (end > at)
                lines.insert(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }

    // The items that met a 5xx in this run: at the next, another one is their own failure.
    void rememberFailing() {
        std::string text;
        for (const std::string &key : failingNow_)
            text += key + "\n";
        if (text != state_.meta("failing"))
            state_.setMeta("failing", text);
    }

    // A 412: someone changed the event since we read it. It is read again and planned
    // again once in this run; a second 412 leaves it for the next run.
    void changedMeanwhile(const SyncItem &item, bool retry) {
        if (!retry)
            return;
        PlanInput input;
        input.items = {item};
        const auto fresh = server_.get(item.href);
        if (!fresh)
            input.server.removed.insert(item.id);
        else if (fresh->etag != item.etag)
            noteChange(input.server, item.id, projectEvent(*fresh));
        if (item.slot)
            input.local.items.emplace(item.id, localNow(item));
        for (const Action &action : planSync(input))
            execute(action, false);
    }

    LocalDiff::Slotted localNow(const SyncItem &item) {
        const Slot &s = *item.slot;
        const auto bytes = store_.recordBytes(s.day, s.month, s.recno);
        if (!bytes || !holdsReminder(s.day, s.month, *bytes))
            return {LocalChange::gone, {}};
        if (*bytes == item.localBytes)
            return {LocalChange::unchanged, {}};
        return {LocalChange::edited, *bytes};
    }

    // --- an interrupted run's intents ---

    // Returns whether there was nothing to settle.
    bool settleIntents() {
        const std::vector<Intent> intents = state_.intents();
        for (const Intent &intent : intents)
            settleIntent(intent);
        return intents.empty();
    }

    void settleIntent(const Intent &intent) {
        switch (intent.op) {
        case IntentOp::putNew:
            return settleCreation(intent);
        case IntentOp::put: {
            const auto there = server_.get(intent.href);
            if (there && there->etag != intent.ifMatch && isOurs(*there, intent)) {
                SyncItem item = itemOr(intent.itemId);
                item.localBytes = intent.bytes;
                item.etag = there->etag;
                item.serverBody = there->body;
                return settle(intent, item);
            }
            return state_.removeIntent(intent.id);
        }
        case IntentOp::remove: {
            const WriteResult r = writing().remove(intent.href, intent.ifMatch);
            if (r.ok() || r.status == 404 || r.status == 410)
                return settle(intent, std::nullopt, true);
            // Any other refusal leaves the item to planning, which deletes it again and
            // judges a second refusal as the item's own.
            requireWrittenAnywhere(r);
            return state_.removeIntent(intent.id);
        }
        case IntentOp::writeSlot:
            if (slotHolds(intent, intent.bytes))
                return settle(intent, slotWritten(intent));
            return state_.removeIntent(intent.id);
        case IntentOp::blankSlot:
            if (slotHolds(intent, blankedBytes(intent.oldBytes))) {
                const auto [item, drop] = slotBlanked(intent);
                return settle(intent, item, drop);
            }
            return state_.removeIntent(intent.id);
        case IntentOp::append:
            if (const auto n = unlinkedRecord(intent.slot->day, intent.slot->month, intent.bytes))
                return settle(intent, appended(intent, *n));
            return state_.removeIntent(intent.id);
        case IntentOp::writeFile:
            return settleFileWrite(intent);
        case IntentOp::removeFile:
            if (events_.read(intent.fileName))
                return state_.removeIntent(intent.id); // planning meets the file again
            if (intent.body.empty())
                return settle(intent, std::nullopt, true);
            return placeRemovedFile(intent);
        case IntentOp::putFile: {
            const auto there = server_.get(intent.href);
            if (there && there->etag != intent.ifMatch && uidInBody(there->body) == intent.uid &&
                sameContent(there->body, intent.body)) {
                ServerEvent sent = projectEvent({intent.href, there->etag, intent.body});
                return settle(intent, keptInFile(itemOr(intent.itemId), intent.fileName, sent));
            }
            return state_.removeIntent(intent.id);
        }
        case IntentOp::conflict:
            if (!slotHolds(intent, intent.bytes))
                return state_.removeIntent(intent.id);
            // The server's version took the slot; the local edit must follow it into the day.
            if (!unlinkedRecord(intent.slot->day, intent.slot->month, intent.oldBytes))
                store_.appendRecord(intent.slot->day, intent.slot->month, intent.oldBytes);
            return settle(intent, slotWritten(intent));
        }
    }

    // A file write cut short: done when the file holds the server's body (and, for a
    // conflict, its copy is there too); else undone for planning to meet both sides again.
    void settleFileWrite(const Intent &intent) {
        const std::string copy(intent.bytes.begin(), intent.bytes.end());
        const std::string copyName =
            copy.empty() ? std::string() : events::EventsFolder::fileNameFor(uidInBody(copy));
        if (events_.read(intent.fileName) == heldOrNone(intent.body)) {
            if (!copy.empty())
                events_.replaceIf(copyName, std::nullopt, copy);
            if (intent.body.empty())
                return state_.removeIntent(intent.id);
            return settle(intent, fileWritten(intent));
        }
        if (!copy.empty())
            events_.replaceIf(copyName, copy, std::nullopt);
        state_.removeIntent(intent.id);
    }

    // A creation cut short: adopted when it landed, else sent again to the same href under
    // the same UID, where a late arrival of the first sending can only meet it (412), never
    // make the event twice. Planning then takes up any later change of the slot.
    void settleCreation(const Intent &intent) {
        auto there = server_.get(intent.href);
        if (!there) {
            const WriteResult r = writing().put(intent.href, intent.body, "");
            if (r.ok()) {
                ++report_.uploaded;
                return settle(intent, createdItem(intent, etagAfter(r, intent.href), intent.body));
            }
            // Refused for this event alone: adopted if a late first sending is there, else
            // dropped for planning to send again and judge the refusal.
            requireWrittenAnywhere(r);
            there = server_.get(intent.href); // a late one may have just landed
        }
        if (there && uidInBody(there->body) == intent.uid)
            return settle(intent, createdItem(intent, there->etag, there->body));
        state_.removeIntent(intent.id);
    }

    bool slotHolds(const Intent &intent, const Bytes &bytes) {
        const Slot &s = *intent.slot;
        return store_.recordBytes(s.day, s.month, s.recno) == bytes;
    }

    // The server rewrites what it stores, so "ours" means it reads as the record we sent.
    static bool isOurs(const DavItem &there, const Intent &intent) {
        const ServerEvent event = projectEvent(there);
        return event.uid == intent.uid && event.storable() && intent.slot &&
               event.date->month == intent.slot->month && event.date->day == intent.slot->day &&
               sameEvent(*intent.slot, bytesForSlot(intent.bytes, event), intent.bytes);
    }

    // The last record of the day holding exactly these bytes that no item holds.
    std::optional<std::uint64_t> unlinkedRecord(int day, int month, const Bytes &bytes) {
        std::set<std::uint64_t> linked;
        for (const SyncItem &item : state_.items())
            if (item.slot && item.slot->day == day && item.slot->month == month)
                linked.insert(item.slot->recno);
        std::optional<std::uint64_t> found;
        store_.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
            if (!linked.contains(n) && std::equal(bytes.begin(), bytes.end(), record))
                found = n;
        });
        return found;
    }

    SyncLock lock_;
    SyncState state_;
    ReminderStore store_;
    events::EventsFolder events_;
    std::map<std::string, std::string> files_;
    DavServer &server_;
    const SyncOptions &options_;
    std::time_t stamp_;
    SyncReport report_;
    std::string newToken_;
    std::string ctag_;
    std::vector<std::string> strays_;
    std::vector<std::string> unwritable_;
    std::set<std::string> failingBefore_;
    std::set<std::string> failingNow_;
    bool complete_ = true;
    bool localWrites_ = false;
    bool wroteServer_ = false;
    long done_ = 0;
    long total_ = 0;
};

} // namespace

SyncReport runSync(const std::string &programFolder, DavServer &server,
                   const SyncOptions &options) {
    return SyncRun(programFolder, server, options).run();
}

std::string describeSync(const SyncReport &report) {
    std::string text = "Uploaded: " + std::to_string(report.uploaded) +
                       "\nDownloaded: " + std::to_string(report.downloaded) +
                       "\nChanged: " + std::to_string(report.changed) +
                       "\nDeleted: " + std::to_string(report.deleted) +
                       "\nConflicts kept: " + std::to_string(report.conflictsKept);
    if (report.refused > 0)
        text += "\nNot sent (refused by the server): " + std::to_string(report.refused);
    if (report.cancelled)
        text += "\nCancelled: the next sync goes on from here.";
    if (report.incomplete)
        text += std::string("\n") + kIncompleteListing;
    const auto list = [&](const std::vector<ical::LeftOut> &lines, const std::string &indent) {
        for (std::size_t i = 0; i < lines.size() && i < kSyncReasonsShown; ++i)
            text += "\n" + indent + withoutControls(lines[i].summary) + ": " + lines[i].reason;
        if (lines.size() > kSyncReasonsShown)
            text +=
                "\n" + indent + "and " + std::to_string(lines.size() - kSyncReasonsShown) + " more";
    };
    if (!report.failed.empty()) {
        text += "\nFailed: " + std::to_string(report.failed.size());
        list(report.failed, "  ");
    }
    list(report.leftOut, "");
    for (const auto &[name, kept] : report.sameEventFiles) {
        // Filled in one pass, so that a name holding "%1" stays as it is.
        const std::string_view form = kSameEventFile;
        text += "\n";
        for (std::size_t i = 0; i < form.size(); ++i) {
            if (form[i] == '%' && i + 1 < form.size() &&
                (form[i + 1] == '1' || form[i + 1] == '2')) {
                text += withoutControls(form[++i] == '1' ? name : kept);
                continue;
            }
            text += form[i];
        }
    }
    for (const std::string &title : report.titlesReplaced)
        text += "\n" + fillIn(kTitleReplaced, withoutControls(title));
    return text;
}

} // namespace fb::caldav
