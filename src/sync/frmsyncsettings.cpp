// The sync settings window: its controls, loading and saving the settings and the password.
#include "frmsyncsettings.h"

#include "caldav/net/password_source.h"
#include "caldav/net/sync_module.h"
#include "calendar_finder.h"
#include "modules/module_loader.h"
#include "sync_keyring.h"
#include "sync_text.h"
#include "ui/file_chooser.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUrl>
#include <QVBoxLayout>

namespace fb {
namespace {

QString title() {
    // Uses the class's translation context, so the title is translated with the window's other
    // texts. It serves as both the window title and every message box title.
    return frmSyncSettings::tr("Sync Settings");
}

// The value the spin box starts with. LoadSettings replaces it only when the file holds an
// interval above zero.
constexpr int kFirstInterval = 30;

// A control named for tests and screen readers; the layout gives it its place.
template <typename W> W *named(QWidget *parent, const char *name, const QString &accessibleName) {
    // Made with `parent`, so Qt deletes it together with the dialog.
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(accessibleName);
    return w;
}

template <typename W>
W *captioned(QWidget *parent, const char *name, const QString &caption,
             const QString &accessibleName = {}) {
    // With no accessible name given, the caption is used, ampersand mnemonic included.
    auto *w = named<W>(parent, name, accessibleName.isEmpty() ? caption : accessibleName);
    w->setText(caption);
    return w;
}

// A box wide enough to show its hint whole, in every language.
void fitPlaceholder(QLineEdit *box) {
    // Measures the placeholder as it is at the call, so the call must come after
    // setPlaceholderText. The four average characters leave room for the frame and margins.
    const QFontMetrics metrics = box->fontMetrics();
    box->setMinimumWidth(metrics.horizontalAdvance(box->placeholderText()) +
                         metrics.averageCharWidth() * 4);
}

// Two controls side by side in one row of the form.
QHBoxLayout *side(QWidget *first, QWidget *second) {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 on the first control gives the box all the extra width, and the button keeps its
    // own size. Zero margins keep the row in line with the form's other rows.
    row->addWidget(first, 1);
    row->addWidget(second);
    return row;
}

} // namespace

frmSyncSettings::frmSyncSettings(std::string programFolder, Messages &messages,
                                 SyncKeyring &keyring, FileChooser &files, CalendarFinder &finder,
                                 QWidget *parent)
    : QDialog(parent), programFolder_(std::move(programFolder)), messages_(messages),
      keyring_(keyring), files_(files), finder_(finder) {
    setObjectName(QStringLiteral("frmSyncSettings"));
    setWindowTitle(title());
    setWindowModality(Qt::WindowModal);
    // Closing the dialog deletes it, so no pointer to it should be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    buildControls();
    connectSignals();
}

void frmSyncSettings::buildControls() {
    // Labels and fields in a form, so that every language's caption is whole.
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    txtUrl_ = named<QLineEdit>(this, "txtUrl", tr("Calendar URL"));
    txtUrl_->setPlaceholderText(QStringLiteral("https://dav.example.org/alice/calendar/"));
    txtUrl_->setAccessibleDescription(tr("The address of the CalDAV calendar to keep in step"));
    fitPlaceholder(txtUrl_);
    cmdFindCalendars_ = captioned<QPushButton>(this, "cmdFindCalendars", tr("&Find Calendars..."),
                                               tr("Find the calendars of this address"));
    // A focused Find button does not become the default, so Enter in the form still reaches Save.
    cmdFindCalendars_->setAutoDefault(false);
    cmdFindCalendars_->setAccessibleDescription(
        tr("The server's or the account's address is enough: its calendars are offered"));
    auto *lblUrl = captioned<QLabel>(this, "lblUrl", tr("Calendar &URL:"));
    lblUrl->setBuddy(txtUrl_);
    form->addRow(lblUrl, side(txtUrl_, cmdFindCalendars_));
    lblNewCalendar_ = named<QLabel>(this, "lblNewCalendar", tr("New calendar"));
    lblNewCalendar_->setWordWrap(true);
    // Hidden until FindCalendars picks a new calendar. Shown and hidden only through FindCalendars
    // and ForgetNewCalendar.
    lblNewCalendar_->hide();
    form->addRow(QString(), lblNewCalendar_);
    txtUser_ = named<QLineEdit>(this, "txtUser", tr("User name"));
    auto *lblUser = captioned<QLabel>(this, "lblUser", tr("User &name:"));
    lblUser->setBuddy(txtUser_);
    form->addRow(lblUser, txtUser_);

    // The password, or the command that gives it: one or the other.
    optPassword_ = captioned<QRadioButton>(this, "optPassword", tr("&Password:"), tr("Password"));
    txtPassword_ = named<QLineEdit>(this, "txtPassword", tr("Password"));
    txtPassword_->setEchoMode(QLineEdit::Password);
    // The two radio buttons share a parent, so Qt's auto-exclusivity makes them one group:
    // checking one unchecks the other.
    form->addRow(optPassword_, txtPassword_);
    lblPasswordNote_ = captioned<QLabel>(
        this, "lblPasswordNote", tr("Kept in your desktop's secret store, never in a file."));
    lblPasswordNote_->setWordWrap(true);
    form->addRow(QString(), lblPasswordNote_);
    optPasswordCommand_ = captioned<QRadioButton>(this, "optPasswordCommand",
                                                  tr("Password co&mmand:"), tr("Password command"));
    txtPasswordCommand_ = named<QLineEdit>(this, "txtPasswordCommand", tr("Password command"));
    txtPasswordCommand_->setPlaceholderText(QStringLiteral("pass show dav"));
    txtPasswordCommand_->setAccessibleDescription(
        tr("A command whose first line of output is the password, for syncing from cron too"));
    form->addRow(optPasswordCommand_, txtPasswordCommand_);
    // Only a starting state. LoadSettings checks whichever source the file names.
    optPassword_->setChecked(true);

    txtCaFile_ = named<QLineEdit>(this, "txtCaFile", tr("CA file"));
    txtCaFile_->setPlaceholderText(tr("Optional: a server's own certificate authority"));
    txtCaFile_->setAccessibleDescription(
        tr("A PEM file of the certificate authority a server of your own uses; optional"));
    fitPlaceholder(txtCaFile_);
    cmdCaFile_ =
        captioned<QPushButton>(this, "cmdCaFile", tr("&Browse..."), tr("Choose the CA file"));
    cmdCaFile_->setAutoDefault(false);
    auto *lblCaFile = captioned<QLabel>(this, "lblCaFile", tr("&CA file:"));
    lblCaFile->setBuddy(txtCaFile_);
    form->addRow(lblCaFile, side(txtCaFile_, cmdCaFile_));

    chkInterval_ = captioned<QCheckBox>(this, "chkInterval", tr("Sync &every"));
    spnInterval_ = named<QSpinBox>(this, "spnInterval", tr("Minutes between syncs"));
    // Zero is never a spin value. "No interval" is the unchecked box, which EnteredSettings turns
    // into 0.
    spnInterval_->setRange(1, kLongestInterval);
    spnInterval_->setValue(kFirstInterval);
    // Stays disabled until ToggleInterval follows chkInterval_.
    spnInterval_->setEnabled(false);
    spnInterval_->setSuffix(QLatin1Char(' ') + tr("minutes"));
    form->addRow(chkInterval_, spnInterval_);

    auto *buttons = new QDialogButtonBox(this);
    // Its click goes to SaveSettings, which calls accept() only after the file is written.
    cmdSave_ = buttons->addButton(tr("&Save"), QDialogButtonBox::AcceptRole);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    // Enter in any box saves, as in other settings dialogs; Escape cancels.
    cmdSave_->setDefault(true);
    cmdCancel_ = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));

    auto *whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addWidget(buttons);
    // The dialog takes the layout's size and cannot be resized. It grows when lblNewCalendar_ is
    // shown.
    whole->setSizeConstraint(QLayout::SetFixedSize);

    QWidget *const order[] = {txtUrl_,
                              cmdFindCalendars_,
                              txtUser_,
                              optPassword_,
                              txtPassword_,
                              optPasswordCommand_,
                              txtPasswordCommand_,
                              txtCaFile_,
                              cmdCaFile_,
                              chkInterval_,
                              spnInterval_,
                              cmdSave_,
                              cmdCancel_};
    // Chains each control to the next in visual order: the 13 entries give 12 setTabOrder calls.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    txtUrl_->setFocus();
}

void frmSyncSettings::connectSignals() {
    connect(cmdSave_, &QPushButton::clicked, this,
            &frmSyncSettings::Guarded<&frmSyncSettings::SaveSettings>);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // textEdited fires only on typing, not on setText. So a URL filled in by FindCalendars or
    // MakeNewCalendar keeps or clears the pending calendar as those methods decide, while a typed
    // change drops it.
    connect(txtUrl_, &QLineEdit::textEdited, this, &frmSyncSettings::ForgetNewCalendar);
    connect(cmdFindCalendars_, &QPushButton::clicked, this,
            &frmSyncSettings::Guarded<&frmSyncSettings::FindCalendars>);
    connect(cmdCaFile_, &QPushButton::clicked, this,
            &frmSyncSettings::Guarded<&frmSyncSettings::ChooseCaFile>);
    connect(chkInterval_, &QCheckBox::toggled, this, &frmSyncSettings::ToggleInterval);
    connect(optPasswordCommand_, &QRadioButton::toggled, this,
            &frmSyncSettings::TogglePasswordSource);
}

bool frmSyncSettings::runEntry(void (frmSyncSettings::*procedure)()) {
    // Hands the member to runWindowEntry together with this dialog and its messages.
    return runWindowEntry(*this, messages_, procedure);
}

// Not called by the constructor. It fills every control from the settings file and keeps a copy in
// loaded_, which EnteredSettings and Problem compare against.
void frmSyncSettings::LoadSettings() {
    try {
        loaded_ = caldav::loadSyncSettings(programFolder_);
    } catch (const caldav::SyncSettingsError &e) {
        // Saving writes a good file in its place.
        messages_.fatal(QString::fromStdString(e.what()));
        // After a bad file, the window starts from default settings.
        loaded_ = {};
    }
    txtUrl_->setText(loaded_.url);
    txtUser_->setText(loaded_.user);
    // A stored password is never shown. An empty box means "keep the one stored".
    txtPassword_->clear();
    txtPasswordCommand_->setText(loaded_.passwordCommand);
    const bool command = loaded_.passwordSource == caldav::PasswordSourceKind::Command;
    (command ? optPasswordCommand_ : optPassword_)->setChecked(true);
    // The placeholder and the note appear only for a keyring source with an address and a user,
    // and only when the keyring really holds a non-empty password for that pair.
    const bool kept = !command && loaded_.configured() && !loaded_.user.isEmpty() &&
                      KeyringHolds(loaded_.url, loaded_.user);
    txtPassword_->setPlaceholderText(kept ? tr("Kept; type a new one to change it") : QString());
    lblPasswordNote_->setVisible(kept);
    txtCaFile_->setText(loaded_.caFile);
    chkInterval_->setChecked(loaded_.intervalMinutes > 0);
    if (loaded_.intervalMinutes > 0)
        spnInterval_->setValue(std::min(loaded_.intervalMinutes, kLongestInterval));
    // Called directly, because setChecked emits toggled only when the state changes.
    ToggleInterval();
    TogglePasswordSource();
}

bool frmSyncSettings::KeyringHolds(const QString &url, const QString &user) {
    // A keyring that cannot be reached counts as holding no password.
    try {
        return !keyring_.password(url, user).isEmpty();
    } catch (const caldav::PasswordUnavailable &) {
        return false;
    }
}

void frmSyncSettings::ToggleInterval() {
    spnInterval_->setEnabled(chkInterval_->isChecked());
}

void frmSyncSettings::TogglePasswordSource() {
    const bool command = optPasswordCommand_->isChecked();
    txtPassword_->setEnabled(!command);
    txtPasswordCommand_->setEnabled(command);
    // Only hides the note. Showing it again is left to LoadSettings.
    if (command)
        lblPasswordNote_->hide();
}

// Tried in this order. With no user, no password is used. With a command source, the command is
// run. Otherwise the typed text wins, and the keyring is asked last, which can throw
// PasswordUnavailable into FindCalendars.
QString frmSyncSettings::PasswordForFinding(const caldav::SyncSettings &settings) {
    if (settings.user.isEmpty())
        return {};
    if (settings.passwordSource == caldav::PasswordSourceKind::Command)
        return caldav::CommandPassword(settings.passwordCommand).password();
    if (!txtPassword_->text().isEmpty())
        return txtPassword_->text();
    return keyring_.password(settings.url, settings.user);
}

void frmSyncSettings::FindCalendars() {
    const caldav::SyncSettings settings = EnteredSettings();
    // The address is checked before the wait cursor and any blocking call.
    if (const QString problem = caldav::collectionUrlProblem(QUrl(settings.url));
        !problem.isEmpty()) {
        messages_.inform(sentence(problem), title());
        return;
    }
    std::vector<caldav::FoundCalendar> found;
    QString password;
    try {
        setCursor(Qt::WaitCursor);
        // Loaded before the password is read, so a missing module is reported before a password
        // command runs.
        finder_.load();
        password = PasswordForFinding(settings);
        found = finder_.find(settings, password);
        unsetCursor();
    } catch (const caldav::PasswordUnavailable &e) {
        unsetCursor();
        messages_.inform(tr("%1.\n\nType the password, then find the calendars again.")
                             .arg(sentence(QString::fromStdString(e.what()))),
                         title());
        return;
    } catch (const caldav::DavError &e) {
        unsetCursor();
        messages_.inform(sentence(QString::fromStdString(e.what())), title());
        return;
    } catch (const ModuleMissing &e) {
        unsetCursor();
        messages_.inform(QString::fromStdString(e.what()), title());
        return;
    }
    // A single result equal to the typed URL means the URL is already a calendar, so there is
    // nothing to choose.
    if (found.size() == 1 && found[0].url == QUrl(settings.url)) {
        messages_.inform(tr("%1 is a calendar: it is ready to sync.").arg(settings.url), title());
        return;
    }
    // The list index maps back to the results. With two calendars found, choices 0 and 1 are those
    // calendars, and choice 2 is the new one.
    QStringList choices;
    const QString newName = QStringLiteral("Furrowbook");
    bool taken = false;
    for (const caldav::FoundCalendar &calendar : found) {
        choices << calendar.name;
        taken = taken || calendar.name.compare(newName, Qt::CaseInsensitive) == 0;
    }
    // A calendar of that name is offered as it is, never made a second time.
    if (!taken)
        choices << tr("New calendar \"%1\"").arg(newName);
    const QString question =
        found.empty() ? tr("%1 holds no calendar for events yet. Make one?").arg(settings.url)
                      : tr("%1 is not a calendar itself. Which of its calendars should Furrowbook "
                           "keep in step?")
                            .arg(settings.url);
    const int choice = messages_.choose(question, title(), choices);
    // A negative choice means the question was dismissed, and nothing changes.
    if (choice < 0)
        return;
    // Drops any earlier pending calendar, whichever entry was picked now.
    ForgetNewCalendar();
    if (choice < static_cast<int>(found.size())) {
        txtUrl_->setText(found[static_cast<std::size_t>(choice)].url.toString());
        return;
    }
    // Made when the settings are saved: a cancelled window leaves nothing on the server.
    newCalendar_ = NewCalendar{settings, password, newName};
    lblNewCalendar_->setText(
        tr("The calendar \"%1\" is made in this account when you save.").arg(newName));
    lblNewCalendar_->show();
}

void frmSyncSettings::ForgetNewCalendar() {
    newCalendar_.reset();
    lblNewCalendar_->hide();
}

// Returns true when nothing is pending or the calendar was made. In that case the URL box holds
// the made calendar's address. It returns false after telling the user why making failed.
bool frmSyncSettings::MakeNewCalendar() {
    if (!newCalendar_)
        return true;
    try {
        setCursor(Qt::WaitCursor);
        const QUrl made =
            finder_.make(newCalendar_->account, newCalendar_->password, newCalendar_->name);
        unsetCursor();
        txtUrl_->setText(made.toString());
        ForgetNewCalendar();
        return true;
    } catch (const caldav::DavError &e) {
        unsetCursor();
        messages_.inform(sentence(QString::fromStdString(e.what())), title());
    } catch (const ModuleMissing &e) {
        unsetCursor();
        messages_.inform(QString::fromStdString(e.what()), title());
    }
    return false;
}

void frmSyncSettings::ChooseCaFile() {
    const QString file = files_.fileToOpen(tr("Certificate Authority"),
                                           tr("Certificates (*.pem *.crt *.cer);;All files (*)"));
    // An empty result means the chooser was cancelled, so the box keeps its text.
    if (!file.isEmpty())
        txtCaFile_->setText(file);
}

caldav::SyncSettings frmSyncSettings::EnteredSettings() const {
    // Starts from loaded_, so any setting this window does not show is saved as it was loaded.
    caldav::SyncSettings settings = loaded_;
    settings.url = txtUrl_->text().trimmed();
    settings.user = txtUser_->text().trimmed();
    settings.caFile = txtCaFile_->text().trimmed();
    settings.intervalMinutes = chkInterval_->isChecked() ? spnInterval_->value() : 0;
    if (optPasswordCommand_->isChecked()) {
        settings.passwordSource = caldav::PasswordSourceKind::Command;
        settings.passwordCommand = txtPasswordCommand_->text().trimmed();
    } else {
        settings.passwordSource = caldav::PasswordSourceKind::Keyring;
        // Choosing the keyring clears the command, so an old command is not saved alongside it.
        settings.passwordCommand.clear();
    }
    return settings;
}

// Returns the first problem found, or empty when the settings can be saved. Checks run in this
// order: address, CA file, then the password source.
QString frmSyncSettings::Problem(const caldav::SyncSettings &settings, bool passwordTyped) const {
    // No address: nothing to sync with, which is a choice the file can hold.
    if (!settings.configured())
        return {};
    if (const QString problem = caldav::collectionUrlProblem(QUrl(settings.url));
        !problem.isEmpty())
        return sentence(problem);
    if (!settings.caFile.isEmpty() &&
        !QFileInfo(caldav::withHomeExpanded(settings.caFile)).isFile())
        return tr("There is no CA file “%1”.").arg(settings.caFile);
    if (settings.passwordSource == caldav::PasswordSourceKind::Command) {
        if (settings.passwordCommand.isEmpty())
            return tr("Type the password command, or choose the password instead.");
        return {};
    }
    // True when the keyring may hold no entry for this URL and user. For example, after changing
    // the user, or after switching from a command to the keyring, a password must be typed.
    const bool newAddress = settings.url != loaded_.url || settings.user != loaded_.user ||
                            loaded_.passwordSource != caldav::PasswordSourceKind::Keyring;
    // An empty user asks for no password.
    if (newAddress && !passwordTyped && !settings.user.isEmpty())
        return tr("Type the password too: the secret store keeps one for each address and user.");
    return {};
}

// Returns empty when the keyring stored the password. When storing failed, it returns the password
// itself so that the caller can hand it on for this run only.
QString frmSyncSettings::KeepPassword(const caldav::SyncSettings &settings,
                                      const QString &password) {
    try {
        keyring_.store(settings.url, settings.user, password);
    } catch (const caldav::PasswordUnavailable &e) {
        messages_.inform(keyringNotice(e) + QStringLiteral("\n\n") +
                             tr("The password is not written anywhere else. Furrowbook uses it "
                                "until it ends, and asks for it again at the first sync after "
                                "each start. A password command keeps it for every start."),
                         title());
        return password;
    }
    return {};
}

QString frmSyncSettings::keyringNotice(const caldav::PasswordUnavailable &failure) {
    // Each known reason has its own sentence. Other, and any value not listed, falls to the
    // general sentence.
    switch (failure.why()) {
    case caldav::PasswordUnavailable::Why::NoSession:
        return tr("No desktop session is running, so your desktop's password store cannot keep "
                  "the password.");
    case caldav::PasswordUnavailable::Why::Refused:
        return tr("Your desktop's password store is locked, or it refused to keep the password.");
    case caldav::PasswordUnavailable::Why::Other:
        break;
    }
    return tr("Your desktop's password store did not keep the password.");
}

void frmSyncSettings::ForgetOldPassword(const caldav::SyncSettings &old,
                                        const caldav::SyncSettings &now) {
    // The old address's entry would only linger in the store.
    const bool oldInKeyring = old.configured() && !old.user.isEmpty() &&
                              old.passwordSource == caldav::PasswordSourceKind::Keyring;
    const bool sameEntry = now.passwordSource == caldav::PasswordSourceKind::Keyring &&
                           now.url == old.url && now.user == old.user;
    if (!oldInKeyring || sameEntry)
        return;
    try {
        keyring_.remove(old.url, old.user);
    } catch (const caldav::PasswordUnavailable &) {
    }
}

// The order matters. First check, then make the calendar, then write the file, then store the
// password. A failure at any step before the file is written leaves both the file and the keyring
// as they were.
void frmSyncSettings::SaveSettings() {
    caldav::SyncSettings settings = EnteredSettings();
    // Only a keyring source takes the typed password. With a command source, the box's text is
    // ignored.
    const QString password = settings.passwordSource == caldav::PasswordSourceKind::Keyring
                                 ? txtPassword_->text()
                                 : QString();
    if (const QString problem = Problem(settings, !password.isEmpty()); !problem.isEmpty()) {
        messages_.inform(problem, title());
        return;
    }
    // When making the calendar fails, nothing is saved and the dialog stays open.
    if (!MakeNewCalendar())
        return;
    // Read again because MakeNewCalendar may have put the new calendar's URL in the box.
    settings = EnteredSettings();
    // The file first: whatever the keyring does next, what was typed here is kept.
    try {
        caldav::saveSyncSettings(programFolder_, settings);
    } catch (const caldav::SyncSettingsError &e) {
        messages_.fatal(QString::fromStdString(e.what()));
        return;
    }
    const caldav::SyncSettings before = loaded_;
    // Updated only after the file was written, so loaded_ matches the file.
    loaded_ = settings;
    const bool newSource = settings.url != before.url || settings.user != before.user ||
                           settings.passwordSource != before.passwordSource ||
                           settings.passwordCommand != before.passwordCommand;
    const QString unkept = password.isEmpty() ? QString() : KeepPassword(settings, password);
    // When the keyring refused the new password, `unkept` is non-empty and the old entry is left
    // in place.
    if (unkept.isEmpty() && newSource)
        ForgetOldPassword(before, settings);
    txtPassword_->clear();
    // Passes the password for this run only when the keyring refused it, and otherwise an empty
    // string. Nothing is emitted when no password was typed and the source is unchanged.
    if (!password.isEmpty() || newSource)
        emit passwordForThisRun(unkept);
    emit saved(settings);
    accept();
}

} // namespace fb
