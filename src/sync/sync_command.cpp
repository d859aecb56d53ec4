// The main window's sync: starting runs, their progress, and what the user is told after.
#include "sync_command.h"

#include "caldav/net/password_source.h"
#include "calendar_finder.h"
#include "frmsyncsettings.h"
#include "i18n/plain_text.h"
#include "modules/module_loader.h"
#include "password_prompt.h"
#include "sync_keyring.h"
#include "sync_runner.h"
#include "sync_text.h"
#include "ui/frmprogress.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace fb {
namespace {

// Turns the settings' interval into the milliseconds that QTimer::start takes; for example, 15
// minutes gives 900000.
constexpr int kMillisecondsPerMinute = 60 * 1000;

// The title of the boxes that tell how a run went.
QString syncTitle() {
    return SyncCommand::tr("Sync");
}

// A run that wrote day files: the window shows what it brought.
bool wroteDays(const caldav::SyncReport &report) {
    // Only a sum above zero makes ReportOutcome emit daysChanged for a completed run; for example,
    // one download and nothing else gives 1.
    return report.downloaded + report.changed + report.deleted + report.conflictsKept > 0;
}

} // namespace

// Owns a default runner, keyring, prompt and finder, and points the working pointers at them.
// setServices, setFileChooser and setCalendarFinder can repoint those pointers later, while the
// owned defaults live as long as the command does.
SyncCommand::SyncCommand(std::string programFolder, Messages &messages, FileChooser &files,
                         QWidget &window)
    : QObject(&window), programFolder_(std::move(programFolder)), messages_(messages),
      files_(&files), window_(window), ownRunner_(std::make_unique<NetworkSyncRunner>()),
      ownKeyring_(std::make_unique<DesktopKeyring>()),
      ownPrompt_(std::make_unique<PasswordDialog>()),
      ownFinder_(std::make_unique<NetworkCalendarFinder>()), runner_(ownRunner_.get()),
      keyring_(ownKeyring_.get()), prompt_(ownPrompt_.get()), finder_(ownFinder_.get()) {
    // Registering these types lets the queued connections carry a request to the worker's thread
    // and an outcome back.
    qRegisterMetaType<fb::SyncRequest>();
    qRegisterMetaType<fb::SyncOutcome>();
    setObjectName(QStringLiteral("syncCommand"));
    tmrSync_ = new QTimer(this);
    tmrSync_->setObjectName(QStringLiteral("tmrSync"));
    // Timer runs go through Guarded, so when runGuarded returns false the main window is closed.
    connect(tmrSync_, &QTimer::timeout, this, &SyncCommand::Guarded<&SyncCommand::SyncQuietly>);

    // The thread starts with the first run: a window that never syncs never has it.
    thread_.setObjectName(QStringLiteral("sync"));
    // The worker is built with cancel_, which Begin clears and which CancelSync, Stop and the
    // destructor set.
    worker_ = new SyncWorker(cancel_);
    // Once thread_ runs, the worker's slots run there, so runRequested reaches Run as a queued
    // call.
    worker_->moveToThread(&thread_);
    connect(this, &SyncCommand::runRequested, worker_, &SyncWorker::Run);
    connect(worker_, &SyncWorker::progressed, this, &SyncCommand::ShowProgress);
    connect(worker_, &SyncWorker::finished, this, &SyncCommand::RunFinished);
}

SyncCommand::~SyncCommand() {
    // Cancelling before quit and wait gives a run under way the chance to stop. The worker is
    // deleted by hand only after the thread has ended.
    cancel_ = true;
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void SyncCommand::setServices(SyncRunner &runner, SyncKeyring &keyring, PasswordPrompt &prompt) {
    runner_ = &runner;
    keyring_ = &keyring;
    prompt_ = &prompt;
}

void SyncCommand::setFileChooser(FileChooser &files) {
    files_ = &files;
}

void SyncCommand::setCalendarFinder(CalendarFinder &finder) {
    finder_ = &finder;
}

// Runs a member procedure through runGuarded with the window's messages; a false result closes the
// main window.
template <void (SyncCommand::*Procedure)()> void SyncCommand::Guarded() {
    if (!runGuarded(messages_, [this] { (this->*Procedure)(); }))
        window_.close();
}

// Reads the settings quietly, so a load error is shown only when it differs from the last one
// shown. It then starts or stops the timer. When the timer was started, one quiet sync runs at
// once instead of after a whole interval.
void SyncCommand::Start() {
    caldav::SyncSettings settings;
    if (!ReadSettings(false, settings))
        return;
    ApplySettings(settings);
    if (tmrSync_->isActive())
        SyncQuietly();
}

void SyncCommand::SyncNow() {
    Begin(true, false);
}

// Skipped while a box from ReportOutcome waits for the user (asking_).
void SyncCommand::SyncQuietly() {
    if (!asking_)
        Begin(false, false);
}

// `shown` opens the progress window and has the completion reported. The other three flags travel
// to the worker in the SyncRequest.
void SyncCommand::Begin(bool shown, bool allowMassDelete, bool reupload, bool remakeCalendar) {
    // After Stop, no run starts.
    if (stopped_)
        return;
    if (running_) {
        // The user asks for the run under way: it shows itself and its counts.
        if (shown) {
            // Raising shown_ makes ReportOutcome report the end of a quiet run that the user
            // joined.
            shown_ = true;
            ShowProgressWindow();
        }
        return;
    }
    caldav::SyncSettings settings;
    if (!ReadSettings(shown, settings))
        return;
    // Set before the module load and the keyring read, so a timer tick or menu choice during them
    // joins this run instead of starting a second one.
    running_ = true;
    shown_ = shown;
    cancel_ = false;
    done_ = 0;
    total_ = 0;
    runSettings_ = settings;
    if (shown)
        ShowProgressWindow();
    // A password given for this session, typed or sent by the settings window, comes first; when
    // it is empty, the keyring is read below.
    runPassword_ = password_;
    // Tells ReportOutcome whether a moved calendar's password should be stored under the new
    // address.
    fromKeyring_ = false;
    try {
        runner_->load();
    } catch (const ModuleMissing &e) {
        // A missing module ends the run here through ReportOutcome, which clears running_; the
        // message is the exception text.
        outcome_ = SyncOutcome{};
        outcome_.message = QString::fromStdString(e.what());
        outcome_.interrupted = false;
        ReportOutcome();
        return;
    }
    // Only the keyring source is read here. With another source, or with no user, runPassword_
    // stays as it is.
    if (runPassword_.isEmpty() && !settings.user.isEmpty() &&
        settings.passwordSource == caldav::PasswordSourceKind::Keyring) {
        // Read here, on the window's thread, which owns every keychain job of the program.
        // The run counts as under way meanwhile, so the timer or the menu joins it.
        try {
            runPassword_ = keyring_->password(settings.url, settings.user);
            fromKeyring_ = true;
        } catch (const caldav::PasswordUnavailable &e) {
            outcome_ = SyncOutcome{};
            // ReportOutcome answers NoPassword by prompting, and when something is typed it starts
            // the run again with that password.
            outcome_.kind = SyncOutcome::Kind::NoPassword;
            outcome_.message = QString::fromStdString(e.what());
            ReportOutcome();
            return;
        }
    }
    // Stop may have come during the keyring read. No RunFinished will follow, so running_ is
    // cleared here.
    if (stopped_) {
        running_ = false;
        return;
    }
    if (!thread_.isRunning())
        thread_.start();
    // The request carries the runner pointer taken now, so a later setServices affects only later
    // runs.
    emit runRequested(SyncRequest{programFolder_, settings, runPassword_, allowMassDelete, runner_,
                                  reupload, remakeCalendar});
}

// Returns true only for settings that configured() accepts. When the user asked, unconfigured
// settings lead to an offer to open the settings window.
bool SyncCommand::ReadSettings(bool shown, caldav::SyncSettings &settings) {
    try {
        settings = caldav::loadSyncSettings(programFolder_);
    } catch (const caldav::SyncSettingsError &e) {
        const QString failure = QString::fromStdString(e.what());
        // Unseen records the failure even when the box shows because of `shown`, so the same error
        // on the next timer run stays quiet.
        if (Unseen(failure) || shown)
            messages_.fatal(failure);
        return false;
    }
    if (settings.configured())
        return true;
    if (shown && messages_.confirm(tr("No calendar is set up for syncing yet.\n\nSet one up now?"),
                                   tr("Sync Now")))
        OpenSettings();
    return false;
}

void SyncCommand::ShowProgressWindow() {
    // Made once, on first use, and reused afterwards.
    if (!progress_) {
        progress_ = new frmProgress(&window_);
        connect(progress_, &frmProgress::cancelRequested, this,
                &SyncCommand::Guarded<&SyncCommand::CancelSync>);
    }
    // A hidden window is restarted with the counts kept so far, so joining a quiet run shows the
    // progress it has already made.
    if (!progress_->isVisible()) {
        progress_->Start(tr("Sync Now"), tr("Syncing with %1").arg(runSettings_.url));
        progress_->ShowNote(tr("Comparing the reminders with the calendar..."));
        ShowProgress(done_, total_);
        // Owned by the main window on screen, so the window system keeps it above that one.
        if (QWindow *own = window_.windowHandle()) {
            // winId creates the native window, so windowHandle is not null when setTransientParent
            // is called.
            progress_->winId();
            progress_->windowHandle()->setTransientParent(own);
        }
    }
    progress_->show();
    progress_->raise();
    progress_->activateWindow();
}

void SyncCommand::ShowProgress(qint64 done, qint64 total) {
    // Counts are kept even while no window shows them, for ShowProgressWindow to use later.
    done_ = done;
    total_ = total;
    if (progress_ && progress_->isVisible())
        progress_->ShowCount(done, total);
}

void SyncCommand::CancelSync() {
    // Only sets the flag shared with the worker; the run ends through RunFinished.
    if (running_)
        cancel_ = true;
}

void SyncCommand::RunFinished(const fb::SyncOutcome &outcome) {
    outcome_ = outcome;
    // Reporting goes through Guarded like the other entry points reached from signals.
    Guarded<&SyncCommand::ReportOutcome>();
}

// Reports whether `failure` differs from the last one remembered, and remembers it. For example,
// the same unreachable-server text from two timer runs is shown once, until another message or a
// clear comes between them.
bool SyncCommand::Unseen(const QString &failure) {
    const bool unseen = failure != shownFailure_;
    shownFailure_ = failure;
    return unseen;
}

void SyncCommand::ReportOutcome() {
    // running_ and shown_ are cleared before any box, so a Begin called from the boxes below
    // starts a new run.
    running_ = false;
    const bool shown = shown_;
    shown_ = false;
    if (progress_)
        progress_->Finish();
    // After Stop, outcomes are dropped without a word.
    if (stopped_)
        return;
    // Kept in a local, because a Begin started from a box below can refill outcome_ and call this
    // method again.
    const SyncOutcome outcome = std::move(outcome_);
    // A failed run may have written some days before it stopped.
    if (outcome.kind == SyncOutcome::Kind::Failed ||
        (outcome.kind == SyncOutcome::Kind::Completed && wroteDays(outcome.report)))
        emit daysChanged();
    // The timer waits while a box waits for the user: a run it started meanwhile would take
    // the place of the one the user is about to allow.
    const QScopedValueRollback<bool> asking(asking_, true);
    switch (outcome.kind) {
    case SyncOutcome::Kind::Completed:
        // Success forgets the last failure, so the same failure later is shown again.
        shownFailure_.clear();
        // Only a password read from the keyring is stored under the new address.
        if (!outcome.movedTo.isEmpty() && fromKeyring_)
            FollowMove(outcome.movedTo);
        if (shown)
            ReportCompleted(outcome);
        return;
    case SyncOutcome::Kind::MassDeleteRefused:
        if (Unseen(outcome.message) || shown)
            AskAboutMassDelete(outcome, shown);
        return;
    case SyncOutcome::Kind::NoPassword: {
        // A typed password becomes password_, used by every later run in this session, and the run
        // starts again with it. A cancelled or empty entry starts nothing.
        if (!Unseen(outcome.message) && !shown)
            return;
        const std::optional<QString> typed =
            prompt_->askPassword(sentence(outcome.message), runSettings_.user, runSettings_.url);
        if (!typed || typed->isEmpty())
            return;
        password_ = *typed;
        Begin(shown, false);
        return;
    }
    case SyncOutcome::Kind::Failed:
        if (!Unseen(outcome.message) && !shown)
            return;
        ReportFailed(outcome, shown);
        return;
    }
}

// Each failure in its own words: what the user can do, and that the next sync carries on
// only where it can by itself.
void SyncCommand::ReportFailed(const SyncOutcome &outcome, bool shown) {
    // Not interrupted means the run never began, as with a missing module.
    if (!outcome.interrupted) {
        messages_.fatal(tr("The sync did not start: %1").arg(outcome.message), syncTitle());
        return;
    }
    switch (outcome.failure) {
    case caldav::DavFailure::calendarGone:
        // Accepting starts a run with both reupload and remakeCalendar set.
        if (messages_.confirm(tr("%1.\n\nMake the calendar again at the same address and upload "
                                 "this calendar's reminders to it? (Or choose another calendar "
                                 "in Tools > Sync Settings...)")
                                  .arg(sentence(outcome.message)),
                              tr("Sync Now")))
            Begin(shown, false, true, true);
        return;
    case caldav::DavFailure::password:
        messages_.fatal(tr("The sync stopped: %1\n\nNothing syncs until the user name or "
                           "password is corrected (Tools > Sync Settings...).")
                            .arg(outcome.message),
                        syncTitle());
        return;
    case caldav::DavFailure::address:
        messages_.fatal(tr("The sync stopped: %1\n\nNothing syncs until the calendar URL is "
                           "corrected (Tools > Sync Settings...; Find Calendars there offers "
                           "an account's calendars).")
                            .arg(outcome.message),
                        syncTitle());
        return;
    case caldav::DavFailure::unreachable:
        messages_.fatal(tr("The sync did not complete: %1\n\nNothing was lost: once the server "
                           "answers again, the next sync carries on from where this one "
                           "stopped.")
                            .arg(outcome.message),
                        syncTitle());
        return;
    // Both fall through to the general message after the switch.
    case caldav::DavFailure::passing:
    case caldav::DavFailure::tooLarge:
        break;
    }
    messages_.fatal(tr("The sync did not complete: %1\n\nThe next sync carries on from where "
                       "this one stopped.")
                        .arg(outcome.message),
                    syncTitle());
}

void SyncCommand::AskAboutMassDelete(const SyncOutcome &outcome, bool shown) {
    // A plain mass delete gets one yes-or-no question; an emptied server gets a choice between
    // deleting and uploading again.
    if (!outcome.serverEmptied) {
        if (messages_.confirm(
                tr("%1\n\nDelete them on the other side too?").arg(sentence(outcome.message)),
                tr("Sync Now")))
            Begin(shown, true);
        return;
    }
    // A server that was wiped or restored from an old backup: the reminders here can go
    // back up instead of following it.
    const int choice = messages_.choose(
        tr("%1\n\nIf the server lost them by mistake, upload this calendar's "
           "reminders again.")
            .arg(sentence(outcome.message)),
        tr("Sync Now"),
        {tr("Delete them on the other side too"), tr("Upload this calendar's reminders again")});
    // Any value other than 0 or 1 starts no run.
    if (choice == 0)
        Begin(shown, true);
    else if (choice == 1)
        Begin(shown, false, true);
}

void SyncCommand::FollowMove(const QString &movedTo) {
    // The keyring keeps a password per address; one that does not answer now is asked for it
    // again at the next run.
    try {
        // A failed store is ignored.
        keyring_->store(movedTo, runSettings_.user, runPassword_);
    } catch (const caldav::PasswordUnavailable &) {
    }
}

void SyncCommand::ReportCompleted(const SyncOutcome &outcome) {
    QString text = syncReport(outcome.report);
    if (!outcome.movedTo.isEmpty())
        text += tr("\n\nThe calendar has moved to %1; the sync settings now name it.")
                    .arg(outcome.movedTo);
    messages_.inform(text, syncTitle());
}

void SyncCommand::OpenSettings() {
    // LoadSettings runs only when the window is made; later openings show the controls as they
    // were last left.
    if (!settings_) {
        settings_ =
            new frmSyncSettings(programFolder_, messages_, *keyring_, *files_, *finder_, &window_);
        connect(settings_, &frmSyncSettings::saved, this, &SyncCommand::ApplySettings);
        connect(settings_, &frmSyncSettings::passwordForThisRun, this,
                &SyncCommand::KeepPasswordForThisRun);
        settings_->LoadSettings();
    }
    // QDialog::open shows the window modal to the main window without blocking here.
    settings_->open();
    settings_->raise();
    settings_->activateWindow();
}

void SyncCommand::ApplySettings(const fb::caldav::SyncSettings &settings) {
    // New settings deserve to be told about their own failures.
    shownFailure_.clear();
    // An interval of 0 or unconfigured settings stop the timer; for example, 30 minutes restarts
    // it at 1800000 ms.
    if (settings.configured() && settings.intervalMinutes > 0)
        tmrSync_->start(settings.intervalMinutes * kMillisecondsPerMinute);
    else
        tmrSync_->stop();
}

void SyncCommand::KeepPasswordForThisRun(const QString &password) {
    // An empty password means the keyring holds the new one, so the next Begin reads the keyring.
    password_ = password;
}

frmProgress *SyncCommand::progressWindow() const {
    return progress_;
}

frmSyncSettings *SyncCommand::settingsWindow() const {
    return settings_;
}

void SyncCommand::Stop() {
    // stopped_ blocks new runs and all reporting. The thread itself is left running until the
    // destructor.
    stopped_ = true;
    cancel_ = true;
    tmrSync_->stop();
    if (progress_)
        progress_->Finish();
    if (settings_)
        settings_->reject();
}

} // namespace fb
