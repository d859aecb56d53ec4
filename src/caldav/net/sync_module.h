// What the sync module does for the window and furrow: everything that needs the network, the
// keyring or the sync state's database, loaded when a sync starts.
#pragma once

#include "caldav/dav_server.h"
#include "caldav/net/sync_settings.h"
#include "caldav/sync_run.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <string>
#include <vector>

namespace fb::caldav {

// The connection cannot be used as given (the URL, plain http:// to another machine, the CA
// file): nothing was sent, so there is no run for a next one to resume.
class UnusableConnection : public DavError {
public:
    using DavError::DavError;
};

// The address answers, but it is not a calendar collection (a server's root, an account).
class NotACalendar : public DavError {
public:
    using DavError::DavError;
};

// A calendar of an account, as finding the calendars gives it.
struct FoundCalendar {
    QUrl url;
    QString name; // its display name, or the last part of its path
};

struct SyncJobResult {
    SyncReport report;
    // The collection answered a permanent redirect: its new URL, for the caller to save in
    // the settings. Empty otherwise.
    QString movedTo;
};

// Each call blocks; they throw what runSyncJob, findCalendars, makeCalendar (sync_job.h) and
// KeyringPassword (password_source.h) throw. The keyring's calls belong to one thread.
class SyncModule {
public:
    virtual ~SyncModule() = default;
    virtual SyncJobResult runSyncJob(const std::string &programFolder, const SyncSettings &settings,
                                     const QString &password, SyncOptions options) = 0;
    virtual std::vector<FoundCalendar> findCalendars(const SyncSettings &settings,
                                                     const QString &password) = 0;
    virtual QUrl makeCalendar(const SyncSettings &settings, const QString &password,
                              const QString &name) = 0;
    virtual void remakeCalendar(const SyncSettings &settings, const QString &password) = 0;
    virtual QString keyringPassword(const QString &url, const QString &user) = 0;
    virtual void storeKeyringPassword(const QString &url, const QString &user,
                                      const QString &password) = 0;
    virtual void removeKeyringPassword(const QString &url, const QString &user) = 0;
};

// The sync module beside the executable, loaded on the first call. Throws ModuleMissing
// (modules/module_loader.h) when it cannot be loaded.
SyncModule &syncModule();

} // namespace fb::caldav

#define FB_SYNC_MODULE_IID "org.furrowbook.SyncModule/1"
Q_DECLARE_INTERFACE(fb::caldav::SyncModule, FB_SYNC_MODULE_IID)
