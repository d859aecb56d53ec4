// Deleting reminders: one, the day, the month or everything.
#include "frmcal.h"

#include "month_calendar.h"
#include "storage/storage_error.h"
#include "ui/messages.h"

#include <QListWidget>

namespace fb {
namespace {

const QString kDeleteTitle = QStringLiteral("Delete Reminders?");

// The selected entry of a list, or none: the current row alone is not enough, since the
// user can clear the selection while the current row stays.
QListWidgetItem *selectedEntry(const QListWidget &list) {
    const QList<QListWidgetItem *> selected = list.selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

} // namespace

void frmCal::DeleteReminder() {
    if (const QListWidgetItem *entry = selectedEntry(*lstReminders_)) {
        const std::string text = entry->text().toStdString();
        // An empty entry is left to the day, month and everything commands. Only a record
        // listed for the displayed date is blanked, never a same-text one of another year.
        if (!trimSpaces(text).empty())
            store_.blankFirstListed(cal_->date(), text);
    }
    RefreshDay();
}

void frmCal::DeleteRemindersToday() {
    if (!selectedEntry(*lstReminders_))
        return;
    if (!messages_.confirm(
            QStringLiteral("Are you sure you want to delete all the reminders for today?"),
            kDeleteTitle))
        return;
    const Date shown = cal_->date();
    store_.removeDay(shown.day, shown.month);
    RefreshDay();
}

void frmCal::DeleteRemindersMonth() {
    if (!messages_.confirm(
            QStringLiteral("Are you sure you want to delete all the reminders this month?"),
            kDeleteTitle))
        return;
    try {
        store_.removeMonth(cal_->month());
    } catch (const StorageError &) {
        // The command ends quietly; what was removed before the failure stays removed.
        return;
    }
    RefreshDay();
}

void frmCal::DeleteAllReminders() {
    if (!messages_.confirm(QStringLiteral("Are you sure you want to delete all the reminders?"),
                           kDeleteTitle))
        return;
    // A month that fails is left as far as it got; the others are still emptied.
    store_.removeAll();
    RefreshDay();
}

} // namespace fb
