// The Edit menu's Edit Reminder: changing a stored reminder.
#include "frmcal.h"

#include "day_view_model.h"
#include "frmeditreminder.h"
#include "i18n/plain_text.h"
#include "month_calendar.h"
#include "storage/kept_files.h"
#include "storage/storage_error.h"
#include "ui/messages.h"

#include <QAction>

namespace fb {
namespace {} // namespace

void frmCal::EditReminder() {
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (const events::Occurrence *occurrence = ListedOccurrence(row)) {
        // Copied: the dialogs refresh the view it lives in.
        const events::Occurrence chosen = *occurrence;
        EditOccurrence(chosen);
        return;
    }
    if (row < 0 || static_cast<std::size_t>(row) >= listedRecords_.size())
        return;
    const Date shown = cal_->date();
    std::optional<Bytes> bytes = store_.listedRecordBytes(shown, listedRecords_[row]);
    if (!bytes) {
        // The file changed behind the view: show what it holds now.
        RefreshDay();
        return;
    }
    editedDate_ = shown;
    editedRecord_ = listedRecords_[row];
    editedBytes_ = std::move(*bytes);
    editor_ = new frmEditReminder(messages_, this);
    editor_->ShowReminder(decodeReminder(editedBytes_.data()));
    connect(editor_, &frmEditReminder::saveRequested, this,
            &frmCal::Guarded<&frmCal::SaveEditedReminder>);
    editor_->open();
}

void frmCal::SaveEditedReminder() {
    if (!editor_)
        return;
    using Outcome = ReminderStore::EditOutcome;
    Outcome outcome = Outcome::changed;
    try {
        BeginChange();
        outcome = store_.changeListedIfUnchanged(editedDate_, editedRecord_, editedBytes_,
                                                 editor_->EditedReminder(editedDate_.year));
        EndChange(tr("Edit Reminder"));
    } catch (const StorageError &e) {
        // The file is as it was; the window stays open with what the user typed.
        messages_.fatal(tr("The reminder could not be changed.\n%1").arg(failureText(e)));
        return;
    }
    std::optional<Bytes> newer;
    if (outcome == Outcome::changedMeanwhile)
        newer = store_.listedRecordBytes(editedDate_, editedRecord_);
    if (outcome == Outcome::changed)
        editor_->accept();
    RefreshDay();
    // The edited entry stays selected when it is still listed.
    if (const int row = ListedRow(editedRecord_); row >= 0)
        SelectRow(row);
    if (outcome == Outcome::changed)
        return;
    if (!newer) {
        editor_->reject();
        messages_.inform(tr("Another program deleted this reminder after you opened it. "
                            "Your change was not stored."),
                         tr("Edit Reminder"));
        return;
    }
    // The window stays open with what the user typed: a second OK stores it over the text
    // now shown, knowingly; Cancel keeps that text.
    editedBytes_ = std::move(*newer);
    const ReminderRecord now = decodeReminder(editedBytes_.data());
    QString reads = QString::fromStdString(std::string(trimSpaces(now.text)));
    if (isTrue(now.includeTime))
        reads +=
            QStringLiteral(" (%1)").arg(QString::fromStdString(std::string(trimSpaces(now.time))));
    messages_.inform(tr("Another program changed this reminder after you opened it. It now "
                        "reads:\n\n%1\n\nYour change was not stored. Press OK again to "
                        "store it instead, or Cancel to keep the newer text.")
                         .arg(reads),
                     tr("Edit Reminder"));
}

} // namespace fb
