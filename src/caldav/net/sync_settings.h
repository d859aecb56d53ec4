// Where a program folder's sync goes and how its password is found: <folder>/.sync/caldav.ini.
#pragma once

#include <QString>
#include <QUrl>

#include <stdexcept>
#include <string>

namespace fb::caldav {

enum class PasswordSourceKind {
    Keyring, // the desktop's secret store, keyed by url and user
    Command, // the first line of a command's standard output
};

// What the user set up for syncing. Never holds the password itself.
struct SyncSettings {
    QString url; // the calendar collection's URL
    QString user;
    PasswordSourceKind passwordSource = PasswordSourceKind::Keyring;
    QString passwordCommand; // split by shell quoting rules, run without a shell
    QString caFile;          // an extra certificate authority to trust, PEM; `~/` is home
    int intervalMinutes = 0; // 0: the window does not sync on a timer
    int timeoutSeconds = 60; // per request, while the server sends nothing

    bool configured() const { return !url.isEmpty(); }
    bool operator==(const SyncSettings &) const = default;
};

// The settings file could not be read or written.
class SyncSettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A path's leading `~/` (or a lone `~`) as a shell expands it: the home folder. Other paths
// are given back as they are.
QString withHomeExpanded(const QString &path);

// Why `url` may not be used for syncing, or empty when it may: only http(s), and plain
// http:// only to a loopback address (the password would cross the network in the clear).
QString collectionUrlProblem(const QUrl &url);

// <programFolder>/.sync/caldav.ini
QString syncSettingsPath(const std::string &programFolder);

// The saved settings; defaults (not configured) when there is no file yet.
SyncSettings loadSyncSettings(const std::string &programFolder);

// Writes the settings, making the .sync folder when needed. Throws SyncSettingsError.
void saveSyncSettings(const std::string &programFolder, const SyncSettings &settings);

} // namespace fb::caldav
