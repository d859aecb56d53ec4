// One sync run of a program folder against its CalDAV collection, as the window and furrow call it.
#pragma once

#include "caldav/dav_server.h"
#include "ical/ical_import.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fb::caldav {

struct SyncOptions {
    // The collection URL the state belongs to; a different URL starts a first meeting again.
    std::string collectionUrl;
    bool allowMassDelete = false;
    // Every reminder whose event the server lost goes up again (after a server was wiped);
    // nothing is deleted on this side and nothing the server still holds is doubled.
    bool reupload = false;
    // Called after each item: done of total ("412 of 18,000").
    std::function<void(long done, long total)> progress;
    // Asked between items; true stops the run cleanly after the current item.
    std::function<bool()> cancelRequested;
};

struct SyncReport {
    int uploaded = 0;
    int downloaded = 0;
    int changed = 0;
    int deleted = 0;
    int conflictsKept = 0;
    // Events left untouched on the server, with the import's reasons, and hrefs the server
    // named outside the collection.
    std::vector<ical::LeftOut> leftOut;
    bool cancelled = false;
    // Writes the server refused twice as changed meanwhile (412) or as a UID it already has.
    int refused = 0;
    // Reminders and events whose write the server refused for good, with why.
    std::vector<ical::LeftOut> failed;
    // The server's listing lacked some events: none was taken for deleted.
    bool incomplete = false;
    // Titles on the server that the day files held only in part (characters Windows-1252
    // lacks, or too long), replaced by an edit's text made here.
    std::vector<std::string> titlesReplaced;
    // Files of the events folder holding the event (UID) another file holds, which alone is
    // synced: the duplicate's name, then the synced file's.
    std::vector<std::pair<std::string, std::string>> sameEventFiles;

    // Whether every write the run planned was carried out.
    bool carriedOut() const { return refused == 0 && failed.empty(); }
};

// Why an href is left alone.
inline constexpr const char *kOutsideCollection =
    FB_TRANSLATE_NOOP("fb::caldav", "its address lies outside this calendar; not touched");
// Why a write failed for good, with a blank for the HTTP status.
inline constexpr const char *kWriteRefused =
    FB_TRANSLATE_NOOP("fb::caldav", "the server refused it (HTTP status %1)");
inline constexpr const char *kFailureForms[] = {kWriteRefused};

inline constexpr const char *kIncompleteListing = FB_TRANSLATE_NOOP(
    "fb::caldav", "Incomplete: the server did not list every event, so nothing was deleted "
                  "for lack of one; the next sync tries again.");
inline constexpr const char *kTitleReplaced = FB_TRANSLATE_NOOP(
    "fb::caldav", "%1: the title on the server held more than a reminder can keep; the edit "
                  "made here replaced it");

// The calendar was deleted on the server, with a blank for its URL.
inline constexpr const char *kCalendarGone =
    FB_TRANSLATE_NOOP("fb::caldav", "the calendar %1 is gone from the server (it answers 404)");

inline constexpr const char *kSameEventFile = FB_TRANSLATE_NOOP(
    "fb::caldav", "Events file %1 holds the same event (UID) as %2; only %2 is synced");

// The collection's URL as its identity: scheme and host in lower case, no default port, no
// user name or password, one trailing slash.
std::string normalCollectionUrl(const std::string &url);
// A URL path spelled one way: percent-decoded, then every byte but the unreserved ones, '/',
// ':' and '@' encoded as %XX in upper case (an encoded slash stays encoded).
std::string normalUrlPath(const std::string &path);

// Why a run stopped when one side went from many items to none, as forms with a blank (%1)
// for the count, so that the Qt side can show them translated. What to do about it is the
// caller's to say: the window asks, furrow names its option.
inline constexpr const char *kEveryReminderGone = FB_TRANSLATE_NOOP(
    "fb::caldav", "Every one of the %1 synced reminders is gone from this calendar. Nothing was "
                  "changed, so that the server does not lose them all.");
inline constexpr const char *kEveryEventGone = FB_TRANSLATE_NOOP(
    "fb::caldav", "Every one of the %1 synced events is gone from the server. Nothing was "
                  "changed, so that this calendar does not lose them all.");
inline constexpr const char *kMassDeleteForms[] = {kEveryReminderGone, kEveryEventGone};

// One side went from many items to none: the run stopped before changing anything.
class MassDeleteRefused : public std::runtime_error {
public:
    // `serverEmptied`: the server lost the events, which a re-upload can put back.
    explicit MassDeleteRefused(const std::string &what, bool serverEmptied = false)
        : std::runtime_error(what), serverEmptied_(serverEmptied) {}
    bool serverEmptied() const { return serverEmptied_; }

private:
    bool serverEmptied_;
};

// Another sync of the same program folder is running.
class SyncBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs one sync: settles what an interrupted run left, reads both sides, plans and executes.
// Throws DavError (the state stays consistent, the next run resumes), MassDeleteRefused,
// SyncBusy, or StorageError.
SyncReport runSync(const std::string &programFolder, DavServer &server, const SyncOptions &options);

// The counts as the user reads them, one line each, then each write that failed and each
// event left on the server with its summary and reason, one a line, the first ones of a long
// list shown.
inline constexpr std::size_t kSyncReasonsShown = 20;
std::string describeSync(const SyncReport &report);

} // namespace fb::caldav
