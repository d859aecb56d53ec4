// The sync settings in <folder>/.sync/caldav.ini through QSettings' ini format.
#include "caldav/net/sync_settings.h"

#include "caldav/net/net_text.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace fb::caldav {
namespace {

constexpr auto kKeyring = "keyring";
constexpr auto kCommand = "command";

} // namespace

QString withHomeExpanded(const QString &path) {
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
    settings.intervalMinutes = std::max(0, file.value(QStringLiteral("interval_minutes")).toInt());
    const int timeout = file.value(QStringLiteral("timeout_seconds")).toInt();
    if (timeout > 0)
        settings.timeoutSeconds = timeout;
    return settings;
}

void saveSyncSettings(const std::string &programFolder, const SyncSettings &settings) {
    const QString path = syncSettingsPath(programFolder);
    if (!QDir().mkpath(QFileInfo(path).path()))
        throw SyncSettingsError(
            NetText::tr("cannot make the folder of %1").arg(path).toStdString());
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
    file.sync();
    if (file.status() != QSettings::NoError)
        throw SyncSettingsError(NetText::tr("cannot write %1").arg(path).toStdString());
}

} // namespace fb::caldav
