// Entering reminders: the entry panel's procedures.
#include "frmcal.h"

#include <QCheckBox>
#include <QLineEdit>

namespace fb {

void frmCal::ToggleIncludeTime() {
    txtHour_->setEnabled(chkIncTime_->isChecked());
    txtMinute_->setEnabled(chkIncTime_->isChecked());
}

void frmCal::OnSetReminderClicked() {}
void frmCal::SetReminder() {}
void frmCal::DailyReminder() {}
void frmCal::YearlyReminder() {}

} // namespace fb
