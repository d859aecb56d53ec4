// Output into a regular file through the hidden copy, into anything else directly.
#include "output_file.h"

#include "record_file.h"
#include "storage_error.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb {
namespace {

// Where a chain of symbolic links that ends nowhere leads: the file a shell's `>` would
// create. A path that is no link is its own end.
std::string endOfLinks(const std::string &path) {
    std::filesystem::path at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return at.string();
        char target[PATH_MAX];
        const ssize_t length = ::readlink(at.c_str(), target, sizeof target - 1);
        if (length < 0)
            throwErrno("write", path);
        const std::filesystem::path next(std::string(target, static_cast<std::size_t>(length)));
        at = next.is_absolute() ? next : at.parent_path() / next;
    }
    errno = ELOOP;
    throwErrno("write", path);
}

// The regular file a path leads to through its links, to be replaced in their stead.
std::string regularTarget(const std::string &path) {
    std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
    if (!real)
        throwErrno("write", path);
    // Replacing through a hidden copy needs only the folder's permission; a file its owner
    // made read-only stays as it is, as it would for any other program.
    if (::access(real.get(), W_OK) != 0)
        throwErrno("write", path);
    return real.get();
}

void writeDirectly(const std::string &path, const unsigned char *data, std::size_t n) {
    // No O_CREAT: the path names something that exists; O_NOCTTY keeps a terminal from
    // becoming ours. Opening a named pipe waits for its reader, as a shell's `>` does.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throwErrno("open", path);
    if (const int failure = writeAllTo(fd, reinterpret_cast<const char *>(data), n)) {
        ::close(fd);
        errno = failure;
        throwErrno("write", path);
    }
    if (::close(fd) != 0 && errno != EINTR)
        throwErrno("write", path);
}

} // namespace

OutputTarget writeWholeOutput(FileSystem &fs, const std::string &path, const unsigned char *data,
                              std::size_t n) {
    // What the path names is asked of the system itself: a test's failing layer fails the
    // writes, not this question.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            throwErrno("write", path);
        replaceWholeFile(fs, endOfLinks(path), data, n);
        return OutputTarget::file;
    }
    if (S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        throwErrno("write", path);
    }
    if (S_ISREG(st.st_mode)) {
        replaceWholeFile(fs, regularTarget(path), data, n);
        return OutputTarget::file;
    }
    writeDirectly(path, data, n);
    return OutputTarget::stream;
}

int writeAllTo(int fd, const char *data, std::size_t n) {
    // SIGPIPE is held back while writing, and one this write raised is taken off again, so
    // a closed pipe is an EPIPE to report; the process's own handling stays as it was.
    sigset_t pipe;
    sigset_t before;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, &before);
    sigset_t pending;
    sigemptyset(&pending);
    const bool alreadyPending = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE);
    int failure = 0;
    for (std::size_t done = 0; done < n;) {
        const ssize_t put = ::write(fd, data + done, n - done);
        if (put < 0) {
            if (errno == EINTR)
                continue;
            failure = errno;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    if (failure == EPIPE && !alreadyPending) {
        const timespec none{};
        while (sigtimedwait(&pipe, nullptr, &none) < 0 && errno == EINTR) {
        }
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return failure;
}

} // namespace fb
