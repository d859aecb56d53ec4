// The network side of sync against a scripted HTTP server in the same thread: redirects,
// refusals, hostile answers, the multistatus, what each request carries; the settings file
// and the password command.
#include "caldav/net/password_source.h"
#include "caldav/net/qt_dav_server.h"
#include "caldav/net/sync_settings.h"
#include "caldav/sync_lock.h"
#include "caldav/sync_state.h"
#include "test_support.h"

#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace fb::caldav {
namespace {

using test::TempFolder;

// One HTTP/1.1 server on 127.0.0.1 answering each request from a queue; it runs while a
// blocking call of QtDavServer spins its local event loop in the same thread.
class ScriptedServer {
public:
    struct Request {
        QByteArray method, path, body;
        QMap<QByteArray, QByteArray> headers;
    };
    // What to send for one request: raw bytes (status line, headers, body), or nothing at all.
    using Reply = std::function<void(QTcpSocket &)>;

    // Listens on the loopback address at a port the system picks, so several scripted servers can
    // run side by side; every connection that arrives is handed to accept().
    ScriptedServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] { accept(); });
    }

    // Builds an address on the chosen port; the default path is the collection that every test's
    // QtDavServer is pointed at.
    QString url(const QString &path = QStringLiteral("/alice/cal/")) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    // Queues one plain answer. The Content-Length is computed from the body, so the client reads
    // exactly that many bytes, and any extra headers must each end in CRLF because they are pasted
    // straight into the header block.
    void answer(int status, const QByteArray &body = {}, const QByteArray &headers = {}) {
        replies_.push_back([=](QTcpSocket &socket) {
            socket.write("HTTP/1.1 " + QByteArray::number(status) + " X\r\n" + headers +
                         "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
        });
    }
    // Queues a reply that writes whatever it likes, or nothing, for the hostile-answer cases.
    void answerRaw(Reply reply) { replies_.push_back(std::move(reply)); }

    // Every parsed request, in arrival order across all connections, so tests can check what was
    // sent by index.
    std::vector<Request> requests;

private:
    // Drains all pending connections. Each socket is the context of its own readyRead connection
    // and is deleted on disconnect, so the handler never outlives its socket.
    void accept() {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { read(*socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    // Appends new bytes to that socket's buffer, then parses as many complete requests as the
    // buffer holds. Each finished request takes the next queued reply; a request with no reply
    // queued gets a 500.
    void read(QTcpSocket &socket) {
        QByteArray &buffer = buffers_[&socket];
        buffer += socket.readAll();
        for (;;) {
            // The header block ends at the first blank line; with no blank line yet, the rest of
            // the request has not arrived and the bytes stay buffered.
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return;
            Request request;
            // Splitting on LF leaves a CR on each line, which the trim calls remove.
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            const QList<QByteArray> first = lines.first().trimmed().split(' ');
            request.method = first.value(0);
            request.path = first.value(1);
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                // Header names are stored in lower case, so tests look them up as "depth",
                // "if-match" and the like, whatever case the client used.
                request.headers[lines[i].left(colon).trimmed().toLower()] =
                    lines[i].mid(colon + 1).trimmed();
            }
            // A request without Content-Length counts as having an empty body; with a length,
            // parsing waits until the whole body is buffered. For example, with the blank line at
            // offset 100 and a length of 20, it needs 124 bytes.
            const qsizetype length = request.headers.value("content-length").toLongLong();
            if (buffer.size() < end + 4 + length)
                return;
            request.body = buffer.mid(end + 4, length);
            // Only the parsed request is removed, so a following pipelined request on the same
            // connection is parsed in the next pass of the loop.
            buffer.remove(0, end + 4 + length);
            requests.push_back(request);
            if (replies_.empty())
                answer(500);
            Reply reply = std::move(replies_.front());
            replies_.pop_front();
            reply(socket);
        }
    }

    QTcpServer server_;
    std::deque<Reply> replies_;
    std::map<QTcpSocket *, QByteArray> buffers_;
};

// The opening of a multistatus with D bound to DAV: and C to the CalDAV namespace; each test
// appends its responses and the closing tag.
const QByteArray kMultistatusHead =
    R"(<?xml version="1.0"?><D:multistatus xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav">)";

// Defaults are a 5 second timeout and a 1 MiB (1,048,576 byte) answer limit. The password holds a
// space and a colon, so tests can check that Basic auth encodes it whole and that no message
// repeats it.
QtDavServer serverAt(const QString &url, int timeoutMs = 5000, qint64 maxBytes = 1 << 20) {
    DavConnection connection;
    connection.collectionUrl = QUrl(url);
    connection.user = QStringLiteral("alice");
    connection.password = QStringLiteral("s3cret pw:x");
    connection.timeoutMs = timeoutMs;
    connection.maxResponseBytes = maxBytes;
    return QtDavServer(connection);
}

// Returns the message of a DavError, or "no failure" when the call returns; any other exception
// passes through to the test.
std::string failureOf(const std::function<void()> &call) {
    try {
        call();
    } catch (const DavError &e) {
        return e.what();
    }
    return "no failure";
}

// HTTPS is accepted for any host, plain HTTP only for loopback names. Other schemes, a user name
// and password inside the URL, and text that is not a URL are all refused.
TEST(CollectionUrl, PlainHttpOnlyToThisMachine) {
    const struct {
        const char *url;
        bool accepted;
    } cases[] = {
        {"https://dav.example.org/alice/cal/", true},
        {"http://127.0.0.1:5232/alice/cal/", true},
        {"http://[::1]:5232/alice/cal/", true},
        {"http://localhost:5232/alice/cal/", true},
        {"http://dav.example.org/alice/cal/", false},
        {"http://192.168.1.10/alice/cal/", false},
        {"ftp://127.0.0.1/alice/cal/", false},
        {"https://alice:pw@dav.example.org/cal/", false},
        {"not a url", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(collectionUrlProblem(QUrl(QString::fromUtf8(c.url))).isEmpty(), c.accepted)
            << c.url;
    // The refusal of plain HTTP to a remote host names the lack of encryption.
    EXPECT_TRUE(collectionUrlProblem(QUrl(QStringLiteral("http://dav.example.org/")))
                    .contains(QStringLiteral("unencrypted")));
}

// The collection's own href is not listed as a changed item. The escaped &quot; in the ETag is
// read back as a real quote, the href keeps its %40 as sent, and a 404 response counts as removed.
TEST(QtDavServer, AsksWithTheRightHeadersAndReadsTheMultistatus) {
    ScriptedServer http;
    http.answer(207, kMultistatusHead +
                         R"(<D:sync-token>tok-2</D:sync-token>
<D:response><D:href>/alice/cal/</D:href><D:propstat><D:prop><D:getetag>"c"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
<D:response><D:href>/alice/cal/a%40b.ics</D:href><D:propstat><D:prop><D:getetag>&quot;1&quot;</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
<D:response><D:href>/alice/cal/gone.ics</D:href><D:status>HTTP/1.1 404 Not Found</D:status></D:response>
</D:multistatus>)");
    QtDavServer server = serverAt(http.url());
    const CollectionChanges changes = server.changesSince("tok-1&<");
    ASSERT_EQ(changes.changed.size(), 1u);
    EXPECT_EQ(changes.changed[0].href, "/alice/cal/a%40b.ics");
    EXPECT_EQ(changes.changed[0].etag, "\"1\"");
    EXPECT_EQ(changes.removed, std::vector<std::string>{"/alice/cal/gone.ics"});
    EXPECT_EQ(changes.newToken, "tok-2");
    const ScriptedServer::Request &sent = http.requests.at(0);
    EXPECT_EQ(sent.method, "REPORT");
    EXPECT_EQ(sent.headers.value("depth"), "0");
    EXPECT_TRUE(sent.headers.value("content-type").startsWith("application/xml"));
    EXPECT_EQ(sent.headers.value("authorization"),
              "Basic " + QByteArray("alice:s3cret pw:x").toBase64());
    EXPECT_TRUE(sent.body.contains("<D:sync-token>tok-1&amp;&lt;</D:sync-token>"));
}

// XML hands every line end of an element's text over as LF; the body keeps iCalendar's CRLF,
// however the server wrote its line ends.
TEST(QtDavServer, CalendarDataKeepsItsCrLf) {
    const std::string body = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n";
    // The body arrives with CRLF, with bare LF, and with CR written as &#13;. XML turns a literal
    // CRLF into LF while &#13; survives as CR, so "&#13;\r\n" becomes CR LF. Each form must come
    // back as exactly one CRLF per line.
    for (const char *sent : {"BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n",
                             "BEGIN:VCALENDAR\nVERSION:2.0\nEND:VCALENDAR\n",
                             "BEGIN:VCALENDAR&#13;\nVERSION:2.0&#13;\r\nEND:VCALENDAR&#13;&#10;"}) {
        ScriptedServer http;
        http.answer(207, kMultistatusHead +
                             "<D:response><D:href>/alice/cal/a.ics</D:href><D:propstat><D:prop>"
                             "<D:getetag>\"1\"</D:getetag><C:calendar-data>" +
                             QByteArray(sent) +
                             "</C:calendar-data></D:prop><D:status>HTTP/1.1 200 OK</D:status>"
                             "</D:propstat></D:response></D:multistatus>");
        QtDavServer server = serverAt(http.url());
        const std::vector<DavItem> items = server.fetch({"/alice/cal/a.ics"});
        ASSERT_EQ(items.size(), 1u) << sent;
        EXPECT_EQ(items[0].body, body) << sent;
    }
}

// Replies are consumed in order: a creation with an ETag header, a 412, a 409 whose error body
// names a UID conflict, a 207 carrying 412 with the same error, and a 200 multistatus for the
// DELETE.
TEST(QtDavServer, WritesAreConditionalAndRefusalsReadInEitherForm) {
    ScriptedServer http;
    http.answer(201, {}, "ETag: \"e1\"\r\n");
    http.answer(412);
    http.answer(
        409,
        R"(<D:error xmlns:D="DAV:" xmlns:C="urn:ietf:params:xml:ns:caldav"><C:no-uid-conflict><D:href>/x.ics</D:href></C:no-uid-conflict></D:error>)");
    http.answer(
        207,
        kMultistatusHead +
            R"(<D:response><D:href>/alice/cal/n.ics</D:href><D:status>HTTP/1.1 412 Precondition Failed</D:status><D:error><C:no-uid-conflict><D:href>/alice/cal/o.ics</D:href></C:no-uid-conflict></D:error></D:response></D:multistatus>)");
    http.answer(
        200,
        kMultistatusHead +
            R"(<D:response><D:href>/alice/cal/n.ics</D:href><D:status>HTTP/1.1 200 OK</D:status></D:response></D:multistatus>)");
    QtDavServer server = serverAt(http.url());

    const WriteResult created = server.put("n.ics", "BEGIN:VCALENDAR\r\n", "");
    EXPECT_TRUE(created.ok());
    EXPECT_EQ(created.etag, "\"e1\"");
    EXPECT_TRUE(server.put("n.ics", "x", "\"e0\"").preconditionFailed());
    // The UID conflict arrives here as a plain 409 with a DAV error body.
    const WriteResult radicaleConflict = server.put("n.ics", "x", "");
    EXPECT_EQ(radicaleConflict.status, 409);
    EXPECT_TRUE(radicaleConflict.uidConflict);
    // Here the same conflict arrives inside a multistatus response as 412, so both flags are set.
    const WriteResult xandikosConflict = server.put("n.ics", "x", "");
    EXPECT_TRUE(xandikosConflict.preconditionFailed());
    EXPECT_TRUE(xandikosConflict.uidConflict);
    EXPECT_TRUE(server.remove("/alice/cal/n.ics", "\"e1\"").ok());

    EXPECT_EQ(http.requests[0].path, "/alice/cal/n.ics");
    EXPECT_EQ(http.requests[0].headers.value("if-none-match"), "*");
    EXPECT_TRUE(http.requests[0].headers.value("content-type").startsWith("text/calendar"));
    EXPECT_EQ(http.requests[1].headers.value("if-match"), "\"e0\"");
    EXPECT_EQ(http.requests[4].method, "DELETE");
    EXPECT_EQ(http.requests[4].headers.value("if-match"), "\"e1\"");
}

// A creation refused with 412 is followed by one more request. When that answer carries the same
// UID as ours, the put counts as done and takes that answer's ETag; when it carries another UID,
// the 412 stands.
TEST(QtDavServer, ACreationThatMeetsItsOwnEarlierSendingIsDone) {
    const QByteArray ours =
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:u1@furrowbook\r\nEND:VEVENT\r\n";
    ScriptedServer http;
    http.answer(412);
    http.answer(200, "BEGIN:VCALENDAR\r\nPRODID:x\r\nBEGIN:VEVENT\r\nUID:u1@furrowbook\r\n",
                "ETag: \"s\"\r\n");
    http.answer(412);
    http.answer(200, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:other\r\n");
    QtDavServer server = serverAt(http.url());
    const WriteResult adopted = server.put("u1.ics", ours.toStdString(), "");
    EXPECT_TRUE(adopted.ok());
    EXPECT_EQ(adopted.etag, "\"s\"");
    EXPECT_TRUE(server.put("u1.ics", ours.toStdString(), "").preconditionFailed());

    // A UID written in small letters or with a parameter is the same UID.
    ScriptedServer lower;
    // Ours writes "uid:u2" and the server answers with a quoted parameter that itself holds a
    // colon; the value after the first unquoted colon, u2, must still match.
    lower.answer(412);
    lower.answer(200, "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID;X-A=\"b:c\":u2\r\n",
                 "ETag: \"t\"\r\n");
    QtDavServer lowerServer = serverAt(lower.url());
    EXPECT_TRUE(
        lowerServer.put("u2.ics", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nuid:u2\r\n", "").ok());
}

// With a token in hand, 403 and 500 both throw SyncTokenRefused so the engine can fall back. With
// an empty token, a 500 ends the run with its status in the message.
TEST(QtDavServer, RefusedSyncTokenFallsBackButOtherFailuresEndTheRun) {
    for (const int status : {403, 500}) {
        ScriptedServer http;
        http.answer(status);
        QtDavServer server = serverAt(http.url());
        EXPECT_THROW(server.changesSince("old"), SyncTokenRefused) << status;
    }
    ScriptedServer http;
    http.answer(500);
    http.answer(401, {}, "WWW-Authenticate: Basic realm=\"x\"\r\n");
    QtDavServer server = serverAt(http.url());
    EXPECT_NE(failureOf([&] { server.changesSince(""); }).find("500"), std::string::npos);
    // After a 401 the message asks about the credentials without quoting the password, and the
    // request is not repeated, so exactly two requests reach the server.
    const std::string refused = failureOf([&] { server.state(); });
    EXPECT_NE(refused.find("user name or password"), std::string::npos);
    EXPECT_EQ(refused.find("s3cret"), std::string::npos);
    EXPECT_EQ(http.requests.size(), 2u) << "a refused password is not sent again";
}

// A wrong password, a wrong URL and a stopped server each say what they ask of the user, and
// only what can carry on by itself is taken for passing trouble.
TEST(QtDavServer, EachFailureSaysWhatItAsksOfTheUser) {
    // Maps a call of state() to its DavFailure kind and message.
    const auto failureKind = [](QtDavServer &server) {
        try {
            server.state();
        } catch (const DavError &e) {
            return std::pair(e.failure(), std::string(e.what()));
        }
        return std::pair(DavFailure::passing, std::string("no failure"));
    };
    {
        SCOPED_TRACE("wrong password");
        ScriptedServer http;
        http.answer(401, {}, "WWW-Authenticate: Basic realm=\"x\"\r\n");
        QtDavServer server = serverAt(http.url());
        const auto [kind, what] = failureKind(server);
        EXPECT_EQ(kind, DavFailure::password) << what;
        EXPECT_NE(what.find("user name or password"), std::string::npos);
    }
    {
        SCOPED_TRACE("wrong URL");
        ScriptedServer http;
        http.answer(404);
        QtDavServer server = serverAt(http.url());
        const auto [kind, what] = failureKind(server);
        EXPECT_EQ(kind, DavFailure::address) << what;
        EXPECT_NE(what.find("no calendar at"), std::string::npos);
    }
    {
        SCOPED_TRACE("stopped server");
        // The port is taken from a listener that closes when its scope ends, so the later
        // connection to it is refused.
        quint16 port = 0;
        {
            QTcpServer closed;
            ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
            port = closed.serverPort();
        }
        QtDavServer server = serverAt(QStringLiteral("http://127.0.0.1:%1/alice/cal/").arg(port));
        const auto [kind, what] = failureKind(server);
        EXPECT_EQ(kind, DavFailure::unreachable) << what;
        EXPECT_NE(what.find("not running"), std::string::npos) << what;
    }
    {
        SCOPED_TRACE("a server error");
        ScriptedServer http;
        http.answer(503);
        QtDavServer server = serverAt(http.url());
        // A 503 is something that can clear up by itself, so it is classed as passing rather than
        // as a problem for the user.
        EXPECT_EQ(failureKind(server).first, DavFailure::passing);
    }
}

// A 301 with a relative Location, then a 307 with an absolute one on the same server, must both be
// followed with the same PROPFIND method and body. The final address is reported through movedTo()
// and collectionPath(), and a getctag propstat answered 404 does not stop the sync token from
// being read.
TEST(QtDavServer, FollowsRedirectsWithTheSameMethodWithinTheServer) {
    ScriptedServer http;
    http.answer(301, {}, "Location: /alice/calendar/\r\n");
    http.answer(307, {},
                "Location: " + http.url(QStringLiteral("/alice/calendar/")).toUtf8() + "\r\n");
    http.answer(
        207,
        kMultistatusHead +
            R"(<D:response><D:href>/alice/calendar/</D:href><D:propstat><D:prop><D:sync-token>t</D:sync-token></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat><D:propstat><D:prop><getctag xmlns="http://calendarserver.org/ns/"/></D:prop><D:status>HTTP/1.1 404 Not Found</D:status></D:propstat></D:response></D:multistatus>)");
    QtDavServer server = serverAt(http.url());
    EXPECT_EQ(server.state().syncToken, "t");
    ASSERT_EQ(http.requests.size(), 3u);
    for (const auto &request : http.requests) {
        EXPECT_EQ(request.method, "PROPFIND");
        EXPECT_EQ(request.body, http.requests[0].body);
    }
    EXPECT_EQ(server.movedTo(), QUrl(http.url(QStringLiteral("/alice/calendar/"))));
    EXPECT_EQ(server.collectionPath(), "/alice/calendar/");
}

// The first call meets a 302 to another host and stops at once. The second meets 308s to the same
// path with no end; six are queued so the sixth redirect passes the limit of five.
TEST(QtDavServer, RefusesRedirectsElsewhereOrWithoutEnd) {
    ScriptedServer http;
    http.answer(302, {}, "Location: http://127.0.0.2:1/alice/cal/\r\n");
    for (int i = 0; i < 6; ++i)
        http.answer(308, {}, "Location: /alice/cal/\r\n");
    QtDavServer server = serverAt(http.url());
    EXPECT_NE(failureOf([&] { server.state(); }).find("another server"), std::string::npos);
    EXPECT_NE(failureOf([&] { server.state(); }).find("more than 5"), std::string::npos);
}

TEST(QtDavServer, HostileAnswersEndTheRunWithAMessage) {
    const struct {
        const char *name;
        ScriptedServer::Reply reply;
        const char *message;
    } cases[] = {
        {"huge body",
         [](QTcpSocket &s) {
             s.write("HTTP/1.1 207 X\r\nContent-Length: 104857600\r\n\r\n" +
                     QByteArray(3 << 20, 'x'));
         },
         "larger than"},
        {"endless stream",
         [](QTcpSocket &s) {
             s.write("HTTP/1.1 207 X\r\nTransfer-Encoding: chunked\r\n\r\n");
             // Three chunks of 0x100000 bytes (1 MiB each) have no announced length, so only the
             // running total can trip the limit.
             const QByteArray chunk = "100000\r\n" + QByteArray(0x100000, '<') + "\r\n";
             for (int i = 0; i < 3; ++i)
                 s.write(chunk);
         },
         "larger than"},
        {"broken XML",
         [](QTcpSocket &s) {
             // The body ends in the middle of a tag.
             const QByteArray body = kMultistatusHead + "<D:response><D:hr";
             s.write("HTTP/1.1 207 X\r\nContent-Length: " + QByteArray::number(body.size()) +
                     "\r\n\r\n" + body);
         },
         "could not be read"},
        {"not a multistatus",
         [](QTcpSocket &s) { s.write("HTTP/1.1 207 X\r\nContent-Length: 6\r\n\r\n<html>"); },
         "could not be read"},
        {"nested without end",
         [](QTcpSocket &s) {
             // 0.7 MB nested 100,000 deep inside one property.
             const QByteArray body =
                 kMultistatusHead +
                 "<D:response><D:href>/alice/cal/a.ics</D:href><D:propstat><D:prop>"
                 "<C:calendar-data>" +
                 QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) +
                 "</C:calendar-data></D:prop></D:propstat></D:response></D:multistatus>";
             // At about 0.7 MB the body stays under the 1 MiB limit, so only the nesting depth can
             // fail it.
             s.write("HTTP/1.1 207 X\r\nContent-Length: " + QByteArray::number(body.size()) +
                     "\r\n\r\n" + body);
         },
         "nested more than"},
        {"dropped connection", [](QTcpSocket &s) { s.abort(); }, "failed"},
        {"no answer", [](QTcpSocket &) {}, "did not answer"},
    };
    for (const auto &c : cases) {
        ScriptedServer http;
        http.answerRaw(c.reply);
        // A 300 ms timeout keeps the "no answer" case short.
        QtDavServer server = serverAt(http.url(), 300, 1 << 20);
        EXPECT_NE(failureOf([&] { server.fetchAll(); }).find(c.message), std::string::npos)
            << c.name << ": " << failureOf([] {});
    }
}

// The request to the collection's own server carries Authorization; the same path on another port
// gets none.
TEST(QtDavServer, CredentialsAndWritesGoOnlyInsideTheCollection) {
    ScriptedServer http;
    ScriptedServer elsewhere;
    http.answer(200, "BEGIN:VCALENDAR\r\n");
    elsewhere.answer(200, "BEGIN:VCALENDAR\r\n");
    QtDavServer server = serverAt(http.url());
    server.get("/alice/cal/a.ics");
    server.get(elsewhere.url(QStringLiteral("/alice/cal/b.ics")).toStdString());
    EXPECT_TRUE(http.requests.at(0).headers.contains("authorization"));
    EXPECT_FALSE(elsewhere.requests.at(0).headers.contains("authorization"));

    // A relative href is resolved against the collection. Only items strictly below it count as
    // inside: the collection itself, the path without its slash, plain or percent-encoded dot
    // segments, an encoded slash, another port or scheme, and a scheme-relative host are all
    // outside.
    const std::string own = http.url().toStdString();
    const struct {
        std::string href;
        bool inside;
    } cases[] = {
        {"/alice/cal/a.ics", true},
        {"a%40b.ics", true},
        {own + "c.ics", true},
        {"/alice/cal/sub/d.ics", true},
        {"/alice/cal/", false},
        {"/alice/cal", false},
        {"/alice/cal/../bob/e.ics", false},
        {"/alice/cal/%2e%2e/e.ics", false},
        {"/alice/cal/..%2Fbob%2Fe.ics", false},
        {"/alice/calendar/f.ics", false},
        {elsewhere.url(QStringLiteral("/alice/cal/g.ics")).toStdString(), false},
        {"https://127.0.0.1/alice/cal/h.ics", false},
        {"//evil.example/alice/cal/i.ics", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(server.holds(c.href), c.inside) << c.href;
}

TEST(QtDavServer, AServerWithoutSyncCollectionIsListedInstead) {
    for (const int status : {400, 403, 405, 501}) {
        ScriptedServer http;
        http.answer(status);
        QtDavServer server = serverAt(http.url());
        EXPECT_THROW(server.changesSince(""), SyncTokenRefused) << status;
    }
}

// A failing PUT or DELETE comes back as a status in WriteResult rather than as an exception,
// unlike the failures of the reads above.
TEST(QtDavServer, AWriteTheServerFailsOnIsReadNotThrown) {
    ScriptedServer http;
    http.answer(500);
    http.answer(503);
    http.answer(403);
    QtDavServer server = serverAt(http.url());
    EXPECT_EQ(server.put("a.ics", "x", "").status, 500);
    EXPECT_EQ(server.remove("b.ics", "\"e\"").status, 503);
    EXPECT_EQ(server.put("c.ics", "x", "\"e\"").status, 403);
}

// QtDavServer is built and used only inside the worker thread, while the scripted server answers
// from this thread's event loop. That loop must run until the worker finishes, and failure is read
// only after wait().
TEST(QtDavServer, WorksFromAThreadOfItsOwn) {
    ScriptedServer http;
    http.answer(404);
    std::string failure;
    QThread *worker = QThread::create([&] {
        QtDavServer server = serverAt(http.url());
        failure = failureOf([&] { server.fetchAll(); });
    });
    QEventLoop loop;
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    EXPECT_NE(failure.find("no calendar"), std::string::npos) << failure;
}

// A PUT answered without an ETag (SabreDAV, Cyrus): the engine asks for it with a PROPFIND
// of that href alone.
TEST(QtDavServer, AsksForTheEtagOfOneHref) {
    // The 201 carries no ETag, so put() reports an empty one and etagOf() fetches it with a Depth
    // 0 PROPFIND of that href alone.
    ScriptedServer http;
    http.answer(201);
    http.answer(
        207,
        kMultistatusHead +
            R"(<D:response><D:href>/alice/cal/n.ics</D:href><D:propstat><D:prop><D:getetag>"e9"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response></D:multistatus>)");
    QtDavServer server = serverAt(http.url());
    EXPECT_EQ(server.put("n.ics", "BEGIN:VCALENDAR\r\n", "").etag, "");
    EXPECT_EQ(server.etagOf("/alice/cal/n.ics"), "\"e9\"");
    const ScriptedServer::Request &asked = http.requests.at(1);
    EXPECT_EQ(asked.method, "PROPFIND");
    EXPECT_EQ(asked.path, "/alice/cal/n.ics");
    EXPECT_EQ(asked.headers.value("depth"), "0");
    EXPECT_TRUE(asked.body.contains("getetag"));
}

// A listing's entries answered with 403 or 500, and a cut answer's 507 for the collection,
// come back with their status, so that the engine takes nothing missing for deleted.
TEST(QtDavServer, AListingGivesTheEntriesItCouldNotAnswer) {
    // b.ics fails at the response level, c.ics inside its propstat, and the collection itself with
    // 507. Each keeps its status instead of being dropped, and a is the only one answered 200.
    ScriptedServer http;
    http.answer(
        207,
        kMultistatusHead +
            R"(<D:response><D:href>/alice/cal/a.ics</D:href><D:propstat><D:prop><D:getetag>"1"</D:getetag></D:prop><D:status>HTTP/1.1 200 OK</D:status></D:propstat></D:response>
<D:response><D:href>/alice/cal/b.ics</D:href><D:status>HTTP/1.1 403 Forbidden</D:status></D:response>
<D:response><D:href>/alice/cal/c.ics</D:href><D:propstat><D:prop><D:getetag/></D:prop><D:status>HTTP/1.1 500 Internal Server Error</D:status></D:propstat></D:response>
<D:response><D:href>/alice/cal/</D:href><D:status>HTTP/1.1 507 Insufficient Storage</D:status></D:response>
</D:multistatus>)");
    QtDavServer server = serverAt(http.url());
    std::vector<std::pair<std::string, int>> listed;
    for (const DavItem &item : server.listAll())
        listed.emplace_back(item.href, item.status);
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{"/alice/cal/a.ics", 200},
                                                                {"/alice/cal/b.ics", 403},
                                                                {"/alice/cal/c.ics", 500},
                                                                {"/alice/cal/", 507}}));
}

// A fresh folder loads as not configured. Every field set here must survive the round trip through
// .sync/caldav.ini.
TEST(SyncSettings, RoundTripWithoutThePassword) {
    TempFolder folder;
    EXPECT_FALSE(loadSyncSettings(folder.str()).configured());
    SyncSettings settings;
    settings.url = QStringLiteral("https://dav.example.org/alice/cal/");
    settings.user = QStringLiteral("alice");
    settings.passwordSource = PasswordSourceKind::Command;
    settings.passwordCommand = QStringLiteral("pass show 'dav example'");
    settings.caFile = QStringLiteral("/etc/ssl/dav.pem");
    settings.intervalMinutes = 15;
    settings.timeoutSeconds = 5;
    saveSyncSettings(folder.str(), settings);
    EXPECT_EQ(loadSyncSettings(folder.str()), settings);
    EXPECT_TRUE(std::filesystem::exists(folder / ".sync/caldav.ini"));
}

TEST(SyncSettings, ValuesOutOfRangeAreAMessageNamingTheKey) {
    const struct {
        const char *key;
        const char *value;
        bool good;
    } cases[] = {
        {"timeout_seconds", "30", true},
        {"timeout_seconds", "", true},
        {"timeout_seconds", "99999999999999999999", false},
        {"timeout_seconds", "2147484", false},
        {"timeout_seconds", "0", false},
        {"timeout_seconds", "-5", false},
        {"timeout_seconds", "soon", false},
        {"interval_minutes", "0", true},
        {"interval_minutes", "-1", false},
        {"interval_minutes", "99999999", false},
    };
    for (const auto &c : cases) {
        TempFolder folder;
        std::filesystem::create_directory(folder / ".sync");
        std::ofstream(folder / ".sync/caldav.ini") << "[General]\nurl=https://dav.example.org/c/\n"
                                                   << c.key << "=" << c.value << "\n";
        try {
            const SyncSettings settings = loadSyncSettings(folder.str());
            EXPECT_TRUE(c.good) << c.key << "=" << c.value;
            EXPECT_GT(settings.timeoutSeconds, 0);
        } catch (const SyncSettingsError &e) {
            EXPECT_FALSE(c.good) << c.key << "=" << c.value;
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }
}

// Whoever makes the .sync folder (the settings window, a first run), it and its files are
// the user's alone, and a folder made looser before is tightened.
TEST(SyncSettings, TheSyncFolderAndItsFilesArePrivate) {
    // With umask 022 plain creation would give 0755 folders and 0644 files, so the modes checked
    // below must come from the code under test; the old umask is restored at the end.
    const mode_t old = ::umask(022);
    const auto modeOf = [](const std::filesystem::path &p) {
        // lstat reads the entry itself, not a symlink's target, and only the permission bits are
        // compared.
        struct stat info {};
        ::lstat(p.c_str(), &info);
        return info.st_mode & 0777;
    };
    for (const bool looserBefore : {false, true}) {
        SCOPED_TRACE(looserBefore ? "looser before" : "new");
        TempFolder folder;
        if (looserBefore) {
            std::filesystem::create_directory(folder / ".sync");
            ::chmod((folder / ".sync").c_str(), 0755);
        }
        SyncSettings settings;
        settings.url = QStringLiteral("https://dav.example.org/alice/cal/");
        saveSyncSettings(folder.str(), settings);
        EXPECT_EQ(modeOf(folder / ".sync"), 0700u);
        EXPECT_EQ(modeOf(folder / ".sync/caldav.ini"), 0600u);
        ::chmod((folder / ".sync").c_str(), 0755);
        {
            // After the folder was loosened again, taking the lock and writing state must bring it
            // back to 0700 and leave every file in it at 0600.
            SyncLock lock(folder.str());
            SyncState state(lock.folder());
            state.setMeta("collection_url", "https://dav.example.org/alice/cal/");
        }
        EXPECT_EQ(modeOf(folder / ".sync"), 0700u);
        for (const auto &entry : std::filesystem::directory_iterator(folder / ".sync"))
            EXPECT_EQ(modeOf(entry.path()), 0600u) << entry.path();
    }
    ::umask(old);
}

// Only the first output line counts, without its CR. Quotes and backslashes split words as in a
// shell, but $HOME is not expanded. An unbalanced quote, empty output, a failing exit, a missing
// program or an empty command each throw PasswordUnavailable.
TEST(CommandPassword, FirstLineOfTheCommandRunWithoutAShell) {
    const struct {
        const char *command;
        const char *password; // nullptr: no password
    } cases[] = {
        {"printf '%s\\n' 's3cret pw:x' second-line", "s3cret pw:x"},
        {"printf 'a b\\r\\nnext\\n'", "a b"},
        {"echo $HOME", "$HOME"}, // no shell expands it
        {R"(printf "%s\n" "a \"b\" \$c")", "a \"b\" $c"},
        {R"(printf %s\\n one\ two)", "one two"},
        {"printf 'unbalanced", nullptr},
        {"printf ''", nullptr},
        {"false", nullptr},
        {"/nonexistent/program", nullptr},
        {"", nullptr},
    };
    for (const auto &c : cases) {
        CommandPassword source(QString::fromUtf8(c.command));
        if (c.password)
            EXPECT_EQ(source.password(), QString::fromUtf8(c.password)) << c.command;
        else
            EXPECT_THROW(source.password(), PasswordUnavailable) << c.command;
    }
}

// A home folder of the test's own, the earlier one put back after.
class ScopedHome {
public:
    // Saves HOME and sets the test's own; copying is deleted so the old value is put back exactly
    // once.
    explicit ScopedHome(const std::string &home) : old_(qgetenv("HOME")) {
        qputenv("HOME", QByteArray::fromStdString(home));
    }
    ~ScopedHome() { qputenv("HOME", old_); }
    ScopedHome(const ScopedHome &) = delete;
    ScopedHome &operator=(const ScopedHome &) = delete;

private:
    QByteArray old_;
};

TEST(CommandPassword, ALeadingTildeIsTheHomeFolderAsInAShell) {
    TempFolder home;
    const ScopedHome scoped(home.str());
    // The file's first line, "pw 1", is the expected password for the plain tilde case.
    test::writeBytes(home / ".dav-password", Bytes{'p', 'w', ' ', '1', '\n'});
    const QString h = QString::fromStdString(home.str());
    const struct {
        const char *command;
        QString password; // empty: no password
    } cases[] = {
        {"cat ~/.dav-password", "pw 1"},
        {"cat '~/.dav-password'", {}}, // quoted: a file named ~ in the working folder
        {"echo ~", h},
        {"echo ~ ~/x", h + " " + h + "/x"},
        {"echo a~/x", "a~/x"},
        {"echo ~alice/x", "~alice/x"},
        {"echo \\~/x", "~/x"},
    };
    // An empty expected password marks a case that must throw, such as the quoted tilde, which
    // leaves cat looking for a file named ~.
    for (const auto &c : cases) {
        CommandPassword source(QString::fromUtf8(c.command));
        if (!c.password.isEmpty())
            EXPECT_EQ(source.password(), c.password) << c.command;
        else
            EXPECT_THROW(source.password(), PasswordUnavailable) << c.command;
    }

    // withHomeExpanded follows the same rule for paths: only a leading "~" alone or "~/" becomes
    // the home folder, while "~alice" and a tilde later in the path stay as written.
    const struct {
        const char *path;
        QString expanded;
    } paths[] = {{"~/ca.pem", h + "/ca.pem"},
                 {"~", h},
                 {"/etc/ssl/~/ca.pem", "/etc/ssl/~/ca.pem"},
                 {"~alice/ca.pem", "~alice/ca.pem"},
                 {"ca.pem", "ca.pem"}};
    for (const auto &p : paths)
        EXPECT_EQ(withHomeExpanded(QString::fromUtf8(p.path)), p.expanded) << p.path;
}

} // namespace
} // namespace fb::caldav
