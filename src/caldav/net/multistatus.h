// A WebDAV multistatus answer read into plain values: each response's href, status and props.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace fb::caldav {

struct MultistatusResponse {
    QByteArray href; // as the server wrote it (percent-encoded)
    int status = 0;  // the response's own status, or that of its first 2xx-less propstat
    QString etag;    // from a 2xx propstat
    QString calendarData;
    QString syncToken; // a collection's sync-token property
    QString ctag;
    bool uidConflict = false; // a no-uid-conflict precondition anywhere in the response
    // What finding the calendars of an account reads.
    bool resourceTypeKnown = false; // the answer held a resourcetype
    bool isCalendar = false;        // its resourcetype names a CalDAV calendar
    bool holdsEvents = true;        // no component set, or one that names VEVENT
    QString displayName;
    QByteArray principal;    // current-user-principal's href
    QByteArray calendarHome; // calendar-home-set's first href
};

struct Multistatus {
    std::vector<MultistatusResponse> responses;
    QString syncToken; // sync-collection's new token
};

// Throws DavError when the text is not well-formed XML or not a multistatus.
Multistatus readMultistatus(const QByteArray &xml);

} // namespace fb::caldav
