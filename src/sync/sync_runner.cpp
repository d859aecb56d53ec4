// The real sync runner: the password source, the sync job, and a collection that moved.
#include "sync_runner.h"

#include "caldav/net/password_source.h"

namespace fb {
namespace {

// The server said the collection lives elsewhere now: the next run goes there at once.
// The keyring keeps a password per address, so it is copied to the new one; a keyring that
// does not answer now is asked for it again at the next run.
void followMove(const std::string &programFolder, caldav::SyncSettings settings,
                const QString &password, bool passwordFromKeyring, const QString &movedTo) {
    if (passwordFromKeyring) {
        try {
            caldav::KeyringPassword(movedTo, settings.user).store(password);
        } catch (const caldav::PasswordUnavailable &) {
        }
    }
    settings.url = movedTo;
    caldav::saveSyncSettings(programFolder, settings);
}

} // namespace

caldav::SyncJobResult NetworkSyncRunner::run(const std::string &programFolder,
                                             const caldav::SyncSettings &settings,
                                             const QString &typed, caldav::SyncOptions options) {
    QString password = typed;
    // Basic authentication needs a user; a server without one (a Radicale of one's own on
    // this machine) needs no password either.
    const bool fromSource = password.isEmpty() && !settings.user.isEmpty();
    if (fromSource)
        password = caldav::passwordSourceFor(settings)->password();
    caldav::SyncJobResult result =
        caldav::runSyncJob(programFolder, settings, password, std::move(options));
    if (!result.movedTo.isEmpty())
        followMove(programFolder, settings, password,
                   fromSource && settings.passwordSource == caldav::PasswordSourceKind::Keyring,
                   result.movedTo);
    return result;
}

} // namespace fb
