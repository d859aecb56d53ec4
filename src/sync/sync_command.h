// The main window's sync: File > Sync Now, Tools > Sync Settings... and the timer.
#pragma once

#include "caldav/net/sync_settings.h"
#include "sync_worker.h"

#include <QObject>
#include <QPointer>
#include <QThread>

#include <atomic>
#include <memory>
#include <string>

class QTimer;
class QWidget;

namespace fb {

class CalendarFinder;
class FileChooser;
class Messages;
class PasswordPrompt;
class SyncKeyring;
class SyncRunner;
class frmProgress;
class frmSyncSettings;

// One run at a time on a thread of its own. A run the user starts shows its progress and
// then its counts; a run at start or on the timer says nothing unless it fails, and a
// failure that repeats itself is shown once. Owned by the main window.
class SyncCommand : public QObject {
    Q_OBJECT
public:
    SyncCommand(std::string programFolder, Messages &messages, FileChooser &files, QWidget &window);
    // Asks a run under way to stop after its current item and waits for it.
    ~SyncCommand() override;

    // What runs a sync, where the settings window keeps the password, and who asks for one;
    // the real ones unless a test gives its own. Not while a run is under way.
    void setServices(SyncRunner &runner, SyncKeyring &keyring, PasswordPrompt &prompt);
    void setFileChooser(FileChooser &files);
    // What the settings window finds calendars with; the network unless a test gives its own.
    void setCalendarFinder(CalendarFinder &finder);

    // At the window's start: the timer, and a first run, when an interval is set.
    void Start();
    // File > Sync Now: runs and shows the progress, then the counts; while a run is under
    // way, shows that run instead of starting another.
    void SyncNow();
    // The timer: runs without a word unless the run fails.
    void SyncQuietly();
    // Cancel in the progress window: the run stops after its current item.
    void CancelSync();
    // Tools > Sync Settings...
    void OpenSettings();
    // The window closes: no more runs, no more boxes; a run under way stops after its item.
    void Stop();

    bool running() const { return running_; }
    // The windows while they are loaded, else null.
    frmProgress *progressWindow() const;
    frmSyncSettings *settingsWindow() const;

signals:
    // A run may have written day files: the window shows them.
    void daysChanged();
    // Queued to the sync thread.
    void runRequested(const fb::SyncRequest &request);

private:
    // Starts a run; `shown` runs show their progress and counts.
    void Begin(bool shown, bool allowMassDelete, bool reupload = false,
               bool remakeCalendar = false);
    void ReportFailed(const SyncOutcome &outcome, bool shown);
    // Settings the run needs, or nothing (with a message when `shown`) when there are none.
    bool ReadSettings(bool shown, caldav::SyncSettings &settings);
    void ShowProgress(qint64 done, qint64 total);
    void RunFinished(const fb::SyncOutcome &outcome);
    void ReportOutcome();
    void ReportCompleted(const SyncOutcome &outcome);
    // Deletes them on the other side, uploads them again, or leaves them, as the user says.
    void AskAboutMassDelete(const SyncOutcome &outcome, bool shown);
    // The collection moved for good: its keyring password goes with it.
    void FollowMove(const QString &movedTo);
    // A failure of a quiet run that was shown already is not shown again.
    bool Unseen(const QString &failure);
    void ApplySettings(const fb::caldav::SyncSettings &settings);
    void KeepPasswordForThisRun(const QString &password);
    void ShowProgressWindow();
    template <void (SyncCommand::*Procedure)()> void Guarded();

    std::string programFolder_;
    Messages &messages_;
    FileChooser *files_;
    QWidget &window_;
    std::unique_ptr<SyncRunner> ownRunner_;
    std::unique_ptr<SyncKeyring> ownKeyring_;
    std::unique_ptr<PasswordPrompt> ownPrompt_;
    std::unique_ptr<CalendarFinder> ownFinder_;
    SyncRunner *runner_;
    SyncKeyring *keyring_;
    PasswordPrompt *prompt_;
    CalendarFinder *finder_;

    QThread thread_;
    SyncWorker *worker_ = nullptr;
    std::atomic<bool> cancel_{false};
    QTimer *tmrSync_ = nullptr;
    QPointer<frmProgress> progress_;
    QPointer<frmSyncSettings> settings_;

    bool running_ = false;
    bool shown_ = false;
    bool stopped_ = false;
    bool asking_ = false;
    caldav::SyncSettings runSettings_;
    SyncOutcome outcome_;
    // Typed by the user when no keyring gave a password; kept in memory only.
    QString password_;
    // The password the run under way was given, and whether the keyring gave it.
    QString runPassword_;
    bool fromKeyring_ = false;
    // The last failure shown, so that a quiet run failing alike says nothing more.
    QString shownFailure_;
    qint64 done_ = 0;
    qint64 total_ = 0;
};

} // namespace fb
