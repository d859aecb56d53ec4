// Where the settings window keeps the sync password: the desktop's secret store.
#pragma once

#include <QString>

namespace fb {

// Tests put a fake here, so no window test needs a keyring. Called on the window's thread
// only: the sync thread is handed the password, never the keyring.
class SyncKeyring {
public:
    virtual ~SyncKeyring() = default;
    // The password kept for the address and user. Throws caldav::PasswordUnavailable.
    virtual QString password(const QString &url, const QString &user) = 0;
    // Throws caldav::PasswordUnavailable with the keyring's reason.
    virtual void store(const QString &url, const QString &user, const QString &password) = 0;
    // Forgets the password of an address no longer used; no entry is no failure.
    virtual void remove(const QString &url, const QString &user) = 0;
};

// The secret store through QtKeychain, under the same entry the sync job reads.
class DesktopKeyring final : public SyncKeyring {
public:
    QString password(const QString &url, const QString &user) override;
    void store(const QString &url, const QString &user, const QString &password) override;
    void remove(const QString &url, const QString &user) override;
};

} // namespace fb
