// A file system layer that pushes many new files to the device in one step.
#include "flushed_together.h"

#include <algorithm>

namespace fb {

FlushedTogether::~FlushedTogether() {
    syncFolders();
}

void FlushedTogether::syncFolders() {
    std::vector<std::string> folders;
    folders.swap(folders_);
    for (const std::string &folder : folders)
        inner().syncFolder(folder);
}

void FlushedTogether::sync(Handle, const std::string &) {
    unflushed_ = true;
}

void FlushedTogether::replaceFile(const std::string &from, const std::string &to) {
    if (unflushed_) {
        inner().syncFileSystem(folderOf(from));
        unflushed_ = false;
    }
    inner().replaceFile(from, to);
}

void FlushedTogether::syncFolder(const std::string &folder) {
    if (std::find(folders_.begin(), folders_.end(), folder) == folders_.end())
        folders_.push_back(folder);
}

} // namespace fb
