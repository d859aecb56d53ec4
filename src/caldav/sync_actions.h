// Carrying out the actions a sync plans, one write at a time, each announced in the state
// before it starts: on the day files, in the events folder, and on the server.
#pragma once

#include "caldav/sync_context.h"
#include "caldav/sync_plan.h"

namespace fb::caldav {

// Carries out one planned action. A write the server refuses as changed meanwhile (412) is
// read and planned again once when `retryOn412`, else left for the next run.
void carryOutAction(SyncContext &run, const Action &a, bool retryOn412);

// The actions on reminders in the day files and their events.
class DayActions {
public:
    explicit DayActions(SyncContext &run) : run_(run) {}

    void writeSlot(const Action &a);
    void blankSlot(const Action &a);
    void append(const Action &a);
    void link(const Action &a);
    void adopt(const Action &a);
    void refresh(const Action &a);
    void keepLeftOut(const Action &a);
    void put(const Action &a, bool retryOn412);
    void remove(const Action &a, bool retryOn412);
    void revive(const Action &a);
    void conflict(const Action &a);
    void putNew(const Action &a);

private:
    void changedMeanwhile(const SyncItem &item, bool retry);
    LocalDiff::Slotted localNow(const SyncItem &item);

    SyncContext &run_;
};

// The actions on events kept whole in the events folder, one file each.
class EventFileActions {
public:
    explicit EventFileActions(SyncContext &run) : run_(run) {}

    void writeFile(const Action &a);
    void fileGone(const Action &a);
    void putFile(const Action &a);
    void fileConflict(const Action &a);

    // The event of a file just removed takes its place in its day (once: a record a
    // cut-short run appended is met again), or stays on the server, left out.
    void placeRemovedFile(const Intent &given);

private:
    // What became of an events file's event once the file went.
    enum class FileRemoval { undone, eventGone, eventPlaced };
    FileRemoval removeFile(const Action &a);
    ServerEvent withBody(const ServerEvent &event, std::int64_t id) const;

    SyncContext &run_;
};

} // namespace fb::caldav
