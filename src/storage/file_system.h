// The file-system calls the record files and the store make, behind one replaceable seam.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

    // The calls below have a real default, so that a layer that only watches or fails some
    // calls passes them to the real system.

    // Creates the file at `path` for writing; fails with EEXIST when anything is there
    // already. It gets the permissions of the file `like` when that exists (a file kept at
    // 0600 stays 0600), else those of any new file (0666 less the umask).
    virtual Handle createExclusive(const std::string &path, const std::string &like);
    // The path a write to `path` reaches: symbolic links followed to their end, also to a
    // file that is not there yet; `path` itself when it is no link.
    virtual std::string resolveLinks(const std::string &path);
    // Pushes a folder's entries to the device, so a file put in its place survives a crash.
    // Never fails: it comes after the change, which every reader already sees.
    virtual void syncFolder(const std::string &folder);
    // Pushes every byte written so far to the file system that holds `folder` to the device,
    // in one step: what many new files need before they are put in place together, instead
    // of a sync of each. Throws StorageError when the device reports a failure.
    virtual void syncFileSystem(const std::string &folder);
    // Takes the advisory lock of the file at `path` (created empty when missing), waiting at
    // most `patience` for its holder to let go; none when the wait ran out. The lock is
    // held until unlock, or until the process ends however it ends. Writers queue: one that
    // lets go and comes straight back waits behind those already waiting. Throws
    // StorageError when the lock file cannot be opened.
    virtual std::optional<Handle> lock(const std::string &path, std::chrono::milliseconds patience);
    virtual void unlock(Handle h, const std::string &path);
    // Names of the hidden entries of a folder (beginning with '.') that are not folders.
    virtual std::vector<std::string> listHiddenFiles(const std::string &folder);
    // Calls `each` with every entry listFiles gives whose name ends in `ending`, and its
    // stamp, in no set order, holding no list of them: ten thousand names and stamps took a
    // megabyte. The default asks listFiles and stamp, so a layer that watches or fails them
    // sees this call through them.
    using EachStamped = std::function<void(std::string_view name, const FileStamp &stamp)>;
    virtual void eachStamped(const std::string &folder, std::string_view ending,
                             const EachStamped &each);
    // The same entries as a list; room for `expected` of them is taken at once.
    std::vector<std::pair<std::string, FileStamp>>
    listStamped(const std::string &folder, std::string_view ending, std::size_t expected = 0);
};

// The real file system through POSIX calls.
class PosixFileSystem : public FileSystem {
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

private:
    static std::vector<std::string> listEntries(const std::string &folder, bool hidden);
};

// The process-wide real file system, for callers that were given none.
FileSystem &realFileSystem();

// Joins a folder and a name with the platform's separator.
std::string joinPath(const std::string &folder, const std::string &name);
// The folder part of a path ("." for a bare name) and its last name.
std::string folderOf(const std::string &path);
std::string nameOf(const std::string &path);
// A hidden name beside the file at `path`: its folder, a dot, its name, then `ending`.
std::string hiddenBeside(const std::string &path, const std::string &ending);

} // namespace fb
