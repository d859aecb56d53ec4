// The sync module's plugin: the network, the keyring and the sync state behind SyncModule.
#include "caldav/net/password_source.h"
#include "caldav/net/sync_job.h"
#include "caldav/net/sync_module.h"

#include <QObject>
#include <QtPlugin>

namespace fb::caldav {

// Qt's plugin loader creates this object, and syncModule() reaches it through qobject_cast because
// of the interface declaration with the shared IID. Each member forwards to the free function of
// the same name. The caldav:: qualifier is needed: an unqualified call would find the member first
// and recurse.
class NetworkSyncModule : public QObject, public SyncModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FB_SYNC_MODULE_IID)
    Q_INTERFACES(fb::caldav::SyncModule)
public:
    SyncJobResult runSyncJob(const std::string &programFolder, const SyncSettings &settings,
                             const QString &password, SyncOptions options) override {
        // options is taken by value, so it is moved on instead of copied a second time.
        return caldav::runSyncJob(programFolder, settings, password, std::move(options));
    }
    std::vector<FoundCalendar> findCalendars(const SyncSettings &settings,
                                             const QString &password) override {
        return caldav::findCalendars(settings, password);
    }
    QUrl makeCalendar(const SyncSettings &settings, const QString &password,
                      const QString &name) override {
        return caldav::makeCalendar(settings, password, name);
    }
    void remakeCalendar(const SyncSettings &settings, const QString &password) override {
        caldav::remakeCalendar(settings, password);
    }
    QString keyringPassword(const QString &url, const QString &user) override {
        // Each keyring call builds a new KeyringPassword for url and user, so no keyring state
        // stays in the module between calls.
        return KeyringPassword(url, user).password();
    }
    void storeKeyringPassword(const QString &url, const QString &user,
                              const QString &password) override {
        KeyringPassword(url, user).store(password);
    }
    void removeKeyringPassword(const QString &url, const QString &user) override {
        KeyringPassword(url, user).remove();
    }
};

} // namespace fb::caldav

#include "sync_module_plugin.moc"
