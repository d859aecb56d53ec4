// Meeting the collection: a first meeting, a new URL, a calendar that moved or is gone.
#include "caldav/sync_meeting.h"

#include "storage/translatable.h"

#include <algorithm>

namespace fb::caldav {
namespace {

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

} // namespace

CollectionMeeting::CollectionMeeting(SyncContext &run)
    : run_(run), url_(normalCollectionUrl(run.options.collectionUrl)),
      known_(run.state.meta("collection_url")),
      metBefore_(known_.empty() || normalCollectionUrl(known_) == url_) {}

CollectionState CollectionMeeting::answer() {
    const bool syncedBefore = metBefore_ && !run_.state.meta("sync_token").empty();
    try {
        return run_.server.state();
    } catch (const DavError &e) {
        if (!syncedBefore || e.failure() != DavFailure::address)
            throw;
        throw DavError(fillIn(kCalendarGone, url_), DavFailure::calendarGone);
    }
}

void CollectionMeeting::takeOver() {
    // Only now that the collection has answered may the state turn out to be another's: a
    // mistyped URL that never answers forgets nothing.
    if (!metBefore_ && !sameCollection())
        run_.state.forgetAll();
    followMove();
}

// The URL the state names is the one the server now answers for: its URL after a permanent
// redirect (the settings not yet following it).
bool CollectionMeeting::sameCollection() const {
    const std::string moved = run_.server.redirectedUrl();
    return !moved.empty() && normalCollectionUrl(moved) == normalCollectionUrl(known_);
}

// Remembers the collection under the URL it answered at; a permanent redirect to another
// path carries the hrefs along.
void CollectionMeeting::followMove() {
    SyncState &state = run_.state;
    const std::string moved = run_.server.redirectedUrl();
    const std::string here = moved.empty() ? url_ : normalCollectionUrl(moved);
    const std::string known = state.meta("collection_url");
    if (known == here)
        return;
    SyncState::Transaction t(state);
    // The hrefs keep the server's own spelling: only the collection's part is replaced,
    // found by comparing both spellings in the normal form.
    if (!known.empty())
        if (const std::string from = pathOf(normalCollectionUrl(known)); from != pathOf(here))
            state.moveHrefs([&](const std::string &href) -> std::optional<std::string> {
                const std::size_t steps = std::count(from.begin(), from.end(), '/');
                std::size_t end = 0;
                for (std::size_t n = 0; n < steps && end != std::string::npos; ++n)
                    end = href.find('/', n == 0 ? 0 : end + 1);
                if (end == std::string::npos || normalUrlPath(href.substr(0, end + 1)) != from)
                    return std::nullopt;
                return withSlash(pathOf(moved.empty() ? here : moved)) + href.substr(end + 1);
            });
    state.setMeta("collection_url", here);
    t.commit();
}

} // namespace fb::caldav
