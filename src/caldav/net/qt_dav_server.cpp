// QtDavServer: blocking WebDAV requests over QNetworkAccessManager, one local event loop each.
#include "caldav/net/qt_dav_server.h"

#include "caldav/net/multistatus.h"

#include <QEventLoop>
#include <QFile>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QXmlStreamReader>

#include <span>
#include <utility>

namespace fb::caldav {
namespace {

constexpr int kMaxRedirects = 5;
constexpr std::size_t kMultigetBatch = 100;

const QByteArray kXml = QByteArrayLiteral("application/xml; charset=utf-8");

// Radicale hashes every item for each of the two properties, so the ctag is asked only of a
// server without sync tokens.
QByteArray propfind(const QByteArray &property) {
    return QByteArrayLiteral(
               R"(<?xml version="1.0" encoding="utf-8"?>)"
               R"(<D:propfind xmlns:D="DAV:" xmlns:CS="http://calendarserver.org/ns/">)"
               R"(<D:prop>)") +
           property + QByteArrayLiteral("</D:prop></D:propfind>");
}

QByteArray calendarQuery(bool withData) {
    return QByteArrayLiteral(
               R"(<?xml version="1.0" encoding="utf-8"?>)"
               R"(<C:calendar-query xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)"
               R"(<D:prop><D:getetag/>)") +
           (withData ? QByteArrayLiteral("<C:calendar-data/>") : QByteArray()) +
           QByteArrayLiteral(R"(</D:prop><C:filter><C:comp-filter name="VCALENDAR"/></C:filter>)"
                             R"(</C:calendar-query>)");
}

QByteArray xmlEscaped(const QByteArray &text) {
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

QByteArray syncCollection(const std::string &token) {
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>)"
                             R"(<D:sync-collection xmlns:D="DAV:"><D:sync-token>)") +
           xmlEscaped(QByteArray::fromStdString(token)) +
           QByteArrayLiteral("</D:sync-token><D:sync-level>1</D:sync-level>"
                             "<D:prop><D:getetag/></D:prop></D:sync-collection>");
}

QByteArray multiget(std::span<const std::string> hrefs) {
    QByteArray body = QByteArrayLiteral(
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<C:calendar-multiget xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)"
        R"(<D:prop><D:getetag/><C:calendar-data/></D:prop>)");
    for (const std::string &href : hrefs)
        body += "<D:href>" + xmlEscaped(QByteArray::fromStdString(href)) + "</D:href>";
    return body + "</C:calendar-multiget>";
}

bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

bool isLoopback(const QString &host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool holdsUidConflict(const QByteArray &xml) {
    QXmlStreamReader reader(xml);
    while (reader.readNext() != QXmlStreamReader::Invalid && !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == u"no-uid-conflict")
            return true;
    }
    return false;
}

// The UID line of an iCalendar body, unfolded, or empty.
QByteArray uidOf(const QByteArray &body) {
    QByteArray unfolded = body;
    unfolded.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "");
    for (const QByteArray &line : unfolded.split('\n')) {
        if (line.startsWith("UID:"))
            return line.mid(4).trimmed();
    }
    return {};
}

struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QUrl url; // where it finally came from
};

} // namespace

QString collectionUrlProblem(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty())
        return QStringLiteral("the calendar URL is not a valid http:// or https:// address");
    if (url.scheme() != u"https" && url.scheme() != u"http")
        return QStringLiteral("the calendar URL must begin with https://");
    if (!url.password().isEmpty())
        return QStringLiteral("the calendar URL must not hold a password; use the keyring or a "
                              "password command");
    if (url.scheme() == u"http" && !isLoopback(url.host()))
        return QStringLiteral("plain http:// is only accepted for this machine (127.0.0.1, ::1, "
                              "localhost): the password and the calendar would cross the network "
                              "unencrypted; use https://");
    return {};
}

class QtDavServer::Impl {
public:
    explicit Impl(DavConnection connection) : connection_(std::move(connection)) {
        if (const QString problem = collectionUrlProblem(connection_.collectionUrl);
            !problem.isEmpty())
            throw DavError(problem.toStdString());
        QUrl url = connection_.collectionUrl;
        url.setUserInfo({});
        if (!url.path().endsWith(QLatin1Char('/')))
            url.setPath(url.path() + QLatin1Char('/'));
        collection_ = url;
        tls_ = QSslConfiguration::defaultConfiguration();
        if (!connection_.caFile.isEmpty()) {
            const QList<QSslCertificate> certificates =
                QSslCertificate::fromPath(connection_.caFile, QSsl::Pem);
            if (certificates.isEmpty())
                throw DavError("no certificate could be read from the CA file " +
                               connection_.caFile.toStdString());
            tls_.addCaCertificates(certificates);
        }
        if (!connection_.user.isEmpty())
            authorization_ =
                "Basic " +
                (connection_.user + QLatin1Char(':') + connection_.password).toUtf8().toBase64();
        // authenticationRequired stays unanswered: the credentials go with every request
        // (Radicale opens a connection per request; a challenge first would double them), so a
        // 401 means they were refused, and the request ends there instead of asking again.
    }

    QUrl urlOf(const std::string &href) const {
        return collection_.resolved(QUrl::fromEncoded(QByteArray::fromStdString(href)));
    }

    Answer send(const QByteArray &method, QUrl url, const QByteArray &body,
                const QList<std::pair<QByteArray, QByteArray>> &headers) {
        for (int redirects = 0;; ++redirects) {
            Answer answer = sendOnce(method, url, body, headers);
            if (answer.status != 301 && answer.status != 302 && answer.status != 307 &&
                answer.status != 308)
                return answer;
            if (redirects == kMaxRedirects)
                throw DavError("the server redirected " + what(method, url) + " more than " +
                               std::to_string(kMaxRedirects) + " times");
            const QUrl next = url.resolved(QUrl::fromEncoded(location_));
            const bool upgrade =
                url.scheme() == u"http" && next.scheme() == u"https" && url.host() == next.host();
            if (location_.isEmpty() || (!sameOrigin(url, next) && !upgrade))
                throw DavError("the server redirected " + what(method, url) + " to " +
                               next.toDisplayString().toStdString() +
                               ", another server; not followed");
            if ((answer.status == 301 || answer.status == 308) && url == collection_) {
                collection_ = next;
                if (!collection_.path().endsWith(QLatin1Char('/')))
                    collection_.setPath(collection_.path() + QLatin1Char('/'));
                movedTo_ = collection_;
            }
            url = next;
        }
    }

    // A request's name in messages: never the user information.
    static std::string what(const QByteArray &method, const QUrl &url) {
        return method.toStdString() + ' ' + url.toDisplayString(QUrl::RemoveUserInfo).toStdString();
    }

    Answer sendOnce(const QByteArray &method, const QUrl &url, const QByteArray &body,
                    const QList<std::pair<QByteArray, QByteArray>> &headers) {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(connection_.timeoutMs);
        if (url.scheme() == u"https")
            request.setSslConfiguration(tls_);
        if (!authorization_.isEmpty())
            request.setRawHeader("Authorization", authorization_);
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);

        QEventLoop loop;
        QNetworkReply *reply = network_.sendCustomRequest(request, method, body);
        QByteArray received;
        bool tooLarge = false;
        bool tooSlow = false;
        QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
            received += reply->readAll();
            if (received.size() > connection_.maxResponseBytes) {
                tooLarge = true;
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // A server trickling bytes forever never hits the transfer timeout: cap the whole.
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            tooSlow = true;
            reply->abort();
        });
        deadline.start(connection_.timeoutMs * 4);
        if (!reply->isFinished())
            loop.exec();
        deadline.stop();
        if (reply->isOpen())
            received += reply->readAll();
        const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(
            reply, [](QNetworkReply *r) { r->deleteLater(); });

        const std::string request_name = what(method, url);
        if (tooLarge)
            throw DavError("the server's answer to " + request_name + " is larger than " +
                           std::to_string(connection_.maxResponseBytes / (1024 * 1024)) +
                           " MB; the run stopped");
        if (tooSlow)
            throw DavError("the server's answer to " + request_name + " did not end within " +
                           std::to_string(connection_.timeoutMs * 4 / 1000) + " s");
        Answer answer;
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.url = url;
        if (reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError)
            throw DavError("the server did not answer " + request_name + " within " +
                           std::to_string(connection_.timeoutMs / 1000) + " s");
        if (answer.status == 0)
            throw DavError(request_name + " failed: " + reply->errorString().toStdString());
        if (answer.status == 401)
            throw DavError("the server refused the user name or password (401) for " +
                           request_name);
        if (answer.status >= 500)
            throw DavError("the server failed on " + request_name + " (" +
                           std::to_string(answer.status) + ")");
        answer.body = std::move(received);
        answer.etag = reply->rawHeader("ETag");
        location_ = reply->rawHeader("Location");
        return answer;
    }

    Multistatus report(const QByteArray &method, const QUrl &url, const QByteArray &depth,
                       const QByteArray &body) {
        const Answer answer = send(method, url, body, {{"Content-Type", kXml}, {"Depth", depth}});
        if (answer.status == 404)
            throw DavError("there is no calendar at " + url.toDisplayString().toStdString() +
                           " (404)");
        if (answer.status != 207)
            throw DavError("the server answered " + std::to_string(answer.status) + " to " +
                           what(method, url));
        return readMultistatus(answer.body);
    }

    // The resources of a listing, without the collection itself; with `failures`, also the
    // entries answered with another status (the collection's own 507 of a cut answer).
    std::vector<DavItem> itemsOf(const Multistatus &multistatus, bool failures = false) const {
        std::vector<DavItem> items;
        const QByteArray own = collection_.path(QUrl::FullyEncoded).toUtf8();
        for (const MultistatusResponse &response : multistatus.responses) {
            if (response.status != 0 && response.status != 200) {
                if (failures && response.status != 404)
                    items.push_back({response.href.toStdString(), "", "", response.status});
                continue;
            }
            if (response.href.endsWith('/') ||
                QUrl::fromPercentEncoding(response.href) == QUrl::fromPercentEncoding(own))
                continue;
            items.push_back({response.href.toStdString(), response.etag.toStdString(),
                             response.calendarData.toStdString()});
        }
        return items;
    }

    WriteResult writeResult(const Answer &answer) const {
        WriteResult result;
        result.status = answer.status;
        result.etag = answer.etag.toStdString();
        if (answer.status == 207) {
            // Xandikos refuses a write inside a multistatus: the inner status is the answer.
            for (const MultistatusResponse &response : readMultistatus(answer.body).responses) {
                result.uidConflict = result.uidConflict || response.uidConflict;
                if (response.status != 0 && (response.status < 200 || response.status >= 300))
                    result.status = response.status;
            }
            if (result.status == 207)
                result.status = 200;
        } else if (!result.ok()) {
            result.uidConflict = holdsUidConflict(answer.body);
        }
        return result;
    }

    DavConnection connection_;
    QUrl collection_;
    QUrl movedTo_;
    QSslConfiguration tls_;
    QByteArray authorization_;
    QByteArray location_;
    QNetworkAccessManager network_;
};

QtDavServer::QtDavServer(DavConnection connection)
    : impl_(std::make_unique<Impl>(std::move(connection))) {}

QtDavServer::~QtDavServer() = default;

CollectionState QtDavServer::state() {
    CollectionState state;
    for (const MultistatusResponse &response :
         impl_->report("PROPFIND", impl_->collection_, "0", propfind("<D:sync-token/>")).responses)
        if (!response.syncToken.isEmpty())
            state.syncToken = response.syncToken.toStdString();
    if (!state.syncToken.empty())
        return state;
    for (const MultistatusResponse &response :
         impl_->report("PROPFIND", impl_->collection_, "0", propfind("<CS:getctag/>")).responses)
        if (!response.ctag.isEmpty())
            state.ctag = response.ctag.toStdString();
    return state;
}

CollectionChanges QtDavServer::changesSince(const std::string &syncToken) {
    const QUrl url = impl_->collection_;
    const Answer answer = [&] {
        try {
            return impl_->send("REPORT", url, syncCollection(syncToken),
                               {{"Content-Type", kXml}, {"Depth", "0"}});
        } catch (const DavError &) {
            // Xandikos answers an unknown token with 500.
            if (syncToken.empty())
                throw;
            throw SyncTokenRefused("the server no longer knows the sync token");
        }
    }();
    if (answer.status != 207) {
        if (!syncToken.empty())
            throw SyncTokenRefused("the server refused the sync token (" +
                                   std::to_string(answer.status) + ")");
        throw DavError("the server answered " + std::to_string(answer.status) +
                       " to REPORT sync-collection");
    }
    const Multistatus multistatus = readMultistatus(answer.body);
    CollectionChanges changes;
    changes.newToken = multistatus.syncToken.toStdString();
    for (const MultistatusResponse &response : multistatus.responses) {
        if (response.status == 404)
            changes.removed.push_back(response.href.toStdString());
    }
    changes.changed = impl_->itemsOf(multistatus);
    return changes;
}

std::vector<DavItem> QtDavServer::listAll() {
    return impl_->itemsOf(impl_->report("REPORT", impl_->collection_, "1", calendarQuery(false)),
                          true);
}

std::vector<DavItem> QtDavServer::fetch(const std::vector<std::string> &hrefs) {
    std::vector<DavItem> items;
    for (std::size_t first = 0; first < hrefs.size(); first += kMultigetBatch) {
        const std::span<const std::string> batch(hrefs.data() + first,
                                                 std::min(kMultigetBatch, hrefs.size() - first));
        std::vector<DavItem> some =
            impl_->itemsOf(impl_->report("REPORT", impl_->collection_, "1", multiget(batch)));
        std::move(some.begin(), some.end(), std::back_inserter(items));
    }
    return items;
}

std::vector<DavItem> QtDavServer::fetchAll() {
    return impl_->itemsOf(impl_->report("REPORT", impl_->collection_, "1", calendarQuery(true)));
}

std::optional<DavItem> QtDavServer::get(const std::string &href) {
    const QUrl url = impl_->urlOf(href);
    const Answer answer = impl_->send("GET", url, {}, {});
    if (answer.status == 404 || answer.status == 410)
        return std::nullopt;
    if (answer.status != 200)
        throw DavError("the server answered " + std::to_string(answer.status) + " to " +
                       Impl::what("GET", url));
    return DavItem{href, answer.etag.toStdString(), answer.body.toStdString()};
}

WriteResult QtDavServer::put(const std::string &href, const std::string &body,
                             const std::string &ifMatch) {
    const std::pair<QByteArray, QByteArray> condition =
        ifMatch.empty()
            ? std::pair<QByteArray, QByteArray>{"If-None-Match", "*"}
            : std::pair<QByteArray, QByteArray>{"If-Match", QByteArray::fromStdString(ifMatch)};
    const QByteArray bytes = QByteArray::fromStdString(body);
    const WriteResult result = impl_->writeResult(
        impl_->send("PUT", impl_->urlOf(href), bytes,
                    {{"Content-Type", "text/calendar; charset=utf-8"}, condition}));
    if (!ifMatch.empty() || !result.preconditionFailed() || result.uidConflict)
        return result;
    // Qt sends a PUT again by itself when the connection closed before the answer, so a
    // creation can meet the event its first sending made. A new href holding our own UID is
    // that event: the write is done.
    const std::optional<DavItem> there = get(href);
    if (there && !uidOf(bytes).isEmpty() &&
        uidOf(QByteArray::fromStdString(there->body)) == uidOf(bytes))
        return WriteResult{201, there->etag, false};
    return result;
}

WriteResult QtDavServer::remove(const std::string &href, const std::string &ifMatch) {
    return impl_->writeResult(impl_->send("DELETE", impl_->urlOf(href), {},
                                          {{"If-Match", QByteArray::fromStdString(ifMatch)}}));
}

std::string QtDavServer::etagOf(const std::string &href) {
    for (const MultistatusResponse &response :
         impl_->report("PROPFIND", impl_->urlOf(href), "0", propfind("<D:getetag/>")).responses)
        if (!response.etag.isEmpty())
            return response.etag.toStdString();
    return {};
}

std::string QtDavServer::collectionPath() const {
    return impl_->collection_.path(QUrl::FullyEncoded).toStdString();
}

std::string QtDavServer::redirectedUrl() const {
    return impl_->movedTo_.toString(QUrl::FullyEncoded).toStdString();
}

QUrl QtDavServer::movedTo() const {
    return impl_->movedTo_;
}

} // namespace fb::caldav
