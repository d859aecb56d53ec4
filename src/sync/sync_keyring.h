// Where the settings window keeps the sync password: the desktop's secret store.
#pragma once

#include <QString>

namespace fb {

// Tests put a fake here, so no window test needs a keyring.
class SyncKeyring {
public:
    virtual ~SyncKeyring() = default;
    // Throws caldav::PasswordUnavailable with the keyring's reason.
    virtual void store(const QString &url, const QString &user, const QString &password) = 0;
    // Forgets the password of an address no longer used; no entry is no failure.
    virtual void remove(const QString &url, const QString &user) = 0;
};

// The secret store through QtKeychain, under the same entry the sync job reads.
class DesktopKeyring final : public SyncKeyring {
public:
    void store(const QString &url, const QString &user, const QString &password) override;
    void remove(const QString &url, const QString &user) override;
};

} // namespace fb
