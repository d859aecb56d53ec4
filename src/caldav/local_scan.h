// The reminders of a program folder as the sync sees them: slots and their bytes.
#pragma once

#include "caldav/sync_item.h"
#include "caldav/sync_plan.h"
#include "storage/reminder_store.h"

#include <vector>

namespace fb::caldav {

// Every whole record of the 366 day files, blank ones included, in slot order: one buffer
// for all, since a ten-year folder holds some 18,000.
struct LocalRecords {
    std::vector<Slot> slots;
    Bytes bytes; // the records of `slots`, in the same order

    // The record's bytes in `bytes`, or null when the scan found no such record.
    const unsigned char *find(const Slot &slot) const;
};

LocalRecords scanLocal(const ReminderStore &store);

// The items' slots against what the scan found (a blank record is a gone reminder), and the
// records holding a reminder that no item holds.
LocalDiff diffLocal(const LocalRecords &scan, const std::vector<SyncItem> &items);

} // namespace fb::caldav
