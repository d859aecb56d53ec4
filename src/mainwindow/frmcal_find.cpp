// The main window's side of the find window: opening it and showing a reminder found in it.
#include "frmcal.h"

#include "day_view_model.h"
#include "find/frmfind.h"
#include "month_calendar.h"
#include "storage/fields.h"
#include "ui/guard.h"

#include <QLineEdit>

namespace fb {

void frmCal::OpenFind() {
    if (!find_) {
        find_ = new frmFind(paths_.programFolder, fs_, messages_, this);
        connect(find_, &frmFind::reminderChosen, this, &frmCal::ChooseFoundReminder);
    }
    find_->show();
    find_->raise();
    find_->activateWindow();
    if (auto *txtFind = find_->findChild<QLineEdit *>(QStringLiteral("txtFind"))) {
        txtFind->setFocus();
        txtFind->selectAll();
    }
}

frmFind *frmCal::findWindow() const {
    return find_;
}

void frmCal::ChooseFoundReminder(const FoundReminder &found) {
    if (!runGuarded(messages_, [this, &found] { ShowFoundReminder(found); }))
        close();
}

void frmCal::ShowFoundReminder(const FoundReminder &found) {
    Date target{found.day, found.month, found.yearly ? cal_->year() : found.year};
    // A yearly reminder of 29 February shows in the next year that has the day.
    if (found.yearly)
        while (target.day > daysInMonth(target.month, target.year))
            ++target.year;
    // A one-day record of a date that does not exist, or of a year the calendar cannot
    // show, is never listed by a day view; there is nowhere to go.
    const QDate date(target.year, target.month, target.day);
    if (!date.isValid() || date < cal_->minimumDate() || date > cal_->maximumDate())
        return;
    cal_->setDate(target);
    RefreshDay();
    // The record found, by its number in the day file: equal texts on one day are told
    // apart. One changed since the search is no longer the reminder the user chose.
    if (found.recordNumber == 0) {
        // A series of the events folder, found at its first date.
        for (std::size_t i = 0; i < listedOccurrences_.size(); ++i)
            if (listedOccurrences_[i].text == found.text) {
                SelectRow(static_cast<int>(listedRecords_.size() + i));
                break;
            }
        return;
    }
    const int row = ListedRow(found.recordNumber);
    if (row >= 0 && trimSpaces(dayView_->text(row).toStdString()) == found.text)
        SelectRow(row);
}

} // namespace fb
