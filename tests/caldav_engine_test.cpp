// The sync run against an in-memory server: both ways, idle runs, 412s, refused tokens, and
// a crash at every step followed by runs that converge.
#include "caldav_fixture.h"
#include "scoped_time_zone.h"

#include "caldav/sync_lock.h"
#include "caldav/sync_state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <tuple>

namespace fb::test {
namespace {

using caldav::runSync;
using caldav::SyncOptions;
using caldav::SyncReport;
using Fault = FakeDavServer::Fault;

class SyncEngineTest : public ::testing::Test, protected SyncedFolder {
protected:
    std::vector<ReminderRecord> day(int d, int m) {
        std::vector<ReminderRecord> records;
        store.forEachRecord(d, m, [&](std::uint64_t, const unsigned char *at) {
            records.push_back(decodeReminder(at));
        });
        return records;
    }

    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST_F(SyncEngineTest, FirstRunUploadsAndDownloadsThenAnIdleRunChangesNothing) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    store.append(1, 5, yearlyReminder("Anna's birthday", 1990));
    server.store("/alice/cal/lunch.ics", event("lunch@phone", "Lunch", "20261215T123000"));
    server.store("/alice/cal/gym.ics",
                 event("gym@phone", "Gym", "20261216T180000", "RRULE:FREQ=WEEKLY\r\n"));

    const SyncReport first = sync();
    EXPECT_EQ(first.uploaded, 2);
    // The weekly event is kept whole in the events folder.
    EXPECT_EQ(first.downloaded, 2);
    EXPECT_TRUE(first.leftOut.empty());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "events" / "gym@phone.ics"));
    EXPECT_EQ(server.resources().size(), 4u);
    ASSERT_EQ(day(15, 12).size(), 1u);
    EXPECT_EQ(trimSpaces(day(15, 12)[0].text), "Lunch");

    const auto files = filesUnder(folder.path());
    const auto before = server.resources();
    // The run after one's own uploads finds them known (by the token after them, or as changes
    // with the ETags it knows).
    const SyncReport idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted, 0);
    EXPECT_TRUE(idle.leftOut.empty());
    // Then one question to the server: its token is still the one stored.
    const int callsBefore = server.calls();
    sync();
    EXPECT_EQ(server.calls() - callsBefore, 1);
    for (const auto &[href, r] : server.resources())
        EXPECT_EQ(r.etag, before.at(href).etag);
    auto filesAfter = filesUnder(folder.path());
    filesAfter.erase(".sync/caldav.sqlite");
    auto filesBefore = files;
    filesBefore.erase(".sync/caldav.sqlite");
    EXPECT_EQ(filesAfter, filesBefore);
}

// After its own uploads a run keeps the token that follows them, so that a server naming only
// removals of what the older token knew (Xandikos) still tells of a wipe right after.
TEST_F(SyncEngineTest, AWipeRightAfterTheFirstUploadsIsSeen) {
    server.namesNewcomersRemoved = false;
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    ASSERT_EQ(sync().uploaded, 1);
    server.erase(server.resources().begin()->first);

    const SyncReport second = sync();
    EXPECT_EQ(second.deleted, 1);
    EXPECT_EQ(localHoldings(store), Holdings{});
}

// A refused token or a failing server at that last question costs nothing but the newer token.
TEST_F(SyncEngineTest, AFailedQuestionAfterTheWritesKeepsTheOlderToken) {
    sync();
    const auto storedToken = [&] {
        return caldav::SyncState(folder.str() + "/.sync").meta("sync_token");
    };
    for (const Fault fault : {Fault::refuseToken, Fault::answer500}) {
        SCOPED_TRACE(fault == Fault::refuseToken ? "refused token" : "server failure");
        store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
        const std::string before = storedToken();
        // The token (still the stored one: no changes to ask for), the upload, the question.
        server.failAt(server.calls() + 3, fault);
        EXPECT_EQ(sync().uploaded, 1);
        EXPECT_EQ(storedToken(), before);
        // The next run reads its own upload back as known, and changes nothing.
        const SyncReport next = sync();
        EXPECT_EQ(next.uploaded + next.downloaded + next.changed + next.deleted, 0);
        EXPECT_NE(storedToken(), before);
    }
    EXPECT_EQ(server.resources().size(), 2u);
}

// Another client's write between the run's listing and its last question is no part of what
// the run knows: the older token stays, and the next run brings that write down.
TEST_F(SyncEngineTest, AChangeByAnotherClientDuringTheRunKeepsTheOlderToken) {
    server.namesNewcomersRemoved = false;
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    bool changed = false;
    for (int call = server.calls() + 1; call <= server.calls() + 20; ++call)
        server.changeAt(call, [&] {
            const auto &log = server.log();
            if (changed || log.back() != "changesSince" ||
                std::find(log.begin(), log.end(), "put") == log.end())
                return;
            server.store("/alice/cal/lunch.ics", event("lunch@phone", "Lunch", "20261215T123000"));
            changed = true;
        });
    ASSERT_EQ(sync().uploaded, 1);
    ASSERT_TRUE(changed);
    server.clearFaults();

    EXPECT_EQ(sync().downloaded, 1);
    ASSERT_EQ(day(15, 12).size(), 1u);
    EXPECT_EQ(trimSpaces(day(15, 12)[0].text), "Lunch");
}

// One reminder synced and settled: the stored token is the server's.
class SyncedDentistTest : public SyncEngineTest {
protected:
    void SetUp() override {
        store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
        sync();
        sync();
        href = server.resources().begin()->first;
    }
    void editLocally(const std::string &text) {
        store.changeListed({14, 12, 2026}, 1, oneDayReminder(text, 2026, "09:30"));
    }
    // The n-th call of the next run.
    int call(int n) const { return server.calls() + n; }

    std::string href;
};

TEST_F(SyncedDentistTest, A412ThatWasNoChangeIsSentAgainInTheSameRun) {
    editLocally("Dentist, card");
    server.failAt(call(2), Fault::answer412); // state, then the PUT
    const SyncReport r = sync();
    EXPECT_EQ(r.changed, 1);
    EXPECT_EQ(r.conflictsKept, 0);
    EXPECT_EQ(serverHoldings(server), Holdings{"12/14/2026 09:30 Dentist, card"});
}

TEST_F(SyncedDentistTest, A412FromAChangeMeanwhileIsNeverOverwrittenButKeepsBoth) {
    editLocally("Dentist, card");
    server.changeAt(call(2), [&] {
        server.store(href,
                     event(caldav::projectEvent({href, "", server.resources().at(href).body}).uid,
                           "Dentist at ten", "20261214T100000"));
    });
    const SyncReport r = sync();
    EXPECT_EQ(r.conflictsKept, 1);
    const Holdings both{"12/14/2026 09:30 Dentist, card", "12/14/2026 10:00 Dentist at ten"};
    EXPECT_EQ(localHoldings(store), both);
    EXPECT_EQ(serverHoldings(server), both);
}

TEST_F(SyncedDentistTest, ASecond412LeavesTheItemForTheNextRun) {
    editLocally("Dentist, card");
    server.failAt(call(2), Fault::answer412);
    server.failAt(call(4), Fault::answer412); // after the GET, the PUT again
    const SyncReport r = sync();
    EXPECT_EQ(r.changed, 0);
    EXPECT_EQ(serverHoldings(server), Holdings{"12/14/2026 09:30 Dentist"});
    EXPECT_EQ(sync().changed, 1);
    EXPECT_EQ(serverHoldings(server), Holdings{"12/14/2026 09:30 Dentist, card"});
}

TEST_F(SyncedDentistTest, AServerFailureEndsTheRunAndTheNextRunResumes) {
    editLocally("Dentist, card");
    store.append(20, 12, oneDayReminder("Flight", 2026, "06:10"));
    server.failAt(call(3), Fault::answer500); // state, the PUT of the edit, the new one
    EXPECT_THROW(sync(), caldav::DavError);
    const SyncReport r = sync();
    EXPECT_EQ(r.uploaded, 1);
    const Holdings both{"12/14/2026 09:30 Dentist, card", "12/20/2026 06:10 Flight"};
    EXPECT_EQ(localHoldings(store), both);
    EXPECT_EQ(serverHoldings(server), both);
}

TEST_F(SyncedDentistTest, ARefusedTokenFallsBackToAFullListing) {
    server.store("/alice/cal/h.ics", event("h@phone", "Haircut", "20261218T170000"));
    server.erase(href);
    server.failAt(call(2), Fault::refuseToken);
    const SyncReport r = sync();
    EXPECT_EQ(r.downloaded, 1);
    EXPECT_EQ(r.deleted, 1);
    EXPECT_NE(std::find(server.log().begin(), server.log().end(), "listAll"), server.log().end());
    EXPECT_EQ(localHoldings(store), Holdings{"12/18/2026 17:00 Haircut"});
}

TEST_F(SyncedDentistTest, AnEventMovedToAnotherDayLeavesItsOldDay) {
    const std::string uid = caldav::projectEvent({href, "", server.resources().at(href).body}).uid;
    server.store(href, event(uid, "Dentist", "20261215T093000"));
    EXPECT_EQ(sync().changed, 1);
    EXPECT_EQ(localHoldings(store), Holdings{"12/15/2026 09:30 Dentist"});
    EXPECT_EQ(server.resources().size(), 1u);
    const SyncReport idle = sync();
    EXPECT_EQ(idle.changed + idle.uploaded + idle.deleted, 0);
}

// The store notes the removal: the old event goes, and the day's new reminder is a new event
// that never takes the old one's location, notes or attendees.
TEST_F(SyncedDentistTest, ADayFileWrittenAnewEndsItsOldEventsAndMakesNewOnes) {
    const std::string uid = caldav::projectEvent({href, "", server.resources().at(href).body}).uid;
    server.store(href, event(uid, "Dentist", "20261214T093000", "LOCATION:Main St 5\r\n"));
    sync();
    store.removeDay(14, 12);
    store.append(14, 12, oneDayReminder("Haircut", 2026, "17:00"));
    const SyncReport r = sync();
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(r.uploaded, 1);
    EXPECT_EQ(r.changed, 0);
    ASSERT_EQ(server.resources().size(), 1u);
    EXPECT_FALSE(server.resources().contains(href));
    EXPECT_EQ(server.resources().begin()->second.body.find("Main St"), std::string::npos);
    EXPECT_EQ(serverHoldings(server), Holdings{"12/14/2026 17:00 Haircut"});
    const SyncReport idle = sync();
    EXPECT_EQ(idle.uploaded + idle.deleted + idle.changed, 0);
}

// Undo of the removal before a sync puts the same bytes back: the event stays as it was.
TEST_F(SyncedDentistTest, ADayFilePutBackAsItWasKeepsItsEvent) {
    const auto before = server.resources();
    const Bytes bytes = *store.recordBytes(14, 12, 1);
    store.removeDay(14, 12);
    store.appendRecord(14, 12, bytes);
    const SyncReport r = sync();
    EXPECT_EQ(r.uploaded + r.deleted + r.changed, 0);
    EXPECT_EQ(server.resources().begin()->second.etag, before.begin()->second.etag);
}

TEST_F(SyncedDentistTest, AnotherCollectionIsMetAnewAndLinkedByContent) {
    SyncOptions options;
    options.collectionUrl = "https://example.org/other/";
    const SyncReport r = runSync(folder.str(), server, options);
    EXPECT_EQ(r.uploaded + r.downloaded, 0);
    EXPECT_EQ(server.resources().size(), 1u);
    EXPECT_EQ(localHoldings(store), Holdings{"12/14/2026 09:30 Dentist"});
}

TEST_F(SyncEngineTest, APasswordInTheUrlNeverReachesTheStateFile) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    SyncOptions options;
    options.collectionUrl = "https://alice:s3cret@example.org/cal/";
    runSync(folder.str(), server, options);
    std::string text;
    for (const auto &[name, bytes] : filesUnder(folder / ".sync"))
        text.append(bytes.begin(), bytes.end());
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    EXPECT_NE(text.find("https://example.org/cal/"), std::string::npos);
    // The same collection next time: nothing is met anew.
    EXPECT_EQ(runSync(folder.str(), server, options).uploaded, 0);
}

TEST_F(SyncedDentistTest, ASecondRunWhileOneHoldsTheFolderIsBusy) {
    caldav::SyncLock held(folder.str());
    EXPECT_THROW(sync(), caldav::SyncBusy);
}

TEST_F(SyncEngineTest, ProgressCountsTheStepsAndCancelStopsBetweenThemUntilTheNextRun) {
    for (int d = 1; d <= 4; ++d)
        store.append(d, 3, oneDayReminder("Step " + std::to_string(d), 2026));
    std::vector<std::pair<long, long>> seen;
    SyncOptions options;
    options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
    options.progress = [&](long done, long total) { seen.emplace_back(done, total); };
    options.cancelRequested = [&] { return seen.size() == 2; };
    const SyncReport cut = runSync(folder.str(), server, options);
    EXPECT_TRUE(cut.cancelled);
    EXPECT_EQ(cut.uploaded, 2);
    EXPECT_EQ(seen, (std::vector<std::pair<long, long>>{{1, 4}, {2, 4}}));
    EXPECT_NE(caldav::describeSync(cut).find("Cancelled"), std::string::npos);
    const SyncReport rest = sync();
    EXPECT_FALSE(rest.cancelled);
    EXPECT_EQ(rest.uploaded, 2);
    EXPECT_EQ(server.resources().size(), 4u);
}

TEST_F(SyncEngineTest, EmptyingASideStopsTheRunBeforeAnyChangeUnlessAllowed) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    store.append(15, 12, oneDayReminder("Lunch", 2026, "12:30"));
    sync();
    store.removeAll();
    const auto before = server.resources();
    EXPECT_THROW(sync(), caldav::MassDeleteRefused);
    EXPECT_EQ(server.resources().size(), before.size());
    EXPECT_EQ(sync(true).deleted, 2);
    EXPECT_TRUE(server.resources().empty());
}

// A server wiped, or restored from an old backup, takes the reminders back without doubling
// what it still holds, and nothing here is deleted.
class ReuploadTest : public SyncEngineTest {
protected:
    void SetUp() override {
        store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
        store.append(15, 12, oneDayReminder("Lunch", 2026, "12:30"));
        store.append(1, 5, yearlyReminder("Anna's birthday", 1990));
        sync();
        sync();
        local = filesUnder(folder.path());
        local.erase(".sync/caldav.sqlite");
    }
    SyncReport reupload() {
        SyncOptions options;
        options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
        options.reupload = true;
        return runSync(folder.str(), server, options);
    }
    std::multiset<std::string> summaries() const {
        std::multiset<std::string> all;
        for (const auto &[href, r] : server.resources())
            all.insert(caldav::projectEvent({href, r.etag, r.body}).summary);
        return all;
    }
    void expectLocalUntouched() {
        auto now = filesUnder(folder.path());
        now.erase(".sync/caldav.sqlite");
        EXPECT_EQ(now, local);
    }

    std::map<std::string, Bytes> local;
};

TEST_F(ReuploadTest, AWipedServerGetsEveryReminderBack) {
    while (!server.resources().empty())
        server.erase(std::string(server.resources().begin()->first));
    try {
        sync();
        ADD_FAILURE() << "a wiped server asks first";
    } catch (const caldav::MassDeleteRefused &refused) {
        EXPECT_TRUE(refused.serverEmptied());
    }
    const SyncReport back = reupload();
    EXPECT_EQ(back.uploaded, 3);
    EXPECT_EQ(back.deleted, 0);
    EXPECT_EQ(summaries(), (std::multiset<std::string>{"Anna's birthday", "Dentist", "Lunch"}));
    expectLocalUntouched();
    const SyncReport after = sync();
    EXPECT_EQ(after.uploaded + after.downloaded + after.changed + after.deleted, 0);
}

TEST_F(ReuploadTest, WhatTheServerStillHoldsIsNotDoubled) {
    // Lunch stays; Dentist comes back from a backup under another name; Anna is lost; a phone
    // added Coffee meanwhile.
    const std::string lunch = hrefOf("Lunch");
    for (const std::string &href : {hrefOf("Dentist"), hrefOf("Anna's birthday")})
        server.erase(href);
    server.store("/alice/cal/from-backup.ics",
                 event("dentist@backup", "Dentist", "20261214T093000"));
    server.store("/alice/cal/coffee.ics", event("coffee@phone", "Coffee", "20261216T080000"));
    const std::string lunchEtag = server.resources().at(lunch).etag;

    const SyncReport back = reupload();
    EXPECT_EQ(back.uploaded, 1);
    EXPECT_EQ(back.downloaded, 1);
    EXPECT_EQ(back.deleted, 0);
    EXPECT_EQ(summaries(),
              (std::multiset<std::string>{"Anna's birthday", "Coffee", "Dentist", "Lunch"}));
    EXPECT_EQ(server.resources().at(lunch).etag, lunchEtag) << "Lunch is left as it is";
    EXPECT_EQ(day(14, 12).size(), 1u) << "the backup's Dentist is this Dentist";
    EXPECT_EQ(day(16, 12).size(), 1u);
    const SyncReport after = sync();
    EXPECT_EQ(after.uploaded + after.downloaded + after.changed + after.deleted, 0);
    EXPECT_EQ(summaries().size(), 4u);
}

TEST(DescribeSync, GivesTheCountsThenEachEventLeftOut) {
    SyncReport r;
    r.uploaded = 3;
    r.downloaded = 2;
    r.changed = 1;
    r.conflictsKept = 1;
    r.leftOut = {{"Gym", "it repeats weekly"}, {"Milk", "it is a to-do, not an event"}};
    EXPECT_EQ(caldav::describeSync(r), "Uploaded: 3\nDownloaded: 2\nChanged: 1\nDeleted: 0\n"
                                       "Conflicts kept: 1\nGym: it repeats weekly\n"
                                       "Milk: it is a to-do, not an event");
}

// A program folder and a collection about to meet for the first time (a reminder on both
// sides already, a weekly event the store cannot hold); or, once met, changed on both sides:
// an edit, a delete and a new item on each, and one reminder edited on both.
enum class Scenario { firstMeeting, changedBothSides };

struct World : SyncedFolder {
    explicit World(Scenario scenario) {
        store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
        store.append(14, 12, oneDayReminder("Call Bob", 2026));
        store.append(1, 5, yearlyReminder("Anna's birthday", 1990));
        store.append(3, 3, oneDayReminder("Both edit this", 2026, "08:00"));
        server.store("/alice/cal/lunch.ics", event("lunch@phone", "Lunch", "20261215T123000"));
        server.store("/alice/cal/tea.ics", event("tea@phone", "Tea", "20261216T160000"));
        server.store("/alice/cal/gym.ics",
                     event("gym@phone", "Gym", "20261216T180000", "RRULE:FREQ=WEEKLY\r\n"));
        // The same reminder on both sides already: linked, not doubled.
        server.store("/alice/cal/same.ics", event("same@phone", "Call Bob", "20261214"));
        if (scenario == Scenario::firstMeeting)
            return;
        sync();

        // This machine: an edit, a delete, a new reminder.
        store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist, bring card", 2026, "09:30"));
        store.blankFirstListed({1, 5, 2026}, "Anna's birthday");
        store.append(20, 12, oneDayReminder("Flight", 2026, "06:10"));
        store.changeListed({3, 3, 2026}, 1,
                           oneDayReminder("Both edit this (laptop)", 2026, "08:00"));
        // The phone: an edit, a delete, a new event.
        changeOnServer("Lunch", "Lunch with Eve", "20261215T130000");
        server.erase("/alice/cal/tea.ics");
        server.store("/alice/cal/new.ics", event("new@phone", "Haircut", "20261218T170000"));
        changeOnServer("Both edit this", "Both edit this (phone)", "20260303T080000");
    }
};

// The calls an uninterrupted run of each scenario makes: a crash is tried at each.
constexpr int kFirstMeetingCalls = 7;
constexpr int kChangesCalls = 8;

// What an uninterrupted run of the World ends with, and how many calls it makes.
struct Converged {
    Holdings local;
    Holdings remote;
    int steps = 0;
};

const Converged &uninterrupted(Scenario scenario) {
    static std::map<Scenario, Converged> converged;
    if (!converged.contains(scenario)) {
        ScopedTimeZone zone{"Europe/Berlin"};
        World reference(scenario);
        const int before = reference.server.calls();
        reference.sync();
        converged[scenario] = {localHoldings(reference.store), serverHoldings(reference.server),
                               reference.server.calls() - before};
    }
    return converged.at(scenario);
}

TEST(SyncConvergence, AFirstMeetingLinksWhatBothHoldAndAddsTheRestBothWays) {
    const Converged &c = uninterrupted(Scenario::firstMeeting);
    // The token, the changes, every body at once, three uploads in one group, the changes
    // since (the run's own uploads: the token after them is kept).
    EXPECT_EQ(c.steps, kFirstMeetingCalls);
    EXPECT_EQ(c.local, (Holdings{"12/14/2026 09:30 Dentist", "12/14/2026  Call Bob",
                                 "5/1/0  Anna's birthday", "3/3/2026 08:00 Both edit this",
                                 "12/15/2026 12:30 Lunch", "12/16/2026 16:00 Tea"}));
    Holdings remote = c.remote;
    EXPECT_EQ(remote.erase("left out: Gym"), 1u);
    EXPECT_EQ(remote, c.local);
}

TEST(SyncConvergence, AnUninterruptedRunKeepsBothSidesChanges) {
    const Converged &c = uninterrupted(Scenario::changedBothSides);
    // The token, the changes, the changed bodies, the edit, the delete, two uploads, the
    // changes since.
    EXPECT_EQ(c.steps, kChangesCalls);
    EXPECT_TRUE(c.local.contains("3/3/2026 08:00 Both edit this (laptop)"));
    EXPECT_TRUE(c.local.contains("3/3/2026 08:00 Both edit this (phone)"));
    EXPECT_TRUE(c.local.contains("12/14/2026 09:30 Dentist, bring card"));
    EXPECT_TRUE(c.local.contains("12/15/2026 13:00 Lunch with Eve"));
    EXPECT_TRUE(c.local.contains("12/18/2026 17:00 Haircut"));
    EXPECT_TRUE(c.local.contains("12/20/2026 06:10 Flight"));
    EXPECT_FALSE(c.local.contains("5/1/0  Anna's birthday"));
    EXPECT_FALSE(c.local.contains("12/16/2026 16:00 Tea"));
    Holdings remote = c.remote;
    EXPECT_EQ(remote.erase("left out: Gym"), 1u);
    EXPECT_EQ(remote, c.local);
}

// A crash before or after the n-th call of a run, then two more runs.
class SyncCrashTest : public ::testing::TestWithParam<std::tuple<Scenario, Fault, int>> {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST_P(SyncCrashTest, TheNextRunsEndWhereAnUninterruptedRunEnds) {
    const auto [scenario, fault, n] = GetParam();
    const Converged &expected = uninterrupted(scenario);
    World world(scenario);
    world.server.failAt(world.server.calls() + n, fault);
    try {
        world.sync();
    } catch (const FakeCrash &) {
    }
    world.server.clearFaults();
    world.sync();
    const SyncReport idle = world.sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted + idle.conflictsKept,
              0);
    EXPECT_EQ(localHoldings(world.store), expected.local);
    EXPECT_EQ(serverHoldings(world.server), expected.remote);
    EXPECT_EQ(uids(world.server).size(), world.server.resources().size());
}

std::string crashName(const ::testing::TestParamInfo<SyncCrashTest::ParamType> &info) {
    return std::string(std::get<1>(info.param) == Fault::crashBefore ? "Before" : "After") +
           std::to_string(std::get<2>(info.param));
}

// Every call of each run: the scenarios' tests above check their counts.
INSTANTIATE_TEST_SUITE_P(FirstMeeting, SyncCrashTest,
                         ::testing::Combine(::testing::Values(Scenario::firstMeeting),
                                            ::testing::Values(Fault::crashBefore,
                                                              Fault::crashAfter),
                                            ::testing::Range(1, kFirstMeetingCalls + 1)),
                         crashName);
INSTANTIATE_TEST_SUITE_P(Changes, SyncCrashTest,
                         ::testing::Combine(::testing::Values(Scenario::changedBothSides),
                                            ::testing::Values(Fault::crashBefore,
                                                              Fault::crashAfter),
                                            ::testing::Range(1, kChangesCalls + 1)),
                         crashName);

} // namespace
} // namespace fb::test
