// Replacing a whole file in one step, the way every whole-file write of the program goes.
#pragma once

#include "file_system.h"

#include <cstddef>
#include <string>

namespace fb {

// New content for the file at `path`, first written to a hidden copy beside the file a
// write to `path` reaches (a symbolic link is followed and stays a link). The copy gets a
// name no other file has, created exclusively, so writers of one file never share a copy;
// it gets the file's permissions (those of any new file when there is none) and is pushed to
// the device before anything else happens. commit() then puts it in the file's place in one
// step, so a reader sees the old file or the new, never half. A copy never committed is
// removed again. Failures throw StorageError reported against `path`, the file the user knows.
class FileReplacement {
public:
    FileReplacement(FileSystem &fs, std::string path, const unsigned char *data, std::size_t n);
    ~FileReplacement();
    FileReplacement(FileReplacement &&other) noexcept;
    FileReplacement(const FileReplacement &) = delete;
    FileReplacement &operator=(const FileReplacement &) = delete;
    FileReplacement &operator=(FileReplacement &&) = delete;

    // Puts the copy in the file's place, and the folder's new entry on the device.
    void commit();

    const std::string &path() const { return path_; }

private:
    FileSystem::Handle createCopy();
    void removeCopy() noexcept;

    FileSystem *fs_;
    std::string path_;
    std::string target_; // path_ with its links followed
    std::string copy_;   // empty once committed or given away
};

// The start of the name of every hidden copy beside the file `path`: "/dir/.14.rmd.".
std::string hiddenCopyPrefix(const std::string &path);

// Removes the hidden copies of the file at `path` (its links followed) that a writer killed
// before its commit left behind. Only for a caller holding the lock that every writer of the
// file takes, so that no live writer has a copy in hand. Never fails: a copy that stays is
// never listed, and the next replace tries again.
void removeStaleCopies(FileSystem &fs, const std::string &path);

} // namespace fb
