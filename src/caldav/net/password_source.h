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
    enum class Why {
        Other,
        NoSession, // no desktop session's bus to reach a keyring on (cron, ssh)
        Refused,   // the keyring is locked, or its owner said no
    };
    explicit PasswordUnavailable(const std::string &what, Why why = Why::Other)
        : std::runtime_error(what), why_(why) {}
    Why why() const { return why_; }

private:
    Why why_;
};

// What went wrong in the keyring, in our own words: `error` is QtKeychain's error code, and
// `detail` its own text, given only for the failures it has no code for.
QString keyringErrorText(int error, const QString &detail);

class PasswordSource {
public:
    virtual ~PasswordSource() = default;
    // Blocks until answered; throws PasswordUnavailable.
    virtual QString password() = 0;
};

// The secret store through QtKeychain (Secret Service, KWallet), one entry per url and user.
// Each call blocks on a local event loop. QtKeychain keeps one queue of jobs per process that
// belongs to the thread which first used it: a program calls these from one thread only (the
// window's main thread; furrow's only thread).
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

// Whether a desktop session's bus is there to ask a keyring on; cron and ssh have none.
bool desktopSessionReachable();

// `pass show dav`, `cat ~/.dav-password`: split by shell quoting rules, an unquoted `~` that
// starts a word is the home folder, run without a shell, the first line of its standard
// output is the password.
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
