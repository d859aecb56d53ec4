// Reading and writing a whole iCalendar file through the program's file-system seam.
#pragma once

#include "storage/file_system.h"
#include "storage/output_file.h"

#include <string>
#include <string_view>

namespace fb::ical {

// The whole file as bytes; throws StorageError when it cannot be read.
std::string readTextFile(FileSystem &fs, const std::string &path);

// Writes `text` into what the path names (see writeWholeOutput): a regular file is replaced
// in one step through a hidden copy beside it, so a failure on the way leaves the old file
// as it was; a pipe, terminal or device is written directly. Returns which of the two it
// was; throws StorageError.
OutputTarget writeTextFile(FileSystem &fs, const std::string &path, std::string_view text);

} // namespace fb::ical
