// The file-system calls the record files and the store make, behind one replaceable seam.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fb {

// What a file is at one moment, as far as telling a change needs: a file rewritten through a
// copy is another file (device and inode), an append changes its size, any write its times.
// A missing file is a stamp of its own.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};

// Every call either does its whole job or throws StorageError. Tests replace the real
// one with a layer that fails on demand.
class FileSystem {
public:
    using Handle = int;

    virtual ~FileSystem() = default;

    // Opens for reading and writing, creating an empty file when none exists.
    virtual Handle openOrCreate(const std::string &path) = 0;
    // Opens an existing file for reading only.
    virtual Handle openForReading(const std::string &path) = 0;
    virtual std::uint64_t size(Handle h, const std::string &path) = 0;
    // Reads up to n bytes at offset; returns how many were read (fewer only at the end).
    virtual std::size_t readAt(Handle h, const std::string &path, std::uint64_t offset,
                               unsigned char *out, std::size_t n) = 0;
    virtual void writeAt(Handle h, const std::string &path, std::uint64_t offset,
                         const unsigned char *data, std::size_t n) = 0;
    // Pushes written bytes to the device, so a full disk is reported here and not lost.
    virtual void sync(Handle h, const std::string &path) = 0;
    virtual void close(Handle h, const std::string &path) = 0;

    // False only when the path or one of its folders is missing; throws when the path
    // cannot be examined.
    virtual bool exists(const std::string &path) = 0;
    // False when the path is missing, is not a folder, or cannot be examined.
    virtual bool isFolder(const std::string &path) = 0;
    virtual void makeFolder(const std::string &path) = 0;
    virtual void removeFile(const std::string &path) = 0;
    // Puts `from` in the place of `to` in one step: a reader sees the old file or the new.
    // A layer that only watches or fails other calls passes this one to the real system.
    virtual void replaceFile(const std::string &from, const std::string &to);
    // Names of the entries of a folder that are not folders and not hidden.
    virtual std::vector<std::string> listFiles(const std::string &folder) = 0;
    // The path's stamp; a path that is missing or cannot be examined has the missing one.
    // Reads no byte of the file. A layer that only watches or fails other calls passes
    // this one to the real system.
    virtual FileStamp stamp(const std::string &path);
};

// The real file system through POSIX calls.
class PosixFileSystem final : public FileSystem {
public:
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
};

// The process-wide real file system, for callers that were given none.
FileSystem &realFileSystem();

// Joins a folder and a name with the platform's separator.
std::string joinPath(const std::string &folder, const std::string &name);

} // namespace fb
