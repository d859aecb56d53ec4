// A file system layer that pushes many new files to the device in one step.
#pragma once

#include "file_system_layer.h"

#include <string>
#include <vector>

namespace fb {

// For writing many whole files as one change (an import's events): each hidden copy's own
// sync is left out, and the first replaceFile that would put a copy in place first pushes
// every byte written so far to the device with one syncFileSystem. So no file is put in place
// before its bytes are on the device, as with a sync of each, but the whole group costs one
// flush instead of one per file. The folders' new entries are synced once each by
// syncFolders() (or at the end of the layer's life), which the caller calls before it
// reports the files as written.
class FlushedTogether final : public FileSystemLayer {
public:
    explicit FlushedTogether(FileSystem &inner) : FileSystemLayer(inner) {}
    ~FlushedTogether() override;
    FlushedTogether(const FlushedTogether &) = delete;
    FlushedTogether &operator=(const FlushedTogether &) = delete;

    // Pushes the folders of the files put in place to the device, each once.
    void syncFolders();

    void sync(Handle h, const std::string &path) override;
    void replaceFile(const std::string &from, const std::string &to) override;
    void syncFolder(const std::string &folder) override;

private:
    bool unflushed_ = false; // bytes written whose sync was left for the group's flush
    std::vector<std::string> folders_;
};

} // namespace fb
