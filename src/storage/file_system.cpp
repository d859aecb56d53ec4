// The real file system through POSIX calls.
#include "file_system.h"

#include "storage_error.h"
#include "translatable.h"

#include <cerrno>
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
    DIR *dir = ::opendir(folder.c_str());
    if (!dir)
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "list"), folder);
    std::vector<std::string> names;
    int failure = 0;
    for (;;) {
        errno = 0;
        dirent *entry = ::readdir(dir);
        if (!entry) {
            failure = errno;
            break;
        }
        std::string name = entry->d_name;
        // On POSIX a leading dot marks a hidden file.
        if (name.empty() || name[0] == '.')
            continue;
        struct stat st {};
        if (::lstat(joinPath(folder, name).c_str(), &st) == 0 && S_ISDIR(st.st_mode))
            continue;
        names.push_back(std::move(name));
    }
    ::closedir(dir);
    if (failure != 0) {
        errno = failure;
        throwErrno(FB_TRANSLATE_NOOP("fb::StorageError", "list"), folder);
    }
    return names;
}

void FileSystem::replaceFile(const std::string &from, const std::string &to) {
    realFileSystem().replaceFile(from, to);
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

} // namespace fb
