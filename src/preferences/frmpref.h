// The preferences window: the start-up digest choices, saved at every change, and the
// command that adds the default holiday reminders.
#pragma once

#include "prefs_record.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace fb {

class Messages;
class ReminderEntryPanel;

class frmPref : public QWidget {
    Q_OBJECT
public:
    // `panel` is the main window's entry panel, which the default-reminders command drives;
    // it must outlive this window.
    frmPref(const std::string &programFolder, FileSystem &fs, Messages &messages,
            ReminderEntryPanel &panel, QWidget *parent = nullptr);
    ~frmPref() override;

    // What activating the window does: the stored record becomes the window's copy and sets
    // the two check boxes. Saves nothing.
    void ReadPreferences();
    // Sets the two check boxes from `prefs`; the window's copy and the file stay as they are.
    void MirrorSwitches(const PrefsRecord &prefs);

    // Each change of a control changes the window's copy and saves the copy whole.
    void ChangeWarningOnDay();
    void ChangeWarningAhead();
    void ChooseDaysPrior();
    void SavePreferences();

    // The default holiday reminders, added through the main window's entry panel, then a
    // report of them; closes the window.
    void LoadDefaultReminders();
    void SetChristmas();
    void SetChristmasEve();
    void SetBoxingDay();
    void SetNewYearsDay();
    void SetNewYearsEve();

    const PrefsRecord &preferences() const { return prefs_; }

signals:
    // The window has been closed and will delete itself.
    void closed();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Escape closes the window, as its close box does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildControls();
    void connectSignals();
    void ShowSwitches(const PrefsRecord &prefs);
    void AddDefault(int day, int month, const QString &text);
    // Runs an entry point from the event loop through the error guard; after a failure it
    // cannot handle, the window closes and the program ends.
    bool runEntry(void (frmPref::*procedure)());
    template <void (frmPref::*Procedure)()> void Guarded() { runEntry(Procedure); }

    PrefsFile file_;
    Messages &messages_;
    ReminderEntryPanel &panel_;
    // Filled from the file at activation; every save writes it whole.
    PrefsRecord prefs_;

    QCheckBox *chkWarning_ = nullptr;
    QCheckBox *chkWarningPrior_ = nullptr;
    QComboBox *cmbWarning_ = nullptr;
    QPushButton *cmdDefaults_ = nullptr;
    QPushButton *cmdOK_ = nullptr;
};

} // namespace fb
