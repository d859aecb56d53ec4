// Deleting reminders: one, the day, the month or everything.
#include "frmcal.h"

#include "month_calendar.h"
#include "storage/kept_files.h"
#include "storage/storage_error.h"
#include "ui/messages.h"

#include <QListWidget>

namespace fb {
namespace {

// The selected entry of a list, or none: the current row alone is not enough, since the
// user can clear the selection while the current row stays.
QListWidgetItem *selectedEntry(const QListWidget &list) {
    const QList<QListWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

} // namespace

QString frmCal::DeleteTitle() {
    return tr("Delete Reminders?");
}

void frmCal::DeleteReminder() {
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    if (const QListWidgetItem *entry = selectedEntry(*lstReminders_)) {
        const std::string text = entry->text().toStdString();
        // An empty entry is left to the day, month and everything commands. Only a record
        // listed for the displayed date is blanked, never a same-text one of another year.
        if (!trimSpaces(text).empty())
            store_.blankFirstListed(cal_->date(), text, kept.get());
    }
    KeepForUndo(std::move(kept), tr("&Undo Delete Reminder"));
    RefreshDay();
}

void frmCal::DeleteRemindersToday() {
    if (!selectedEntry(*lstReminders_))
        return;
    if (!messages_.confirm(tr("Are you sure you want to delete all the reminders for today?"),
                           DeleteTitle()))
        return;
    const Date shown = cal_->date();
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    store_.removeDay(shown.day, shown.month, kept.get());
    KeepForUndo(std::move(kept), tr("&Undo Delete All Reminders Today"));
    RefreshDay();
}

void frmCal::DeleteRemindersMonth() {
    if (!messages_.confirm(tr("Are you sure you want to delete all the reminders this month?"),
                           DeleteTitle()))
        return;
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    const QString undoText = tr("&Undo Delete Reminders This Month");
    try {
        store_.removeMonth(cal_->month(), kept.get());
    } catch (const StorageError &) {
        // The command ends quietly; what was removed before the failure stays removed,
        // and Undo can put it back.
        KeepForUndo(std::move(kept), undoText);
        return;
    }
    KeepForUndo(std::move(kept), undoText);
    RefreshDay();
}

void frmCal::DeleteAllReminders() {
    if (!messages_.confirm(tr("Are you sure you want to delete all the reminders?"), DeleteTitle()))
        return;
    // A month that fails is left as far as it got; the others are still emptied.
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    store_.removeAll(kept.get());
    KeepForUndo(std::move(kept), tr("&Undo Delete All Reminders"));
    RefreshDay();
}

} // namespace fb
