// The sync settings in <folder>/.sync/caldav.ini through QSettings' ini format.
#include "caldav/net/sync_settings.h"

#include "caldav/net/net_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cerrno>
#include <sys/stat.h>

namespace fb::caldav {
namespace {

// These are the ini spellings of password_source. On load only "command" selects Command, so an
// absent or misspelled value falls back to Keyring.
constexpr auto kKeyring = "keyring";
constexpr auto kCommand = "command";

// Beyond a week between runs or an hour of silence the value is a typing slip, and the
// milliseconds the timers count in stay far inside an int.
constexpr int kLongestInterval = 7 * 24 * 60;
// The largest accepted values in milliseconds are 10080 × 60000 = 604800000 and 3600 × 1000 =
// 3600000, both below 2147483647.
constexpr int kLongestTimeout = 60 * 60;

// The whole number under `key`, or `fallback` when the key is absent or blank.
int wholeNumber(const QSettings &file, const QString &path, const char *key, int least, int most,
                int fallback) {
    // The value is read as trimmed text, so " 15 " gives 15 and a key holding only spaces gives
    // the fallback.
    const QString text = file.value(QLatin1String(key)).toString().trimmed();
    if (text.isEmpty())
        return fallback;
    bool ok = false;
    // Parsing to long long lets a value like 99999999999 fail the range test rather than wrap;
    // after the test the value fits an int.
    const qlonglong value = text.toLongLong(&ok);
    if (!ok || value < least || value > most)
        throw SyncSettingsError(
            NetText::tr("%1 in %2 must be a whole number from %3 to %4, not \"%5\"")
                .arg(QLatin1String(key), path, QString::number(least), QString::number(most),
                     text.left(40))
                .toStdString());
    return static_cast<int>(value);
}

// The folder holds the state, which names the user's server and account: only the user
// reads it, however it was made.
void makePrivateFolder(const QString &folder) {
    // The POSIX calls below take the path in the file system's byte encoding.
    const QByteArray path = QFile::encodeName(folder);
    const auto cannotMake = [&folder] {
        return SyncSettingsError(
            NetText::tr("cannot make the folder %1").arg(folder).toStdString());
    };
    // EEXIST is accepted because an earlier save may have made the folder already; the lstat below
    // checks what is actually there.
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        throw cannotMake();
    struct stat info {};
    // lstat does not follow links, so a symlink or plain file at the path fails S_ISDIR and is
    // refused.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        throw cannotMake();
    // Any group or other bit triggers the chmod: 0755 & 077 is 055, so the folder becomes 0700.
    if ((info.st_mode & 077) != 0 && ::chmod(path.constData(), 0700) != 0)
        throw SyncSettingsError(NetText::tr("cannot make the folder %1 private to its owner")
                                    .arg(folder)
                                    .toStdString());
}

} // namespace

QString withHomeExpanded(const QString &path) {
    // Only "~" and "~/…" are expanded, and mid(1) keeps the slash, so "~/ca.pem" becomes home +
    // "/ca.pem". "~user/x" comes back unchanged.
    if (path == u'~' || path.startsWith(QStringLiteral("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString syncSettingsPath(const std::string &programFolder) {
    return QDir(QString::fromStdString(programFolder)).filePath(QStringLiteral(".sync/caldav.ini"));
}

SyncSettings loadSyncSettings(const std::string &programFolder) {
    SyncSettings settings;
    const QString path = syncSettingsPath(programFolder);
    // With no file, the defaults come back with an empty url, so configured() is false.
    if (!QFileInfo::exists(path))
        return settings;
    QSettings file(path, QSettings::IniFormat);
    if (file.status() != QSettings::NoError)
        throw SyncSettingsError(NetText::tr("cannot read %1").arg(path).toStdString());
    settings.url = file.value(QStringLiteral("url")).toString();
    settings.user = file.value(QStringLiteral("user")).toString();
    settings.passwordSource = file.value(QStringLiteral("password_source")).toString() == kCommand
                                  ? PasswordSourceKind::Command
                                  : PasswordSourceKind::Keyring;
    settings.passwordCommand = file.value(QStringLiteral("password_command")).toString();
    settings.caFile = file.value(QStringLiteral("ca_file")).toString();
    // An interval from 0 to a week is accepted and blank gives 0. A timeout must be at least 1
    // second, and blank gives 60.
    settings.intervalMinutes =
        wholeNumber(file, path, "interval_minutes", 0, kLongestInterval, settings.intervalMinutes);
    settings.timeoutSeconds =
        wholeNumber(file, path, "timeout_seconds", 1, kLongestTimeout, settings.timeoutSeconds);
    return settings;
}

void saveSyncSettings(const std::string &programFolder, const SyncSettings &settings) {
    const QString path = syncSettingsPath(programFolder);
    // The program folder may be made with default permissions, but only .sync, the ini file's own
    // folder, is made private below.
    if (!QDir().mkpath(QString::fromStdString(programFolder)))
        throw SyncSettingsError(
            NetText::tr("cannot make the folder of %1").arg(path).toStdString());
    makePrivateFolder(QFileInfo(path).path());
    QSettings file(path, QSettings::IniFormat);
    file.setValue(QStringLiteral("url"), settings.url);
    file.setValue(QStringLiteral("user"), settings.user);
    file.setValue(QStringLiteral("password_source"),
                  QString::fromLatin1(settings.passwordSource == PasswordSourceKind::Command
                                          ? kCommand
                                          : kKeyring));
    file.setValue(QStringLiteral("password_command"), settings.passwordCommand);
    file.setValue(QStringLiteral("ca_file"), settings.caFile);
    file.setValue(QStringLiteral("interval_minutes"), settings.intervalMinutes);
    file.setValue(QStringLiteral("timeout_seconds"), settings.timeoutSeconds);
    // sync() flushes to disk, so the status reflects write failures. The file is then set to owner
    // read and write only.
    file.sync();
    if (file.status() != QSettings::NoError ||
        !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        throw SyncSettingsError(NetText::tr("cannot write %1").arg(path).toStdString());
}

} // namespace fb::caldav
