// One sync run from the settings: the connection, the engine, the redirect it met.
#include "caldav/net/sync_job.h"

#include "caldav/net/net_text.h"
#include "caldav/net/qt_dav_server.h"

namespace fb::caldav {

namespace {

// Builds the connection before any QtDavServer exists, so a missing URL throws UnusableConnection
// without a request; maxResponseBytes keeps its default of 64 MiB.
DavConnection connectionFor(const SyncSettings &settings, const QString &password) {
    if (!settings.configured())
        throw UnusableConnection(
            NetText::tr("no calendar URL is set up for syncing").toStdString());
    DavConnection connection;
    connection.collectionUrl = QUrl(settings.url);
    connection.user = settings.user;
    connection.password = password;
    // A caFile of "~/ca.pem" reaches the connection as the home folder plus "/ca.pem".
    connection.caFile = withHomeExpanded(settings.caFile);
    // Seconds become milliseconds: the default 60 gives 60000, and the largest the settings
    // accept, 3600, gives 3600000, well inside an int.
    connection.timeoutMs = settings.timeoutSeconds * 1000;
    return connection;
}

} // namespace

std::vector<FoundCalendar> findCalendars(const SyncSettings &settings, const QString &password) {
    return QtDavServer(connectionFor(settings, password)).findCalendars();
}

QUrl makeCalendar(const SyncSettings &settings, const QString &password, const QString &name) {
    QtDavServer server(connectionFor(settings, password));
    // makeCalendar creates the calendar in the home this call found on the same object, so
    // dropping it leaves nothing to make the calendar in.
    server.findCalendars();
    return server.makeCalendar(name);
}

void remakeCalendar(const SyncSettings &settings, const QString &password) {
    QtDavServer(connectionFor(settings, password)).remakeCalendar();
}

SyncJobResult runSyncJob(const std::string &programFolder, const SyncSettings &settings,
                         const QString &password, SyncOptions options) {
    QtDavServer server(connectionFor(settings, password));
    // The settings' URL replaces whatever collectionUrl the caller put in options.
    options.collectionUrl = settings.url.toStdString();
    SyncJobResult result;
    result.report = runSync(programFolder, server, options);
    // Read after runSync, once every redirect has been met; it stays empty unless the server
    // answered 301 or 308.
    if (const QUrl moved = server.movedTo(); !moved.isEmpty())
        result.movedTo = moved.toString();
    return result;
}

} // namespace fb::caldav
