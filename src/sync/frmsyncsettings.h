// The sync settings window: the calendar's address, the user, the password and the timer.
#pragma once

#include "caldav/net/sync_settings.h"

#include <QDialog>

#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace fb {
namespace caldav {
class PasswordUnavailable;
}

class CalendarFinder;
class FileChooser;
class Messages;
class SyncKeyring;

// Loads .sync/caldav.ini when shown; Save writes it (never the password) and gives the
// password to the desktop's secret store, or names the command that gives it. What the
// window does not show (the request timeout) is kept as it was.
class frmSyncSettings : public QDialog {
    Q_OBJECT
public:
    frmSyncSettings(std::string programFolder, Messages &messages, SyncKeyring &keyring,
                    FileChooser &files, CalendarFinder &finder, QWidget *parent = nullptr);

    // Fills the controls from the settings file; the password box starts empty.
    void LoadSettings();
    // Checks, stores the password, writes the file and closes; a problem is shown and the
    // window stays open.
    void SaveSettings();
    // Finds the calendars of the account the URL names and offers them, with a new calendar
    // "Furrowbook" unless one has that name; the one chosen goes into the URL box, and a new
    // one is made when the settings are saved.
    void FindCalendars();
    // Asks for the certificate authority file through the file dialog.
    void ChooseCaFile();
    // The interval box follows its check box.
    void ToggleInterval();
    // The password box or the command box, whichever is chosen, takes input.
    void TogglePasswordSource();

    // What the window says when the keyring did not keep a password, without its technical
    // text (a D-Bus address helps no one).
    static QString keyringNotice(const caldav::PasswordUnavailable &failure);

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
    // Drops the keyring entry the settings no longer use.
    void ForgetOldPassword(const caldav::SyncSettings &old, const caldav::SyncSettings &now);
    // The password the entered settings lead to: typed, the command's, or the keyring's.
    QString PasswordForFinding(const caldav::SyncSettings &settings);
    // Whether the keyring answers with a password for the address and user.
    bool KeyringHolds(const QString &url, const QString &user);
    // A new calendar chosen in Find Calendars is dropped (the URL was edited since).
    void ForgetNewCalendar();
    // Makes the new calendar chosen, its URL into the URL box; false, having said why, when
    // the server did not make it.
    bool MakeNewCalendar();

    // A calendar to make when the settings are saved: the account it goes in.
    struct NewCalendar {
        caldav::SyncSettings account;
        QString password;
        QString name;
    };
    std::optional<NewCalendar> newCalendar_;

    std::string programFolder_;
    Messages &messages_;
    SyncKeyring &keyring_;
    FileChooser &files_;
    CalendarFinder &finder_;
    // What the file held when the window loaded it.
    caldav::SyncSettings loaded_;

    QLineEdit *txtUrl_ = nullptr;
    QPushButton *cmdFindCalendars_ = nullptr;
    QLineEdit *txtUser_ = nullptr;
    QRadioButton *optPassword_ = nullptr;
    QLineEdit *txtPassword_ = nullptr;
    QRadioButton *optPasswordCommand_ = nullptr;
    QLineEdit *txtPasswordCommand_ = nullptr;
    QLabel *lblPasswordNote_ = nullptr;
    QLabel *lblNewCalendar_ = nullptr;
    QLineEdit *txtCaFile_ = nullptr;
    QPushButton *cmdCaFile_ = nullptr;
    QCheckBox *chkInterval_ = nullptr;
    QSpinBox *spnInterval_ = nullptr;
    QPushButton *cmdSave_ = nullptr;
    QPushButton *cmdCancel_ = nullptr;
};

} // namespace fb
