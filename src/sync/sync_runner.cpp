// The real sync runner: the password command, the sync job, and a collection that moved.
#include "sync_runner.h"

#include "caldav/net/password_source.h"

namespace fb {

caldav::SyncJobResult NetworkSyncRunner::run(const std::string &programFolder,
                                             const caldav::SyncSettings &settings,
                                             const QString &given, caldav::SyncOptions options) {
    QString password = given;
    // Basic authentication needs a user; a server without one (a Radicale of one's own on
    // this machine) needs no password either. The keyring is never asked from here: its jobs
    // belong to the window's thread.
    if (password.isEmpty() && !settings.user.isEmpty() &&
        settings.passwordSource == caldav::PasswordSourceKind::Command)
        password = caldav::CommandPassword(settings.passwordCommand).password();
    caldav::SyncJobResult result =
        caldav::syncModule().runSyncJob(programFolder, settings, password, std::move(options));
    // The server said the collection lives elsewhere now: the next run goes there at once.
    if (!result.movedTo.isEmpty()) {
        caldav::SyncSettings moved = settings;
        moved.url = result.movedTo;
        caldav::saveSyncSettings(programFolder, moved);
    }
    return result;
}

void NetworkSyncRunner::load() {
    caldav::syncModule();
}

} // namespace fb
