// Reading a multistatus with QXmlStreamReader; element names are matched by their local name
// since servers disagree on prefixes and even namespaces.
#include "caldav/net/multistatus.h"

#include "caldav/dav_server.h"
#include "caldav/net/net_text.h"

#include <QXmlStreamReader>

namespace fb::caldav {
namespace {

// "HTTP/1.1 404 Not Found" -> 404
int statusOf(const QString &line) {
    // simplified() collapses runs of whitespace, so the code is always the second word. A line
    // with fewer than two words, or a non-numeric second word, gives 0.
    const QStringList words = line.simplified().split(QLatin1Char(' '));
    return words.size() >= 2 ? words[1].toInt() : 0;
}

// No property of a multistatus holds elements more than a few levels deep.
constexpr int kMaxDepth = 64;

bool is2xx(int status) {
    return status >= 200 && status < 300;
}

// Walks the answer with the stream reader, one element level at a time and without recursion.
// read() moves result_ out, so a reader serves one read.
class MultistatusReader {
public:
    explicit MultistatusReader(const QByteArray &xml) : xml_(xml) {}

    Multistatus read() {
        // The first start element is the root; any root other than multistatus fails the whole
        // answer.
        if (!xml_.readNextStartElement() || xml_.name() != u"multistatus")
            fail(NetText::tr("the answer is not a multistatus"));
        // Children of the root other than response and sync-token are skipped whole.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"response")
                result_.responses.push_back(readResponse());
            else if (xml_.name() == u"sync-token")
                result_.syncToken = text();
            else
                xml_.skipCurrentElement();
        }
        // A malformed or cut-off stream also makes readNextStartElement() return false, so errors
        // are checked only once the loop ends.
        if (xml_.hasError())
            fail(xml_.errorString());
        return std::move(result_);
    }

private:
    // The DavError keeps its default failure kind, so the run counts as resumable.
    [[noreturn]] void fail(const QString &why) {
        throw DavError(
            NetText::tr("the server's answer could not be read (%1)").arg(why).toStdString());
    }

    // An iCalendar body as the server sent it: the XML reader hands every line end over as
    // LF (the XML rule), and the events folder keeps the CRLF of RFC 5545.
    static QString withCrLf(QString body) {
        // All line ends are first made LF, then each LF becomes CRLF. Example: "a\r\nb\rc" gives
        // "a\r\nb\r\nc". Without the first step, "\r\n" would turn into "\r\r\n".
        body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        return body;
    }

    // The element's text with that of any elements inside it, read in a loop: Qt's own
    // readElementText recurses once per level, and a hostile answer nests without end.
    QString text() {
        QString value;
        // Depth starts at 1 for the current element. The loop returns once that element's end tag
        // has been read.
        for (int depth = 1; depth > 0;) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::StartElement:
                if (++depth > kMaxDepth)
                    fail(NetText::tr("elements nested more than %1 deep").arg(kMaxDepth));
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            case QXmlStreamReader::Characters:
            case QXmlStreamReader::EntityReference:
                value += xml_.text();
                break;
            // fail() throws, so this case never falls through to default.
            case QXmlStreamReader::Invalid:
                fail(xml_.errorString());
            default:
                break;
            }
        }
        return value;
    }

    MultistatusResponse readResponse() {
        MultistatusResponse response;
        // Only the first href counts; a later one falls to the last branch and is skipped.
        bool haveHref = false;
        while (xml_.readNextStartElement()) {
            const auto name = xml_.name();
            if (name == u"href" && !haveHref) {
                response.href = text().trimmed().toUtf8();
                haveHref = true;
            } else if (name == u"status") {
                // A status on the response itself, such as 404 for a removed resource in
                // sync-collection.
                response.status = statusOf(text());
            } else if (name == u"propstat") {
                readPropstat(response);
            } else if (name == u"error") {
                readError(response);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // A response without an href fails the whole answer.
        if (!haveHref)
            fail(NetText::tr("a response without an href"));
        return response;
    }

    void readPropstat(MultistatusResponse &response) {
        // Properties are gathered apart from the response, so that those of a failed propstat are
        // thrown away.
        MultistatusResponse props;
        int status = 0;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"status") {
                status = statusOf(text());
            } else if (xml_.name() == u"prop") {
                while (xml_.readNextStartElement()) {
                    const auto name = xml_.name();
                    if (name == u"getetag")
                        props.etag = text().trimmed();
                    else if (name == u"calendar-data")
                        props.calendarData = withCrLf(text());
                    else if (name == u"sync-token")
                        props.syncToken = text().trimmed();
                    else if (name == u"getctag")
                        props.ctag = text().trimmed();
                    else if (name == u"displayname")
                        props.displayName = text().trimmed();
                    else if (name == u"resourcetype")
                        readResourceType(props);
                    else if (name == u"current-user-principal")
                        props.principal = innerHref();
                    else if (name == u"calendar-home-set")
                        props.calendarHome = innerHref();
                    else if (name == u"supported-calendar-component-set")
                        readComponents(props);
                    else
                        xml_.skipCurrentElement();
                }
            } else if (xml_.name() == u"error") {
                // An error element goes straight into the response, whatever the propstat's
                // status.
                readError(response);
            } else {
                xml_.skipCurrentElement();
            }
        }
        // Example: a propstat with 403 sets the response's status to 403 when it has none yet. A
        // 404 for a missing getctag changes nothing.
        if (!is2xx(status)) {
            // A missing property (404) is not a failed response; a refused write is.
            if (response.status == 0 && status != 404)
                response.status = status;
            return;
        }
        // Only non-empty values are copied. An ETag from one propstat and calendar data from
        // another both land, and a later non-empty value wins.
        if (!props.etag.isEmpty())
            response.etag = props.etag;
        if (!props.calendarData.isEmpty())
            response.calendarData = props.calendarData;
        if (!props.syncToken.isEmpty())
            response.syncToken = props.syncToken;
        if (!props.ctag.isEmpty())
            response.ctag = props.ctag;
        if (props.resourceTypeKnown) {
            response.resourceTypeKnown = true;
            response.isCalendar = props.isCalendar;
        }
        // A false value from any 2xx propstat clears holdsEvents; nothing here sets it back to
        // true.
        if (!props.holdsEvents)
            response.holdsEvents = false;
        if (!props.displayName.isEmpty())
            response.displayName = props.displayName;
        if (!props.principal.isEmpty())
            response.principal = props.principal;
        if (!props.calendarHome.isEmpty())
            response.calendarHome = props.calendarHome;
    }

    // The property's presence alone makes the resource type known. A calendar child marks a
    // calendar, and every child's contents are skipped.
    void readResourceType(MultistatusResponse &props) {
        props.resourceTypeKnown = true;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"calendar")
                props.isCalendar = true;
            xml_.skipCurrentElement();
        }
    }

    // The first href inside the current element; the rest of it is skipped.
    QByteArray innerHref() {
        QByteArray href;
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"href" && href.isEmpty())
                href = text().trimmed().toUtf8();
            else
                xml_.skipCurrentElement();
        }
        return href;
    }

    void readComponents(MultistatusResponse &props) {
        bool events = false;
        while (xml_.readNextStartElement()) {
            // A comp element whose name attribute is VEVENT, compared without case, marks the
            // collection as one that holds events.
            if (xml_.name() == u"comp" && xml_.attributes()
                                                  .value(QStringLiteral("name"))
                                                  .compare(u"VEVENT", Qt::CaseInsensitive) == 0)
                events = true;
            xml_.skipCurrentElement();
        }
        // A component set without VEVENT, or an empty one, gives false.
        props.holdsEvents = events;
    }

    // Counts depth to find no-uid-conflict at any level inside the error. It stops at the error's
    // end tag or at the end of input; a stream error is then caught by the hasError() check in
    // read().
    void readError(MultistatusResponse &response) {
        int depth = 1;
        while (depth > 0 && !xml_.atEnd()) {
            switch (xml_.readNext()) {
            case QXmlStreamReader::StartElement:
                ++depth;
                if (xml_.name() == u"no-uid-conflict")
                    response.uidConflict = true;
                break;
            case QXmlStreamReader::EndElement:
                --depth;
                break;
            default:
                break;
            }
        }
    }

    QXmlStreamReader xml_;
    Multistatus result_;
};

} // namespace

// A fresh reader for each answer.
Multistatus readMultistatus(const QByteArray &xml) {
    return MultistatusReader(xml).read();
}

} // namespace fb::caldav
