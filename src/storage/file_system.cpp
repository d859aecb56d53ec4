// The real file system through POSIX calls.
#include "file_system.h"

#include "posix_lock.h"
#include "storage_error.h"
#include "translatable.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb {
namespace {

// Refuses what a path (or the file a symbolic link leads to) is, unless a regular file.
void requireRegular(const struct stat &st, const std::string &path) {
    if (S_ISREG(st.st_mode))
        return;
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "open"), path);
    }
    FileKindError kind = FileKindError::other;
    if (S_ISFIFO(st.st_mode))
        kind = FileKindError::namedPipe;
    else if (S_ISSOCK(st.st_mode))
        kind = FileKindError::socket;
    else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        kind = FileKindError::device;
    throw StorageError(make_error_code(kind), FB_TRANSLATE_NOOP("fb::StorageError", "open"), path);
}

// Opens a regular file only. A named pipe would block the open (or the first read) until
// another program opened its other end, and a device is no place for records, so the path
// is examined first. O_NONBLOCK keeps an open that races with a pipe appearing from
// blocking, and the open file is examined again; on a regular file it changes nothing.
int openRegular(const std::string &path, int flags) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        requireRegular(st, path);
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "open"), path);
    if (::fstat(fd, &st) != 0) {
        const int failure = errno;
        ::close(fd);
        errno = failure;
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "examine"), path);
    }
    try {
        requireRegular(st, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    return fd;
}

} // namespace

FileSystem::Handle PosixFileSystem::openOrCreate(const std::string &path) {
    return openRegular(path, O_RDWR | O_CREAT);
}

FileSystem::Handle PosixFileSystem::openForReading(const std::string &path) {
    return openRegular(path, O_RDONLY);
}

std::uint64_t PosixFileSystem::size(Handle h, const std::string &path) {
    struct stat st {};
    if (::fstat(h, &st) != 0)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "examine"), path);
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "read"), path);
    }
    return static_cast<std::uint64_t>(st.st_size);
}

std::size_t PosixFileSystem::readAt(Handle h, const std::string &path, std::uint64_t offset,
                                    unsigned char *out, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        ssize_t got = ::pread(h, out + done, n - done, static_cast<off_t>(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "read"), path);
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

void PosixFileSystem::writeAt(Handle h, const std::string &path, std::uint64_t offset,
                              const unsigned char *data, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
        ssize_t put = ::pwrite(h, data + done, n - done, static_cast<off_t>(offset + done));
        if (put < 0) {
            if (errno == EINTR)
                continue;
            throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "write"), path);
        }
        done += static_cast<std::size_t>(put);
    }
}

void PosixFileSystem::sync(Handle h, const std::string &path) {
    // Character devices and pipes cannot be synced; their write already reported.
    if (::fdatasync(h) != 0 && errno != EINVAL && errno != EROFS)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "write"), path);
}

void PosixFileSystem::close(Handle h, const std::string &path) {
    if (::close(h) != 0 && errno != EINTR)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "close"), path);
}

bool PosixFileSystem::exists(const std::string &path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0)
        return true;
    // Only a path that is plainly not there is missing; a path that cannot be examined
    // must not pass for an empty day.
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "examine"), path);
}

bool PosixFileSystem::isFolder(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void PosixFileSystem::makeFolder(const std::string &path) {
    if (::mkdir(path.c_str(), 0755) != 0)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "create folder"), path);
}

void PosixFileSystem::removeFile(const std::string &path) {
    if (::unlink(path.c_str()) != 0)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "remove"), path);
}

void PosixFileSystem::replaceFile(const std::string &from, const std::string &to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "replace"), to);
}

std::vector<std::string> PosixFileSystem::listFiles(const std::string &folder) {
    return listEntries(folder, false);
}

std::vector<std::string> PosixFileSystem::listHiddenFiles(const std::string &folder) {
    return listEntries(folder, true);
}

namespace {

FileStamp stampOf(const struct stat &st) {
    const auto ns = [](const struct timespec &t) {
        return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    };
    return {true,
            static_cast<std::uint64_t>(st.st_dev),
            static_cast<std::uint64_t>(st.st_ino),
            static_cast<std::uint64_t>(st.st_size),
            ns(st.st_mtim),
            ns(st.st_ctim)};
}

// Calls `each(folder descriptor, name)` for every entry of a folder that is not a folder,
// the hidden ones (a leading dot, on POSIX) or the others.
template <typename Each> void forEachFile(const std::string &folder, bool hidden, Each each) {
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "list"), folder);
    // Each file is looked at through the open folder: no path is walked again per file.
    const int at = ::dirfd(dir);
    int failure = 0;
    for (;;) {
        errno = 0;
        dirent *entry = ::readdir(dir);
        if (!entry) {
            failure = errno;
            break;
        }
        const std::string_view name = entry->d_name;
        if (name.empty() || (name[0] == '.') != hidden || name == "." || name == "..")
            continue;
        // The entry's type as the folder gives it spares a look at each file of a large
        // folder; only a file system that does not give it is asked per entry.
        if (entry->d_type == DT_DIR)
            continue;
        struct stat st {};
        if (entry->d_type == DT_UNKNOWN &&
            ::fstatat(at, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode))
            continue;
        each(at, name);
    }
    ::closedir(dir);
    if (failure != 0) {
        errno = failure;
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "list"), folder);
    }
}

} // namespace

// The names of a folder's entries that are not folders: the hidden ones or the others.
std::vector<std::string> PosixFileSystem::listEntries(const std::string &folder, bool hidden) {
    std::vector<std::string> names;
    forEachFile(folder, hidden, [&](int, std::string_view name) { names.emplace_back(name); });
    return names;
}

void PosixFileSystem::eachStamped(const std::string &folder, std::string_view ending,
                                  const EachStamped &each) {
    forEachFile(folder, false, [&](int at, std::string_view name) {
        if (!name.ends_with(ending))
            return;
        // A file gone or not to be examined has the missing stamp, as stamp() gives it.
        FileStamp stamp;
        struct stat st {};
        if (::fstatat(at, name.data(), &st, 0) == 0)
            stamp = stampOf(st);
        each(name, stamp);
    });
}

void FileSystem::eachStamped(const std::string &folder, std::string_view ending,
                             const EachStamped &each) {
    for (const std::string &name : listFiles(folder))
        if (name.ends_with(ending))
            each(name, stamp(joinPath(folder, name)));
}

std::vector<std::pair<std::string, FileStamp>>
FileSystem::listStamped(const std::string &folder, std::string_view ending, std::size_t expected) {
    std::vector<std::pair<std::string, FileStamp>> found;
    found.reserve(expected);
    eachStamped(folder, ending, [&found](std::string_view name, const FileStamp &stamp) {
        found.emplace_back(std::string(name), stamp);
    });
    return found;
}

FileSystem::Handle PosixFileSystem::createExclusive(const std::string &path,
                                                    const std::string &like) {
    struct stat st {};
    const bool keep = ::stat(like.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // A file kept private is never readable by others, not even while still empty.
    const int fd =
        ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, keep ? 0600 : 0666);
    if (fd < 0)
        throwErrno("create", path);
    // The umask applies to open's mode, so the kept permissions are set outright.
    if (keep && ::fchmod(fd, st.st_mode & 0777) != 0) {
        const int failure = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = failure;
        throwErrno("create", path);
    }
    return fd;
}

std::string PosixFileSystem::resolveLinks(const std::string &path) {
    std::string at = path;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0) {
            if (errno == ENOENT || errno == ENOTDIR)
                return at;
            throwErrno("examine", at);
        }
        if (!S_ISLNK(st.st_mode))
            return at;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(at.c_str(), target, sizeof target);
        if (n < 0)
            throwErrno("examine", at);
        if (static_cast<std::size_t>(n) == sizeof target) {
            errno = ENAMETOOLONG;
            throwErrno("examine", at);
        }
        const std::string next(target, static_cast<std::size_t>(n));
        at = next.starts_with('/') ? next : joinPath(folderOf(at), next);
    }
    errno = ELOOP;
    throwErrno("examine", path);
}

void PosixFileSystem::syncFolder(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void PosixFileSystem::syncFileSystem(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "write"), folder);
    if (::syncfs(fd) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "write"), folder);
    }
    ::close(fd);
}

std::optional<FileSystem::Handle> PosixFileSystem::lock(const std::string &path,
                                                        std::chrono::milliseconds patience) {
    return takePosixLock(path, patience);
}

void PosixFileSystem::unlock(Handle h, const std::string &) {
    // Closing lets go of the lock; nothing was written through the descriptor.
    ::close(h);
}

void FileSystem::syncFileSystem(const std::string &folder) {
    realFileSystem().syncFileSystem(folder);
}

void FileSystem::replaceFile(const std::string &from, const std::string &to) {
    realFileSystem().replaceFile(from, to);
}

FileStamp PosixFileSystem::stamp(const std::string &path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return stampOf(st);
}

FileStamp FileSystem::stamp(const std::string &path) {
    return realFileSystem().stamp(path);
}

FileSystem::Handle FileSystem::createExclusive(const std::string &path, const std::string &like) {
    return realFileSystem().createExclusive(path, like);
}

std::string FileSystem::resolveLinks(const std::string &path) {
    return realFileSystem().resolveLinks(path);
}

void FileSystem::syncFolder(const std::string &folder) {
    realFileSystem().syncFolder(folder);
}

std::optional<FileSystem::Handle> FileSystem::lock(const std::string &path,
                                                   std::chrono::milliseconds patience) {
    return realFileSystem().lock(path, patience);
}

std::vector<std::string> FileSystem::listHiddenFiles(const std::string &folder) {
    return realFileSystem().listHiddenFiles(folder);
}

void FileSystem::unlock(Handle h, const std::string &path) {
    realFileSystem().unlock(h, path);
}

FileSystem &realFileSystem() {
    static PosixFileSystem fs;
    return fs;
}

std::string joinPath(const std::string &folder, const std::string &name) {
    if (!folder.empty() && folder.back() == '/')
        return folder + name;
    return folder + "/" + name;
}

std::string folderOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string hiddenBeside(const std::string &path, const std::string &ending) {
    std::string name(1, '.');
    name.append(nameOf(path)).append(ending);
    return joinPath(folderOf(path), name);
}

} // namespace fb
