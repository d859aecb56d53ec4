// New contents for several files put in place as one change: all of them or none.
#pragma once

#include "fields.h"
#include "file_system.h"

#include <optional>
#include <string>
#include <vector>

namespace fb {

// What one file of the change holds now and what it is to hold.
struct NewContent {
    std::string path;
    std::optional<Bytes> current; // none: the file is missing
    std::optional<Bytes> content; // none: the file is to go
};

// Puts each file's new content in place, in order, a file whose content is its current one
// left untouched. Every new content and every current one is first written to a hidden copy,
// so a failure on the way puts back what was already replaced (last placed first; a file
// that was missing is removed again) and then throws StorageError against the file that
// failed, with the files as they were. The caller holds whatever lock the change needs.
void replaceTogether(FileSystem &fs, const std::vector<NewContent> &files);

} // namespace fb
