// The sync against servers that repeat hrefs, name hrefs elsewhere, refuse single events or
// every write, have no sync tokens, or hold more events than one answer carries.
#include "caldav_fixture.h"
#include "scoped_time_zone.h"

#include "caldav/sync_state.h"
#include "ical/ical_export.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fb::test {
namespace {

using caldav::SyncReport;

class SyncRefusalsTest : public ::testing::Test, protected SyncedFolder {
protected:
    // Counts log entries equal to the whole name, so "fetch" never counts the "fetchAll" calls
    // that the batching test tells apart.
    int count(const std::string &call) const {
        return static_cast<int>(std::count(server.log().begin(), server.log().end(), call));
    }
    std::size_t stateItems() {
        caldav::SyncState state(folder.str() + "/.sync");
        return state.items().size();
    }

    // Held as a member so each test runs in one fixed zone, whatever the machine's own setting,
    // and the wall times in the expected holdings stay the same.
    ScopedTimeZone zone{"Europe/Berlin"};
};

// Both cases store one UID at hrefs that the server treats as one resource. In the first, the
// collection listing names the same href twice. In the second, two stored hrefs differ only in
// whether '@' is percent-encoded. Either way, the expected result is one download and one local
// reminder.
TEST_F(SyncRefusalsTest, ARepeatedHrefIsOneEvent) {
    const struct {
        const char *name;
        std::vector<std::string> hrefs; // each stored, all one resource to the server
        bool listTwice;
    } cases[] = {
        {"listed twice", {"/alice/cal/lunch.ics"}, true},
        {"two spellings", {"/alice/cal/a%40b.ics", "/alice/cal/a@b.ics"}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh SyncedFolder for each case, apart from the fixture's own members, so the first
        // case's state and server cannot carry into the second.
        SyncedFolder f;
        for (const std::string &href : c.hrefs)
            f.server.store(href, event("lunch@phone", "Lunch", "20261215T123000"));
        if (c.listTwice)
            f.server.listedTwice.insert(c.hrefs[0]);
        // One download, not two: the repeat is recognised before a second local reminder is
        // written.
        EXPECT_EQ(f.sync().downloaded, 1);
        EXPECT_EQ(localHoldings(f.store), Holdings{"12/15/2026 12:30 Lunch"});
        // Later runs go on, the phone's change included.
        for (const std::string &href : c.hrefs)
            f.server.store(href, event("lunch@phone", "Lunch moved", "20261215T130000"));
        // Two further runs must both complete without throwing, and together they leave the
        // phone's moved lunch in place of the first one.
        EXPECT_NO_THROW(f.sync());
        EXPECT_NO_THROW(f.sync());
        EXPECT_EQ(localHoldings(f.store), Holdings{"12/15/2026 13:00 Lunch moved"});
    }
}

// A state from before hrefs were keyed decoded: one event linked twice, under two spellings,
// to two copies of the reminder.
// Re-uploading too keeps the one event: the second item is no event the server lost.
TEST_F(SyncRefusalsTest, AStateHoldingOneEventTwiceRecovers) {
    // The same doctored state is run once plainly and once with reupload set, and both must end
    // with one event.
    for (const bool reupload : {false, true}) {
        SCOPED_TRACE(reupload ? "re-uploading" : "plain");
        SyncedFolder f;
        f.server.store("/alice/cal/a@b.ics", event("lunch@phone", "Lunch", "20261215T123000"));
        f.sync();
        {
            // The block closes this SyncState before any later run reopens the same ".sync" path.
            caldav::SyncState state(f.folder.str() + "/.sync");
            caldav::SyncItem twin = state.items().at(0);
            // The copy from items() is replaced by the record that item(id) returns, whose
            // localBytes feed the append on the next line.
            twin = *state.item(twin.id);
            // The store takes day then month, while Slot is built month, day, then the index that
            // appendRecord returns: the copy lands on 15 December.
            const std::uint64_t n = f.store.appendRecord(15, 12, twin.localBytes);
            // The id is zeroed so that the twin goes in as a second item, not as the first item's
            // id.
            twin.id = 0;
            twin.slot = caldav::Slot{12, 15, n};
            twin.href = "/alice/cal/a%40b.ics";
            state.insertItem(twin);
        }
        // Precondition for the rest: the doctored state now shows two local copies of the one
        // lunch.
        ASSERT_EQ(localHoldings(f.store).size(), 2u);
        f.server.store("/alice/cal/a@b.ics",
                       event("lunch@phone", "Lunch moved", "20261215T130000"));
        // runSync is called directly to pass reupload. The options are built from scratch, so the
        // collection URL is set here too.
        caldav::SyncOptions options;
        options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
        options.reupload = reupload;
        EXPECT_NO_THROW(caldav::runSync(f.folder.str(), f.server, options));
        EXPECT_NO_THROW(f.sync());
        EXPECT_EQ(localHoldings(f.store), Holdings{"12/15/2026 13:00 Lunch moved"});
        // One state item and one server resource remain: the twin was merged, not uploaded as a
        // new event.
        EXPECT_EQ(caldav::SyncState(f.folder.str() + "/.sync").items().size(), 1u);
        EXPECT_EQ(f.server.resources().size(), 1u);
    }
}

// Each stray escapes the collection differently: another user's path, a dot segment, an encoded
// dot segment, an encoded slash, another host, and a sibling whose name only starts with "cal".
// Each must be reported with kOutsideCollection.
TEST_F(SyncRefusalsTest, HrefsOutsideTheCollectionAreNamedAndNeverTouched) {
    const std::vector<std::string> strays = {
        "/bob/cal/x.ics",
        "/alice/cal/../bob/y.ics",
        "/alice/cal/%2e%2e/z.ics",
        "/alice/cal/..%2fbob%2fw.ics",
        "https://evil.example/alice/cal/v.ics",
        "/alice/calendar2/u.ics",
    };
    for (const std::string &href : strays)
        server.store(href, event(href + "@phone", "Stray", "20261215T123000"));
    server.store("/alice/cal/ok.ics", event("ok@phone", "Fine", "20261216T090000"));
    // Etags taken before any run, so that any later write to a stray would show as a changed etag.
    const auto before = server.resources();
    SyncReport r = sync();
    EXPECT_EQ(r.downloaded, 1);
    EXPECT_EQ(localHoldings(store), Holdings{"12/16/2026 09:00 Fine"});
    std::vector<std::string> named;
    // A stray's summary carries its href, as the comparison with strays below shows.
    for (const ical::LeftOut &left : r.leftOut) {
        EXPECT_EQ(left.reason, caldav::kOutsideCollection);
        named.push_back(left.summary);
    }
    // Both lists are sorted because the order of leftOut is not part of what is checked.
    std::ranges::sort(named);
    auto expected = strays;
    std::ranges::sort(expected);
    EXPECT_EQ(named, expected);
    // Nothing is read from there or written there, even once the reminder is edited here.
    store.append(15, 12, oneDayReminder("Stray", 2026, "12:30"));
    sync();
    for (const std::string &href : strays)
        EXPECT_EQ(server.resources().at(href).etag, before.at(href).etag) << href;
    // Across both runs, no call was logged as a single "get".
    EXPECT_EQ(count("get"), 0);
}

// 403, 413 and 415 fail the item on every run. 500 and 502 end the first run but fail only the
// item when met again. 409 and 507 end every run.
TEST_F(SyncRefusalsTest, OneRefusedEventIsItsOwnFailureAndTheRunGoesOn) {
    const struct {
        const char *name;
        int status;
        bool endsFirstRun; // the first run stops at it
        bool endsEveryRun; // and so does the second
    } cases[] = {
        {"forbidden", 403, false, false},
        {"too large", 413, false, false},
        {"unsupported", 415, false, false},
        {"server error met twice", 500, true, false},
        {"bad gateway met twice", 502, true, false},
        {"conflict with the collection", 409, true, true},
        {"storage full", 507, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        SyncedFolder f;
        f.store.append(14, 12, oneDayReminder("Bad one", 2026, "09:30"));
        f.store.append(20, 12, oneDayReminder("Flight", 2026, "06:10"));
        // Writes whose body names "Bad one" get the case's status; every other write returns 0 and
        // goes through, as Flight reaching the server shows.
        f.server.writeStatus = [&](const std::string &, const std::string &body) {
            return body.find("Bad one") != std::string::npos ? c.status : 0;
        };
        // Two runs, so that the statuses which end only the first run are seen to become the
        // item's own failure on the second.
        for (int run = 1; run <= 2; ++run) {
            const bool ends = run == 1 ? c.endsFirstRun : c.endsEveryRun;
            try {
                const SyncReport r = f.sync();
                EXPECT_FALSE(ends) << "run " << run;
                EXPECT_FALSE(r.carriedOut());
                ASSERT_EQ(r.failed.size(), 1u);
                EXPECT_EQ(r.failed[0].summary, "Bad one");
                EXPECT_EQ(r.failed[0].reason,
                          "the server refused it (HTTP status " + std::to_string(c.status) + ")");
                EXPECT_NE(caldav::describeSync(r).find("Failed: 1\n  Bad one: the server"),
                          std::string::npos);
                EXPECT_EQ(serverHoldings(f.server), Holdings{"12/20/2026 06:10 Flight"});
            } catch (const caldav::DavError &e) {
                EXPECT_TRUE(ends) << "run " << run << ": " << e.what();
                // The thrown message must name the refused event and must not end with a full
                // stop.
                EXPECT_FALSE(std::string(e.what()).ends_with(".")) << e.what();
                EXPECT_NE(std::string(e.what()).find("Bad one"), std::string::npos);
            }
        }
        // Once the server takes it, it goes up like any other.
        f.server.writeStatus = nullptr;
        const SyncReport r = f.sync();
        EXPECT_TRUE(r.carriedOut());
        EXPECT_EQ(serverHoldings(f.server),
                  (Holdings{"12/14/2026 09:30 Bad one", "12/20/2026 06:10 Flight"}));
    }
}

// With every write refused with 403, both the edit and the delete become separate failures. The
// server keeps both originals.
TEST_F(SyncRefusalsTest, ARefusedEditOrDeleteOfASyncedEventIsItsOwnFailure) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    store.append(15, 12, oneDayReminder("Gone", 2026, "10:00"));
    sync();
    server.writeStatus = [](const std::string &, const std::string &) { return 403; };
    store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist, card", 2026, "09:30"));
    store.blankFirstListed({15, 12, 2026}, "Gone");
    const SyncReport r = sync();
    ASSERT_EQ(r.failed.size(), 2u);
    EXPECT_EQ(r.failed[0].summary, "Dentist, card");
    EXPECT_EQ(r.failed[1].summary, "Gone");
    EXPECT_EQ(serverHoldings(server),
              (Holdings{"12/14/2026 09:30 Dentist", "12/15/2026 10:00 Gone"}));
}

// With 412 on every write, the new Flight and the edited Dentist are counted in refused rather
// than in failed. Each of the two runs tries both again and reports 2 on the "Not sent" line.
TEST_F(SyncRefusalsTest, WritesRefusedAsChangedMeanwhileAreCountedAndToldAsUndone) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    sync();
    server.writeStatus = [](const std::string &, const std::string &) { return 412; };
    store.append(20, 12, oneDayReminder("Flight", 2026, "06:10"));
    store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist, card", 2026, "09:30"));
    for (int run = 0; run < 2; ++run) {
        const SyncReport r = sync();
        EXPECT_EQ(r.refused, 2);
        EXPECT_FALSE(r.carriedOut());
        EXPECT_NE(caldav::describeSync(r).find("\nNot sent (refused by the server): 2"),
                  std::string::npos)
            << caldav::describeSync(r);
    }
    server.writeStatus = nullptr;
    EXPECT_TRUE(sync().carriedOut());
    EXPECT_EQ(serverHoldings(server),
              (Holdings{"12/14/2026 09:30 Dentist, card", "12/20/2026 06:10 Flight"}));
}

// libical holds no date after the year 3000: such a reminder stays out of exports and
// uploads, such an event out of the day files, and each report says why.
TEST_F(SyncRefusalsTest, ADateAfterTheYear3000IsNeverWrittenAndSaysWhy) {
    // The 3001 reminder must be left out of the export with kAfterLastYear, while the 2026 one
    // goes in as the single event.
    store.append(14, 12, oneDayReminder("Far", 3001, "09:30"));
    store.append(15, 12, oneDayReminder("Near", 2026, "09:30"));
    const ical::ExportedCalendar exported = ical::exportCalendar(store, 0);
    EXPECT_EQ(exported.text.find("00000000"), std::string::npos);
    EXPECT_EQ(exported.events, 1);
    ASSERT_EQ(exported.leftOut.size(), 1u);
    EXPECT_EQ(exported.leftOut[0].summary, "Far");
    EXPECT_EQ(exported.leftOut[0].reason, ical::kAfterLastYear);

    // The server event dated 3500 is neither downloaded nor written to a day file. Only Near is
    // uploaded, so the counts are 1 up and 0 down.
    server.store("/alice/cal/far.ics", event("far@phone", "Far away", "35000101T090000"));
    const SyncReport r = sync();
    EXPECT_EQ(r.uploaded, 1);
    EXPECT_EQ(r.downloaded, 0);
    std::set<std::string> leftOut;
    for (const ical::LeftOut &left : r.leftOut) {
        EXPECT_EQ(left.reason, ical::kAfterLastYear) << left.summary;
        leftOut.insert(left.summary);
    }
    EXPECT_EQ(leftOut, (std::set<std::string>{"Far", "Far away"}));
    for (const auto &[href, resource] : server.resources())
        EXPECT_EQ(resource.body.find("00000000"), std::string::npos) << href;
    // Runs that find nothing to do say so again.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(sync().leftOut.size(), 2u) << run;
}

// With sync tokens off, each run lists the whole collection. The erased lunch is found by its
// absence and the gym by its arrival, and changesSince is never called.
TEST_F(SyncRefusalsTest, AServerWithoutSyncTokensIsListedInFull) {
    server.syncTokens = false;
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    server.store("/alice/cal/lunch.ics", event("lunch@phone", "Lunch", "20261215T123000"));
    SyncReport r = sync();
    EXPECT_EQ(r.uploaded, 1);
    EXPECT_EQ(r.downloaded, 1);
    server.erase("/alice/cal/lunch.ics");
    server.store("/alice/cal/gym.ics", event("gym@phone", "Gym", "20261216T180000"));
    r = sync();
    EXPECT_EQ(r.downloaded, 1);
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(localHoldings(store), (Holdings{"12/14/2026 09:30 Dentist", "12/16/2026 18:00 Gym"}));
    EXPECT_EQ(count("changesSince"), 0);
}

// The 2100 events are all cancelled, so each one is left out. They are fetched 100 at a time:
// (2100 + 99) / 100 gives 21 fetch calls, and fetchAll is never used.
TEST_F(SyncRefusalsTest, ALargeFirstSyncFetchesInBatches) {
    constexpr int kEvents = 2100;
    for (int i = 0; i < kEvents; ++i)
        server.store("/alice/cal/" + std::to_string(i) + ".ics",
                     event(std::to_string(i) + "@phone", "Gig " + std::to_string(i),
                           "20261216T180000", "STATUS:CANCELLED\r\n"));
    const SyncReport r = sync();
    EXPECT_EQ(r.leftOut.size(), static_cast<std::size_t>(kEvents));
    EXPECT_EQ(count("fetchAll"), 0);
    EXPECT_EQ(count("fetch"), (kEvents + 99) / 100);
    // The report names the first ones and counts the rest.
    const std::string text = caldav::describeSync(r);
    // Twenty entries are named, so the tail line reads "and 2080 more".
    EXPECT_NE(text.find("\nand " + std::to_string(kEvents - 20) + " more"), std::string::npos);
    // The report text must hold exactly 25 line breaks.
    EXPECT_EQ(std::ranges::count(text, '\n'), 4 + 20 + 1);
}

} // namespace
} // namespace fb::test
