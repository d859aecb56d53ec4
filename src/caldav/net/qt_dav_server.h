// The CalDAV collection over HTTP(S) with Qt's network access: the engine's DavServer.
#pragma once

#include "caldav/dav_server.h"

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
    // Throws DavError when the URL is not usable (not http(s), plain http:// to another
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
    std::string redirectedUrl() const override;

    // The collection's URL after a permanent redirect (301, 308), or empty.
    QUrl movedTo() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// Why `url` may not be used for syncing, or empty when it may: only http(s), and plain
// http:// only to a loopback address (the password would cross the network in the clear).
QString collectionUrlProblem(const QUrl &url);

} // namespace fb::caldav
