// The calendar collection on a CalDAV server as the sync engine sees it: plain structs, no Qt.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fb::caldav {

// One resource of the collection. `href` is the path as the server gave it (percent-encoded);
// `etag` keeps its quotes; `body` is empty where only the ETag was asked for. A listing also
// gives the hrefs it could not answer for, with their status (403, 500; 507 for the
// collection itself when the answer was cut short).
struct DavItem {
    std::string href;
    std::string etag;
    std::string body;
    int status = 200;
    bool answered() const { return status >= 200 && status < 300; }
};

// PROPFIND depth 0 of the collection. Either value may be empty when the server has none.
struct CollectionState {
    std::string syncToken;
    std::string ctag;
};

// The answer to sync-collection: items changed or added since the token (ETags only), hrefs
// gone (404 in the multistatus), and the token to store once the run completes.
struct CollectionChanges {
    std::vector<DavItem> changed;
    std::vector<std::string> removed;
    std::string newToken;
};

// The outcome of a conditional write. `status` is the HTTP status; 412 (and a 207 holding an
// inner 412) means "changed meanwhile", and `uidConflict` marks a no-uid-conflict answer.
struct WriteResult {
    int status = 0;
    std::string etag; // the new ETag after a successful PUT, when the server sent one
    bool uidConflict = false;
    bool ok() const { return status >= 200 && status < 300; }
    bool preconditionFailed() const { return status == 412; }
};

// The server refused the stored sync token (Radicale answers 403, Xandikos 500): the engine
// falls back to a full listing.
class SyncTokenRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a failure asks of the user, which decides what the message may promise.
enum class DavFailure {
    passing,      // the network or the server faltered: the next run carries on
    password,     // the user name or password was refused: nothing runs until it is changed
    address,      // nothing is known at the URL (no such host, no calendar there)
    unreachable,  // nothing answers at the address (a stopped server, a wrong port)
    calendarGone, // the calendar this folder synced with is gone from the server
    tooLarge,     // one answer would pass the size cap; a smaller request may do
};

// Anything that ends the run: the network, a timeout, a 5xx, a hostile or huge answer, a
// refused password. The message is for the user and never holds the password.
class DavError : public std::runtime_error {
public:
    explicit DavError(const std::string &what, DavFailure failure = DavFailure::passing)
        : std::runtime_error(what), failure_(failure) {}
    DavFailure failure() const { return failure_; }
    // Whether the next run can carry on by itself, without the user changing anything.
    bool resumable() const {
        return failure_ == DavFailure::passing || failure_ == DavFailure::unreachable ||
               failure_ == DavFailure::tooLarge;
    }

private:
    DavFailure failure_;
};

// An href's path with its %XX escapes decoded: the key that tells two spellings of one
// resource ("a%40b.ics", "a@b.ics") for one.
std::string decodedHref(const std::string &href);

// Whether the percent-encoded absolute `path` lies under `collection` (a path ending in '/'):
// no dot segment, no encoded slash or backslash, nothing that a server could read as
// somewhere else.
bool hrefInside(const std::string &path, const std::string &collection);

// Every call blocks until the server has answered; implementations throw DavError.
class DavServer {
public:
    virtual ~DavServer() = default;

    virtual CollectionState state() = 0;
    // Throws SyncTokenRefused when the token is not accepted; an empty token lists everything.
    virtual CollectionChanges changesSince(const std::string &syncToken) = 0;
    // Every resource with its ETag (calendar-query or PROPFIND depth 1), no bodies, and the
    // entries answered with another status than 2xx.
    virtual std::vector<DavItem> listAll() = 0;
    // Bodies of the given hrefs (calendar-multiget); a missing href is left out of the answer.
    virtual std::vector<DavItem> fetch(const std::vector<std::string> &hrefs) = 0;
    // Every resource with its body (one calendar-query), for a first run or a large fetch.
    virtual std::vector<DavItem> fetchAll() = 0;
    // One resource, or none on 404.
    virtual std::optional<DavItem> get(const std::string &href) = 0;

    // PUT text/calendar. With `ifMatch` empty the write is a creation (If-None-Match: *);
    // otherwise it carries If-Match: ifMatch.
    virtual WriteResult put(const std::string &href, const std::string &body,
                            const std::string &ifMatch) = 0;
    // DELETE with If-Match: ifMatch (always conditional). 404 counts as done by the caller.
    virtual WriteResult remove(const std::string &href, const std::string &ifMatch) = 0;

    // The ETag of one resource (PROPFIND depth 0), for a PUT answered without one; empty
    // when the server gives none.
    virtual std::string etagOf(const std::string &href) = 0;

    // The collection's path (for resolving an href such as "<uuid>.ics" into a full path).
    virtual std::string collectionPath() const = 0;
    // The collection's URL after a followed permanent redirect (301, 308), or empty.
    virtual std::string redirectedUrl() const { return {}; }

    // Whether `href` names a resource inside the collection: on the collection's origin and
    // under its path. Nothing else is read, written or sent credentials. This form knows
    // paths only; a server that knows its origin also takes full URLs.
    virtual bool holds(const std::string &href) const {
        return href.starts_with('/') && hrefInside(href, collectionPath());
    }
};

} // namespace fb::caldav
