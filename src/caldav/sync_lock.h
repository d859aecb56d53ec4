// The hidden .sync folder of a program folder, held by one sync run at a time.
#pragma once

#include <string>

namespace fb::caldav {

// Creates `<programFolder>/.sync` when missing and takes the exclusive flock of its `lock`
// file, released with the object (or by the system when the process dies). Throws SyncBusy
// when another run holds it.
class SyncLock {
public:
    explicit SyncLock(const std::string &programFolder);
    ~SyncLock();
    SyncLock(const SyncLock &) = delete;
    SyncLock &operator=(const SyncLock &) = delete;

    const std::string &folder() const { return folder_; }

private:
    std::string folder_;
    int fd_ = -1;
};

} // namespace fb::caldav
