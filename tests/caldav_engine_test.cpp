// The sync run against an in-memory server: both ways, idle runs, 412s, refused tokens, and
// a crash at every step followed by runs that converge.
#include "fake_dav_server.h"
#include "scoped_time_zone.h"
#include "test_support.h"

#include "caldav/projection.h"
#include "caldav/sync_run.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace fb::test {
namespace {

using caldav::runSync;
using caldav::SyncOptions;
using caldav::SyncReport;
using Fault = FakeDavServer::Fault;

std::string event(const std::string &uid, const std::string &summary, const std::string &start,
                  const std::string &more = "") {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\nUID:" + uid +
           "\r\nDTSTAMP:20261213T000000Z\r\nDTSTART" + (start.size() == 8 ? ";VALUE=DATE:" : ":") +
           start + "\r\nSUMMARY:" + summary + "\r\n" + more + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// What a side holds, in a form both sides share: one line per reminder or event, sorted.
using Holdings = std::multiset<std::string>;

std::string lineOf(int month, int day, const ReminderRecord &r) {
    const int year = r.isYearly() ? 0 : r.year;
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year) + " " +
           std::string(trimSpaces(r.time)) + " " + std::string(trimSpaces(r.text));
}

Holdings localHoldings(const ReminderStore &store) {
    Holdings all;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            store.forEachRecord(day, month, [&](std::uint64_t, const unsigned char *at) {
                const Bytes bytes(at, at + ReminderRecord::kLength);
                if (caldav::holdsReminder(day, month, bytes))
                    all.insert(lineOf(month, day, decodeReminder(at)));
            });
    return all;
}

Holdings serverHoldings(const FakeDavServer &server) {
    Holdings all;
    for (const auto &[href, r] : server.resources()) {
        const caldav::ServerEvent e = caldav::projectEvent({href, r.etag, r.body});
        all.insert(e.storable() ? lineOf(e.date->month, e.date->day, e.record)
                                : "left out: " + e.summary);
    }
    return all;
}

std::set<std::string> uids(const FakeDavServer &server) {
    std::set<std::string> all;
    for (const auto &[href, r] : server.resources())
        all.insert(caldav::projectEvent({href, r.etag, r.body}).uid);
    return all;
}

class SyncEngineTest : public ::testing::Test {
protected:
    void SetUp() override { store.ensureMonthFolders(); }

    SyncReport sync(bool allowMassDelete = false) {
        SyncOptions options;
        options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
        options.allowMassDelete = allowMassDelete;
        return runSync(folder.str(), server, options);
    }

    std::vector<ReminderRecord> day(int d, int m) {
        std::vector<ReminderRecord> records;
        store.forEachRecord(d, m, [&](std::uint64_t, const unsigned char *at) {
            records.push_back(decodeReminder(at));
        });
        return records;
    }

    ScopedTimeZone zone{"Europe/Berlin"};
    TempFolder folder;
    ReminderStore store{folder.str()};
    FakeDavServer server;
};

TEST_F(SyncEngineTest, FirstRunUploadsAndDownloadsThenAnIdleRunChangesNothing) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    store.append(1, 5, yearlyReminder("Anna's birthday", 1990));
    server.store("/alice/cal/lunch.ics", event("lunch@phone", "Lunch", "20261215T123000"));
    server.store("/alice/cal/gym.ics",
                 event("gym@phone", "Gym", "20261216T180000", "RRULE:FREQ=WEEKLY\r\n"));

    const SyncReport first = sync();
    EXPECT_EQ(first.uploaded, 2);
    EXPECT_EQ(first.downloaded, 1);
    ASSERT_EQ(first.leftOut.size(), 1u);
    EXPECT_EQ(first.leftOut[0].summary, "Gym");
    EXPECT_EQ(first.leftOut[0].reason, "it repeats weekly");
    EXPECT_EQ(server.resources().size(), 4u);
    ASSERT_EQ(day(15, 12).size(), 1u);
    EXPECT_EQ(trimSpaces(day(15, 12)[0].text), "Lunch");

    const auto files = filesUnder(folder.path());
    const auto before = server.resources();
    // The run after one's own uploads reads them back as changes with the ETags it knows.
    const SyncReport idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted, 0);
    EXPECT_EQ(idle.leftOut.size(), 1u);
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

// A program folder and a collection that met once, then changed on both sides: an edit, a
// delete and a new item on each, and one reminder edited on both.
struct World {
    TempFolder folder;
    ReminderStore store{folder.str()};
    FakeDavServer server;

    SyncReport sync() {
        SyncOptions options;
        options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
        return runSync(folder.str(), server, options);
    }

    std::string hrefOf(const std::string &summary) const {
        for (const auto &[href, r] : server.resources())
            if (caldav::projectEvent({href, r.etag, r.body}).summary == summary)
                return href;
        return "";
    }

    void changeOnServer(const std::string &summary, const std::string &now,
                        const std::string &start) {
        const std::string href = hrefOf(summary);
        const std::string uid =
            caldav::projectEvent({href, "", server.resources().at(href).body}).uid;
        server.store(href, event(uid, now, start, "DESCRIPTION:kept\r\n"));
    }

    World() {
        store.ensureMonthFolders();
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

TEST(SyncConvergence, AfterACrashAtAnyStepTheNextRunsEndWhereAnUninterruptedRunEnds) {
    ScopedTimeZone zone{"Europe/Berlin"};
    World reference;
    const SyncReport clean = reference.sync();
    EXPECT_EQ(clean.conflictsKept, 1);
    const Holdings local = localHoldings(reference.store);
    const Holdings remote = serverHoldings(reference.server);
    EXPECT_TRUE(local.contains("3/3/2026 08:00 Both edit this (laptop)"));
    EXPECT_TRUE(local.contains("3/3/2026 08:00 Both edit this (phone)"));
    EXPECT_FALSE(local.contains("5/1/0  Anna's birthday"));
    EXPECT_TRUE(local.contains("12/18/2026 17:00 Haircut"));
    EXPECT_EQ(remote.size(), local.size() + 1); // the gym stays on the server only
    const int steps = reference.server.calls();

    for (const Fault fault : {Fault::crashBefore, Fault::crashAfter}) {
        for (int n = 1; n <= steps; ++n) {
            SCOPED_TRACE("crash " + std::string(fault == Fault::crashBefore ? "before" : "after") +
                         " call " + std::to_string(n));
            World world;
            world.server.failAt(world.server.calls() + n, fault);
            try {
                world.sync();
            } catch (const FakeCrash &) {
            }
            world.server.clearFaults();
            world.sync();
            const SyncReport idle = world.sync();
            EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted +
                          idle.conflictsKept,
                      0);
            EXPECT_EQ(localHoldings(world.store), local);
            EXPECT_EQ(serverHoldings(world.server), remote);
            EXPECT_EQ(uids(world.server).size(), world.server.resources().size());
        }
    }
}

} // namespace
} // namespace fb::test
