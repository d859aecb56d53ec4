// An in-memory CalDAV collection for the sync's tests: sync tokens, conditional writes, and
// a script of failures (412, 500, a refused token, a crash) at the n-th call.
#pragma once

#include "caldav/dav_server.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fb::test {

// Stands in for the process being killed: nothing catches it on the way out of a run.
struct FakeCrash {
    int call = 0;
};

class FakeDavServer : public caldav::DavServer {
public:
    enum class Fault {
        answer412,   // a write answers 412 without writing
        answer500,   // the call throws DavError
        refuseToken, // changesSince throws SyncTokenRefused
        crashBefore, // the call throws FakeCrash before doing anything
        crashAfter,  // the call does its work, then throws FakeCrash (the answer is lost)
    };
    struct Resource {
        std::string etag;
        std::string body;
    };

    // Makes the `call`-th call (from 1, counting every call of the interface) fail so.
    void failAt(int call, Fault fault) { faults_[call] = fault; }
    // Runs `change` (another client's write) just before the `call`-th call is answered.
    void changeAt(int call, std::function<void()> change) { changes_[call] = std::move(change); }
    void clearFaults() {
        faults_.clear();
        changes_.clear();
    }
    int calls() const { return calls_; }
    // Every call's name, in order.
    const std::vector<std::string> &log() const { return log_; }

    // What another client (the phone) does, outside the counted calls.
    std::string store(const std::string &href, const std::string &body) {
        const std::string etag = "\"e" + std::to_string(++etags_) + "\"";
        resources_[href] = {etag, body};
        touch(href, false);
        return etag;
    }
    // By value: `href` may be a key of the map it leaves.
    void erase(std::string href) {
        resources_.erase(href);
        if (const auto born = born_.find(href); born != born_.end())
            lastBorn_[href] = born->second;
        touch(href, true);
    }
    const std::map<std::string, Resource> &resources() const { return resources_; }
    std::string token() const { return "tok-" + std::to_string(version_); }

    caldav::CollectionState state() override {
        count("state");
        if (calendarDeleted)
            throw caldav::DavError("there is no calendar at /alice/cal/ (404)",
                                   caldav::DavFailure::address);
        if (!syncTokens)
            return {"", "ctag-" + std::to_string(version_)};
        return {token(), "ctag-" + std::to_string(version_)};
    }

    caldav::CollectionChanges changesSince(const std::string &syncToken) override {
        const std::optional<Fault> fault = count("changesSince");
        if (!syncTokens)
            throw caldav::DavError("the server answered 403 to REPORT sync-collection");
        if (fault == Fault::refuseToken)
            throw caldav::SyncTokenRefused("token refused");
        int since = 0;
        if (!syncToken.empty()) {
            if (!syncToken.starts_with("tok-"))
                throw caldav::SyncTokenRefused("unknown token");
            since = std::stoi(syncToken.substr(4));
            if (since > version_ || since < forgottenBefore)
                throw caldav::SyncTokenRefused("unknown token");
        }
        caldav::CollectionChanges changes;
        for (const auto &[href, when] : touched_) {
            if (when.first <= since)
                continue;
            // Like Xandikos: a resource made and removed since the token goes unnamed.
            if (when.second && !namesNewcomersRemoved && lastBorn_.contains(href) &&
                lastBorn_.at(href) > since)
                continue;
            if (when.second)
                changes.removed.push_back(href);
            else
                changes.changed.push_back({href, resources_.at(href).etag, ""});
            if (listedTwice.contains(href) && !when.second)
                changes.changed.push_back(changes.changed.back());
        }
        // A full answer (empty token) never lists removals.
        if (since == 0)
            changes.removed.clear();
        changes.newToken = token();
        return changes;
    }

    std::vector<caldav::DavItem> listAll() override {
        count("listAll");
        std::vector<caldav::DavItem> all;
        for (const auto &[href, r] : resources_) {
            const auto failed = listingStatus.find(href);
            for (int n = listedTwice.contains(href) ? 2 : 1; n > 0; --n)
                if (failed == listingStatus.end())
                    all.push_back({href, r.etag, ""});
                else
                    all.push_back({href, "", "", failed->second});
        }
        if (listingTruncated)
            all.push_back({collectionPath(), "", "", 507});
        return all;
    }

    std::vector<caldav::DavItem> fetch(const std::vector<std::string> &hrefs) override {
        count("fetch");
        std::vector<caldav::DavItem> found;
        for (const std::string &href : hrefs)
            if (const auto r = resources_.find(href); r != resources_.end())
                found.push_back({href, r->second.etag, r->second.body});
        capAnswer(found);
        return found;
    }

    std::vector<caldav::DavItem> fetchAll() override {
        count("fetchAll");
        std::vector<caldav::DavItem> all;
        for (const auto &[href, r] : resources_)
            for (int n = listedTwice.contains(href) ? 2 : 1; n > 0; --n)
                all.push_back({href, r.etag, r.body});
        capAnswer(all);
        return all;
    }

    std::optional<caldav::DavItem> get(const std::string &href) override {
        count("get");
        if (const auto r = resources_.find(href); r != resources_.end())
            return caldav::DavItem{href, r->second.etag, r->second.body};
        return std::nullopt;
    }

    caldav::WriteResult put(const std::string &href, const std::string &body,
                            const std::string &ifMatch) override {
        const std::optional<Fault> fault = count("put");
        if (fault == Fault::answer412)
            return {412, "", false};
        if (writeStatus)
            if (const int status = writeStatus(href, body))
                return {status, "", false};
        const auto r = resources_.find(href);
        if (ifMatch.empty() ? r != resources_.end()
                            : (r == resources_.end() || r->second.etag != ifMatch))
            return {412, "", false};
        if (uniqueUids)
            for (const auto &[other, held] : resources_)
                if (other != href && uidIn(held.body) == uidIn(body))
                    return {409, "", true};
        const std::string etag = store(href, body);
        crashAfterIf(fault);
        return {ifMatch.empty() ? 201 : 204, putsWithoutEtag ? "" : etag, false};
    }

    caldav::WriteResult remove(const std::string &href, const std::string &ifMatch) override {
        const std::optional<Fault> fault = count("remove");
        if (fault == Fault::answer412)
            return {412, "", false};
        if (writeStatus && resources_.contains(href))
            if (const int status = writeStatus(href, resources_.at(href).body))
                return {status, "", false};
        const auto r = resources_.find(href);
        if (r == resources_.end())
            return {missingStatus, "", false};
        if (r->second.etag != ifMatch)
            return {412, "", false};
        erase(href);
        crashAfterIf(fault);
        return {204, "", false};
    }

    std::string etagOf(const std::string &href) override {
        count("etagOf");
        const auto r = resources_.find(href);
        return r == resources_.end() ? "" : r->second.etag;
    }

    // After a permanent redirect the collection is the one it led to, as for the real server.
    std::string collectionPath() const override {
        if (const std::size_t scheme = movedTo.find("://"); scheme != std::string::npos)
            if (const std::size_t path = movedTo.find('/', scheme + 3); path != std::string::npos)
                return movedTo.substr(path);
        return "/alice/cal/";
    }
    std::string redirectedUrl() const override { return movedTo; }

    // Tokens older than this version are refused, as after a server's clean-up.
    int forgottenBefore = 0;
    // A server without sync tokens: sync-collection is refused (403), listings are full.
    bool syncTokens = true;
    // False: a resource made and removed after a token is not named as removed since it,
    // as Xandikos answers (it compares the collection then and now).
    bool namesNewcomersRemoved = true;
    // Resources every listing names twice, as a broken server did.
    std::set<std::string> listedTwice;
    // A status other than 0 refuses the write of (href, body) with it: the server's own
    // refusals (403, 500, ...) of one event.
    std::function<int(const std::string &href, const std::string &body)> writeStatus;
    // What a DELETE of a resource that is not there answers (some servers say 410 Gone).
    int missingStatus = 404;
    // A full listing answers these hrefs with this status instead.
    std::map<std::string, int> listingStatus;
    // A full listing ends with a 507 for the collection: the answer was cut short.
    bool listingTruncated = false;
    // PUT answers carry no ETag, as SabreDAV's and Cyrus's may.
    bool putsWithoutEtag = false;
    // The URL a permanent redirect led to.
    std::string movedTo;
    // The collection itself is gone: its state answers 404.
    bool calendarDeleted = false;
    // An answer with more bytes of bodies than this (0: no cap) ends as the network layer's
    // size cap ends it.
    std::size_t answerCap = 0;
    // A UID held at one href is refused at another (409 no-uid-conflict), as Radicale does.
    bool uniqueUids = false;

private:
    void capAnswer(const std::vector<caldav::DavItem> &items) const {
        std::size_t bytes = 0;
        for (const caldav::DavItem &item : items)
            bytes += item.body.size();
        if (answerCap && bytes > answerCap)
            throw caldav::DavError("the server's answer is larger than the cap",
                                   caldav::DavFailure::tooLarge);
    }

    static std::string uidIn(const std::string &body) {
        const std::size_t at = body.find("\nUID:");
        if (at == std::string::npos)
            return {};
        const std::size_t end = body.find_first_of("\r\n", at + 5);
        return body.substr(at + 5, end - at - 5);
    }

    std::optional<Fault> count(const char *name) {
        ++calls_;
        log_.push_back(name);
        if (const auto c = changes_.find(calls_); c != changes_.end()) {
            const auto change = std::move(c->second);
            changes_.erase(c);
            change();
        }
        const auto f = faults_.find(calls_);
        if (f == faults_.end())
            return std::nullopt;
        const Fault fault = f->second;
        faults_.erase(f);
        if (fault == Fault::answer500)
            throw caldav::DavError("The server answered 500 Internal Server Error.");
        if (fault == Fault::crashBefore)
            throw FakeCrash{calls_};
        if (fault == Fault::crashAfter && std::string(name) != "put" &&
            name != std::string("remove"))
            throw FakeCrash{calls_};
        return fault;
    }

    void crashAfterIf(std::optional<Fault> fault) const {
        if (fault == Fault::crashAfter)
            throw FakeCrash{calls_};
    }

    void touch(const std::string &href, bool removed) {
        touched_[href] = {++version_, removed};
        if (removed)
            born_.erase(href);
        else
            born_.try_emplace(href, version_);
    }

    std::map<std::string, Resource> resources_;
    std::map<std::string, std::pair<int, bool>> touched_; // href: version, removed
    std::map<std::string, int> born_;                     // href: version it was made at
    std::map<std::string, int> lastBorn_;                 // removed href: when it was made
    std::map<int, Fault> faults_;
    std::map<int, std::function<void()>> changes_;
    std::vector<std::string> log_;
    int calls_ = 0;
    int version_ = 0;
    int etags_ = 0;
};

} // namespace fb::test
