// Deleting reminders: one, the day, the month or everything.
#include "frmcal.h"

#include "i18n/plain_text.h"
#include "month_calendar.h"
#include "storage/kept_files.h"
#include "storage/storage_error.h"
#include "ui/messages.h"

#include "day_view_model.h"

#include <QStringList>
#include <algorithm>

namespace fb {
QString frmCal::DeleteTitle() {
    return tr("Delete Reminders?");
}

void frmCal::DeleteReminder() {
    if (const int selected = SelectedRow(); selected >= 0)
        if (const events::Occurrence *occurrence = ListedOccurrence(selected)) {
            // Copied: the question's answer refreshes the view it lives in.
            const events::Occurrence chosen = *occurrence;
            DeleteOccurrence(chosen);
            return;
        }
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    BeginChange();
    if (const int row = SelectedRow(); row >= 0) {
        const std::string text = dayView_->text(row).toStdString();
        // An empty entry is left to the day, month and everything commands. The entry's own
        // record goes, never an equal text listed before it or one of another year.
        if (!trimSpaces(text).empty() && row >= 0 &&
            static_cast<std::size_t>(row) < listedRecords_.size())
            store_.blankListed(cal_->date(), listedRecords_[row], text, kept.get());
    }
    EndChange(tr("Delete Reminder"), std::move(kept));
    RefreshDay();
}

void frmCal::DeleteRemindersToday() {
    if (SelectedRow() < 0)
        return;
    if (!messages_.confirm(tr("Are you sure you want to delete all the reminders for today?") +
                               KeptRepeatingNote(!listedOccurrences_.empty()),
                           DeleteTitle()))
        return;
    const Date shown = cal_->date();
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    BeginChange();
    store_.removeDay(shown.day, shown.month, kept.get());
    EndChange(tr("Delete All Reminders Today"), std::move(kept));
    RefreshDay();
}

void frmCal::DeleteRemindersMonth() {
    // The marks of the shown month tell whether it lists repeating reminders.
    const bool repeating = !MonthOccurrences(cal_->month(), cal_->year()).empty();
    if (!messages_.confirm(tr("Are you sure you want to delete all the reminders this month?") +
                               KeptRepeatingNote(repeating),
                           DeleteTitle()))
        return;
    // The month stops at a failure; what was removed before it stays removed, and Undo can
    // put it back.
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    std::vector<RemovalFailure> failures;
    BeginChange();
    try {
        if (std::optional<RemovalFailure> failure =
                store_.removeMonthUntilFailure(cal_->month(), kept.get()))
            failures.push_back(std::move(*failure));
    } catch (const StorageError &e) {
        // Only the lock fails the whole, before anything is removed: another program is
        // writing, and the user is told so; the window goes on.
        if (!isBusy(e))
            throw;
        messages_.fatal(failureText(e));
        return;
    }
    EndChange(tr("Delete Reminders This Month"), std::move(kept));
    RefreshDay();
    ReportRemovalFailures(failures);
}

void frmCal::DeleteAllReminders() {
    if (!messages_.confirm(tr("Are you sure you want to delete all the reminders?"), DeleteTitle()))
        return;
    // A month that fails is left as far as it got; the others are still emptied.
    std::unique_ptr<KeptFiles> kept = NewKeptFiles();
    std::vector<RemovalFailure> failures;
    BeginChange();
    try {
        store_.removeAll(kept.get(), &failures);
    } catch (const StorageError &e) {
        // Only the lock fails the whole, before anything is removed; the window goes on,
        // as it does after a month that fails.
        messages_.fatal(failureText(e));
        return;
    }
    // Everything is the events folder too. What was removed before a failure can still be
    // taken back with the day files.
    events::EventsUndo events;
    std::optional<StorageError> eventsFailure;
    try {
        events_.removeAll(events);
    } catch (const StorageError &e) {
        eventsFailure = e;
    }
    EndChange(tr("Delete All Reminders"), std::move(kept));
    RefreshDay();
    ReportRemovalFailures(failures);
    if (eventsFailure)
        messages_.fatal(tr("Some repeating reminders could not be deleted.\n%1")
                            .arg(failureText(*eventsFailure)));
}

void frmCal::ReportRemovalFailures(const std::vector<RemovalFailure> &failures) {
    if (failures.empty())
        return;
    // A message box holds a few dozen lines; the first ones show what happened.
    constexpr int kShown = 20;
    QStringList lines;
    int hidden = 0;
    const auto add = [&](const QString &line) {
        if (lines.size() < kShown)
            lines.append(line);
        else
            ++hidden;
    };
    for (const RemovalFailure &failure : failures) {
        const StorageError &e = failure.error;
        add(tr("%1: could not %2: %3")
                .arg(QString::fromStdString(e.path()),
                     translatedPlain("fb::StorageError", e.operation()),
                     QString::fromStdString(e.code().message())));
        for (const std::string &path : failure.untried)
            add(tr("%1: not tried after that failure").arg(QString::fromStdString(path)));
    }
    if (hidden > 0)
        lines.append(tr("and %1 more").arg(hidden));
    messages_.fatal(tr("Some reminders could not be deleted. These files stayed:\n%1")
                        .arg(lines.join(QLatin1Char('\n'))));
}

} // namespace fb
