// QtDavServer: blocking WebDAV requests over QNetworkAccessManager, one local event loop each.
#include "caldav/net/qt_dav_server.h"

#include "caldav/net/multistatus.h"
#include "caldav/net/net_text.h"
#include "ical/calendar_pieces.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QXmlStreamReader>

#include <span>
#include <string_view>
#include <utility>

namespace fb::caldav {
namespace {

// send() follows at most five redirects: the loop counts 0 to 5, and a sixth 3xx answer (redirects
// == 5) throws instead of being followed, so one call makes at most six requests.
constexpr int kMaxRedirects = 5;
// fetch() splits its hrefs into calendar-multiget reports of at most this many each: 250 hrefs go
// out as three reports of 100, 100 and 50.
constexpr std::size_t kMultigetBatch = 100;

// The Content-Type sent with every XML body here: PROPFIND, REPORT and MKCALENDAR.
const QByteArray kXml = QByteArrayLiteral("application/xml; charset=utf-8");

// Radicale hashes every item for each of the two properties, so the ctag is asked only of a
// server without sync tokens.
QByteArray propfind(const QByteArray &property) {
    // The property elements are pasted in raw, not escaped; D is bound to DAV: and CS to the
    // calendarserver namespace, so callers pass prefixed elements such as "<CS:getctag/>".
    return QByteArrayLiteral(
               R"(<?xml version="1.0" encoding="utf-8"?>)"
               R"(<D:propfind xmlns:D="DAV:" xmlns:CS="http://calendarserver.org/ns/">)"
               R"(<D:prop>)") +
           property + QByteArrayLiteral("</D:prop></D:propfind>");
}

// The filter names only VCALENDAR, so every calendar object in the collection matches; with
// withData false only etags come back (listAll), with true the bodies too (fetchAll).
QByteArray calendarQuery(bool withData) {
    return QByteArrayLiteral(
               R"(<?xml version="1.0" encoding="utf-8"?>)"
               R"(<C:calendar-query xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)"
               R"(<D:prop><D:getetag/>)") +
           (withData ? QByteArrayLiteral("<C:calendar-data/>") : QByteArray()) +
           QByteArrayLiteral(R"(</D:prop><C:filter><C:comp-filter name="VCALENDAR"/></C:filter>)"
                             R"(</C:calendar-query>)");
}

// Goes through QString so that &, <, > and " in an href or token become entities before they are
// placed inside element text.
QByteArray xmlEscaped(const QByteArray &text) {
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

// Sync-level 1 asks only for the collection's direct members. An empty token gives an empty
// sync-token element, which is the form sync-collection uses for a first, full sync.
QByteArray syncCollection(const std::string &token) {
    return QByteArrayLiteral(R"(<?xml version="1.0" encoding="utf-8"?>)"
                             R"(<D:sync-collection xmlns:D="DAV:"><D:sync-token>)") +
           xmlEscaped(QByteArray::fromStdString(token)) +
           QByteArrayLiteral("</D:sync-token><D:sync-level>1</D:sync-level>"
                             "<D:prop><D:getetag/></D:prop></D:sync-collection>");
}

// One escaped href element per wanted item, all in one report; the caller keeps the count down to
// kMultigetBatch.
QByteArray multiget(std::span<const std::string> hrefs) {
    QByteArray body = QByteArrayLiteral(
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<C:calendar-multiget xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)"
        R"(<D:prop><D:getetag/><C:calendar-data/></D:prop>)");
    for (const std::string &href : hrefs)
        body += "<D:href>" + xmlEscaped(QByteArray::fromStdString(href)) + "</D:href>";
    return body + "</C:calendar-multiget>";
}

// Asked at every step of findCalendars: resourcetype and the component set decide isCalendar and
// holdsEvents, while the principal and home-set hrefs lead from a URL to the account's calendars.
const QByteArray kFindProps = QByteArrayLiteral(
    R"(<D:resourcetype/><D:displayname/><D:current-user-principal/><C:calendar-home-set/>)"
    R"(<C:supported-calendar-component-set/>)");

// Like propfind, but with C bound to the CalDAV namespace; lookUp sends it.
QByteArray caldavPropfind(const QByteArray &properties) {
    return QByteArrayLiteral(
               R"(<?xml version="1.0" encoding="utf-8"?>)"
               R"(<D:propfind xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)"
               R"(<D:prop>)") +
           properties + QByteArrayLiteral("</D:prop></D:propfind>");
}

// The display name is escaped, and the component set limits the new calendar to VEVENT, which
// matches the holdsEvents test in findCalendars.
QByteArray mkcalendar(const QString &name) {
    return QByteArrayLiteral(
               R"(<?xml version="1.0" encoding="utf-8"?>)"
               R"(<C:mkcalendar xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)"
               R"(<D:set><D:prop><D:displayname>)") +
           name.toHtmlEscaped().toUtf8() +
           QByteArrayLiteral(R"(</D:displayname><C:supported-calendar-component-set>)"
                             R"(<C:comp name="VEVENT"/></C:supported-calendar-component-set>)"
                             R"(</D:prop></D:set></C:mkcalendar>)");
}

// "Work Calendar" -> "work-calendar": a path segment any server takes.
QString slugOf(const QString &name) {
    // Each character of the lowered name is kept only if it is an ASCII letter or digit; anything
    // else, accented letters included, becomes '-'. "Café Ö" gives "caf---". Only an empty name
    // reaches the "calendar" fallback.
    QString slug;
    for (const QChar c : name.toLower())
        slug += (c.isLetterOrNumber() && c.unicode() < 128) ? c : QLatin1Char('-');
    return slug.isEmpty() ? QStringLiteral("calendar") : slug;
}

// A trailing slash is added and escapes are decoded, so "/home/a%20b" and "/home/a b/" compare
// equal. findCalendars uses this to skip the home's own entry.
QString samePath(QString path) {
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return QUrl::fromPercentEncoding(path.toUtf8());
}

bool sameOrigin(const QUrl &a, const QUrl &b) {
    return a.scheme() == b.scheme() && a.host() == b.host() &&
           a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

// Matches any element named no-uid-conflict, whatever its namespace. Malformed XML ends the loop
// at Invalid, and the answer is then false.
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
    // Joins folded lines: a CRLF or LF followed by a space, or a CRLF followed by a tab, is
    // dropped together with that whitespace. "UID:ab\r\n c" becomes "UID:abc".
    QByteArray unfolded = body;
    unfolded.replace("\r\n ", "").replace("\r\n\t", "").replace("\n ", "");
    // Splitting on '\n' leaves a '\r' at the end of CRLF lines; the trimmed() below removes it
    // from the value.
    for (const QByteArray &line : unfolded.split('\n')) {
        // As the import reads it: the name in any case, parameters before the value.
        const std::string_view text(line.constData(), static_cast<std::size_t>(line.size()));
        // Returns the first UID line only, taking the text after the value's colon.
        if (ical::isPropertyLine(text, "UID"))
            return line.mid(static_cast<qsizetype>(ical::valueColonOf(text)) + 1).trimmed();
    }
    return {};
}

// "the server answered 403 to REPORT https://...": a status we have no other words for.
std::string answeredText(int status, const QString &request) {
    // Used for statuses that no earlier branch turned into a message. `request` comes from what(),
    // so it holds no user information.
    return fb::caldav::NetText::tr("the server answered %1 to %2")
        .arg(QString::number(status), request)
        .toStdString();
}

// sendOnce never returns status 0: it throws instead. etag is the raw ETag header as sent, and in
// send's result url is the last hop's URL.
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray etag;
    QUrl url; // where it finally came from
};

} // namespace

class QtDavServer::Impl {
public:
    // Checks the URL before anything else, so a bad address fails at construction, before any
    // request is sent.
    explicit Impl(DavConnection connection) : connection_(std::move(connection)) {
        if (const QString problem = collectionUrlProblem(connection_.collectionUrl);
            !problem.isEmpty())
            throw UnusableConnection(problem.toStdString());
        // User information is dropped from every URL built from here on. The trailing slash lets
        // relative hrefs resolve inside the collection: "a.ics" against "/cal" gives "/a.ics", but
        // against "/cal/" it gives "/cal/a.ics".
        QUrl url = connection_.collectionUrl;
        url.setUserInfo({});
        if (!url.path().endsWith(QLatin1Char('/')))
            url.setPath(url.path() + QLatin1Char('/'));
        collection_ = url;
        // Starts from Qt's default configuration, so the system's CAs stay trusted and the CA
        // file's certificates are added on top.
        tls_ = QSslConfiguration::defaultConfiguration();
        if (!connection_.caFile.isEmpty()) {
            // A missing file and a file with no PEM certificate fail with separate messages, both
            // before any request.
            if (!QFileInfo(connection_.caFile).isFile())
                throw UnusableConnection(
                    NetText::tr("there is no CA file “%1”").arg(connection_.caFile).toStdString());
            const QList<QSslCertificate> certificates =
                QSslCertificate::fromPath(connection_.caFile, QSsl::Pem);
            if (certificates.isEmpty())
                throw UnusableConnection(
                    NetText::tr("no certificate could be read from the CA file “%1”")
                        .arg(connection_.caFile)
                        .toStdString());
            tls_.addCaCertificates(certificates);
        }
        // Built once. With an empty user no Authorization header is ever sent, whatever the
        // password holds.
        if (!connection_.user.isEmpty())
            authorization_ =
                "Basic " +
                (connection_.user + QLatin1Char(':') + connection_.password).toUtf8().toBase64();
        // authenticationRequired stays unanswered: the credentials go with every request
        // (Radicale opens a connection per request; a challenge first would double them), so a
        // 401 means they were refused, and the request ends there instead of asking again.
    }

    // Hrefs are taken as encoded; an absolute path such as "/dav/cal/x.ics" keeps the collection's
    // origin, while a full URL keeps its own.
    QUrl urlOf(const std::string &href) const {
        return collection_.resolved(QUrl::fromEncoded(QByteArray::fromStdString(href)));
    }

    // With `serverErrors` false a 5xx ends the run; with it true the caller reads it.
    Answer send(const QByteArray &method, QUrl url, const QByteArray &body,
                const QList<std::pair<QByteArray, QByteArray>> &headers,
                bool serverErrors = false) {
        // Each pass sends one request. A non-redirect status ends the loop, and a redirect throws
        // or moves url to the next hop.
        for (int redirects = 0;; ++redirects) {
            Answer answer = sendOnce(method, url, body, headers, serverErrors);
            if (answer.status != 301 && answer.status != 302 && answer.status != 307 &&
                answer.status != 308)
                return answer;
            // Checked before following, so the limit applies even when every hop is allowed.
            if (redirects == kMaxRedirects)
                throw DavError(NetText::tr("the server redirected %1 more than %2 times")
                                   .arg(what(method, url), QString::number(kMaxRedirects))
                                   .toStdString());
            // location_ is the Location header of the sendOnce just above. An empty one resolves
            // to url itself, so the isEmpty test below is what stops it.
            const QUrl next = url.resolved(QUrl::fromEncoded(location_));
            // Moving from http to https on the same host is allowed even though the default port
            // changes from 80 to 443, which sameOrigin would reject.
            const bool upgrade =
                url.scheme() == u"http" && next.scheme() == u"https" && url.host() == next.host();
            if (location_.isEmpty() || (!sameOrigin(url, next) && !upgrade))
                throw DavError(NetText::tr("the server redirected %1 to %2, another server; not "
                                           "followed")
                                   .arg(what(method, url), next.toDisplayString())
                                   .toStdString());
            // Only a permanent redirect of the collection URL itself moves collection_; 302 and
            // 307 are followed for this request only. Later requests, holds() and
            // carriesCredentials all use the new address.
            if ((answer.status == 301 || answer.status == 308) && url == collection_) {
                collection_ = next;
                if (!collection_.path().endsWith(QLatin1Char('/')))
                    collection_.setPath(collection_.path() + QLatin1Char('/'));
                movedTo_ = collection_;
            }
            // The next pass resends the same method, body and headers to the new URL.
            url = next;
        }
    }

    // The password goes to the collection's own origin, or to its https:// form, only.
    bool carriesCredentials(const QUrl &url) const {
        // Once collection_ has moved to https, this follows it. Hrefs that resolve to any other
        // origin go out without the password.
        return sameOrigin(url, collection_) ||
               (collection_.scheme() == u"http" && url.scheme() == u"https" &&
                url.host() == collection_.host());
    }

    // Whether `href` lies inside the collection: on its origin and under its path.
    bool holds(const std::string &href) const {
        // An href that does not parse gives an invalid URL and counts as outside. Paths are
        // compared in their encoded form.
        const QUrl url = urlOf(href);
        return url.isValid() && sameOrigin(url, collection_) &&
               hrefInside(url.path(QUrl::FullyEncoded).toStdString(),
                          collection_.path(QUrl::FullyEncoded).toStdString());
    }

    // A request's name in messages: never the user information.
    static QString what(const QByteArray &method, const QUrl &url) {
        // Display form with user information removed, for error messages.
        return QString::fromLatin1(method) + QLatin1Char(' ') +
               url.toDisplayString(QUrl::RemoveUserInfo);
    }

    Answer sendOnce(const QByteArray &method, const QUrl &url, const QByteArray &body,
                    const QList<std::pair<QByteArray, QByteArray>> &headers, bool serverErrors) {
        // Manual redirects keep 3xx answers in send(), where the origin rules apply. The transfer
        // timeout covers a stall between bytes.
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(connection_.timeoutMs);
        // tls_ carries any extra CA certificates; plain http needs none.
        if (url.scheme() == u"https")
            request.setSslConfiguration(tls_);
        // Set before the caller's headers, and setRawHeader replaces a header of the same name, so
        // the caller's list has the last word.
        if (!authorization_.isEmpty() && carriesCredentials(url))
            request.setRawHeader("Authorization", authorization_);
        for (const auto &[name, value] : headers)
            request.setRawHeader(name, value);

        QEventLoop loop;
        // sendCustomRequest lets one path carry PROPFIND, REPORT, MKCALENDAR, PUT, DELETE and GET
        // alike.
        QNetworkReply *reply = network_.sendCustomRequest(request, method, body);
        QByteArray received;
        bool tooLarge = false;
        bool tooSlow = false;
        // The size is checked after each chunk, so `received` can pass the limit by at most one
        // chunk before the abort. The abort ends the reply, and its finished signal quits the
        // loop.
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
        // Enters the loop only while the reply is still running, since a finished signal that has
        // already gone out would leave it waiting until the deadline.
        if (!reply->isFinished())
            loop.exec();
        // Stopped so that the timer cannot abort the reply after the loop has returned.
        deadline.stop();
        // Picks up bytes that arrived after the last readyRead. An aborted reply is closed, so
        // this reads nothing after a size or time abort.
        if (reply->isOpen())
            received += reply->readAll();
        // deleteLater instead of delete, since the reply may still be delivering signals; holding
        // it here frees it on every throw below.
        const std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owned(
            reply, [](QNetworkReply *r) { r->deleteLater(); });

        const QString request_name = what(method, url);
        // These flags are tested before the reply's error, because both aborts leave
        // OperationCanceledError, which the branch below would report as an ordinary timeout.
        if (tooLarge)
            throw DavError(NetText::tr("the server's answer to %1 is larger than %2 MB; the run "
                                       "stopped")
                               .arg(request_name,
                                    QString::number(connection_.maxResponseBytes / (1024 * 1024)))
                               .toStdString(),
                           DavFailure::tooLarge);
        if (tooSlow)
            throw DavError(NetText::tr("the server's answer to %1 did not end within %2 s")
                               .arg(request_name, QString::number(connection_.timeoutMs * 4 / 1000))
                               .toStdString());
        Answer answer;
        // Zero when no HTTP answer came at all.
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.url = url;
        // The transfer timeout ends a reply with one of these codes; the aborts of this function
        // were already reported above.
        if (reply->error() == QNetworkReply::OperationCanceledError ||
            reply->error() == QNetworkReply::TimeoutError)
            throw DavError(NetText::tr("the server did not answer %1 within %2 s")
                               .arg(request_name, QString::number(connection_.timeoutMs / 1000))
                               .toStdString());
        // No status and no timeout: refused connection, unknown host, TLS failure and the like.
        if (answer.status == 0)
            throw unanswered(*reply, url, request_name);
        // A 401 never reaches a caller, not even one that reads server errors, since the
        // credentials are sent up front and were refused.
        if (answer.status == 401)
            throw DavError(NetText::tr("the server refused the user name or password (401) for %1")
                               .arg(request_name)
                               .toStdString(),
                           DavFailure::password);
        // With serverErrors true, 5xx answers are returned like 4xx ones; 4xx answers are always
        // returned.
        if (answer.status >= 500 && !serverErrors)
            throw DavError(NetText::tr("the server failed on %1 (%2)")
                               .arg(request_name, QString::number(answer.status))
                               .toStdString());
        // The body is moved out here, after all the checks that throw.
        answer.body = std::move(received);
        answer.etag = reply->rawHeader("ETag");
        // Overwritten on every request, so send() must read it straight after this returns.
        location_ = reply->rawHeader("Location");
        return answer;
    }

    // A request that got no HTTP answer at all, told apart by what the user can do about it:
    // a stopped server (or a wrong port), a host name that names nothing, a certificate that
    // is not trusted, or the network's passing trouble.
    static DavError unanswered(const QNetworkReply &reply, const QUrl &url,
                               const QString &request_name) {
        // QUrl::port() is -1 when the URL names no port, so the port appears only when the user
        // gave one.
        const QString host =
            url.host() +
            (url.port() > 0 ? QLatin1Char(':') + QString::number(url.port()) : QString());
        // Refused connections, unknown hosts and TLS handshake failures get their own failure
        // kinds, telling the user what to fix; any other error keeps Qt's own text.
        switch (reply.error()) {
        case QNetworkReply::ConnectionRefusedError:
            return DavError(NetText::tr("nothing answers at %1 (connection refused): the server "
                                        "is not running, or the URL names the wrong port")
                                .arg(host)
                                .toStdString(),
                            DavFailure::unreachable);
        case QNetworkReply::HostNotFoundError:
            return DavError(NetText::tr("no server named %1 was found: check the calendar URL")
                                .arg(url.host())
                                .toStdString(),
                            DavFailure::address);
        case QNetworkReply::SslHandshakeFailedError:
            return DavError(
                NetText::tr("%1 failed: %2").arg(request_name, reply.errorString()).toStdString(),
                DavFailure::address);
        default:
            return DavError(
                NetText::tr("%1 failed: %2").arg(request_name, reply.errorString()).toStdString());
        }
    }

    // A 404 is reported as a wrong address; any other status but 207 gets the generic message. The
    // Depth header is the caller's.
    Multistatus report(const QByteArray &method, const QUrl &url, const QByteArray &depth,
                       const QByteArray &body) {
        const Answer answer = send(method, url, body, {{"Content-Type", kXml}, {"Depth", depth}});
        if (answer.status == 404)
            throw DavError(NetText::tr("there is no calendar at %1 (404)")
                               .arg(url.toDisplayString())
                               .toStdString(),
                           DavFailure::address);
        if (answer.status != 207)
            throw DavError(answeredText(answer.status, what(method, url)));
        return readMultistatus(answer.body);
    }

    // A PROPFIND's responses, or none when the address answers with anything but 207.
    Multistatus lookUp(const QUrl &url, const QByteArray &depth, const QByteArray &properties) {
        // 5xx still throws in send(), but a 404 or any other non-207 status gives an empty answer,
        // so findCalendars moves on to its next way of finding the home.
        const Answer answer = send("PROPFIND", url, caldavPropfind(properties),
                                   {{"Content-Type", kXml}, {"Depth", depth}});
        return answer.status == 207 ? readMultistatus(answer.body) : Multistatus{};
    }

    // Resolves against the current collection_, which may have moved after a permanent redirect.
    QUrl resolved(const QByteArray &href) const {
        return collection_.resolved(QUrl::fromEncoded(href));
    }

    // Tries in order: the URL itself as a calendar, then its principal or home, then
    // /.well-known/caldav, then the principal's home-set, and lists the home's calendars last.
    // take() keeps the first non-empty principal and home any response carries.
    std::vector<FoundCalendar> findCalendars() {
        QByteArray principal;
        QByteArray home;
        const auto take = [&](const Multistatus &found) {
            for (const MultistatusResponse &response : found.responses) {
                if (principal.isEmpty())
                    principal = response.principal;
                if (home.isEmpty())
                    home = response.calendarHome;
            }
        };
        // Depth 0: only the URL itself. If it is a calendar, that calendar alone is the answer and
        // no home is recorded.
        const Multistatus here = lookUp(collection_, "0", kFindProps);
        for (const MultistatusResponse &response : here.responses)
            if (response.isCalendar)
                return {{collection_, response.displayName}};
        take(here);
        // The absolute path resolves against the collection's origin, so the well-known address is
        // asked on the same server only when nothing was learned.
        if (principal.isEmpty() && home.isEmpty())
            take(lookUp(collection_.resolved(QUrl(QStringLiteral("/.well-known/caldav"))), "0",
                        kFindProps));
        // A principal with no home-set is asked for just the home-set.
        if (home.isEmpty() && !principal.isEmpty())
            take(lookUp(resolved(principal), "0", "<C:calendar-home-set/>"));
        if (home.isEmpty())
            throw DavError(NetText::tr("no CalDAV account was found at %1")
                               .arg(collection_.toDisplayString(QUrl::RemoveUserInfo))
                               .toStdString());
        // Recorded for makeCalendar, which can only work after a findCalendars call has got this
        // far.
        home_ = resolved(home);
        std::vector<FoundCalendar> calendars;
        // Depth 1 lists the home and its direct members.
        for (const MultistatusResponse &response : lookUp(home_, "1", kFindProps).responses) {
            const QUrl url = resolved(response.href);
            // Skips non-calendars, calendars whose component set leaves out VEVENT, entries on
            // another origin, and the home's own entry, which a depth-1 listing includes.
            if (!response.isCalendar || !response.holdsEvents || !sameOrigin(url, home_) ||
                samePath(url.path()) == samePath(home_.path()))
                continue;
            QString name = response.displayName;
            if (name.isEmpty())
                name = url.path().split(QLatin1Char('/'), Qt::SkipEmptyParts).value(-1);
            calendars.push_back({url, name});
        }
        return calendars;
    }

    // MKCALENDAR at the collection's own URL, so that a calendar that has disappeared gets the
    // same address again.
    void remakeCalendar() {
        const QString name =
            collection_.path().split(QLatin1Char('/'), Qt::SkipEmptyParts).value(-1);
        const Answer answer = send("MKCALENDAR", collection_,
                                   mkcalendar(name.isEmpty() ? QStringLiteral("Furrowbook") : name),
                                   {{"Content-Type", kXml}});
        // Goes through writeResult, so an error inside a 207 answer counts as a failure; only 200
        // and 201 succeed.
        const int status = writeResult(answer).status;
        if (status != 201 && status != 200)
            throw DavError(answeredText(answer.status, what("MKCALENDAR", collection_)),
                           DavFailure::address);
    }

    // Needs home_ from a findCalendars run that reached the home.
    QUrl makeCalendar(const QString &name) {
        if (home_.isEmpty())
            throw DavError(
                NetText::tr("no calendar home is known to make a calendar in").toStdString());
        QString base = home_.path();
        if (!base.endsWith(QLatin1Char('/')))
            base += QLatin1Char('/');
        constexpr int kTries = 9;
        // Tries "work/", then "work2/" up to "work9/" for the name "Work"; a taken name moves on
        // to the next, and any other failure throws at once.
        for (int n = 1; n <= kTries; ++n) {
            QUrl url = home_;
            url.setPath(base + slugOf(name) + (n == 1 ? QString() : QString::number(n)) +
                        QLatin1Char('/'));
            const Answer answer =
                send("MKCALENDAR", url, mkcalendar(name), {{"Content-Type", kXml}});
            const WriteResult result = writeResult(answer);
            if (result.status == 201 || result.status == 200)
                return url;
            // Taken: Radicale answers 409 or 405, Xandikos 207 with an inner 403.
            if (result.status != 409 && result.status != 405 && result.status != 403)
                throw DavError(answeredText(answer.status, what("MKCALENDAR", url)));
        }
        // Reached only after all nine addresses were taken.
        throw DavError(NetText::tr("every name tried for a new calendar is taken").toStdString());
    }

    // The resources of a listing, without the collection itself; with `failures`, also the
    // entries answered with another status (the collection's own 507 of a cut answer).
    std::vector<DavItem> itemsOf(const Multistatus &multistatus, bool failures = false) const {
        // Entries with status 0 or 200 are items. 404s are always dropped, because changesSince
        // reads them as removals.
        std::vector<DavItem> items;
        const QByteArray own = collection_.path(QUrl::FullyEncoded).toUtf8();
        for (const MultistatusResponse &response : multistatus.responses) {
            // A failed entry has no etag and no data, only its href and its status.
            if (response.status != 0 && response.status != 200) {
                if (failures && response.status != 404)
                    items.push_back({response.href.toStdString(), "", "", response.status});
                continue;
            }
            // Entries ending in '/' are collections, and the collection's own entry is recognised
            // after decoding both sides; neither is an item.
            if (response.href.endsWith('/') ||
                QUrl::fromPercentEncoding(response.href) == QUrl::fromPercentEncoding(own))
                continue;
            items.push_back({response.href.toStdString(), response.etag.toStdString(),
                             response.calendarData.toStdString()});
        }
        return items;
    }

    // Turns a write's answer into one status plus its etag and the uid-conflict flag.
    WriteResult writeResult(const Answer &answer) const {
        WriteResult result;
        result.status = answer.status;
        result.etag = answer.etag.toStdString();
        // Each non-2xx inner status replaces the outer one, so the last such entry decides: an
        // inner 403 gives 403. When all are 2xx, the 207 becomes 200.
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

    // collection_ can change after a permanent redirect, and movedTo_ records that change.
    // location_ holds only the last answer's Location header, and network_ is reused for every
    // request.
    DavConnection connection_;
    QUrl collection_;
    QUrl home_; // the account's calendar home, once found
    QUrl movedTo_;
    QSslConfiguration tls_;
    QByteArray authorization_;
    QByteArray location_;
    QNetworkAccessManager network_;
};

QtDavServer::QtDavServer(DavConnection connection)
    : impl_(std::make_unique<Impl>(std::move(connection))) {}

QtDavServer::~QtDavServer() = default;

// The first PROPFIND asks for the sync-token and resourcetype together. A resourcetype that is not
// a calendar throws NotACalendar, and the last non-empty token wins.
CollectionState QtDavServer::state() {
    CollectionState state;
    for (const MultistatusResponse &response :
         impl_
             ->report("PROPFIND", impl_->collection_, "0",
                      propfind("<D:sync-token/><D:resourcetype/>"))
             .responses) {
        // A server's root or an account answers too, but holds no events of its own.
        if (response.resourceTypeKnown && !response.isCalendar)
            throw NotACalendar(NetText::tr("%1 is not a calendar")
                                   .arg(impl_->collection_.toDisplayString(QUrl::RemoveUserInfo))
                                   .toStdString());
        if (!response.syncToken.isEmpty())
            state.syncToken = response.syncToken.toStdString();
    }
    if (!state.syncToken.empty())
        return state;
    for (const MultistatusResponse &response :
         impl_->report("PROPFIND", impl_->collection_, "0", propfind("<CS:getctag/>")).responses)
        if (!response.ctag.isEmpty())
            state.ctag = response.ctag.toStdString();
    return state;
}

void QtDavServer::remakeCalendar() {
    impl_->remakeCalendar();
}

// Sent with serverErrors true so that a 5xx can be sorted out here. With token "abc", a 500 gives
// SyncTokenRefused; with an empty token, a 500 gives DavError; a 400, 403, 405 or 501 is refused
// in either case.
CollectionChanges QtDavServer::changesSince(const std::string &syncToken) {
    const QUrl url = impl_->collection_;
    const Answer answer = impl_->send("REPORT", url, syncCollection(syncToken),
                                      {{"Content-Type", kXml}, {"Depth", "0"}}, true);
    // Xandikos answers an unknown token with 500; a server without sync-collection answers
    // 400, 403 or 501 even without one. Either way a full listing does instead.
    const int s = answer.status;
    if ((!syncToken.empty() && s >= 500) || s == 400 || s == 403 || s == 405 || s == 501)
        throw SyncTokenRefused("the server refused sync-collection (" + std::to_string(s) + ")");
    if (s >= 500)
        throw DavError(NetText::tr("the server failed on %1 (%2)")
                           .arg(QStringLiteral("REPORT sync-collection"), QString::number(s))
                           .toStdString());
    // Any other non-207 status, a 409 say, is a refused token when a token was sent, and a plain
    // failure otherwise.
    if (answer.status != 207) {
        if (!syncToken.empty())
            throw SyncTokenRefused("the server refused the sync token (" +
                                   std::to_string(answer.status) + ")");
        throw DavError(answeredText(answer.status, QStringLiteral("REPORT sync-collection")));
    }
    const Multistatus multistatus = readMultistatus(answer.body);
    CollectionChanges changes;
    changes.newToken = multistatus.syncToken.toStdString();
    // A 404 entry means the item is gone; itemsOf then skips it, so each href lands in at most one
    // of the two lists.
    for (const MultistatusResponse &response : multistatus.responses) {
        if (response.status == 404)
            changes.removed.push_back(response.href.toStdString());
    }
    changes.changed = impl_->itemsOf(multistatus);
    return changes;
}

// Etags only, with failed entries included, so that a cut-off listing's inner status such as 507
// reaches the caller.
std::vector<DavItem> QtDavServer::listAll() {
    return impl_->itemsOf(impl_->report("REPORT", impl_->collection_, "1", calendarQuery(false)),
                          true);
}

// An empty list sends no request and gives an empty result; each batch's items are appended in
// order.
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

// Bodies and etags of every item in one report; failed entries are dropped.
std::vector<DavItem> QtDavServer::fetchAll() {
    return impl_->itemsOf(impl_->report("REPORT", impl_->collection_, "1", calendarQuery(true)));
}

// 404 and 410 both mean "not there". A 5xx already throws in send(), and any other non-200 status
// throws here.
std::optional<DavItem> QtDavServer::get(const std::string &href) {
    const QUrl url = impl_->urlOf(href);
    const Answer answer = impl_->send("GET", url, {}, {});
    if (answer.status == 404 || answer.status == 410)
        return std::nullopt;
    if (answer.status != 200)
        throw DavError(answeredText(answer.status, Impl::what("GET", url)));
    return DavItem{href, answer.etag.toStdString(), answer.body.toStdString()};
}

// Without an ifMatch, If-None-Match * makes the PUT a creation that fails when the href exists;
// with one, it is an update of exactly that version.
WriteResult QtDavServer::put(const std::string &href, const std::string &body,
                             const std::string &ifMatch) {
    const std::pair<QByteArray, QByteArray> condition =
        ifMatch.empty()
            ? std::pair<QByteArray, QByteArray>{"If-None-Match", "*"}
            : std::pair<QByteArray, QByteArray>{"If-Match", QByteArray::fromStdString(ifMatch)};
    const QByteArray bytes = QByteArray::fromStdString(body);
    const WriteResult result = impl_->writeResult(
        impl_->send("PUT", impl_->urlOf(href), bytes,
                    {{"Content-Type", "text/calendar; charset=utf-8"}, condition}, true));
    // The re-check below applies only to a creation that failed its precondition and has no uid
    // conflict; every other result goes back as it came.
    if (!ifMatch.empty() || !result.preconditionFailed() || result.uidConflict)
        return result;
    // Qt sends a PUT again by itself when the connection closed before the answer, so a
    // creation can meet the event its first sending made. A new href holding our own UID is
    // that event: the write is done.
    const std::optional<DavItem> there = get(href);
    // Both UIDs must be non-empty and equal. The result reports 201 with the etag the GET
    // returned.
    if (there && !uidOf(bytes).isEmpty() &&
        uidOf(QByteArray::fromStdString(there->body)) == uidOf(bytes))
        return WriteResult{201, there->etag, false};
    return result;
}

// Sent with serverErrors true, so a 5xx comes back in the result through writeResult and is not
// thrown.
WriteResult QtDavServer::remove(const std::string &href, const std::string &ifMatch) {
    return impl_->writeResult(impl_->send("DELETE", impl_->urlOf(href), {},
                                          {{"If-Match", QByteArray::fromStdString(ifMatch)}},
                                          true));
}

bool QtDavServer::holds(const std::string &href) const {
    return impl_->holds(href);
}

// A depth-0 PROPFIND on the item itself. An empty string comes back when no response carries an
// etag; a 404 throws through report.
std::string QtDavServer::etagOf(const std::string &href) {
    for (const MultistatusResponse &response :
         impl_->report("PROPFIND", impl_->urlOf(href), "0", propfind("<D:getetag/>")).responses)
        if (!response.etag.isEmpty())
            return response.etag.toStdString();
    return {};
}

// The encoded path with its trailing slash, after any permanent redirect.
std::string QtDavServer::collectionPath() const {
    return impl_->collection_.path(QUrl::FullyEncoded).toStdString();
}

// Empty until a permanent redirect has moved the collection.
std::string QtDavServer::redirectedUrl() const {
    return impl_->movedTo_.toString(QUrl::FullyEncoded).toStdString();
}

QUrl QtDavServer::movedTo() const {
    return impl_->movedTo_;
}

std::vector<FoundCalendar> QtDavServer::findCalendars() {
    return impl_->findCalendars();
}

QUrl QtDavServer::makeCalendar(const QString &name) {
    return impl_->makeCalendar(name);
}

} // namespace fb::caldav
