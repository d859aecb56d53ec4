// New contents for several files put in place as one change: all of them or none.
#include "replaced_together.h"

#include "file_replacement.h"
#include "storage_error.h"

namespace fb {

void replaceTogether(FileSystem &fs, const std::vector<NewContent> &files) {
    struct Step {
        const NewContent *file;
        std::optional<FileReplacement> fresh;
        std::optional<FileReplacement> rollback;
        bool placed = false;
    };
    std::vector<Step> steps;
    for (const NewContent &f : files)
        if (f.content != f.current)
            steps.push_back({&f, {}, {}});

    const std::string *failed = nullptr;
    try {
        for (Step &step : steps) {
            const NewContent &f = *step.file;
            failed = &f.path;
            if (f.content)
                step.fresh.emplace(fs, f.path, f.content->data(), f.content->size());
            if (f.current)
                step.rollback.emplace(fs, f.path, f.current->data(), f.current->size());
        }
        for (Step &step : steps) {
            failed = &step.file->path;
            if (step.fresh) {
                step.fresh->commit();
            } else {
                fs.removeFile(step.file->path);
                fs.syncFolder(folderOf(step.file->path));
            }
            step.placed = true;
        }
    } catch (const StorageError &e) {
        // Last placed first, so every file gets back what it held before the change.
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            if (!step->placed)
                continue;
            try {
                if (step->rollback)
                    step->rollback->commit();
                else
                    fs.removeFile(step->file->path);
            } catch (...) {
                // Nothing more can be done for this file; the failure below is reported.
            }
        }
        // The copies not put in place go with the steps.
        throw StorageError(e.code(), e.operation(), *failed);
    }
}

} // namespace fb
