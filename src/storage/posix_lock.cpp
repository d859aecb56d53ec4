// Taking a lock file's lock in turn with other processes, with a limit on the wait.
#include "posix_lock.h"

#include "storage_error.h"

#include <cerrno>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace fb {
namespace {

// Two one-byte record locks of one file. A lock alone is not fair: a writer that lets go and
// at once comes back for its next change wins against the waiters the kernel only begins to
// wake, and a long import could keep them out for seconds. So every writer first takes the
// queue byte and holds it while it waits for the held byte; a writer coming back queues
// behind the one already waiting. Open-file-description locks belong to the open file, as
// flock's do: two threads of one process exclude each other, and the kernel drops them with
// the last descriptor, so a holder that dies frees them.
constexpr off_t kQueue = 0;
constexpr off_t kHeld = 1;

bool setLock(int fd, off_t at, short type, bool wait) {
    struct flock request {};
    request.l_type = type;
    request.l_whence = SEEK_SET;
    request.l_start = at;
    request.l_len = 1;
    for (;;) {
        if (::fcntl(fd, wait ? F_OFD_SETLKW : F_OFD_SETLK, &request) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

bool busyAnswer() {
    return errno == EAGAIN || errno == EACCES;
}

int openLockFile(const std::string &path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        throwErrno("open", path);
    return fd;
}

// The wait, on a thread of its own so that the caller can stop waiting: a blocked fcntl
// cannot be given a time limit. A wait given up hands the descriptor to the thread, which
// closes it (letting go at once) when the lock finally comes.
struct Wait {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool abandoned = false;
    int failure = 0;
};

void waitInTurn(const std::shared_ptr<Wait> &wait, int fd) {
    int failure = 0;
    if (!setLock(fd, kQueue, F_WRLCK, true) || !setLock(fd, kHeld, F_WRLCK, true))
        failure = errno;
    else
        setLock(fd, kQueue, F_UNLCK, false);
    const std::lock_guard guard(wait->mutex);
    if (wait->abandoned) {
        ::close(fd);
        return;
    }
    wait->finished = true;
    wait->failure = failure;
    wait->done.notify_one();
}

} // namespace

std::optional<int> takePosixLock(const std::string &path, std::chrono::milliseconds patience) {
    const int fd = openLockFile(path);
    // Nobody waiting and nobody holding: the usual case costs no thread.
    if (setLock(fd, kQueue, F_WRLCK, false)) {
        if (setLock(fd, kHeld, F_WRLCK, false)) {
            setLock(fd, kQueue, F_UNLCK, false);
            return fd;
        }
    }
    if (!busyAnswer()) {
        const int failure = errno;
        ::close(fd);
        errno = failure;
        throwErrno("lock", path);
    }
    if (patience <= std::chrono::milliseconds::zero()) {
        ::close(fd);
        return std::nullopt;
    }
    auto wait = std::make_shared<Wait>();
    try {
        std::thread(waitInTurn, wait, fd).detach();
    } catch (...) {
        ::close(fd);
        throw;
    }
    std::unique_lock guard(wait->mutex);
    if (!wait->done.wait_for(guard, patience, [&] { return wait->finished; })) {
        wait->abandoned = true;
        return std::nullopt;
    }
    if (wait->failure != 0) {
        ::close(fd);
        errno = wait->failure;
        throwErrno("lock", path);
    }
    return fd;
}

} // namespace fb
