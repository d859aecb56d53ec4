// The sync settings window: the calendar's address, the user, the password and the timer.
#pragma once

#include "caldav/net/sync_settings.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace fb {

class FileChooser;
class Messages;
class SyncKeyring;

// Loads .sync/caldav.ini when shown; Save writes it (never the password) and gives the
// password to the desktop's secret store. What the window does not show (a password
// command set up for furrow) is kept as it was.
class frmSyncSettings : public QDialog {
    Q_OBJECT
public:
    frmSyncSettings(std::string programFolder, Messages &messages, SyncKeyring &keyring,
                    FileChooser &files, QWidget *parent = nullptr);

    // Fills the controls from the settings file; the password box starts empty.
    void LoadSettings();
    // Checks, stores the password, writes the file and closes; a problem is shown and the
    // window stays open.
    void SaveSettings();
    // Asks for the certificate authority file through the file dialog.
    void ChooseCaFile();
    // The interval box follows its check box.
    void ToggleInterval();

    static constexpr int kLongestInterval = 24 * 60;

signals:
    void saved(const fb::caldav::SyncSettings &settings);
    // The password the sync uses until the program ends, instead of asking a keyring; empty
    // when the keyring holds the new one. Sent only when the password or its address changed.
    void passwordForThisRun(const QString &password);

private:
    void buildControls();
    void connectSignals();
    bool runEntry(void (frmSyncSettings::*procedure)());
    template <void (frmSyncSettings::*Procedure)()> void Guarded() { runEntry(Procedure); }
    // The settings as the controls hold them, over what the file held.
    caldav::SyncSettings EnteredSettings() const;
    // Why `settings` cannot be saved, or empty.
    QString Problem(const caldav::SyncSettings &settings, bool passwordTyped) const;
    // Stores the typed password; returns it when the keyring did not keep it.
    QString KeepPassword(const caldav::SyncSettings &settings, const QString &password);

    std::string programFolder_;
    Messages &messages_;
    SyncKeyring &keyring_;
    FileChooser &files_;
    // What the file held when the window loaded it.
    caldav::SyncSettings loaded_;

    QLineEdit *txtUrl_ = nullptr;
    QLineEdit *txtUser_ = nullptr;
    QLineEdit *txtPassword_ = nullptr;
    QLabel *lblPasswordNote_ = nullptr;
    QLineEdit *txtCaFile_ = nullptr;
    QPushButton *cmdCaFile_ = nullptr;
    QCheckBox *chkInterval_ = nullptr;
    QSpinBox *spnInterval_ = nullptr;
    QPushButton *cmdSave_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
};

} // namespace fb
