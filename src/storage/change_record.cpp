// Taking a recorded change back and making it again, and the layer that records it.
#include "change_record.h"

#include "change_lock.h"
#include "record_file.h"
#include "replaced_together.h"
#include "storage_error.h"

#include <algorithm>

namespace fb {
namespace {

// A path whose last name is empty or starts with a dot counts as hidden, so copies, locks and
// caches written beside the user's files stay out of the record.
bool hidden(const std::string &path) {
    const std::string name = nameOf(path);
    return name.empty() || name.front() == '.';
}

// None for a missing file, so a record can tell a file that was absent from one that was empty.
std::optional<Bytes> currentContent(FileSystem &fs, const std::string &path) {
    if (!fs.exists(path))
        return std::nullopt;
    return readWholeFile(fs, path);
}

} // namespace

void ChangeRecord::noteBefore(const std::string &path, std::optional<Bytes> before) {
    for (const File &f : files_)
        if (f.path == path)
            return;
    // After starts equal to before, so a file noted but never read back counts as unchanged in
    // empty().
    File f{path, std::move(before), {}};
    f.after = f.before;
    files_.push_back(std::move(f));
}

// A path that was never noted before is ignored.
void ChangeRecord::noteAfter(const std::string &path, std::optional<Bytes> after) {
    for (File &f : files_)
        if (f.path == path) {
            f.after = std::move(after);
            return;
        }
}

bool ChangeRecord::empty() const {
    return std::all_of(files_.begin(), files_.end(),
                       [](const File &f) { return f.before == f.after; });
}

ChangeRecord::Outcome ChangeRecord::undo(FileSystem &fs, const std::string &programFolder,
                                         const Merge &merge) {
    return turn(fs, programFolder, true, merge);
}

ChangeRecord::Outcome ChangeRecord::redo(FileSystem &fs, const std::string &programFolder) {
    return turn(fs, programFolder, false, {});
}

ChangeRecord::Outcome ChangeRecord::turn(FileSystem &fs, const std::string &programFolder,
                                         bool back, const Merge &merge) {
    // The lock is taken before any file is read, so the contents compared below are still there
    // when they are replaced.
    ChangeLock section = lockProgramFolder(fs, programFolder);
    std::vector<NewContent> turned;
    for (File &f : files_) {
        NewContent file{f.path, currentContent(fs, f.path), {}};
        // Undo expects each file to hold what the change left, and redo expects what it held
        // before. Example: a change wrote B over A; undo finds B and writes A, then redo finds A
        // and writes B.
        const std::optional<Bytes> &expected = back ? f.after : f.before;
        if (file.current == expected) {
            file.content = back ? f.before : f.after;
        } else {
            Bytes merged;
            // Any mismatch returns before replaceTogether runs, so nothing is written.
            if (!back || !merge || !merge(f.path, file.current, merged))
                return Outcome::changedMeanwhile;
            file.content = std::move(merged);
        }
        turned.push_back(std::move(file));
    }
    replaceTogether(fs, turned);
    // turned has one entry for each file, in the same order, because the loop either pushes one
    // for every file or returns.
    for (std::size_t i = 0; i < files_.size(); ++i) {
        File &f = files_[i];
        (back ? f.after : f.before) = std::move(turned[i].current);
        (back ? f.before : f.after) = std::move(turned[i].content);
    }
    return Outcome::done;
}

void RecordingFileSystem::start() {
    record_ = {};
    pending_.clear();
    unreadable_ = false;
    recording_ = true;
}

// Paths written since the last unlock are read back before recording stops.
std::optional<ChangeRecord> RecordingFileSystem::take() {
    // A write outside any lock is read back here.
    noteAfters();
    recording_ = false;
    if (unreadable_)
        return std::nullopt;
    return std::move(record_);
}

std::optional<Bytes> RecordingFileSystem::content(const std::string &path) {
    return currentContent(inner(), path);
}

// Each written path is queued once for reading back, but its before content is read only at its
// first write in the record.
void RecordingFileSystem::noteBefore(const std::string &path) {
    if (!recording_ || hidden(path))
        return;
    if (std::find(pending_.begin(), pending_.end(), path) == pending_.end())
        pending_.push_back(path);
    for (const ChangeRecord::File &f : record_.files())
        if (f.path == path)
            return;
    try {
        record_.noteBefore(path, content(path));
    } catch (const StorageError &) {
        // The write that follows meets the same trouble and says so; no undo is offered.
        unreadable_ = true;
    }
}

// Clearing the queue means each unlock reads back only the files written since the previous one.
void RecordingFileSystem::noteAfters() {
    if (!recording_)
        return;
    for (const std::string &path : pending_) {
        try {
            record_.noteAfter(path, content(path));
        } catch (const StorageError &) {
            unreadable_ = true;
        }
    }
    pending_.clear();
}

FileSystem::Handle RecordingFileSystem::openOrCreate(const std::string &path) {
    noteBefore(path);
    return FileSystemLayer::openOrCreate(path);
}

void RecordingFileSystem::removeFile(const std::string &path) {
    noteBefore(path);
    FileSystemLayer::removeFile(path);
}

// Only the destination is noted, since its content is what changes.
void RecordingFileSystem::replaceFile(const std::string &from, const std::string &to) {
    noteBefore(to);
    FileSystemLayer::replaceFile(from, to);
}

// Reading back before the lock is released keeps another program's change out of the after
// contents.
void RecordingFileSystem::unlock(Handle h, const std::string &path) {
    noteAfters();
    FileSystemLayer::unlock(h, path);
}

} // namespace fb
