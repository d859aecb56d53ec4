// A file system for tests that fails the call it is told to.
#include "faulty_file_system.h"

#include "storage/storage_error.h"

#include <algorithm>
#include <cerrno>

namespace fb::test {

bool FaultyFileSystem::fails() {
    ++calls_;
    const bool now =
        fault_.call > 0 && (calls_ == fault_.call || (fault_.persistent && calls_ > fault_.call));
    injected_ = injected_ || now;
    return now;
}

void FaultyFileSystem::fail(const char *operation, const std::string &path) {
    throw StorageError(std::error_code(EIO, std::generic_category()), operation, path);
}

FileSystem::Handle FaultyFileSystem::openOrCreate(const std::string &path) {
    if (fails())
        fail("open", path);
    return real_.openOrCreate(path);
}

FileSystem::Handle FaultyFileSystem::openForReading(const std::string &path) {
    if (fails())
        fail("open", path);
    return real_.openForReading(path);
}

std::uint64_t FaultyFileSystem::size(Handle h, const std::string &path) {
    if (fails())
        fail("examine", path);
    return real_.size(h, path);
}

std::size_t FaultyFileSystem::readAt(Handle h, const std::string &path, std::uint64_t offset,
                                     unsigned char *out, std::size_t n) {
    if (fails())
        fail("read", path);
    return real_.readAt(h, path, offset, out, n);
}

void FaultyFileSystem::writeAt(Handle h, const std::string &path, std::uint64_t offset,
                               const unsigned char *data, std::size_t n) {
    if (fails()) {
        if (fault_.tornBytes)
            real_.writeAt(h, path, offset, data, std::min(*fault_.tornBytes, n));
        fail("write", path);
    }
    real_.writeAt(h, path, offset, data, n);
}

void FaultyFileSystem::sync(Handle h, const std::string &path) {
    if (fails())
        fail("write", path);
    real_.sync(h, path);
}

void FaultyFileSystem::close(Handle h, const std::string &path) {
    // The handle is gone even when closing reports an error, as with close(2).
    const bool failing = fails();
    real_.close(h, path);
    if (failing)
        fail("close", path);
}

bool FaultyFileSystem::exists(const std::string &path) {
    return real_.exists(path);
}

bool FaultyFileSystem::isFolder(const std::string &path) {
    return real_.isFolder(path);
}

void FaultyFileSystem::makeFolder(const std::string &path) {
    if (fails())
        fail("create folder", path);
    real_.makeFolder(path);
}

void FaultyFileSystem::removeFile(const std::string &path) {
    if (fails())
        fail("remove", path);
    real_.removeFile(path);
}

void FaultyFileSystem::replaceFile(const std::string &from, const std::string &to) {
    if (fails())
        fail("replace", to);
    real_.replaceFile(from, to);
}

std::vector<std::string> FaultyFileSystem::listFiles(const std::string &folder) {
    if (fails())
        fail("list", folder);
    return real_.listFiles(folder);
}

} // namespace fb::test
