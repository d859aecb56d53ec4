// The CalDAV collection over HTTP(S) with Qt's network access: the engine's DavServer.
#pragma once

#include "caldav/dav_server.h"
#include "caldav/net/sync_module.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <memory>

namespace fb::caldav {

struct DavConnection {
    QUrl collectionUrl; // https://, or http:// to a loopback address only
    QString user;
    QString password;
    QString caFile;                               // extra PEM certificate authority, optional
    int timeoutMs = 60000;                        // per request, while nothing arrives
    qint64 maxResponseBytes = 64LL * 1024 * 1024; // a longer answer ends the run
};

// Every call blocks on a local event loop in the calling thread; create and use one object
// in one thread. Throws DavError for everything that ends a run; the message never holds
// the password.
class QtDavServer : public DavServer {
public:
    // Throws UnusableConnection when the URL is not usable (not http(s), plain http:// to another
    // machine, an unreadable CA file).
    explicit QtDavServer(DavConnection connection);
    ~QtDavServer() override;

    CollectionState state() override;
    CollectionChanges changesSince(const std::string &syncToken) override;
    std::vector<DavItem> listAll() override;
    std::vector<DavItem> fetch(const std::vector<std::string> &hrefs) override;
    std::vector<DavItem> fetchAll() override;
    std::optional<DavItem> get(const std::string &href) override;
    WriteResult put(const std::string &href, const std::string &body,
                    const std::string &ifMatch) override;
    WriteResult remove(const std::string &href, const std::string &ifMatch) override;
    std::string etagOf(const std::string &href) override;
    std::string collectionPath() const override;
    bool holds(const std::string &href) const override;
    std::string redirectedUrl() const override;

    // The collection's URL after a permanent redirect (301, 308), or empty.
    QUrl movedTo() const;

    // The calendars for events of the account the collection URL names, the way phones find
    // them: the address itself when it is a calendar (then the only one), else its
    // current-user-principal or the server's /.well-known/caldav (RFC 6764), the principal's
    // calendar-home-set, and the home's calendars. Throws DavError, when no account is found
    // too.
    std::vector<FoundCalendar> findCalendars();
    // Makes a calendar for events named `name` in the calendar home that findCalendars found
    // (called first); its URL. A name already taken there gets a number.
    QUrl makeCalendar(const QString &name);
    // Makes the collection itself again (MKCALENDAR at its URL, named after its last path
    // segment), after it was deleted on the server. Throws DavError when the server refuses.
    void remakeCalendar();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace fb::caldav
