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
    // Events left untouched on the server, with the import's reasons.
    std::vector<ical::LeftOut> leftOut;
    bool cancelled = false;
};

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

// The counts as the user reads them, one line each, then each event left on the server with
// its summary and reason, one a line.
std::string describeSync(const SyncReport &report);

} // namespace fb::caldav
