// The file system that keeps folder syncs for later.
#include "folder_syncs_later.h"

#include <algorithm>

namespace fb {

FolderSyncsLater::~FolderSyncsLater() {
    syncNow();
}

void FolderSyncsLater::syncNow() {
    std::vector<std::string> folders;
    folders.swap(kept_);
    for (const std::string &folder : folders)
        inner_.syncFolder(folder);
}

void FolderSyncsLater::syncFolder(const std::string &folder) {
    if (std::find(kept_.begin(), kept_.end(), folder) == kept_.end())
        kept_.push_back(folder);
}

FileSystem::Handle FolderSyncsLater::openOrCreate(const std::string &path) {
    return inner_.openOrCreate(path);
}
FileSystem::Handle FolderSyncsLater::openForReading(const std::string &path) {
    return inner_.openForReading(path);
}
std::uint64_t FolderSyncsLater::size(Handle h, const std::string &path) {
    return inner_.size(h, path);
}
std::size_t FolderSyncsLater::readAt(Handle h, const std::string &path, std::uint64_t offset,
                                     unsigned char *out, std::size_t n) {
    return inner_.readAt(h, path, offset, out, n);
}
void FolderSyncsLater::writeAt(Handle h, const std::string &path, std::uint64_t offset,
                               const unsigned char *data, std::size_t n) {
    inner_.writeAt(h, path, offset, data, n);
}
void FolderSyncsLater::sync(Handle h, const std::string &path) {
    inner_.sync(h, path);
}
void FolderSyncsLater::close(Handle h, const std::string &path) {
    inner_.close(h, path);
}
bool FolderSyncsLater::exists(const std::string &path) {
    return inner_.exists(path);
}
bool FolderSyncsLater::isFolder(const std::string &path) {
    return inner_.isFolder(path);
}
void FolderSyncsLater::makeFolder(const std::string &path) {
    inner_.makeFolder(path);
}
void FolderSyncsLater::removeFile(const std::string &path) {
    inner_.removeFile(path);
}
void FolderSyncsLater::replaceFile(const std::string &from, const std::string &to) {
    inner_.replaceFile(from, to);
}
std::vector<std::string> FolderSyncsLater::listFiles(const std::string &folder) {
    return inner_.listFiles(folder);
}
FileStamp FolderSyncsLater::stamp(const std::string &path) {
    return inner_.stamp(path);
}
FileSystem::Handle FolderSyncsLater::createExclusive(const std::string &path,
                                                     const std::string &like) {
    return inner_.createExclusive(path, like);
}
std::string FolderSyncsLater::resolveLinks(const std::string &path) {
    return inner_.resolveLinks(path);
}
std::optional<FileSystem::Handle> FolderSyncsLater::lock(const std::string &path,
                                                         std::chrono::milliseconds patience) {
    return inner_.lock(path, patience);
}
void FolderSyncsLater::unlock(Handle h, const std::string &path) {
    inner_.unlock(h, path);
}
std::vector<std::string> FolderSyncsLater::listHiddenFiles(const std::string &folder) {
    return inner_.listHiddenFiles(folder);
}

} // namespace fb
