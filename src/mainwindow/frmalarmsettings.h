// The window of the alarms' own settings: an alarm for the day files' timed reminders.
#pragma once

#include "storage/file_system.h"

#include <QDialog>
#include <string>

class QCheckBox;
class QSpinBox;

namespace fb {

class Messages;

// Reads the settings when opened; OK writes them (through the hidden-copy replace) and
// closes. `furrow notify` follows the file by itself.
class frmAlarmSettings final : public QDialog {
    Q_OBJECT
public:
    frmAlarmSettings(std::string programFolder, FileSystem &fs, Messages &messages,
                     QWidget *parent = nullptr);

private:
    void buildControls();
    void ShowSettings();
    void FollowCheck();
    void OnOKClicked();

    std::string programFolder_;
    FileSystem &fs_;
    Messages &messages_;
    QCheckBox *chkDayFileAlarm_ = nullptr;
    QSpinBox *spnDayFileMinutes_ = nullptr;
};

} // namespace fb
