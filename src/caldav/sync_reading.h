// The phase of a sync run that reads the server's changes: the listing, the sync token or
// ctag, the bodies, and a listing that lacked some events.
#pragma once

#include "caldav/projection.h"
#include "caldav/sync_context.h"
#include "caldav/sync_plan.h"

#include <functional>
#include <string>
#include <vector>

namespace fb::caldav {

class ServerReading {
public:
    explicit ServerReading(SyncContext &run) : run_(run) {}

    // What changed on the server since the token `stored` (all of it when there is none or
    // the server refuses it), with the bodies of the changed and new events. Sets the token
    // the run ends with; a listing that could not answer for every event deletes nothing and
    // marks the run incomplete.
    ServerDiff changes(const std::vector<SyncItem> &items, const std::string &stored,
                       const CollectionState &collection);

    // A changed event of an item, and whether it still says what was last synced: the record
    // in its slot, or the body the server gave.
    void noteChange(ServerDiff &diff, std::int64_t id, ServerEvent event);

    // After its own writes the run asks what changed since the token it read, and keeps the
    // newer token when that is exactly what the state now holds.
    void takeTokenAfterWrites();

private:
    std::vector<DavItem> fetchBodies(const std::vector<std::string> &wanted, bool firstRun,
                                     std::size_t collectionSize);
    void fetchBatch(const std::vector<std::string> &batch,
                    const std::function<void(DavItem &)> &take);
    void keepInside(std::vector<DavItem> &listed, std::vector<std::string> &gone);

    SyncContext &run_;
};

} // namespace fb::caldav
