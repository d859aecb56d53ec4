// The sync thread's side: runs the runner and turns whatever it throws into an outcome.
#include "sync_worker.h"

#include "caldav/net/password_source.h"
#include "caldav/net/sync_module.h"
#include "modules/module_loader.h"
#include "sync_runner.h"

#include "i18n/plain_text.h"
#include "storage/storage_error.h"

#include <QCoreApplication>

namespace fb {

// The worker holds a reference to the flag, not a copy, so the window's thread can set it during a
// run; the flag must outlive the worker.
SyncWorker::SyncWorker(const std::atomic<bool> &cancel) : cancel_(cancel) {}

void SyncWorker::Run(const fb::SyncRequest &request) {
    // Outcome catches everything the run throws, so each request ends in exactly one finished
    // signal.
    emit finished(Outcome(request));
}

SyncOutcome SyncWorker::Outcome(const SyncRequest &request) {
    SyncOutcome outcome;
    caldav::SyncOptions options;
    options.allowMassDelete = request.allowMassDelete;
    options.reupload = request.reupload;
    // Both callbacks run inside the runner on the sync thread; progressed crosses back to the
    // window as a signal, widening long to qint64.
    options.progress = [this](long done, long total) { emit progressed(done, total); };
    options.cancelRequested = [this] { return cancel_.load(); };
    try {
        // The remake comes first; a DavError from it is caught below like a run's, so the run
        // itself is then skipped.
        if (request.remakeCalendar)
            request.runner->remakeCalendar(request.settings, request.password);
        caldav::SyncJobResult result =
            request.runner->run(request.programFolder, request.settings, request.password, options);
        // Kind stays Failed, its default, for every catch below except MassDeleteRefused and
        // NoPassword, which set their own; only this path returns Completed.
        outcome.kind = SyncOutcome::Kind::Completed;
        outcome.report = std::move(result.report);
        outcome.movedTo = result.movedTo;
        return outcome;
    } catch (const caldav::MassDeleteRefused &e) {
        outcome.kind = SyncOutcome::Kind::MassDeleteRefused;
        outcome.message = massDeleteText(e);
        outcome.serverEmptied = e.serverEmptied();
    } catch (const caldav::PasswordUnavailable &e) {
        outcome.kind = SyncOutcome::Kind::NoPassword;
        outcome.message = QString::fromStdString(e.what());
    } catch (const caldav::UnusableConnection &e) {
        // False here: the run was refused before it began, so the next run does not carry on from
        // this one.
        outcome.interrupted = false;
        outcome.message = syncText(e);
    } catch (const caldav::NotACalendar &e) {
        // An account's or a server's address: the settings window finds its calendars.
        outcome.interrupted = false;
        outcome.message =
            QCoreApplication::translate("fb::SyncWorker",
                                        "%1; Find Calendars in Tools > Sync Settings... offers its "
                                        "calendars")
                .arg(syncText(e));
    } catch (const caldav::SyncBusy &e) {
        outcome.interrupted = false;
        outcome.message = syncText(e);
    } catch (const caldav::SyncSettingsError &e) {
        outcome.interrupted = false;
        outcome.message = syncText(e);
    } catch (const ModuleMissing &e) {
        outcome.interrupted = false;
        outcome.message = QString::fromStdString(e.what());
    } catch (const caldav::DavError &e) {
        // Keeps interrupted at its default of true and records what the failure asks of the user.
        outcome.failure = e.failure();
        outcome.message = syncText(e);
    } catch (const StorageError &e) {
        outcome.message = failureText(e);
    } catch (const std::exception &e) {
        outcome.message = syncText(e);
    } catch (...) {
        outcome.message = QCoreApplication::translate("fb::SyncWorker", "Unknown error");
    }
    return outcome;
}

} // namespace fb
