// A file system that passes every call to another and keeps the folder syncs for later.
#pragma once

#include "file_system.h"

#include <string>
#include <vector>

namespace fb {

// For a write that must be in place before something is shown but need not be on the device
// yet: the file is replaced (and its own bytes pushed to the device) at once, as every reader
// then sees, while pushing the folder's new entry waits until syncNow(). A folder sync never
// fails, so waiting changes no outcome; only a crash in between could still find the old file.
class FolderSyncsLater final : public FileSystem {
public:
    explicit FolderSyncsLater(FileSystem &inner) : inner_(inner) {}
    // Whatever is still kept is synced now.
    ~FolderSyncsLater() override;
    FolderSyncsLater(const FolderSyncsLater &) = delete;
    FolderSyncsLater &operator=(const FolderSyncsLater &) = delete;

    // Pushes the kept folders' entries to the device, each once.
    void syncNow();

    Handle openOrCreate(const std::string &path) override;
    Handle openForReading(const std::string &path) override;
    std::uint64_t size(Handle h, const std::string &path) override;
    std::size_t readAt(Handle h, const std::string &path, std::uint64_t offset, unsigned char *out,
                       std::size_t n) override;
    void writeAt(Handle h, const std::string &path, std::uint64_t offset, const unsigned char *data,
                 std::size_t n) override;
    void sync(Handle h, const std::string &path) override;
    void close(Handle h, const std::string &path) override;
    bool exists(const std::string &path) override;
    bool isFolder(const std::string &path) override;
    void makeFolder(const std::string &path) override;
    void removeFile(const std::string &path) override;
    void replaceFile(const std::string &from, const std::string &to) override;
    std::vector<std::string> listFiles(const std::string &folder) override;
    FileStamp stamp(const std::string &path) override;
    Handle createExclusive(const std::string &path, const std::string &like) override;
    std::string resolveLinks(const std::string &path) override;
    void syncFolder(const std::string &folder) override;
    std::optional<Handle> lock(const std::string &path,
                               std::chrono::milliseconds patience) override;
    void unlock(Handle h, const std::string &path) override;
    std::vector<std::string> listHiddenFiles(const std::string &folder) override;

private:
    FileSystem &inner_;
    std::vector<std::string> kept_;
};

} // namespace fb
