// What one change did to the files of a program folder, so it can be taken back and made again.
#pragma once

#include "fields.h"
#include "file_system_layer.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// The bytes of each file a change wrote or removed, before and after it (none: no file).
// Nothing is kept on disk: the bytes live as long as the object.
class ChangeRecord {
public:
    struct File {
        std::string path;
        std::optional<Bytes> before;
        std::optional<Bytes> after;
    };
    enum class Outcome { done, changedMeanwhile };
    // For a file that no longer holds what the change left: the content undo should give it
    // instead, from what it holds now (none: it is missing); false refuses the undo.
    using Merge = std::function<bool(const std::string &path, const std::optional<Bytes> &current,
                                     Bytes &content)>;

    // The first note of a path is its content before the change; later ones are ignored.
    void noteBefore(const std::string &path, std::optional<Bytes> before);
    // The latest note of a path is its content after the change.
    void noteAfter(const std::string &path, std::optional<Bytes> after);
    // Whether the change left every file as it found it.
    bool empty() const;
    const std::vector<File> &files() const { return files_; }

    // Undo: when every file holds what the change left, puts back what it held before. A
    // file that holds something else since gets what `merge` says, or nothing at all is
    // written and changedMeanwhile comes back. Redo is the same the other way, without a
    // merge. Either runs under the program folder's change lock and is all or nothing: the
    // new contents are written to hidden copies first, and a failure on the way puts back
    // what was already replaced, then throws StorageError with the files as they were.
    // Afterwards the record holds what the files held just before and what they hold now,
    // so that the next turn goes back exactly.
    Outcome undo(FileSystem &fs, const std::string &programFolder, const Merge &merge = {});
    Outcome redo(FileSystem &fs, const std::string &programFolder);

private:
    Outcome turn(FileSystem &fs, const std::string &programFolder, bool back, const Merge &merge);

    std::vector<File> files_;
};

// A layer that, while recording, notes in a ChangeRecord the content of every file a change
// writes or removes: before its first write, and after, when the writer lets go of its lock
// (still under it, so no other program's change slips in). Hidden files (copies, locks,
// caches) are not the user's and are left out. One thread at a time.
class RecordingFileSystem final : public FileSystemLayer {
public:
    explicit RecordingFileSystem(FileSystem &inner) : FileSystemLayer(inner) {}

    // Starts a new record, dropping what was noted before.
    void start();
    // Stops recording and hands over what was noted; none when a file could not be read
    // back, since such a record could not be undone soundly.
    std::optional<ChangeRecord> take();
    bool recording() const { return recording_; }

    Handle openOrCreate(const std::string &path) override;
    void removeFile(const std::string &path) override;
    void replaceFile(const std::string &from, const std::string &to) override;
    void unlock(Handle h, const std::string &path) override;

private:
    void noteBefore(const std::string &path);
    void noteAfters();
    std::optional<Bytes> content(const std::string &path);

    bool recording_ = false;
    bool unreadable_ = false;
    ChangeRecord record_;
    std::vector<std::string> pending_;
};

} // namespace fb
