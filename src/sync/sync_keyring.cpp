// The desktop's secret store for the settings window.
#include "sync_keyring.h"

#include "caldav/net/password_source.h"

namespace fb {

QString DesktopKeyring::password(const QString &url, const QString &user) {
    return caldav::KeyringPassword(url, user).password();
}

void DesktopKeyring::store(const QString &url, const QString &user, const QString &password) {
    caldav::KeyringPassword(url, user).store(password);
}

void DesktopKeyring::remove(const QString &url, const QString &user) {
    caldav::KeyringPassword(url, user).remove();
}

} // namespace fb
