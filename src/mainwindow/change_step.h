// One step of the window's undo stack: a change to the files, named as the menu shows it.
#pragma once

#include "storage/change_record.h"
#include "storage/kept_files.h"

#include <QUndoCommand>
#include <memory>

namespace fb {

// The stack only orders and names the steps: the window turns a step's files back or forth
// first, and moves the stack only when that worked, so a refused or failed undo leaves the
// stack where it was. undo() and redo() themselves therefore do nothing.
class ChangeStep final : public QUndoCommand {
public:
    ChangeStep(const QString &name, ChangeRecord record, std::shared_ptr<const KeptFiles> kept)
        : QUndoCommand(name), record_(std::move(record)), kept_(std::move(kept)) {}

    void undo() override {}
    void redo() override {}

    ChangeRecord &record() { return record_; }
    // What a delete kept, to put its records back beside what was added since; null for
    // other changes, which an undo only takes back when the files are as they left them.
    const KeptFiles *kept() const { return kept_.get(); }

private:
    ChangeRecord record_;
    std::shared_ptr<const KeptFiles> kept_;
};

} // namespace fb
