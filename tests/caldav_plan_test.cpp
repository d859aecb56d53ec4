// The sync's plan as a table: one row per pair of local and server changes, first meetings,
// and the guard against emptying a side.
#include "scoped_time_zone.h"
#include "test_support.h"

#include "caldav/sync_plan.h"
#include "caldav/sync_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb::test {
namespace {

using namespace caldav;
using K = ActionKind;

// Drives planSync with hand-built inputs and checks the kinds of the actions it returns, in order,
// plus whether any action keeps both versions. Most tests start from one item already linked on
// both sides. inputFor sets that item's local change and server state from a table row, and the
// parameterised suite runs 21 such rows. The event and serverEvent helpers build iCalendar bodies
// and project them the way the sync would see them. The other tests cover first meetings with no
// items, a reupload, the mass-delete guard, left-out items and items that lost their slot.
std::string event(const std::string &uid, const std::string &summary, const std::string &start,
                  const std::string &more = "") {
    // An 8-character start such as 20261214 is written as an all-day date with VALUE=DATE, and a
    // longer one such as 20261214T093000 as a floating date-time. `more` goes in just before
    // END:VEVENT, so each added RRULE or STATUS line must end in CRLF itself.
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20261213T000000Z\r\nDTSTART" + (start.size() == 8 ? ";VALUE=DATE:" : ":") +
           start + "\r\nSUMMARY:" + summary + "\r\n" + more + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

ServerEvent serverEvent(const std::string &href, const std::string &etag, const std::string &body) {
    // Going through projectEvent gives each server event the same storable or left-out verdict and
    // the same record the sync would compute for it.
    return projectEvent({href, etag, body});
}

// Month 12 and day 14 match the linked event's start of 20261214, and the third field tells
// reminders on one day apart, as {12,14,1} and {12,14,2} in the first-meeting test show.
const Slot kSlot{12, 14, 1};
// The two records differ only in their text, so kEdited against kSynced is a plain local text edit
// on the same day and time.
const Bytes kSynced = encodeReminder(oneDayReminder("Dentist", 2026, "09:30"));
const Bytes kEdited = encodeReminder(oneDayReminder("Dentist, bring card", 2026, "09:30"));

// Both sides agree here: the local bytes and the server body describe the same Dentist reminder at
// 09:30 on 14 December under ETag "1". A test's setup is then the only difference the plan sees.
// Id 1 is the key that inputFor and the other tests use in the local and server maps.
SyncItem linkedItem() {
    SyncItem item;
    item.id = 1;
    item.slot = kSlot;
    item.localBytes = kSynced;
    item.href = "/cal/a.ics";
    item.uid = "a@furrowbook";
    item.etag = "\"1\"";
    item.serverBody = event("a@furrowbook", "Dentist", "20261214T093000");
    return item;
}

// `etagOnly`: a new ETag over the same reminder; `sameAsLocal`: the phone made the laptop's edit.
enum class Server { unchanged, changed, etagOnly, sameAsLocal, moved, keptWhole, leftOut, removed };

// One row of the table: the local change, the server's state, the action kinds expected in order,
// and whether some action must keep both versions.
struct Cell {
    const char *name;
    LocalChange local;
    Server server;
    std::vector<K> expected;
    bool keptBoth = false;
};

PlanInput inputFor(const Cell &cell) {
    PlanInput in;
    in.items = {linkedItem()};
    // Only an edited item carries new bytes, and unchanged and gone pass empty ones.
    in.local.items[1] = {cell.local, cell.local == LocalChange::edited ? kEdited : Bytes()};
    const std::string href = "/cal/a.ics";
    switch (cell.server) {
    case Server::unchanged:
        break;
    case Server::changed:
        // Both the summary and the start (10:00 instead of 09:30) change, so the reminder itself
        // differs from the synced one.
        in.server.changed.emplace(
            1,
            serverEvent(href, "\"2\"", event("a@furrowbook", "Dentist at 10", "20261214T100000")));
        break;
    case Server::etagOnly:
        in.server.changed.emplace(
            1, serverEvent(href, "\"2\"", event("a@furrowbook", "Dentist", "20261214T093000")));
        // The body is the synced content under a new ETag, and sameAsSynced marks that. The table
        // answers this with refresh where a real change gets writeSlot.
        in.server.sameAsSynced.insert(1);
        break;
    case Server::sameAsLocal:
        // The server body says what kEdited says, so edits on both sides agree and the table
        // expects adopt rather than conflict.
        in.server.changed.emplace(
            1, serverEvent(href, "\"2\"",
                           event("a@furrowbook", "Dentist, bring card", "20261214T093000")));
        break;
    case Server::moved:
        // The start moves from the 14th to the 15th. The slot follows the day, so
        // unchanged_movedDay blanks the old slot and appends a new one.
        in.server.changed.emplace(
            1, serverEvent(href, "\"2\"", event("a@furrowbook", "Dentist", "20261215T093000")));
        break;
    case Server::keptWhole:
        // A weekly rule is a repeat the record cannot hold, so the table keeps the event whole as
        // a file (writeFile) or blanks the slot.
        in.server.changed.emplace(1, serverEvent(href, "\"2\"",
                                                 event("a@furrowbook", "Dentist", "20261214T093000",
                                                       "RRULE:FREQ=WEEKLY\r\n")));
        break;
    case Server::leftOut:
        // A cancelled event is left out of the store, and the next test checks that its reason is
        // "cancelled".
        in.server.changed.emplace(1, serverEvent(href, "\"2\"",
                                                 event("a@furrowbook", "Dentist", "20261214T093000",
                                                       "STATUS:CANCELLED\r\n")));
        break;
    case Server::removed:
        in.server.removed.insert(1);
        break;
    }
    return in;
}

// Only the kinds are kept, in order, so a row compares the plan's sequence and not each action's
// details.
std::vector<K> kindsOf(const std::vector<Action> &actions) {
    std::vector<K> kinds;
    for (const Action &a : actions)
        kinds.push_back(a.kind);
    return kinds;
}

class PlanCellTest : public ::testing::TestWithParam<Cell> {
protected:
    // Pinning the zone makes event times convert to reminder times the same way on any machine.
    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST_P(PlanCellTest, GivesTheTablesActions) {
    const Cell &cell = GetParam();
    const std::vector<Action> actions = planSync(inputFor(cell));
    EXPECT_EQ(kindsOf(actions), cell.expected);
    // keptBoth is true once any action sets it. The rows expect it where a local edit meets a
    // different server event and both versions survive, as in edited_movedDay, which appends the
    // server's day and puts the local edit as a new event.
    bool keptBoth = false;
    for (const Action &a : actions)
        keptBoth = keptBoth || a.keptBoth;
    EXPECT_EQ(keptBoth, cell.keptBoth);
}

using L = LocalChange;
using S = Server;
// Row names read local_server. In edited_etagOnly and gone_etagOnly the refresh comes before the
// put or remove. There is no row for a gone item whose server event moved or matches the edit.
INSTANTIATE_TEST_SUITE_P(
    Cells, PlanCellTest,
    ::testing::Values(
        Cell{"unchanged_unchanged", L::unchanged, S::unchanged, {}},
        Cell{"unchanged_changed", L::unchanged, S::changed, {K::writeSlot}},
        Cell{"unchanged_etagOnly", L::unchanged, S::etagOnly, {K::refresh}},
        Cell{"unchanged_movedDay", L::unchanged, S::moved, {K::blankSlot, K::append}},
        Cell{"unchanged_keptWholeNow", L::unchanged, S::keptWhole, {K::blankSlot}},
        Cell{"unchanged_leftOutNow", L::unchanged, S::leftOut, {K::blankSlot}},
        Cell{"unchanged_removed", L::unchanged, S::removed, {K::blankSlot}},
        Cell{"edited_unchanged", L::edited, S::unchanged, {K::put}},
        Cell{"edited_changed", L::edited, S::changed, {K::conflict}, true},
        Cell{"edited_etagOnly", L::edited, S::etagOnly, {K::refresh, K::put}},
        Cell{"edited_sameEdit", L::edited, S::sameAsLocal, {K::adopt}},
        Cell{"edited_movedDay", L::edited, S::moved, {K::append, K::putNew}, true},
        Cell{"edited_keptWholeNow", L::edited, S::keptWhole, {K::writeFile, K::putNew}, true},
        Cell{"edited_leftOutNow", L::edited, S::leftOut, {K::keepLeftOut, K::putNew}, true},
        Cell{"edited_removed", L::edited, S::removed, {K::revive}},
        Cell{"gone_unchanged", L::gone, S::unchanged, {K::remove}},
        Cell{"gone_changed", L::gone, S::changed, {K::append}},
        Cell{"gone_etagOnly", L::gone, S::etagOnly, {K::refresh, K::remove}},
        Cell{"gone_keptWholeNow", L::gone, S::keptWhole, {K::writeFile}},
        Cell{"gone_leftOutNow", L::gone, S::leftOut, {K::keepLeftOut}},
        Cell{"gone_removed", L::gone, S::removed, {K::dropItem}}),
    [](const auto &info) { return std::string(info.param.name); });

class PlanTest : public ::testing::Test {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

// A yearly reminder keeps its year while the event starts in it (29 February stored in a
// common year starts in the next leap year); a start moved to another year moves the record.
TEST_F(PlanTest, AServerChangeKeepsTheSlotsReservedFieldsAndAYearlyReminderFollowsItsStart) {
    // storedYear is the year in the local record, and year is the one the written record must
    // carry.
    struct Row {
        const char *name;
        Slot slot;
        int storedYear;
        const char *start;
        int year;
    };
    // sameStart keeps 1990. A 29 February slot stored with 2023 meets a server start of 2024-02-29
    // and still keeps 2023. A start moved to 2026 writes 2026.
    for (const Row &row : {Row{"sameStart", {5, 1, 1}, 1990, "19900501", 1990},
                           Row{"leapDayOfACommonYear", {2, 29, 1}, 2023, "20240229", 2023},
                           Row{"startMovedOnThePhone", {5, 1, 1}, 1990, "20260501", 2026}}) {
        SCOPED_TRACE(row.name);
        ReminderRecord stored = yearlyReminder("Anna", row.storedYear);
        // reservedA has no place in the server event, so a written record must carry the 7 over
        // from the stored one.
        stored.reservedA = 7;
        PlanInput in;
        SyncItem item = linkedItem();
        item.slot = row.slot;
        item.localBytes = encodeReminder(stored);
        in.items = {item};
        in.local.items[1] = {L::unchanged, {}};
        in.server.changed.emplace(1, serverEvent("/cal/a.ics", "\"2\"",
                                                 event("a@furrowbook", "Anna's birthday", row.start,
                                                       "RRULE:FREQ=YEARLY\r\n")));
        const std::vector<Action> actions = planSync(in);
        ASSERT_EQ(kindsOf(actions), std::vector<K>{K::writeSlot});
        // newBytes is the record to write, and oldBytes must equal the slot's bytes before the
        // write.
        const ReminderRecord written = decodeReminder(actions[0].newBytes.data());
        EXPECT_EQ(trimSpaces(written.text), "Anna's birthday");
        EXPECT_EQ(written.reservedA, 7);
        EXPECT_EQ(written.year, row.year);
        EXPECT_EQ(actions[0].oldBytes, item.localBytes);
    }
}

TEST_F(PlanTest, NewOnEitherSideIsUploadedDownloadedOrLeftOut) {
    PlanInput in;
    in.items = {linkedItem()};
    in.local.items[1] = {L::unchanged, {}};
    // A local reminder with no item yet: Flight on 20 December at 06:10.
    in.local.added = {{Slot{12, 20, 1}, encodeReminder(oneDayReminder("Flight", 2026, "06:10"))}};
    // Three server additions: one plain, one weekly and one cancelled, so each reaches a different
    // action.
    in.server.added = {
        serverEvent("/cal/h.ics", "\"h\"", event("h@phone", "Haircut", "20261218T170000")),
        serverEvent("/cal/g.ics", "\"g\"",
                    event("g@phone", "Gym", "20261216T180000", "RRULE:FREQ=WEEKLY\r\n")),
        serverEvent("/cal/c.ics", "\"c\"",
                    event("c@phone", "Gig", "20261216T180000", "STATUS:CANCELLED\r\n"))};
    const std::vector<Action> actions = planSync(in);
    // Here the server additions come first in their own order, and the local addition comes last:
    // Haircut is appended on 12/18, Gym is written as a file, Gig is left out and Flight is put
    // new.
    EXPECT_EQ(kindsOf(actions),
              (std::vector<K>{K::append, K::writeFile, K::keepLeftOut, K::putNew}));
    EXPECT_EQ(actions[0].slot.month, 12);
    EXPECT_EQ(actions[0].slot.day, 18);
    // The file name is the event's UID followed by .ics.
    EXPECT_EQ(actions[1].fileName, "g@phone.ics");
    EXPECT_EQ(actions[2].server.reason, "cancelled");
    EXPECT_EQ(actions[3].slot, (Slot{12, 20, 1}));
}

TEST_F(PlanTest, AFirstMeetingLinksWhatBothSidesHoldAndAddsOnlyTheRest) {
    PlanInput in;
    // With no items at all, this run is a first meeting, and the plan matches additions on both
    // sides before adding anything.
    in.local.added = {
        {Slot{12, 14, 1}, encodeReminder(oneDayReminder("Call Bob  ", 2026))},
        {Slot{12, 14, 2}, encodeReminder(oneDayReminder("Dentist", 2026, "09:30"))},
        // The same text a year later is another reminder.
        {Slot{12, 15, 1}, encodeReminder(oneDayReminder("Lunch", 2025, "12:30"))},
    };
    // The server's Call Bob is a date-only event, which matches the local record that has no time.
    in.server.added = {
        serverEvent("/cal/b.ics", "\"b\"", event("b@x", "Call Bob", "20261214")),
        serverEvent("/cal/d.ics", "\"d\"", event("d@x", "Dentist", "20261214T093000")),
        serverEvent("/cal/l.ics", "\"l\"", event("l@x", "Lunch", "20261215T123000")),
    };
    const std::vector<Action> actions = planSync(in);
    // Trailing spaces in "Call Bob  " do not stop the link. The 2025 Lunch misses the server's
    // 2026 one, so the server's is appended and the local one is put new.
    EXPECT_EQ(kindsOf(actions), (std::vector<K>{K::link, K::link, K::append, K::putNew}));
    EXPECT_EQ(actions[0].slot, (Slot{12, 14, 1}));
    EXPECT_EQ(actions[1].slot, (Slot{12, 14, 2}));
    EXPECT_EQ(actions[3].slot, (Slot{12, 15, 1}));
}

// The server lost the event and holds one that says the same under another href: the item
// takes it in one step (a run killed between forgetting and linking would double it).
TEST_F(PlanTest, AReuploadRelinksToTheServersMatchingEventInOneStep) {
    PlanInput in;
    // With reupload set, a removed item may be matched against a server addition that says the
    // same.
    in.reupload = true;
    in.items = {linkedItem()};
    in.local.items[1] = {L::unchanged, {}};
    in.server.removed.insert(1);
    in.server.added = {
        serverEvent("/cal/d.ics", "\"d\"", event("d@x", "Dentist", "20261214T093000"))};
    const std::vector<Action> actions = planSync(in);
    // adopt keeps the item's id, slot and synced bytes and moves only its server side to
    // /cal/d.ics.
    ASSERT_EQ(kindsOf(actions), std::vector<K>{K::adopt});
    EXPECT_EQ(actions[0].itemId, 1);
    EXPECT_EQ(actions[0].slot, kSlot);
    EXPECT_EQ(actions[0].newBytes, kSynced);
    EXPECT_EQ(actions[0].server.href, "/cal/d.ics");
}

// Because an item already exists, this is not a first meeting, and the same Call Bob on both sides
// is appended and put new instead of linked.
TEST_F(PlanTest, ALaterRunDoesNotLinkButUploadsAndDownloadsBoth) {
    PlanInput in;
    in.items = {linkedItem()};
    in.local.items[1] = {L::unchanged, {}};
    in.local.added = {{Slot{12, 14, 2}, encodeReminder(oneDayReminder("Call Bob", 2026))}};
    in.server.added = {serverEvent("/cal/b.ics", "\"b\"", event("b@x", "Call Bob", "20261214"))};
    EXPECT_EQ(kindsOf(planSync(in)), (std::vector<K>{K::append, K::putNew}));
}

// Both items share the synced bytes and differ only in id, slot and href, so each side can be
// emptied of two distinct items.
TEST_F(PlanTest, ASideEmptiedOfSeveralItemsStopsTheRunUnlessAllowed) {
    PlanInput in;
    SyncItem second = linkedItem();
    second.id = 2;
    second.slot = Slot{12, 15, 1};
    second.href = "/cal/b.ics";
    in.items = {linkedItem(), second};

    PlanInput localEmptied = in;
    localEmptied.local.items[1] = {L::gone, {}};
    localEmptied.local.items[2] = {L::gone, {}};
    // Two of two items gone locally throws MassDeleteRefused, and allowMassDelete lets both
    // removes through.
    EXPECT_THROW(planSync(localEmptied), MassDeleteRefused);
    localEmptied.allowMassDelete = true;
    EXPECT_EQ(kindsOf(planSync(localEmptied)), (std::vector<K>{K::remove, K::remove}));

    PlanInput serverEmptied = in;
    serverEmptied.local.items[1] = {L::unchanged, {}};
    serverEmptied.local.items[2] = {L::unchanged, {}};
    serverEmptied.server.removed = {1, 2};
    // The same guard holds when the server drops both events: the plan throws first, then blanks
    // both slots once allowed.
    EXPECT_THROW(planSync(serverEmptied), MassDeleteRefused);
    serverEmptied.allowMassDelete = true;
    EXPECT_EQ(kindsOf(planSync(serverEmptied)), (std::vector<K>{K::blankSlot, K::blankSlot}));

    // One of two gone is an ordinary delete, and so is the last of a single one.
    PlanInput oneOfTwo = in;
    oneOfTwo.local.items[1] = {L::gone, {}};
    oneOfTwo.local.items[2] = {L::unchanged, {}};
    EXPECT_EQ(kindsOf(planSync(oneOfTwo)), std::vector<K>{K::remove});
    PlanInput single;
    single.items = {linkedItem()};
    single.local.items[1] = {L::gone, {}};
    EXPECT_EQ(kindsOf(planSync(single)), std::vector<K>{K::remove});
}

TEST_F(PlanTest, ALeftOutEventIsNeverTouchedAndComesInOnceTheStoreCanHoldIt) {
    SyncItem left = linkedItem();
    // A left-out item has no slot and no local bytes, only the reason it stays out.
    left.slot.reset();
    left.localBytes.clear();
    left.kind = ItemKind::leftOut;
    left.reason = "it is a to-do, not an event";
    // Only the server side varies, and the local side stays empty, as a left-out item has no local
    // record.
    const auto planFor = [&](auto setServer) {
        PlanInput in;
        in.items = {left};
        setServer(in.server);
        return kindsOf(planSync(in));
    };
    // With no server change nothing is planned. Once the server drops the event, only the item is
    // dropped.
    EXPECT_EQ(planFor([](ServerDiff &) {}), std::vector<K>{});
    EXPECT_EQ(planFor([](ServerDiff &s) { s.removed.insert(1); }), std::vector<K>{K::dropItem});
    EXPECT_EQ(planFor([](ServerDiff &s) {
                  // A plain event can now be stored, so it is appended to a slot.
                  s.changed.emplace(1, serverEvent("/cal/a.ics", "\"3\"",
                                                   event("a@x", "Gym", "20261216T180000")));
              }),
              std::vector<K>{K::append});
    // A cancelled event stays left out.
    EXPECT_EQ(planFor([](ServerDiff &s) {
                  s.changed.emplace(1, serverEvent("/cal/a.ics", "\"3\"",
                                                   event("a@x", "Gym", "20261216T180000",
                                                         "STATUS:CANCELLED\r\n")));
              }),
              std::vector<K>{K::keepLeftOut});
    // Kept whole in the events folder, as a left-out event of an older run comes down too.
    EXPECT_EQ(planFor([](ServerDiff &s) {
                  s.changed.emplace(1, serverEvent("/cal/a.ics", "\"3\"",
                                                   event("a@x", "Gym", "20261216T180000",
                                                         "RRULE:FREQ=DAILY\r\n")));
              }),
              std::vector<K>{K::writeFile});
    // An item left out because it repeats is written as a file even with no server change.
    left.reason = "it repeats weekly";
    EXPECT_EQ(planFor([](ServerDiff &) {}), std::vector<K>{K::writeFile});
}

TEST_F(PlanTest, ALinkedItemWithoutASlotIsGoneLocally) {
    // As after a move to another day cut short, or a day file written anew.
    SyncItem item = linkedItem();
    // Without a slot, the item is treated as gone locally and is removed on the server.
    item.slot.reset();
    PlanInput in;
    in.items = {item};
    EXPECT_EQ(kindsOf(planSync(in)), std::vector<K>{K::remove});
    // A server change outweighs the lost slot: the moved event is appended again.
    in.server.changed.emplace(
        1, serverEvent("/cal/a.ics", "\"2\"", event("a@furrowbook", "Dentist", "20261215T093000")));
    EXPECT_EQ(kindsOf(planSync(in)), std::vector<K>{K::append});
}

} // namespace
} // namespace fb::test
