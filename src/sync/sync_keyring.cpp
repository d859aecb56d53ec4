// The desktop's secret store for the settings window, through the sync module.
#include "sync_keyring.h"

#include "caldav/net/password_source.h"
#include "caldav/net/sync_module.h"
#include "modules/module_loader.h"

namespace fb {
namespace {

// Without its module no keyring answers: the settings window then shows no kept password and
// says why when one is to be kept. A sync tells of the module itself before reading one.
caldav::SyncModule &keyringModule() {
    try {
        return caldav::syncModule();
    } catch (const ModuleMissing &e) {
        throw caldav::PasswordUnavailable(e.what());
    }
}

} // namespace

QString DesktopKeyring::password(const QString &url, const QString &user) {
    return keyringModule().keyringPassword(url, user);
}

void DesktopKeyring::store(const QString &url, const QString &user, const QString &password) {
    keyringModule().storeKeyringPassword(url, user, password);
}

void DesktopKeyring::remove(const QString &url, const QString &user) {
    keyringModule().removeKeyringPassword(url, user);
}

} // namespace fb
