// The bytes of the files a delete removed or changed, and putting them back.
#include "kept_files.h"

#include "change_lock.h"
#include "record_file.h"
#include "replaced_together.h"

#include <algorithm>
#include <optional>

namespace fb {
namespace {

// Iterator to the first byte of record n, counted from 1: with n = 3 and length 10 it is begin() +
// 20; callers check that n is not 0 and that the content is long enough.
template <class Content> auto recordAt(Content &content, std::uint64_t n, std::size_t length) {
    return content.begin() + static_cast<std::ptrdiff_t>((n - 1) * length);
}

} // namespace

KeptFiles::KeptFiles(FileSystem &fs, std::size_t recordLength) : fs_(fs), length_(recordLength) {}

void KeptFiles::keepRemoved(std::string path, Bytes before) {
    files_.push_back({std::move(path), std::move(before), 0, {}});
}

void KeptFiles::keepChangedRecord(std::string path, Bytes before, std::uint64_t n, Bytes after) {
    files_.push_back({std::move(path), std::move(before), n, std::move(after)});
}

// A missing file always gets its old bytes whole, so a removed file comes back even when no other
// case applies.
bool KeptFiles::contentAfterUndo(const Kept &kept, bool present, const Bytes &current,
                                 Bytes &out) const {
    if (!present) {
        out = kept.before;
        return true;
    }
    // The file already holds what the delete found, so there is nothing to write.
    if (current == kept.before)
        return false;
    const std::size_t at = (kept.record - 1) * length_;
    // Only a changed record (not 0) whose bytes still match what the delete wrote gets its old
    // record copied back in place; the rest of the current content stays as it is.
    if (kept.record != 0 && current.size() >= at + length_ &&
        std::equal(kept.after.begin(), kept.after.end(), recordAt(current, kept.record, length_))) {
        out = current;
        std::copy_n(recordAt(kept.before, kept.record, length_), length_,
                    recordAt(out, kept.record, length_));
        return true;
    }
    // Changed since the delete: what the user added stays where it is, and the kept
    // records follow it as appended reminders do.
    const std::size_t keptWhole = kept.before.size() / length_ * length_;
    if (keptWhole == 0)
        return false;
    // The current content also loses its torn tail, so the appended records start on a record
    // boundary.
    out.assign(current.begin(),
               current.begin() + static_cast<std::ptrdiff_t>(current.size() / length_ * length_));
    out.insert(out.end(), kept.before.begin(),
               kept.before.begin() + static_cast<std::ptrdiff_t>(keptWhole));
    return true;
}

// Replays every kept entry of the path in the order it was kept, each on the result of the one
// before, starting from `current`.
bool KeptFiles::contentForUndo(const std::string &path, const std::optional<Bytes> &current,
                               Bytes &content) const {
    std::optional<Bytes> now = current;
    bool kept = false;
    // Each kept state of the path in turn, as restore() would meet them.
    for (const Kept &k : files_) {
        if (k.path != path)
            continue;
        kept = true;
        Bytes out;
        if (contentAfterUndo(k, now.has_value(), now ? *now : Bytes{}, out))
            now = std::move(out);
    }
    if (!kept)
        return false;
    content = now ? std::move(*now) : Bytes{};
    return true;
}

void KeptFiles::restore() {
    // When a lock is taken, it is held until restore() returns, so the reads and the replacement
    // happen under it as one change.
    std::optional<ChangeLock> section;
    if (!programFolder_.empty())
        section.emplace(lockProgramFolder(fs_, programFolder_));
    std::vector<NewContent> files;
    for (const Kept &kept : files_) {
        NewContent file{kept.path, {}, {}};
        // Each entry reads its file as it now stands on the device.
        if (fs_.exists(kept.path))
            file.current = readWholeFile(fs_, kept.path);
        Bytes content;
        if (contentAfterUndo(kept, file.current.has_value(), file.current ? *file.current : Bytes{},
                             content)) {
            file.content = std::move(content);
            // Files that need no change are left out of the group.
            files.push_back(std::move(file));
        }
    }
    // All new contents go to replaceTogether at once, which makes the restore all or nothing.
    replaceTogether(fs_, files);
}

} // namespace fb
