// The bytes of the files a delete removed or changed, kept in memory so it can be taken back.
#pragma once

#include "fields.h"
#include "file_system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// What one delete did to the day files, as the bytes they held before it. Nothing is kept
// on disk: the bytes live as long as the object.
class KeptFiles {
public:
    explicit KeptFiles(FileSystem &fs, std::size_t recordLength);

    // A file that was removed; `before` is every byte it held.
    void keepRemoved(std::string path, Bytes before);
    // A file whose record `n` was rewritten as `after`; `before` is the whole file before.
    void keepChangedRecord(std::string path, Bytes before, std::uint64_t n, Bytes after);

    bool empty() const { return files_.empty(); }

    // The program folder whose change lock restore() takes; the store names it when it
    // keeps a file here. Without one, restore() takes no lock.
    void setProgramFolder(std::string folder) { programFolder_ = std::move(folder); }

    // Puts the kept bytes back. A file that is missing gets its old bytes whole; a changed
    // record that still holds what the delete wrote gets its old bytes in place. A file
    // that has changed since (a reminder added there) is never overwritten: its kept
    // records go after its current ones. All or nothing: every new content is written to
    // a hidden copy first and only then put in place, and a failure on the way puts back
    // what was already replaced, then throws StorageError with the files as they were.
    // Reading the files and writing them again is one change under the program folder's
    // lock; the busy lock's error leaves everything as it was.
    void restore();

    // The content restore() would give the file at `path` from what it holds now
    // (`current`, none when missing): for an undo that finds the file changed since the
    // delete. False when the delete kept nothing of that path.
    bool contentForUndo(const std::string &path, const std::optional<Bytes> &current,
                        Bytes &content) const;

private:
    struct Kept {
        std::string path;
        Bytes before;
        std::uint64_t record = 0; // 0: the whole file was removed
        Bytes after;              // the changed record as the delete wrote it
    };
    // The content `kept` should have from now on, given what its file holds; false when
    // it holds that already.
    bool contentAfterUndo(const Kept &kept, bool present, const Bytes &current, Bytes &out) const;

    FileSystem &fs_;
    std::size_t length_;
    std::vector<Kept> files_;
    std::string programFolder_;
};

} // namespace fb
