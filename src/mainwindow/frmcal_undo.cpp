// Edit > Undo and Redo: every change the window makes, as steps of one undo stack.
#include "frmcal.h"

#include "change_step.h"
#include "i18n/plain_text.h"
#include "storage/storage_error.h"
#include "ui/messages.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QUndoStack>

namespace fb {

std::unique_ptr<KeptFiles> frmCal::NewKeptFiles() const {
    return std::make_unique<KeptFiles>(fs_, ReminderRecord::kLength);
}

void frmCal::BeginChange() {
    if (changeGroups_ == 0)
        recorder_.start();
}

void frmCal::EndChange(const QString &name, std::unique_ptr<KeptFiles> kept) {
    if (changeGroups_ > 0)
        return;
    PushChange(name, recorder_.take(), std::move(kept));
}

void frmCal::PushChange(const QString &name, std::optional<ChangeRecord> record,
                        std::unique_ptr<KeptFiles> kept) {
    // A change that changed nothing leaves the earlier steps to take back; one whose files
    // could not be read back offers no undo, and the steps before it would meet files
    // they do not know.
    if (!record) {
        undoStack_->clear();
        return;
    }
    if (record->empty())
        return;
    undoStack_->push(new ChangeStep(name, std::move(*record), std::move(kept)));
}

void frmCal::BeginChangeGroup(const QString &name) {
    if (changeGroups_++ == 0) {
        changeGroupName_ = name;
        recorder_.start();
    }
}

void frmCal::EndChangeGroup() {
    if (changeGroups_ == 0 || --changeGroups_ > 0)
        return;
    PushChange(changeGroupName_, recorder_.take(), {});
}

void frmCal::ShowUndoSteps() {
    const bool canUndo = undoStack_->canUndo();
    mnuUndo_->setEnabled(canUndo);
    mnuUndo_->setText(canUndo ? tr("&Undo %1").arg(undoStack_->undoText()) : tr("&Undo"));
    const bool canRedo = undoStack_->canRedo();
    mnuRedo_->setEnabled(canRedo);
    mnuRedo_->setText(canRedo ? tr("&Redo %1").arg(undoStack_->redoText()) : tr("&Redo"));
}

void frmCal::Undo() {
    if (!undoStack_->canUndo())
        return;
    // The stack owns its steps and hands them out const; turning a step's files is not a
    // change the stack needs to know of until it worked.
    auto *step = const_cast<ChangeStep *>(
        static_cast<const ChangeStep *>(undoStack_->command(undoStack_->index() - 1)));
    ChangeRecord::Merge merge;
    if (const KeptFiles *kept = step->kept())
        merge = [kept](const std::string &path, const std::optional<Bytes> &current,
                       Bytes &content) { return kept->contentForUndo(path, current, content); };
    ChangeRecord::Outcome outcome = ChangeRecord::Outcome::done;
    try {
        outcome = step->record().undo(fs_, paths_.programFolder, merge);
    } catch (const StorageError &e) {
        // Nothing was put back; the step stays, so the user can try again.
        messages_.fatal(tr("The reminders could not be put back.\n%1").arg(failureText(e)));
        return;
    }
    if (outcome == ChangeRecord::Outcome::changedMeanwhile) {
        messages_.inform(tr("Another program changed the reminders after \"%1\", so it can no "
                            "longer be undone. Nothing was changed.")
                             .arg(step->text()),
                         tr("Undo"));
        return;
    }
    undoStack_->undo();
    occurrencesStale_ = true;
    RefreshDay();
}

void frmCal::Redo() {
    if (!undoStack_->canRedo())
        return;
    auto *step = const_cast<ChangeStep *>(
        static_cast<const ChangeStep *>(undoStack_->command(undoStack_->index())));
    ChangeRecord::Outcome outcome = ChangeRecord::Outcome::done;
    try {
        outcome = step->record().redo(fs_, paths_.programFolder);
    } catch (const StorageError &e) {
        messages_.fatal(tr("The change could not be made again.\n%1").arg(failureText(e)));
        return;
    }
    if (outcome == ChangeRecord::Outcome::changedMeanwhile) {
        messages_.inform(tr("Another program changed the reminders after \"%1\" was undone, so "
                            "it can no longer be redone. Nothing was changed.")
                             .arg(step->text()),
                         tr("Redo"));
        return;
    }
    undoStack_->redo();
    occurrencesStale_ = true;
    RefreshDay();
}

bool frmCal::eventFilter(QObject *watched, QEvent *event) {
    if (LeaveUndoKeyToWindow(watched, event))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool frmCal::LeaveUndoKeyToWindow(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (!box)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // Left unaccepted, the key goes on to the window's shortcut.
    if (key->matches(QKeySequence::Undo))
        return !box->isUndoAvailable();
    if (key->matches(QKeySequence::Redo))
        return !box->isRedoAvailable();
    return false;
}

} // namespace fb
