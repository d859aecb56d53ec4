// The .sync folder and its lock file.
#include "sync_lock.h"

#include "caldav/sync_run.h"
#include "storage/storage_error.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fb::caldav {

SyncLock::SyncLock(const std::string &programFolder) : folder_(programFolder + "/.sync") {
    // The state names the user's calendar server: only the user reads it.
    // A folder made looser by an older version, or by hand, is tightened.
    if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST)
        throwErrno("create the sync folder", folder_);
    struct stat info {};
    if (::lstat(folder_.c_str(), &info) != 0)
        throwErrno("create the sync folder", folder_);
    if ((info.st_mode & 077) != 0 && ::chmod(folder_.c_str(), 0700) != 0)
        throwErrno("create the sync folder", folder_);
    const std::string path = folder_ + "/lock";
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0)
        throwErrno("open the sync lock", path);
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        ::close(fd_);
        if (why == EWOULDBLOCK)
            throw SyncBusy(
                FB_TRANSLATE_NOOP("fb::caldav", "A sync of this calendar is already running."));
        errno = why;
        throwErrno("lock the sync folder", path);
    }
}

SyncLock::~SyncLock() {
    ::close(fd_);
}

} // namespace fb::caldav
