// The advisory lock by which programs take turns at changing the files of a program folder.
#include "change_lock.h"

#include "storage_error.h"
#include "translatable.h"

#include <map>

namespace fb {
namespace {

// How many sections of each lock file this thread has open.
std::map<std::string, int> &sectionsOfThisThread() {
    thread_local std::map<std::string, int> sections;
    return sections;
}

} // namespace

std::string changeLockPath(const std::string &programFolder) {
    return joinPath(programFolder, ".furrowbook.lock");
}

std::string lockPathBeside(const std::string &file) {
    return hiddenBeside(file, ".lock");
}

ChangeLock::ChangeLock(FileSystem &fs, std::string lockPath, std::chrono::milliseconds patience)
    : fs_(&fs), path_(std::move(lockPath)) {
    auto &sections = sectionsOfThisThread();
    if (!sections.contains(path_)) {
        handle_ = fs.lock(path_, patience);
        if (!handle_)
            return;
    }
    ++sections[path_];
    held_ = true;
}

ChangeLock::ChangeLock(ChangeLock &&other) noexcept
    : fs_(other.fs_), path_(std::move(other.path_)), handle_(other.handle_), held_(other.held_) {
    other.handle_.reset();
    other.held_ = false;
}

ChangeLock::~ChangeLock() {
    if (!held_)
        return;
    auto &sections = sectionsOfThisThread();
    if (--sections[path_] == 0)
        sections.erase(path_);
    if (handle_) {
        try {
            fs_->unlock(*handle_, path_);
        } catch (...) {
            // Letting go cannot fail in a way that matters: the lock goes with the process.
        }
    }
}

ChangeLock lockProgramFolder(FileSystem &fs, const std::string &programFolder) {
    ChangeLock lock(fs, changeLockPath(programFolder));
    if (!lock.held())
        throwBusy(
            FB_TRANSLATE_NOOP("fb::StorageError", "another program is writing the reminders in"),
            programFolder);
    return lock;
}

} // namespace fb
