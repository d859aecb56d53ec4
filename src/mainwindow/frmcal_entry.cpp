// Entering reminders: the entry panel's procedures.
#include "frmcal.h"

#include "month_calendar.h"
#include "storage/number_text.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace fb {
namespace {

// Whether one of the time boxes holds a number no greater than `highest`; tells the user
// why not otherwise. Only the upper bound matters: negative values pass.
bool timePartAccepted(Messages &messages, const QLineEdit &box, double highest,
                      const QString &notNumber, const QString &tooLarge) {
    const std::optional<double> value = readNumber(box.text().toStdString());
    if (!value) {
        messages.inform(notNumber);
        return false;
    }
    if (*value > highest) {
        messages.inform(tooLarge);
        return false;
    }
    return true;
}

} // namespace

void frmCal::ToggleIncludeTime() {
    txtHour_->setEnabled(chkIncTime_->isChecked());
    txtMinute_->setEnabled(chkIncTime_->isChecked());
}

void frmCal::OnSetReminderClicked() {
    if (runEntry(&frmCal::SetReminder))
        txtReminder_->setFocus(Qt::OtherFocusReason);
}

void frmCal::SetReminder() {
    if (chkIncTime_->isChecked()) {
        if (!timePartAccepted(messages_, *txtHour_, 23,
                              QStringLiteral("The reminder hour must be a number."),
                              QStringLiteral("The reminder hour must be under 24.")))
            return;
        if (!timePartAccepted(messages_, *txtMinute_, 59,
                              QStringLiteral("The reminder minute must be a number."),
                              QStringLiteral("The reminder minute must be under 60.")))
            return;
    }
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
    ReminderRecord record;
    record.text = txtReminder_->text().toStdString();
    record.year = static_cast<std::int16_t>(shown.year);
    record.yearly = toFlag(yearly);
    record.includeTime = toFlag(chkIncTime_->isChecked());
    // Stored as typed, not normalised: the store cuts it to the field's width.
    if (chkIncTime_->isChecked())
        record.time = (txtHour_->text() + QLatin1Char(':') + txtMinute_->text()).toStdString();
    store_.append(shown.day, shown.month, record);
    txtReminder_->clear();
    RefreshDay();
}

} // namespace fb
