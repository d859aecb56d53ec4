// Entering reminders: the entry panel's procedures.
#include "frmcal.h"

#include "month_calendar.h"
#include "reminder_form.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace fb {

void frmCal::ToggleIncludeTime() {
    txtHour_->setEnabled(chkIncTime_->isChecked());
    txtMinute_->setEnabled(chkIncTime_->isChecked());
}

void frmCal::OnSetReminderClicked() {
    if (runEntry(&frmCal::SetReminder))
        txtReminder_->setFocus(Qt::OtherFocusReason);
}

void frmCal::SetReminder() {
    if (chkIncTime_->isChecked() && !TimeAccepted(messages_, *txtHour_, *txtMinute_))
        return;
    if (optYearly_->isChecked())
        YearlyReminder();
    else
        DailyReminder();
}

void frmCal::DailyReminder() {
    AppendEnteredReminder(false);
}

void frmCal::YearlyReminder() {
    AppendEnteredReminder(true);
}

void frmCal::AppendEnteredReminder(bool yearly) {
    const Date shown = cal_->date();
    BeginChange();
    store_.append(shown.day, shown.month,
                  TypedReminder(txtReminder_->text(), yearly, chkIncTime_->isChecked(),
                                txtHour_->text(), txtMinute_->text(), shown.year));
    // The button says "Set Reminder"; the step is named as a deed, which some languages word
    // apart from the button.
    EndChange(tr("Set Reminder", "the step Edit > Undo names"));
    // Emptied with no history of its own, so that Ctrl+Z now takes back the reminder set.
    txtReminder_->setText(QString());
    RefreshDay();
}

} // namespace fb
