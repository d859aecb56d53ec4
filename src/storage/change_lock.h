// The advisory lock by which programs take turns at changing the files of a program folder.
#pragma once

#include "file_system.h"

#include <chrono>
#include <optional>
#include <string>

namespace fb {

// The hidden lock file of a program folder, beside its month folders (hidden, so listings
// of the folder leave it out).
std::string changeLockPath(const std::string &programFolder);
// The hidden lock file beside a file that is changed on its own, such as the hand-off file.
std::string lockPathBeside(const std::string &file);

// Holds a lock file's lock while it lives: other processes, and other threads of this one,
// wait for it. A section opened again by the thread that holds it does not wait for itself,
// so a change made of smaller changes is one section; the inner one must end first.
class ChangeLock {
public:
    // A few seconds: longer than any one change takes, short enough that a user waits.
    static constexpr std::chrono::milliseconds kPatience{5000};

    // Takes the lock of `lockPath`, waiting at most `patience`; held() says whether it came.
    // Throws StorageError when the lock file cannot be opened.
    ChangeLock(FileSystem &fs, std::string lockPath,
               std::chrono::milliseconds patience = kPatience);
    ~ChangeLock();
    ChangeLock(ChangeLock &&other) noexcept;
    ChangeLock(const ChangeLock &) = delete;
    ChangeLock &operator=(const ChangeLock &) = delete;
    ChangeLock &operator=(ChangeLock &&) = delete;

    bool held() const { return held_; }

private:
    FileSystem *fs_;
    std::string path_;
    std::optional<FileSystem::Handle> handle_; // only the outermost section holds one
    bool held_ = false;
};

// Takes the change lock of a program folder for one change; throws StorageError when the
// lock file cannot be opened, or the busy error naming the folder ("another program is
// writing the reminders in ...") when the wait runs out, so that nothing is written.
ChangeLock lockProgramFolder(FileSystem &fs, const std::string &programFolder);

} // namespace fb
