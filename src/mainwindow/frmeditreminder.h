// The window that changes one stored reminder: its text, kind and time.
#pragma once

#include "storage/reminder_record.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace fb {

class Messages;

class frmEditReminder : public QDialog {
    Q_OBJECT
public:
    explicit frmEditReminder(Messages &messages, QWidget *parent = nullptr);

    // Fills the controls from a stored record: its text without the padding, its kind,
    // and its time split at the colon when it has one.
    void ShowReminder(const ReminderRecord &record);
    // The record the controls now describe, for a reminder of `year`.
    ReminderRecord EditedReminder(int year) const;

    // OK: checks the time as Set Reminder does, then asks for the change to be stored.
    // The window stays open until whoever stores it accepts it.
    void SaveReminder();

signals:
    // The controls hold an acceptable reminder, to be stored.
    void saveRequested();

private:
    void buildControls();
    void connectSignals();
    void ToggleIncludeTime();
    void OnOKClicked();

    Messages &messages_;
    QLineEdit *txtReminder_ = nullptr;
    QRadioButton *optDay_ = nullptr;
    QRadioButton *optYearly_ = nullptr;
    QCheckBox *chkIncTime_ = nullptr;
    QLineEdit *txtHour_ = nullptr;
    QLineEdit *txtMinute_ = nullptr;
    QPushButton *cmdOK_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
};

} // namespace fb
