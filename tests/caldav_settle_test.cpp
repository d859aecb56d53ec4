// Settling what a killed run left: each step announced in the state, against each answer the
// server can give and each thing the slot can hold, ends with nothing lost and nothing twice.
#include "caldav_fixture.h"
#include "scoped_time_zone.h"

#include "caldav/sync_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace fb::test {
namespace {

using caldav::Intent;
using caldav::IntentOp;
using caldav::Slot;

// Month 12, day 14, record 1: the slot that store.append(14, 12, ...) fills in the Settling
// constructor.
const Slot kDentist{12, 14, 1};
// The Dentist reminder's bytes in three versions: as synced, as edited here, and as the phone
// changes it.
const Bytes kSynced = encodeReminder(oneDayReminder("Dentist", 2026, "09:30"));
const Bytes kEdited = encodeReminder(oneDayReminder("Dentist, card", 2026, "09:30"));
const Bytes kPhone = encodeReminder(oneDayReminder("Dentist at ten", 2026, "10:00"));

// One reminder, synced once; the row's `prepare` then leaves an intent as a killed run would.
class Settling : public SyncedFolder {
public:
    // Every row starts from one reminder that has already been synced. Its full state item is kept
    // so that the rows can build intents from its id, href, etag and uid.
    Settling() {
        store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
        sync();
        item = *state().item(state().items().at(0).id);
    }

    // Opens the state file anew on each call, so every read sees what was last written and no
    // handle outlives a sync.
    caldav::SyncState state() { return caldav::SyncState(folder.str() + "/.sync"); }
    void leave(const Intent &intent) { state().addIntent(intent); }
    // The intent a delete of the synced reminder leaves before it goes to the server.
    void leaveRemoval() {
        // The removal intent carries the item's id, href, etag and uid, and leaves the slot and
        // all bytes empty.
        leave({0, item.id, IntentOp::remove, item.href, item.etag, {}, {}, {}, item.uid, "", ""});
    }
    // Rewrites the synced server body from kSynced to now, giving the body that an edit's PUT
    // would send.
    std::string patched(const Bytes &now) {
        return *caldav::patchEvent(item.serverBody, kDentist, kSynced, now, 0);
    }
    // The phone's change of the event, as the server now holds it.
    caldav::ServerEvent phoneChange() {
        // Storing at the item's href gives the resource a new etag, and the projection of that
        // stored body is what settling later meets.
        const std::string etag =
            server.store(item.href, event(item.uid, "Dentist at ten", "20261214T100000"));
        return caldav::projectEvent({item.href, etag, server.resources().at(item.href).body});
    }
    // Counted before and after the settling run, so that the PUTs of the first sync are left out.
    int puts() const {
        return static_cast<int>(std::count(server.log().begin(), server.log().end(), "put"));
    }

    caldav::SyncItem item;
};

struct SettleRow {
    const char *name;
    std::function<void(Settling &)> prepare;
    Holdings local;
    Holdings remote;
    // Exact count expected, so both a PUT sent twice and a PUT not sent at all fail the row.
    int puts; // PUTs of the settling run
};

const char *kDentistLine = "12/14/2026 09:30 Dentist";
const char *kEditedLine = "12/14/2026 09:30 Dentist, card";
const char *kPhoneLine = "12/14/2026 10:00 Dentist at ten";
const char *kFlightLine = "12/20/2026 06:10 Flight";

// For each kind of intent, the rows cover the step that already landed, the step that never
// arrived, and, where it applies, the step that the phone overtook in between.
std::vector<SettleRow> settleRows() {
    const Bytes flight = encodeReminder(oneDayReminder("Flight", 2026, "06:10"));
    return {
        {"PutNewThatLandedIsAdopted",
         [flight](Settling &s) {
             s.store.appendRecord(20, 12, flight);
             const Slot slot{12, 20, 1};
             const std::string body = *caldav::newEventBody(slot, flight, "f@furrowbook", 0);
             s.server.store("/alice/cal/f.ics", body);
             s.leave({0,
                      0,
                      IntentOp::putNew,
                      "/alice/cal/f.ics",
                      "",
                      slot,
                      flight,
                      {},
                      "f@furrowbook",
                      "",
                      body});
         },
         {kDentistLine, kFlightLine},
         {kDentistLine, kFlightLine},
         0},
        {"PutNewThatArrivesLateIsMetNotDoubled",
         [flight](Settling &s) {
             s.store.appendRecord(20, 12, flight);
             const Slot slot{12, 20, 1};
             const std::string body = *caldav::newEventBody(slot, flight, "f@furrowbook", 0);
             // The first sending lands between the settling run's GET and its PUT.
             s.server.changeAt(s.server.calls() + 2,
                               [&s, body] { s.server.store("/alice/cal/f.ics", body); });
             s.leave({0,
                      0,
                      IntentOp::putNew,
                      "/alice/cal/f.ics",
                      "",
                      slot,
                      flight,
                      {},
                      "f@furrowbook",
                      "",
                      body});
         },
         {kDentistLine, kFlightLine},
         {kDentistLine, kFlightLine},
         1},
        {"PutNewThatNeverArrivedIsMadeOnce",
         [flight](Settling &s) {
             // Nothing was stored on the server, so settling makes the event with exactly one PUT.
             s.store.appendRecord(20, 12, flight);
             const Slot slot{12, 20, 1};
             s.leave({0,
                      0,
                      IntentOp::putNew,
                      "/alice/cal/f.ics",
                      "",
                      slot,
                      flight,
                      {},
                      "f@furrowbook",
                      "",
                      *caldav::newEventBody(slot, flight, "f@furrowbook", 0)});
         },
         {kDentistLine, kFlightLine},
         {kDentistLine, kFlightLine},
         1},
        {"PutThatLandedIsAdopted",
         [](Settling &s) {
             // The edit is already in the slot and its patched body already on the server, so
             // settling adopts it without a PUT.
             s.store.replaceRecordIf(14, 12, 1, kSynced, kEdited);
             const std::string body = s.patched(kEdited);
             s.server.store(s.item.href, body);
             s.leave({0, s.item.id, IntentOp::put, s.item.href, s.item.etag, kDentist, kEdited,
                      kSynced, s.item.uid, "", body});
         },
         {kEditedLine},
         {kEditedLine},
         0},
        {"PutThatNeverArrivedIsSentAgain",
         [](Settling &s) {
             s.store.replaceRecordIf(14, 12, 1, kSynced, kEdited);
             s.leave({0, s.item.id, IntentOp::put, s.item.href, s.item.etag, kDentist, kEdited,
                      kSynced, s.item.uid, "", s.patched(kEdited)});
         },
         {kEditedLine},
         {kEditedLine},
         1},
        {"PutOverTakenByThePhoneKeepsBoth",
         [](Settling &s) {
             // The phone changed the event after the local edit. Both versions are kept on both
             // sides, and the edit goes up once.
             s.store.replaceRecordIf(14, 12, 1, kSynced, kEdited);
             s.phoneChange();
             s.leave({0, s.item.id, IntentOp::put, s.item.href, s.item.etag, kDentist, kEdited,
                      kSynced, s.item.uid, "", s.patched(kEdited)});
         },
         {kPhoneLine, kEditedLine},
         {kPhoneLine, kEditedLine},
         1},
        {"DeleteThatLandedIsDone",
         [](Settling &s) {
             s.store.blankRecordIf(14, 12, 1, kSynced);
             s.server.erase(s.item.href);
             s.leaveRemoval();
         },
         {},
         {},
         0},
        {"DeleteThatLandedIsDoneWhenTheServerSaysGone",
         [](Settling &s) {
             // The server answers missing resources with 410 instead of its default, and that must
             // count as a landed delete just as well.
             s.server.missingStatus = 410;
             s.store.blankRecordIf(14, 12, 1, kSynced);
             s.server.erase(s.item.href);
             s.leaveRemoval();
         },
         {},
         {},
         0},
        {"DeleteThatNeverArrivedIsSentAgain",
         [](Settling &s) {
             s.store.blankRecordIf(14, 12, 1, kSynced);
             // The delete goes out again. No PUT is counted because a delete is not a PUT.
             s.leaveRemoval();
         },
         {},
         {},
         0},
        {"DeleteOverTakenByThePhoneBringsTheEditBack",
         [](Settling &s) {
             // The phone's change overtook the local delete, so the phone's version comes back
             // into the slot.
             s.store.blankRecordIf(14, 12, 1, kSynced);
             s.phoneChange();
             s.leaveRemoval();
         },
         {kPhoneLine},
         {kPhoneLine},
         0},
        {"SlotWriteThatLandedIsAdopted",
         [](Settling &s) {
             // The slot already holds the bytes made from the phone's event, so settling only
             // adopts them.
             const caldav::ServerEvent e = s.phoneChange();
             const Bytes now = caldav::bytesForSlot(kSynced, e);
             s.store.replaceRecordIf(14, 12, 1, kSynced, now);
             s.leave({0, s.item.id, IntentOp::writeSlot, e.href, "", kDentist, now, kSynced, e.uid,
                      e.etag, e.body});
         },
         {kPhoneLine},
         {kPhoneLine},
         0},
        {"SlotWriteNeverDoneIsDone",
         [](Settling &s) {
             // The slot still holds kSynced, so settling writes the phone's version into it
             // without any PUT.
             const caldav::ServerEvent e = s.phoneChange();
             s.leave({0, s.item.id, IntentOp::writeSlot, e.href, "", kDentist,
                      caldav::bytesForSlot(kSynced, e), kSynced, e.uid, e.etag, e.body});
         },
         {kPhoneLine},
         {kPhoneLine},
         0},
        {"BlankThatLandedIsDone",
         [](Settling &s) {
             // The server copy is gone and the slot is blanked, so nothing is left to do.
             s.server.erase(s.item.href);
             s.store.blankRecordIf(14, 12, 1, kSynced);
             s.leave({0,
                      s.item.id,
                      IntentOp::blankSlot,
                      s.item.href,
                      "",
                      kDentist,
                      {},
                      kSynced,
                      s.item.uid,
                      "",
                      ""});
         },
         {},
         {},
         0},
        {"AppendThatLandedIsNotDoubled",
         [](Settling &s) {
             // An append brings a server event into a new local record. Here the record already
             // exists, so it must not be added twice.
             const std::string body = event("h@phone", "Haircut", "20261218T170000");
             const std::string etag = s.server.store("/alice/cal/h.ics", body);
             const Bytes bytes = encodeReminder(oneDayReminder("Haircut", 2026, "17:00"));
             s.store.appendRecord(18, 12, bytes);
             s.leave({0,
                      0,
                      IntentOp::append,
                      "/alice/cal/h.ics",
                      "",
                      Slot{12, 18, 0},
                      bytes,
                      {},
                      "h@phone",
                      etag,
                      body});
         },
         {kDentistLine, "12/18/2026 17:00 Haircut"},
         {kDentistLine, "12/18/2026 17:00 Haircut"},
         0},
        {"AppendNeverDoneIsDoneOnce",
         [](Settling &s) {
             const std::string body = event("h@phone", "Haircut", "20261218T170000");
             const std::string etag = s.server.store("/alice/cal/h.ics", body);
             const Bytes bytes = encodeReminder(oneDayReminder("Haircut", 2026, "17:00"));
             // The server holds the haircut but the local store does not yet, so settling appends
             // it once.
             s.leave({0,
                      0,
                      IntentOp::append,
                      "/alice/cal/h.ics",
                      "",
                      Slot{12, 18, 0},
                      bytes,
                      {},
                      "h@phone",
                      etag,
                      body});
         },
         {kDentistLine, "12/18/2026 17:00 Haircut"},
         {kDentistLine, "12/18/2026 17:00 Haircut"},
         0},
        {"ConflictCutAfterTheSlotWriteAppendsTheEditOnce",
         [](Settling &s) {
             // Cut after the slot took the phone's version: the local edit is appended as a second
             // reminder and uploaded, one PUT.
             const caldav::ServerEvent e = s.phoneChange();
             const Bytes now = caldav::bytesForSlot(kEdited, e);
             s.store.replaceRecordIf(14, 12, 1, kSynced, now);
             s.leave({0, s.item.id, IntentOp::conflict, e.href, "", kDentist, now, kEdited, e.uid,
                      e.etag, e.body});
         },
         {kPhoneLine, kEditedLine},
         {kPhoneLine, kEditedLine},
         1},
        {"ConflictCutAfterTheAppendDoesNotAppendAgain",
         [](Settling &s) {
             const caldav::ServerEvent e = s.phoneChange();
             const Bytes now = caldav::bytesForSlot(kEdited, e);
             s.store.replaceRecordIf(14, 12, 1, kSynced, now);
             // Cut after the copy was appended: it must not be appended a second time, yet it is
             // still uploaded once.
             s.store.appendRecord(14, 12, kEdited);
             s.leave({0, s.item.id, IntentOp::conflict, e.href, "", kDentist, now, kEdited, e.uid,
                      e.etag, e.body});
         },
         {kPhoneLine, kEditedLine},
         {kPhoneLine, kEditedLine},
         1},
        {"ConflictNeverStartedIsPlannedAgain",
         [](Settling &s) {
             // Cut before any local step: the slot still holds kEdited, and settling plans the
             // conflict again from there.
             s.store.replaceRecordIf(14, 12, 1, kSynced, kEdited);
             const caldav::ServerEvent e = s.phoneChange();
             s.leave({0, s.item.id, IntentOp::conflict, e.href, "", kDentist,
                      caldav::bytesForSlot(kEdited, e), kEdited, e.uid, e.etag, e.body});
         },
         {kPhoneLine, kEditedLine},
         {kPhoneLine, kEditedLine},
         1},
    };
}

class SettleTest : public ::testing::TestWithParam<SettleRow> {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

// For each row, the settling run makes exactly the expected PUTs, matches both sides, and clears
// every intent. The next run then moves nothing.
TEST_P(SettleTest, EndsWithNothingLostAndNothingTwice) {
    const SettleRow &row = GetParam();
    Settling s;
    row.prepare(s);
    const int putsBefore = s.puts();
    s.sync();
    EXPECT_EQ(s.puts() - putsBefore, row.puts);
    EXPECT_EQ(localHoldings(s.store), row.local);
    EXPECT_EQ(serverHoldings(s.server), row.remote);
    EXPECT_TRUE(s.state().intents().empty());
    // And the run after it has nothing left to do.
    const caldav::SyncReport idle = s.sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted + idle.conflictsKept,
              0);
}

// Each instance is named after its row, so a failing case reads as, for example,
// Rows/SettleTest.EndsWithNothingLostAndNothingTwice/PutThatNeverArrivedIsSentAgain.
INSTANTIATE_TEST_SUITE_P(Rows, SettleTest, ::testing::ValuesIn(settleRows()),
                         [](const auto &info) { return std::string(info.param.name); });

// A step a killed run left whose write the server refuses each time (500): settling hands it
// to planning, whose second refusal makes it the item's failure, not every run's.
struct StallRow {
    const char *name;
    std::function<void(Settling &)> prepare;
    const char *refusedTitle;
};

std::vector<StallRow> stallRows() {
    return {
        {"DeletedHere",
         [](Settling &s) {
             s.store.blankRecordIf(14, 12, 1, kSynced);
             const std::string href = s.item.href;
             // Only writes to the deleted item's href get 500, so other writes still succeed.
             s.server.writeStatus = [href](const std::string &h, const std::string &) {
                 return h == href ? 500 : 0;
             };
             s.leaveRemoval();
         },
         "Dentist"},
        {"KeptBothCopy",
         [](Settling &s) {
             s.store.appendRecord(14, 12, kEdited);
             // The second Dentist record on 14 December, where the appended edit sits.
             const Slot copy{12, 14, 2};
             // Refuses any write whose body holds "card", which is only the kept copy.
             s.server.writeStatus = [](const std::string &, const std::string &body) {
                 return body.find("card") != std::string::npos ? 500 : 0;
             };
             s.leave({0,
                      0,
                      IntentOp::putNew,
                      "/alice/cal/copy.ics",
                      "",
                      copy,
                      kEdited,
                      {},
                      "copy@furrowbook",
                      "",
                      *caldav::newEventBody(copy, kEdited, "copy@furrowbook", 0)});
         },
         "Dentist, card"},
    };
}

class SettleStallTest : public ::testing::TestWithParam<StallRow> {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST_P(SettleStallTest, OneRefusedEventDoesNotStallEveryRun) {
    const StallRow &row = GetParam();
    Settling s;
    row.prepare(s);
    EXPECT_THROW(s.sync(), caldav::DavError); // the first 500 may be the server's passing trouble
    // Added after the first run, so the second run must both record the stalled item and upload
    // this new one.
    s.store.append(20, 12, oneDayReminder("Flight", 2026, "06:10"));
    caldav::SyncReport report;
    // The second 500 for the same step becomes that item's failure, and the run finishes.
    ASSERT_NO_THROW(report = s.sync());
    ASSERT_EQ(report.failed.size(), 1u);
    EXPECT_EQ(report.failed[0].summary, row.refusedTitle);
    EXPECT_EQ(report.uploaded, 1);
    // Flight received an href, which shows that its upload landed in spite of the stalled step.
    EXPECT_FALSE(s.hrefOf("Flight").empty());
}

INSTANTIATE_TEST_SUITE_P(Rows, SettleStallTest, ::testing::ValuesIn(stallRows()),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fb::test
