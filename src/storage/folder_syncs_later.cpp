// The file system that keeps folder syncs for later.
#include "folder_syncs_later.h"

#include <algorithm>

namespace fb {

FolderSyncsLater::~FolderSyncsLater() {
    syncNow();
}

void FolderSyncsLater::syncNow() {
    std::vector<std::string> folders;
    folders.swap(kept_);
    for (const std::string &folder : folders)
        inner().syncFolder(folder);
}

void FolderSyncsLater::syncFolder(const std::string &folder) {
    if (std::find(kept_.begin(), kept_.end(), folder) == kept_.end())
        kept_.push_back(folder);
}

} // namespace fb
