// The reminders of a program folder as the sync sees them: slots and their bytes.
#pragma once

#include "caldav/sync_item.h"
#include "caldav/sync_plan.h"
#include "storage/reminder_store.h"

#include <map>
#include <vector>

namespace fb::caldav {

// Every record of the 366 day files that holds a reminder some day view lists, by slot.
std::map<Slot, Bytes> scanLocal(const ReminderStore &store);

// The items' slots against what the scan found, and the records no item holds.
LocalDiff diffLocal(const std::map<Slot, Bytes> &scan, const std::vector<SyncItem> &items);

} // namespace fb::caldav
