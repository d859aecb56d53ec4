// A file system that passes every call to another: the base of a layer that changes a few.
#pragma once

#include "file_system.h"

namespace fb {

// Overrides every virtual call of FileSystem, including those with a default, so that no call made
// on a subclass falls back to realFileSystem() past the layers beneath it.
class FileSystemLayer : public FileSystem {
public:
    // Keeps only a reference: `inner` must outlive the layer, and since any FileSystem will do,
    // one layer can be the inner of another.
    explicit FileSystemLayer(FileSystem &inner) : inner_(inner) {}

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
    void syncFileSystem(const std::string &folder) override;
    std::optional<Handle> lock(const std::string &path,
                               std::chrono::milliseconds patience) override;
    void unlock(Handle h, const std::string &path) override;
    std::vector<std::string> listHiddenFiles(const std::string &folder) override;

    void eachStamped(const std::string &folder, std::string_view ending,
                     const EachStamped &each) override;

protected:
    // Lets a subclass reach the layer below directly, skipping its own overrides, as
    // FlushedTogether does for syncFileSystem, replaceFile and syncFolder.
    FileSystem &inner() { return inner_; }

private:
    // A reference member, so the inner file system is fixed at construction and the language
    // deletes copy assignment.
    FileSystem &inner_;
};

} // namespace fb
