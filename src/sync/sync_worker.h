// The sync run beside the event loop: one run at a time, on a thread of its own.
#pragma once

#include "caldav/net/sync_settings.h"
#include "caldav/sync_run.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <string>

namespace fb {

class SyncRunner;

// What one run is asked to do.
struct SyncRequest {
    std::string programFolder;
    caldav::SyncSettings settings;
    QString password; // typed by the user for this program run; empty: the settings' source
    bool allowMassDelete = false;
    SyncRunner *runner = nullptr; // outlives the run
    bool reupload = false;        // every local reminder goes to the server again
    bool remakeCalendar = false;  // the calendar deleted on the server is made again first
};

// How one run ended, as the window shows it.
struct SyncOutcome {
    enum class Kind {
        Completed,         // report holds the counts (cancelled when the user stopped it)
        MassDeleteRefused, // one side went from many items to none; nothing changed
        NoPassword,        // neither the keyring nor the command gave one
        Failed,            // anything else
    };
    Kind kind = Kind::Failed;
    caldav::SyncReport report;
    QString movedTo; // the collection's new URL after a permanent redirect
    QString message; // why, for every kind but Completed
    // Failed part-way, so the next run carries on from there; false when the run was refused
    // before it began (the URL, plain http://, the CA file, another sync running).
    bool interrupted = true;
    bool serverEmptied = false; // MassDeleteRefused: the server lost them, not this calendar
    // Failed: what the server's or the network's failure asks of the user.
    caldav::DavFailure failure = caldav::DavFailure::passing;
};

// Lives on the sync thread, so the network objects a run makes live there too. Nothing a
// run throws leaves Run: every failure becomes an outcome.
class SyncWorker : public QObject {
    Q_OBJECT
public:
    // `cancel` is read between items; the run stops cleanly after the current one.
    explicit SyncWorker(const std::atomic<bool> &cancel);

    void Run(const fb::SyncRequest &request);

signals:
    // Done of total, after each item.
    void progressed(qint64 done, qint64 total);
    void finished(const fb::SyncOutcome &outcome);

private:
    SyncOutcome Outcome(const SyncRequest &request);

    const std::atomic<bool> &cancel_;
};

} // namespace fb
