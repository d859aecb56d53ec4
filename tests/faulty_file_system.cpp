// A file system for tests that fails the calls it is told to.
#include "faulty_file_system.h"

#include "storage/storage_error.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace fb::test {

// Replaces any earlier fault and zeroes the count, the failures and the record of later paths, so
// injected(), failures(), firstFailure() and pathsAfterFailure() speak only of this fault.
void FaultyFileSystem::failOn(Fault fault) {
    fault_ = std::move(fault);
    counted_ = 0;
    failures_ = 0;
    pathsAfterFailure_.clear();
    firstFailure_.reset();
}

// A call counts when its kind matches, with Call::any matching every kind, and its path is the
// folder or lies under it. With folder "/a/b", "/a/b" and "/a/b/13" count but "/a/bc" does not.
// Indexing path[folder.size()] stays in range because a path equal to the folder has already
// returned. An empty folder counts every path.
bool FaultyFileSystem::counts(Call call, const std::string &path) const {
    if (!fault_ || (fault_->call_ != Call::any && fault_->call_ != call))
        return false;
    const std::string &folder = fault_->folder_;
    return folder.empty() || path == folder ||
           (path.starts_with(folder) && path[folder.size()] == '/');
}

// Works for every call that can fail. A counted call fails when its number is successes_ + 1, or
// any later number when the fault is persistent. With after(2), counted calls 1 and 2 pass and
// call 3 fails; call 4 fails only with fromThenOn().
bool FaultyFileSystem::fails(Call call, const std::string &path) {
    // Only paths asked about after a failure are kept, counted or not, so the failing call's own
    // path is not among them.
    if (failures_ > 0)
        pathsAfterFailure_.push_back(path);
    if (!counts(call, path))
        return false;
    ++counted_;
    const bool now = counted_ == fault_->successes_ + 1 ||
                     (fault_->persistent_ && counted_ > fault_->successes_ + 1);
    // firstFailure_ is set once, by the call that brings failures_ to 1.
    if (now && ++failures_ == 1)
        firstFailure_ = call;
    return now;
}

// Each injected failure carries EIO in the generic category, so its message is that error's
// description whatever call failed.
void FaultyFileSystem::fail(const char *operation, const std::string &path) {
    throw StorageError(std::error_code(EIO, std::generic_category()), operation, path);
}

FileSystem::Handle FaultyFileSystem::openOrCreate(const std::string &path) {
    if (fails(Call::open, path))
        fail("open", path);
    return real_.openOrCreate(path);
}

FileSystem::Handle FaultyFileSystem::openForReading(const std::string &path) {
    if (fails(Call::open, path))
        fail("open", path);
    return real_.openForReading(path);
}

std::uint64_t FaultyFileSystem::size(Handle h, const std::string &path) {
    if (fails(Call::size, path))
        fail("examine", path);
    return real_.size(h, path);
}

std::size_t FaultyFileSystem::readAt(Handle h, const std::string &path, std::uint64_t offset,
                                     unsigned char *out, std::size_t n) {
    if (fails(Call::read, path))
        fail("read", path);
    return real_.readAt(h, path, offset, out, n);
}

void FaultyFileSystem::writeAt(Handle h, const std::string &path, std::uint64_t offset,
                               const unsigned char *data, std::size_t n) {
    if (fails(Call::write, path)) {
        // A torn write passes at most n bytes to the real file system and still throws. With
        // tornBytes 100 and n 40, all 40 bytes are written and the write is still reported as
        // failed.
        if (fault_->tornBytes_)
            real_.writeAt(h, path, offset, data, std::min(*fault_->tornBytes_, n));
        fail("write", path);
    }
    real_.writeAt(h, path, offset, data, n);
}

void FaultyFileSystem::syncFileSystem(const std::string &folder) {
    // Counted as Call::sync on the folder's path, and reported as a write failure.
    if (fails(Call::sync, folder))
        fail("write", folder);
    real_.syncFileSystem(folder);
}

void FaultyFileSystem::sync(Handle h, const std::string &path) {
    if (fails(Call::sync, path))
        fail("write", path);
    real_.sync(h, path);
}

void FaultyFileSystem::close(Handle h, const std::string &path) {
    // The handle is gone even when closing reports an error, as with close(2).
    const bool failing = fails(Call::close, path);
    // The real close runs before the throw, so the handle is released even when this close is made
    // to fail.
    real_.close(h, path);
    if (failing)
        fail("close", path);
}

// Never counted and never failed, but still noted once a failure has happened.
bool FaultyFileSystem::exists(const std::string &path) {
    if (failures_ > 0)
        pathsAfterFailure_.push_back(path);
    return real_.exists(path);
}

bool FaultyFileSystem::isFolder(const std::string &path) {
    if (failures_ > 0)
        pathsAfterFailure_.push_back(path);
    return real_.isFolder(path);
}

void FaultyFileSystem::makeFolder(const std::string &path) {
    if (fails(Call::makeFolder, path))
        fail("create folder", path);
    real_.makeFolder(path);
}

void FaultyFileSystem::removeFile(const std::string &path) {
    if (fails(Call::remove, path))
        fail("remove", path);
    real_.removeFile(path);
}

void FaultyFileSystem::replaceFile(const std::string &from, const std::string &to) {
    // Counted against the destination path, so a fault under a folder matches replacements into
    // that folder, whatever folder the source is in.
    if (fails(Call::replace, to))
        fail("replace", to);
    real_.replaceFile(from, to);
}

FileSystem::Handle FaultyFileSystem::createExclusive(const std::string &path,
                                                     const std::string &like) {
    // Counted as an open, so a fault on Call::open also fails exclusive creation.
    if (fails(Call::open, path))
        fail("create", path);
    return real_.createExclusive(path, like);
}

std::optional<FileSystem::Handle> FaultyFileSystem::lock(const std::string &path,
                                                         std::chrono::milliseconds patience) {
    if (fails(Call::lock, path)) {
        // A busy fault answers as if the wait ran out, returning no handle without asking the real
        // file system; otherwise the lock fails as an open.
        if (fault_->busy_)
            return std::nullopt;
        fail("open", path);
    }
    return real_.lock(path, patience);
}

std::vector<std::string> FaultyFileSystem::listFiles(const std::string &folder) {
    if (fails(Call::list, folder))
        fail("list", folder);
    return real_.listFiles(folder);
}

} // namespace fb::test
