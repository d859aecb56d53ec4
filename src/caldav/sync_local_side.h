// The phase of a sync run that reads this side: the day files and the events folder.
#pragma once

#include "caldav/local_scan.h"
#include "caldav/sync_context.h"

#include <string>

namespace fb::caldav {

struct LocalSide {
    LocalRecords records;
    // What the day files and the events folder held, as one text: equal texts mean nothing
    // changed here since.
    std::string fingerprint;
};

// Reads the day files and the events folder (its files kept in `run.files`). A day file the
// store removed since the last run first releases the slots whose records changed: what
// the day holds now are new reminders, never the old ones renamed.
LocalSide readLocalSide(SyncContext &run);

} // namespace fb::caldav
