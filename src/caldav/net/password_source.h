// Where the sync password comes from: the desktop's secret store or a command the user names.
#pragma once

#include "caldav/net/sync_settings.h"

#include <QString>

#include <memory>
#include <stdexcept>

namespace fb::caldav {

// No password could be had; the message says why (the keyring's own error text, or the
// command that failed) and never holds a password.
class PasswordUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PasswordSource {
public:
    virtual ~PasswordSource() = default;
    // Blocks until answered; throws PasswordUnavailable.
    virtual QString password() = 0;
};

// The secret store through QtKeychain (Secret Service, KWallet), one entry per url and user.
// Each call blocks on a local event loop, so it works from any thread that may run one.
class KeyringPassword : public PasswordSource {
public:
    KeyringPassword(QString url, QString user);

    QString password() override;
    // Throw PasswordUnavailable with the keyring's reason.
    void store(const QString &password);
    void remove(); // no entry is not a failure

private:
    QString key() const;

    QString url_;
    QString user_;
};

// `pass show dav`, `secret-tool lookup ...`: split by shell quoting rules, run without a
// shell, the first line of its standard output is the password.
class CommandPassword : public PasswordSource {
public:
    explicit CommandPassword(QString command, int timeoutMs = 60000);

    QString password() override;

private:
    QString command_;
    int timeoutMs_;
};

// A password the caller already holds (asked from the user for this run).
class GivenPassword : public PasswordSource {
public:
    explicit GivenPassword(QString password) : password_(std::move(password)) {}
    QString password() override { return password_; }

private:
    QString password_;
};

// The source the settings name. `commandOverride`, when not empty, wins (furrow's
// --password-command).
std::unique_ptr<PasswordSource> passwordSourceFor(const SyncSettings &settings,
                                                  const QString &commandOverride = {});

} // namespace fb::caldav
