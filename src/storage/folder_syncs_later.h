// A file system layer that keeps the folder syncs for later.
#pragma once

#include "file_system_layer.h"

#include <string>
#include <vector>

namespace fb {

// For a write that must be in place before something is shown but need not be on the device
// yet: the file is replaced (and its own bytes pushed to the device) at once, as every reader
// then sees, while pushing the folder's new entry waits until syncNow(). A folder sync never
// fails, so waiting changes no outcome; only a crash in between could still find the old file.
class FolderSyncsLater final : public FileSystemLayer {
public:
    explicit FolderSyncsLater(FileSystem &inner) : FileSystemLayer(inner) {}
    // Whatever is still kept is synced now.
    ~FolderSyncsLater() override;
    FolderSyncsLater(const FolderSyncsLater &) = delete;
    FolderSyncsLater &operator=(const FolderSyncsLater &) = delete;

    // Pushes the kept folders' entries to the device, each once.
    void syncNow();

    void syncFolder(const std::string &folder) override;

private:
    std::vector<std::string> kept_;
};

} // namespace fb
