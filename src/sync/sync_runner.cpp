// The real sync runner: the password command, the sync job, and a collection that moved.
#include "sync_runner.h"

#include "caldav/net/password_source.h"

namespace fb {

namespace {

// Basic authentication needs a user; a server without one (a Radicale of one's own on this
// machine) needs no password either. The keyring is never asked from here: its jobs belong to
// the window's thread.
QString passwordOf(const caldav::SyncSettings &settings, const QString &given) {
    if (given.isEmpty() && !settings.user.isEmpty() &&
        settings.passwordSource == caldav::PasswordSourceKind::Command)
        return caldav::CommandPassword(settings.passwordCommand).password();
    return given;
}

} // namespace

caldav::SyncJobResult NetworkSyncRunner::run(const std::string &programFolder,
                                             const caldav::SyncSettings &settings,
                                             const QString &given, caldav::SyncOptions options) {
    caldav::SyncJobResult result = caldav::syncModule().runSyncJob(
        programFolder, settings, passwordOf(settings, given), std::move(options));
    // The server said the collection lives elsewhere now: the next run goes there at once.
    if (!result.movedTo.isEmpty()) {
        caldav::SyncSettings moved = settings;
        moved.url = result.movedTo;
        caldav::saveSyncSettings(programFolder, moved);
    }
    return result;
}

void NetworkSyncRunner::remakeCalendar(const caldav::SyncSettings &settings, const QString &given) {
    caldav::syncModule().remakeCalendar(settings, passwordOf(settings, given));
}

void NetworkSyncRunner::load() {
    caldav::syncModule();
}

} // namespace fb
