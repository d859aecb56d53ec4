// Every call passed on to the file system below.
#include "file_system_layer.h"

namespace fb {

// Each method below passes its arguments unchanged to inner_ and returns what it returns; an
// exception from inner_ goes through untouched, so the layer adds no failure of its own.
FileSystem::Handle FileSystemLayer::openOrCreate(const std::string &path) {
    return inner_.openOrCreate(path);
}
FileSystem::Handle FileSystemLayer::openForReading(const std::string &path) {
    return inner_.openForReading(path);
}
std::uint64_t FileSystemLayer::size(Handle h, const std::string &path) {
    return inner_.size(h, path);
}
std::size_t FileSystemLayer::readAt(Handle h, const std::string &path, std::uint64_t offset,
                                    unsigned char *out, std::size_t n) {
    return inner_.readAt(h, path, offset, out, n);
}
void FileSystemLayer::writeAt(Handle h, const std::string &path, std::uint64_t offset,
                              const unsigned char *data, std::size_t n) {
    inner_.writeAt(h, path, offset, data, n);
}
// Forwarded here, so a layer such as FlushedTogether, which turns sync into a mere flag, overrides
// only this call and leaves every other call going straight down.
void FileSystemLayer::sync(Handle h, const std::string &path) {
    inner_.sync(h, path);
}
void FileSystemLayer::close(Handle h, const std::string &path) {
    inner_.close(h, path);
}
bool FileSystemLayer::exists(const std::string &path) {
    return inner_.exists(path);
}
bool FileSystemLayer::isFolder(const std::string &path) {
    return inner_.isFolder(path);
}
void FileSystemLayer::makeFolder(const std::string &path) {
    inner_.makeFolder(path);
}
void FileSystemLayer::removeFile(const std::string &path) {
    inner_.removeFile(path);
}
// In FileSystem, replaceFile and stamp default to realFileSystem(); overriding them here sends
// them to inner_ instead, so a failing test layer underneath still sees them.
void FileSystemLayer::replaceFile(const std::string &from, const std::string &to) {
    inner_.replaceFile(from, to);
}
std::vector<std::string> FileSystemLayer::listFiles(const std::string &folder) {
    return inner_.listFiles(folder);
}
FileStamp FileSystemLayer::stamp(const std::string &path) {
    return inner_.stamp(path);
}
FileSystem::Handle FileSystemLayer::createExclusive(const std::string &path,
                                                    const std::string &like) {
    return inner_.createExclusive(path, like);
}
std::string FileSystemLayer::resolveLinks(const std::string &path) {
    return inner_.resolveLinks(path);
}
std::optional<FileSystem::Handle> FileSystemLayer::lock(const std::string &path,
                                                        std::chrono::milliseconds patience) {
    return inner_.lock(path, patience);
}
void FileSystemLayer::unlock(Handle h, const std::string &path) {
    inner_.unlock(h, path);
}
std::vector<std::string> FileSystemLayer::listHiddenFiles(const std::string &folder) {
    return inner_.listHiddenFiles(folder);
}

// Reaches inner_ at once. FlushedTogether instead collects folders and hands them to
// inner().syncFolder only in syncFolders, which its destructor calls.
void FileSystemLayer::syncFolder(const std::string &folder) {
    inner_.syncFolder(folder);
}
void FileSystemLayer::syncFileSystem(const std::string &folder) {
    inner_.syncFileSystem(folder);
}
// Runs inner_'s own eachStamped, not FileSystem's default, so a subclass that overrides only
// listFiles or stamp does not see this call through them; it must override eachStamped as well.
void FileSystemLayer::eachStamped(const std::string &folder, std::string_view ending,
                                  const EachStamped &each) {
    inner_.eachStamped(folder, ending, each);
}

} // namespace fb
