// The alarms' settings window, laid out by Qt.
#include "frmalarmsettings.h"

#include "events/alarm_settings.h"
#include "i18n/plain_text.h"
#include "storage/storage_error.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

namespace fb {

// The dialog deletes itself when closed, so the caller must not keep its pointer past that.
// Controls are built before ShowSettings, which writes into them.
frmAlarmSettings::frmAlarmSettings(std::string programFolder, FileSystem &fs, Messages &messages,
                                   QWidget *parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), fs_(fs), messages_(messages) {
    setWindowTitle(tr("Reminder Alarms"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    buildControls();
    ShowSettings();
}

void frmAlarmSettings::buildControls() {
    auto *form = new QFormLayout(this);
    chkDayFileAlarm_ = new QCheckBox(tr("&Remind of timed reminders early"), this);
    chkDayFileAlarm_->setObjectName(QStringLiteral("chkDayFileAlarm"));
    form->addRow(chkDayFileAlarm_);
    spnDayFileMinutes_ = new QSpinBox(this);
    spnDayFileMinutes_->setObjectName(QStringLiteral("spnDayFileMinutes"));
    spnDayFileMinutes_->setRange(1, events::kMostDayFileMinutes);
    // Shown only when the stored settings give no minutes, since ShowSettings sets the value only
    // when they are present.
    spnDayFileMinutes_->setValue(15);
    spnDayFileMinutes_->setAccessibleName(tr("Minutes before"));
    form->addRow(tr("&Minutes before:"), spnDayFileMinutes_);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    form->addRow(buttons);
    connect(chkDayFileAlarm_, &QCheckBox::toggled, this, &frmAlarmSettings::FollowCheck);
    connect(buttons, &QDialogButtonBox::accepted, this, &frmAlarmSettings::OnOKClicked);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void frmAlarmSettings::ShowSettings() {
    events::AlarmSettings settings;
    try {
        settings = events::loadAlarmSettings(programFolder_, fs_);
    } catch (const StorageError &) {
        // Shown as the defaults; OK writes the file anew.
    }
    // A change of the check would emit toggled, which fires only on a real change anyway;
    // FollowCheck is called directly below so the spin box matches the check in every case.
    const QSignalBlocker blocker(chkDayFileAlarm_);
    chkDayFileAlarm_->setChecked(settings.dayFileMinutesBefore.has_value());
    if (settings.dayFileMinutesBefore)
        spnDayFileMinutes_->setValue(std::max(1, *settings.dayFileMinutesBefore));
    FollowCheck();
}

void frmAlarmSettings::FollowCheck() {
    spnDayFileMinutes_->setEnabled(chkDayFileAlarm_->isChecked());
}

void frmAlarmSettings::OnOKClicked() {
    events::AlarmSettings settings;
    // Left unchecked, the minutes stay empty, which is how the saved settings say the alarm is
    // off.
    if (chkDayFileAlarm_->isChecked())
        settings.dayFileMinutesBefore = spnDayFileMinutes_->value();
    try {
        events::saveAlarmSettings(programFolder_, settings, fs_);
    } catch (const StorageError &e) {
        // On a failed write the dialog stays open with the user's choices, so they can try OK
        // again or cancel.
        messages_.inform(tr("The alarm settings could not be stored.\n%1").arg(failureText(e)),
                         windowTitle());
        return;
    }
    accept();
}

} // namespace fb
