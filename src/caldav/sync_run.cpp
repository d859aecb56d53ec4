// One sync run told as its phases: meet the collection, settle what a killed run left, read
// both sides, plan, carry the plan out one write at a time, and close with what the state
// keeps for the next run.
#include "caldav/sync_run.h"

#include "caldav/sync_actions.h"
#include "caldav/sync_context.h"
#include "caldav/sync_local_side.h"
#include "caldav/sync_meeting.h"
#include "caldav/sync_reading.h"
#include "caldav/sync_settling.h"
#include "caldav/sync_transfers.h"

#include <algorithm>

namespace fb::caldav {
namespace {

class SyncRun {
public:
    SyncRun(const std::string &folder, DavServer &server, const SyncOptions &options)
        : run_(folder, server, options) {}

    SyncReport run() {
        CollectionMeeting meeting(run_);
        // A killed run's intents are settled before anything else is read; those of a run
        // against another URL only once the collection has answered as the same calendar.
        bool settledNothing = meeting.metBefore() ? KilledRunSettling(run_).settleAll() : true;
        const CollectionState collection = meeting.answer();
        meeting.takeOver();
        if (!meeting.metBefore())
            settledNothing = KilledRunSettling(run_).settleAll();
        const LocalSide local = readLocalSide(run_);
        const std::string stored = run_.state.meta("sync_token");
        run_.ctag = collection.ctag;
        run_.newToken = stored;
        // Neither side changed since a run that ended with the day files as they are now:
        // nothing to read from the state, nothing to plan.
        const bool idle = settledNothing && !stored.empty() && collection.syncToken == stored &&
                          local.fingerprint == run_.state.meta("local_fingerprint");
        run_.failingBefore = linesOf(run_.state.meta("failing"));
        if (!idle)
            carryOut(plan(local, stored, collection));
        close(local, stored, idle);
        return run_.report;
    }

private:
    // Both sides' changes since the last run, and what to do about each.
    std::vector<Action> plan(const LocalSide &local, const std::string &stored,
                             const CollectionState &collection) {
        PlanInput input;
        input.items = run_.state.items();
        input.server = ServerReading(run_).changes(input.items, stored, collection);
        input.local = diffLocal(local.records, input.items);
        input.removedEvents = run_.state.removedEvents(run_.stamp - kRemovedEventsKept);
        input.allowMassDelete = run_.options.allowMassDelete;
        input.reupload = run_.options.reupload;
        input.files = run_.files;
        return planSync(input);
    }

    // Each action in turn, new events and new reminders in groups, until the caller asks to
    // stop.
    void carryOut(std::vector<Action> actions) {
        // New events come down last, sorted by day, so that a group writes each day once;
        // they depend on nothing else the run does.
        const auto downloads =
            std::stable_partition(actions.begin(), actions.end(),
                                  [](const Action &a) { return !Transfers::isPlainDownload(a); });
        std::stable_sort(downloads, actions.end(), [](const Action &a, const Action &b) {
            return std::pair(a.slot.month, a.slot.day) < std::pair(b.slot.month, b.slot.day);
        });
        run_.total = static_cast<long>(actions.size());
        Transfers transfers(run_);
        const auto groupEnd = [&](std::size_t i, auto isOfGroup, std::size_t most) {
            std::size_t end = i;
            while (end < actions.size() && end - i < most && isOfGroup(actions[end]))
                ++end;
            return end;
        };
        for (std::size_t i = 0; i < actions.size() && !run_.stopRequested();) {
            if (Transfers::isPlainDownload(actions[i])) {
                const std::size_t end =
                    groupEnd(i, Transfers::isPlainDownload, Transfers::kDownloadGroup);
                transfers.downloadGroup(actions, i, end);
                i = end;
            } else if (Transfers::isNewFile(actions[i])) {
                const std::size_t end =
                    groupEnd(i, Transfers::isNewFile, Transfers::kDownloadGroup);
                transfers.newFileGroup(actions, i, end);
                i = end;
            } else if (Transfers::isPlainUpload(actions[i])) {
                const std::size_t end =
                    groupEnd(i, Transfers::isPlainUpload, Transfers::kUploadGroup);
                transfers.uploadGroup(actions, i, end);
                i = end;
            } else {
                carryOutAction(run_, actions[i++], true);
                run_.stepDone();
            }
        }
    }

    // What the state keeps for the next run: the items that failed, the reminders no file
    // can hold, and, when the run ended complete, the server's token and ctag and what the
    // day files held. The report names what stays left out.
    void close(const LocalSide &local, const std::string &stored, bool idle) {
        SyncState &state = run_.state;
        SyncReport &report = run_.report;
        run_.rememberFailing();
        rememberUnwritable(idle);
        if (!report.cancelled && run_.complete && run_.wroteServer && !run_.newToken.empty())
            ServerReading(run_).takeTokenAfterWrites();
        if (!report.cancelled && run_.complete) {
            // The day files as scanned are known to the state only if this run wrote none.
            const std::string known = run_.localWrites ? std::string() : local.fingerprint;
            if (run_.newToken != stored || run_.ctag != state.meta("ctag") ||
                known != state.meta("local_fingerprint")) {
                SyncState::Transaction t(state);
                state.setMeta("sync_token", run_.newToken);
                state.setMeta("ctag", run_.ctag);
                state.setMeta("local_fingerprint", known);
                t.commit();
            }
        }
        for (const SyncItem &item : state.leftOutItems())
            report.leftOut.push_back({item.summary, item.reason});
        for (const std::string &href : run_.strays)
            report.leftOut.push_back({href, kOutsideCollection});
    }

    // The reminders no calendar file can hold, as this run met them or, when it planned
    // nothing, as the run before did: every report names them.
    void rememberUnwritable(bool idle) {
        std::string text;
        if (idle) {
            text = run_.state.meta("unwritable");
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t end = std::min(text.find('\n', at), text.size());
                run_.unwritable.push_back(text.substr(at, end - at));
                at = end + 1;
            }
        } else if (!run_.report.cancelled) {
            for (std::string summary : run_.unwritable) {
                std::ranges::replace(summary, '\n', ' ');
                text += summary + "\n";
            }
            if (text != run_.state.meta("unwritable"))
                run_.state.setMeta("unwritable", text);
        }
        for (const std::string &summary : run_.unwritable)
            run_.report.leftOut.push_back({summary, ical::kAfterLastYear});
    }

    SyncContext run_;
};

} // namespace

SyncReport runSync(const std::string &programFolder, DavServer &server,
                   const SyncOptions &options) {
    return SyncRun(programFolder, server, options).run();
}

} // namespace fb::caldav
