// Bringing the events folder's index up to date after a verb that wrote the folder.
#pragma once

#include "storage/file_system.h"

#include <string>

namespace fb {

// Refreshes events/.index of the program folder so that it lists what the folder holds now:
// whoever writes the folder leaves the index current, and the next window start or agenda
// reads it instead of parsing every file again. Reads only the files changed since the
// index was written. Never fails: an index that cannot be brought up to date is rebuilt by
// the next reader, as when there is none.
void updateEventsIndex(const std::string &programFolder, FileSystem &fs);

} // namespace fb
