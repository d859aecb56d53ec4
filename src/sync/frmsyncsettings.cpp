// The sync settings window: its controls, loading and saving the settings and the password.
#include "frmsyncsettings.h"

#include "caldav/net/password_source.h"
#include "caldav/net/qt_dav_server.h"
#include "sync_keyring.h"
#include "sync_text.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>

namespace fb {
namespace {

// The window's places and sizes in twips, relative to the client area.
constexpr int kClientWidth = 6600;
constexpr int kClientHeight = 3300;
constexpr TwipRect kLblUrl{120, 150, 1335, 255};
constexpr TwipRect kTxtUrl{1500, 120, 4980, 315};
constexpr TwipRect kLblUser{120, 555, 1335, 255};
constexpr TwipRect kTxtUser{1500, 525, 2775, 315};
constexpr TwipRect kLblPassword{120, 960, 1335, 255};
constexpr TwipRect kTxtPassword{1500, 930, 2775, 315};
constexpr TwipRect kLblPasswordNote{1500, 1275, 4980, 255};
constexpr TwipRect kLblCaFile{120, 1710, 1335, 255};
constexpr TwipRect kTxtCaFile{1500, 1680, 3660, 315};
constexpr TwipRect kCmdCaFile{5265, 1665, 1215, 345};
constexpr TwipRect kChkInterval{120, 2145, 1335, 285};
constexpr TwipRect kSpnInterval{1500, 2130, 855, 315};
constexpr TwipRect kLblMinutes{2445, 2160, 1095, 255};
constexpr TwipRect kCmdSave{3930, 2745, 1215, 375};
constexpr TwipRect kCmdCancel{5265, 2745, 1215, 375};

QString title() {
    return frmSyncSettings::tr("Sync Settings");
}

constexpr int kFirstInterval = 30;

} // namespace

frmSyncSettings::frmSyncSettings(std::string programFolder, Messages &messages,
                                 SyncKeyring &keyring, FileChooser &files, QWidget *parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), messages_(messages),
      keyring_(keyring), files_(files) {
    setObjectName(QStringLiteral("frmSyncSettings"));
    setWindowTitle(title());
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSize(8);
    setFont(small);
    const qreal dpi = logicalDpiY();
    setFixedSize(twipsToPixels(kClientWidth, dpi), twipsToPixels(kClientHeight, dpi));
    buildControls();
    connectSignals();
}

void frmSyncSettings::buildControls() {
    auto *lblUrl = makeCaptioned<QLabel>(this, "lblUrl", kLblUrl, tr("Calendar &URL:"));
    txtUrl_ = makeControl<QLineEdit>(this, "txtUrl", kTxtUrl, tr("Calendar URL"));
    txtUrl_->setPlaceholderText(QStringLiteral("https://dav.example.org/alice/calendar/"));
    txtUrl_->setAccessibleDescription(tr("The address of the CalDAV calendar to keep in step"));
    lblUrl->setBuddy(txtUrl_);
    auto *lblUser = makeCaptioned<QLabel>(this, "lblUser", kLblUser, tr("User &name:"));
    txtUser_ = makeControl<QLineEdit>(this, "txtUser", kTxtUser, tr("User name"));
    lblUser->setBuddy(txtUser_);
    auto *lblPassword = makeCaptioned<QLabel>(this, "lblPassword", kLblPassword, tr("&Password:"));
    txtPassword_ = makeControl<QLineEdit>(this, "txtPassword", kTxtPassword, tr("Password"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    lblPassword->setBuddy(txtPassword_);
    lblPasswordNote_ =
        makeCaptioned<QLabel>(this, "lblPasswordNote", kLblPasswordNote,
                              tr("Kept in your desktop's secret store, never in a file."));
    auto *lblCaFile = makeCaptioned<QLabel>(this, "lblCaFile", kLblCaFile, tr("&CA file:"));
    txtCaFile_ = makeControl<QLineEdit>(this, "txtCaFile", kTxtCaFile, tr("CA file"));
    txtCaFile_->setPlaceholderText(tr("Optional: a server's own certificate authority"));
    txtCaFile_->setAccessibleDescription(
        tr("A PEM file of the certificate authority a server of your own uses; optional"));
    lblCaFile->setBuddy(txtCaFile_);
    cmdCaFile_ = makeButton(this, "cmdCaFile", kCmdCaFile, tr("&Browse..."));
    cmdCaFile_->setAccessibleName(tr("Choose the CA file"));
    chkInterval_ = makeCaptioned<QCheckBox>(this, "chkInterval", kChkInterval, tr("Sync &every"));
    spnInterval_ =
        makeControl<QSpinBox>(this, "spnInterval", kSpnInterval, tr("Minutes between syncs"));
    spnInterval_->setRange(1, kLongestInterval);
    spnInterval_->setValue(kFirstInterval);
    spnInterval_->setEnabled(false);
    makeCaptioned<QLabel>(this, "lblMinutes", kLblMinutes, tr("minutes"));
    cmdSave_ = makeButton(this, "cmdSave", kCmdSave, tr("&Save"));
    // Enter in any box saves, as in other settings dialogs; Escape cancels.
    cmdSave_->setDefault(true);
    cmdCancel_ = makeButton(this, "cmdCancel", kCmdCancel, tr("Cancel"));

    QWidget *const order[] = {txtUrl_,      txtUser_,     txtPassword_, txtCaFile_, cmdCaFile_,
                              chkInterval_, spnInterval_, cmdSave_,     cmdCancel_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    txtUrl_->setFocus();
}

void frmSyncSettings::connectSignals() {
    connect(cmdSave_, &QPushButton::clicked, this,
            &frmSyncSettings::Guarded<&frmSyncSettings::SaveSettings>);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdCaFile_, &QPushButton::clicked, this,
            &frmSyncSettings::Guarded<&frmSyncSettings::ChooseCaFile>);
    connect(chkInterval_, &QCheckBox::toggled, this, &frmSyncSettings::ToggleInterval);
}

bool frmSyncSettings::runEntry(void (frmSyncSettings::*procedure)()) {
    return runWindowEntry(*this, messages_, procedure);
}

void frmSyncSettings::LoadSettings() {
    try {
        loaded_ = caldav::loadSyncSettings(programFolder_);
    } catch (const caldav::SyncSettingsError &e) {
        // Saving writes a good file in its place.
        messages_.fatal(QString::fromStdString(e.what()));
        loaded_ = {};
    }
    txtUrl_->setText(loaded_.url);
    txtUser_->setText(loaded_.user);
    txtPassword_->clear();
    if (loaded_.passwordSource == caldav::PasswordSourceKind::Command)
        txtPassword_->setPlaceholderText(tr("Given by the password command"));
    else if (loaded_.configured() && !loaded_.user.isEmpty())
        txtPassword_->setPlaceholderText(tr("Kept; type a new one to change it"));
    else
        txtPassword_->setPlaceholderText(QString());
    txtCaFile_->setText(loaded_.caFile);
    chkInterval_->setChecked(loaded_.intervalMinutes > 0);
    if (loaded_.intervalMinutes > 0)
        spnInterval_->setValue(std::min(loaded_.intervalMinutes, kLongestInterval));
    ToggleInterval();
}

void frmSyncSettings::ToggleInterval() {
    spnInterval_->setEnabled(chkInterval_->isChecked());
}

void frmSyncSettings::ChooseCaFile() {
    const QString file = files_.fileToOpen(tr("Certificate Authority"),
                                           tr("Certificates (*.pem *.crt *.cer);;All files (*)"));
    if (!file.isEmpty())
        txtCaFile_->setText(file);
}

caldav::SyncSettings frmSyncSettings::EnteredSettings() const {
    caldav::SyncSettings settings = loaded_;
    settings.url = txtUrl_->text().trimmed();
    settings.user = txtUser_->text().trimmed();
    settings.caFile = txtCaFile_->text().trimmed();
    settings.intervalMinutes = chkInterval_->isChecked() ? spnInterval_->value() : 0;
    // A password typed here is the keyring's, whatever gave it before.
    if (!txtPassword_->text().isEmpty())
        settings.passwordSource = caldav::PasswordSourceKind::Keyring;
    return settings;
}

QString frmSyncSettings::Problem(const caldav::SyncSettings &settings, bool passwordTyped) const {
    // No address: nothing to sync with, which is a choice the file can hold.
    if (!settings.configured())
        return {};
    if (const QString problem = caldav::collectionUrlProblem(QUrl(settings.url));
        !problem.isEmpty())
        return sentence(problem);
    if (!settings.caFile.isEmpty() && !QFileInfo(settings.caFile).isFile())
        return tr("There is no CA file %1.").arg(settings.caFile);
    const bool newAddress = settings.url != loaded_.url || settings.user != loaded_.user;
    if (newAddress && !passwordTyped && !settings.user.isEmpty() &&
        settings.passwordSource == caldav::PasswordSourceKind::Keyring)
        return tr("Type the password too: the secret store keeps one for each address and user.");
    return {};
}

QString frmSyncSettings::KeepPassword(const caldav::SyncSettings &settings,
                                      const QString &password) {
    try {
        keyring_.store(settings.url, settings.user, password);
    } catch (const caldav::PasswordUnavailable &e) {
        messages_.inform(
            tr("%1.\n\nThe password is not written anywhere else. Furrowbook uses it until it "
               "ends, and asks for it again at the first sync after each start.")
                .arg(sentence(QString::fromStdString(e.what()))),
            title());
        return password;
    }
    // The old address's entry would only linger in the store.
    const bool newAddress = settings.url != loaded_.url || settings.user != loaded_.user;
    if (newAddress && loaded_.configured() && !loaded_.user.isEmpty() &&
        loaded_.passwordSource == caldav::PasswordSourceKind::Keyring) {
        try {
            keyring_.remove(loaded_.url, loaded_.user);
        } catch (const caldav::PasswordUnavailable &) {
        }
    }
    return {};
}

void frmSyncSettings::SaveSettings() {
    const caldav::SyncSettings settings = EnteredSettings();
    const QString password = txtPassword_->text();
    if (const QString problem = Problem(settings, !password.isEmpty()); !problem.isEmpty()) {
        messages_.inform(problem, title());
        return;
    }
    const bool newAddress = settings.url != loaded_.url || settings.user != loaded_.user;
    const QString unkept = password.isEmpty() ? QString() : KeepPassword(settings, password);
    try {
        caldav::saveSyncSettings(programFolder_, settings);
    } catch (const caldav::SyncSettingsError &e) {
        messages_.fatal(QString::fromStdString(e.what()));
        return;
    }
    txtPassword_->clear();
    loaded_ = settings;
    if (!password.isEmpty() || newAddress)
        emit passwordForThisRun(unkept);
    emit saved(settings);
    accept();
}

} // namespace fb
