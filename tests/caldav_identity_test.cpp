// The sync's hold on an event's identity: files known by their UID, edits that beat deletes
// whatever they change, and kind changes (a rule taken out or put in) that a kill at any
// instant cannot strand or lose.
#include "caldav_fixture.h"
#include "scoped_time_zone.h"

#include "caldav/sync_state.h"
#include "events/events_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

namespace fb::test {
namespace {

using caldav::SyncReport;
using Fault = FakeDavServer::Fault;

std::string weekly(const std::string &uid, const std::string &summary,
                   const std::string &start = "20261216T180000") {
    return event(uid, summary, start, "RRULE:FREQ=WEEKLY\r\n");
}

struct World : SyncedFolder {
    events::EventsFolder events{folder.str()};
    ScopedTimeZone zone{"Europe/Berlin"};

    std::vector<std::string> files() const { return events.fileNames(); }
    std::string file(const std::string &name) const { return events.read(name).value_or(""); }
    void write(const std::string &name, const std::optional<std::string> &bytes) {
        ASSERT_TRUE(events.replaceIf(name, events.read(name), bytes));
    }
    std::string body(const std::string &href) const { return server.resources().at(href).body; }
    void loseState() { std::filesystem::remove_all(folder.path() / ".sync"); }
    static int work(const SyncReport &r) {
        return r.uploaded + r.downloaded + r.changed + r.deleted + r.conflictsKept + r.refused;
    }
};

// A file renamed or copied, with the state kept or lost: one event on the server, nothing
// doubled here, a copy named in the report, and every later run ends well.
TEST(SyncIdentity, FilesAreMetByTheUidInsideThemNeverByTheirNames) {
    struct Case {
        const char *what;
        std::string name; // the new name of the file, or of its copy
        bool copy;
        bool stateLost;
    };
    const Case cases[] = {
        {"renamed", "Gym.ics", false, false},
        {"renamed, state lost", "Gym.ics", false, true},
        {"renamed to its address's name, state lost", "gym.ics", false, true},
        {"copied", "Gym (copy).ics", true, false},
        {"copied, state lost", "Gym (copy).ics", true, true},
        {"copied to its address's name, state lost", "gym.ics", true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        World w;
        w.server.uniqueUids = true;
        const std::string gym = weekly("gym@phone", "Gym");
        w.server.store("/alice/cal/gym.ics", gym);
        ASSERT_EQ(w.sync().downloaded, 1);
        w.write(c.name, gym);
        if (!c.copy)
            w.write("gym@phone.ics", std::nullopt);
        if (c.stateLost)
            w.loseState();

        SyncReport first;
        ASSERT_NO_THROW(first = w.sync());
        EXPECT_EQ(first.refused, 0);
        EXPECT_EQ(w.server.resources().size(), 1u);
        EXPECT_EQ(w.body("/alice/cal/gym.ics"), gym);
        if (c.copy) {
            EXPECT_EQ(w.files(), (std::vector<std::string>{c.name, "gym@phone.ics"}));
            ASSERT_EQ(first.sameEventFiles.size(), 1u);
            EXPECT_EQ(first.sameEventFiles[0],
                      (std::pair<std::string, std::string>{c.name, "gym@phone.ics"}));
            EXPECT_NE(caldav::describeSync(first).find("Events file " + c.name +
                                                       " holds the same event (UID) as "
                                                       "gym@phone.ics; only gym@phone.ics is "
                                                       "synced"),
                      std::string::npos);
        } else {
            EXPECT_EQ(w.files(), std::vector<std::string>{c.name});
        }
        SyncReport idle;
        ASSERT_NO_THROW(idle = w.sync());
        EXPECT_EQ(World::work(idle), 0);

        // The synced file's edits travel, under whatever name it has.
        const std::string synced = c.copy ? "gym@phone.ics" : c.name;
        w.write(synced, weekly("gym@phone", "Gym late"));
        ASSERT_NO_THROW(EXPECT_EQ(w.sync().changed, 1));
        EXPECT_EQ(w.body("/alice/cal/gym.ics"), w.file(synced));
        EXPECT_EQ(w.server.resources().size(), 1u);

        // Losing the state once more changes nothing either.
        w.loseState();
        ASSERT_NO_THROW(w.sync());
        ASSERT_NO_THROW(idle = w.sync());
        EXPECT_EQ(World::work(idle), 0);
        EXPECT_EQ(w.server.resources().size(), 1u);
        EXPECT_EQ(w.files().size(), c.copy ? 2u : 1u);
    }
}

// Two new files holding one UID: one goes up, the other is named.
TEST(SyncIdentity, TwoNewFilesOfOneUidSendOneEvent) {
    World w;
    w.server.uniqueUids = true;
    const std::string walk = weekly("walk@laptop", "Walk");
    w.write("walk.ics", walk);
    w.write("walk@laptop.ics", walk);
    const SyncReport r = w.sync();
    EXPECT_EQ(r.uploaded, 1);
    EXPECT_EQ(r.refused, 0);
    EXPECT_EQ(w.server.resources().size(), 1u);
    EXPECT_TRUE(w.server.resources().contains("/alice/cal/walk@laptop.ics"));
    ASSERT_EQ(r.sameEventFiles.size(), 1u);
    EXPECT_EQ(r.sameEventFiles[0].first, "walk.ics");
    EXPECT_EQ(World::work(w.sync()), 0);
}

// Two items of one href in the state (as a run of an older version could leave) no longer
// stop every run at the href's unique key.
TEST(SyncIdentity, AStateHoldingAnHrefTwiceDoesNotStopTheRuns) {
    World w;
    w.server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
    w.sync();
    {
        caldav::SyncState state(w.folder.str() + "/.sync");
        caldav::SyncItem item = *state.item(state.items().front().id);
        item.id = 0;
        item.fileName = "elsewhere.ics";
        EXPECT_NO_THROW(state.insertItem(item));
        EXPECT_EQ(state.items().size(), 1u);
    }
    EXPECT_NO_THROW(w.sync());
}

// Against a delete here, any change of what the event says is an edit, which wins; a new
// ETag over the same words (stamps, order) is none, and the delete goes through. Both kinds
// of event alike.
TEST(SyncIdentity, AnEditOfAnyPropertyBeatsADeleteForBothKinds) {
    struct Change {
        const char *what;
        std::string more; // what the phone adds
        bool edit;
        // An alarm before the start rings only from the events folder.
        bool whole = false;
    };
    const Change changes[] = {
        {"a note", "DESCRIPTION:bring the card\r\n", true},
        {"a place", "LOCATION:Main Street 4\r\n", true},
        {"an alarm",
         "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\nEND:"
         "VALARM\r\n",
         true, true},
        {"stamps only", "SEQUENCE:3\r\nLAST-MODIFIED:20261214T101010Z\r\n", false},
    };
    for (const bool series : {false, true})
        for (const Change &c : changes) {
            SCOPED_TRACE(std::string(series ? "series: " : "one day: ") + c.what);
            World w;
            const std::string rule = series ? "RRULE:FREQ=WEEKLY\r\n" : "";
            const std::string href = "/alice/cal/dentist.ics";
            w.server.store(href, event("dentist@phone", "Dentist", "20261216T093000", rule));
            ASSERT_EQ(w.sync().downloaded, 1);
            // Deleted here.
            if (series)
                w.write("dentist@phone.ics", std::nullopt);
            else
                ASSERT_TRUE(w.store.blankFirstListed({16, 12, 2026}, "Dentist"));
            // Changed on the phone in one property only, its stamp too.
            std::string phone = event("dentist@phone", "Dentist", "20261216T093000", c.more + rule);
            phone.replace(phone.find("DTSTAMP:20261213T000000Z"), 24, "DTSTAMP:20261214T080000Z");
            w.server.store(href, phone);

            w.sync();
            if (c.edit) {
                ASSERT_TRUE(w.server.resources().contains(href));
                EXPECT_EQ(w.body(href), phone);
                if (series || c.whole)
                    EXPECT_EQ(w.file("dentist@phone.ics"), phone);
                else
                    EXPECT_EQ(localHoldings(w.store), (Holdings{"12/16/2026 09:30 Dentist"}));
            } else {
                EXPECT_TRUE(w.server.resources().empty());
                EXPECT_TRUE(w.files().empty());
                EXPECT_TRUE(localHoldings(w.store).empty());
            }
            EXPECT_EQ(World::work(w.sync()), 0);
        }
}

// Both sides edited a series; the phone's version has lost its rule and fits a day file: the
// run that keeps both writes that version's record too.
TEST(SyncIdentity, AConflictResolvedToADayFileVersionIsWrittenInTheSameRun) {
    World w;
    w.server.store("/alice/cal/chess.ics", weekly("chess@phone", "Chess"));
    ASSERT_EQ(w.sync().downloaded, 1);
    w.write("chess@phone.ics", weekly("chess@phone", "Chess here"));
    w.server.store("/alice/cal/chess.ics", event("chess@phone", "Chess there", "20261217T180000"));

    const SyncReport r = w.sync();
    EXPECT_EQ(r.conflictsKept, 1);
    EXPECT_EQ(localHoldings(w.store), (Holdings{"12/17/2026 18:00 Chess there"}));
    ASSERT_EQ(w.files().size(), 1u);
    EXPECT_NE(w.file(w.files()[0]).find("SUMMARY:Chess here"), std::string::npos);
    EXPECT_EQ(w.server.resources().size(), 2u);
    EXPECT_EQ(World::work(w.sync()), 0);
    EXPECT_EQ(localHoldings(w.store).size(), 1u);
}

// --- a kind change cut short ---

// A series made one-day here (its rule taken out) and a one-day event made a series on the
// phone, both waiting for the next run.
struct KindWorld : World {
    std::string oneDay = event("gym@phone", "Gym", "20261216T180000");
    KindWorld() {
        server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
        server.store("/alice/cal/yoga.ics", event("yoga@phone", "Yoga", "20261215T070000"));
        sync();
        write("gym@phone.ics", oneDay);
        server.store("/alice/cal/yoga.ics", weekly("yoga@phone", "Yoga", "20261215T070000"));
    }
    // Where each event is: the day file's lines, the files, and the server's events.
    void expectSettled(const std::string &where) const {
        SCOPED_TRACE(where);
        EXPECT_EQ(localHoldings(store), (Holdings{"12/16/2026 18:00 Gym"}));
        EXPECT_EQ(files(), std::vector<std::string>{"yoga@phone.ics"});
        EXPECT_EQ(uids(server), (std::set<std::string>{"gym@phone", "yoga@phone"}));
        EXPECT_EQ(server.resources().size(), 2u);
        EXPECT_EQ(server.resources().at("/alice/cal/gym.ics").body.find("RRULE"),
                  std::string::npos);
        EXPECT_NE(server.resources().at("/alice/cal/yoga.ics").body.find("RRULE"),
                  std::string::npos);
    }
};

class KindChangeCrash : public ::testing::TestWithParam<std::tuple<Fault, int>> {};

// Killed at every call of the server, both ways of a kind change: the next runs end with
// each event once, where it belongs, on both sides.
TEST_P(KindChangeCrash, EndsWithTheEventOnceWhereItBelongs) {
    const auto [fault, n] = GetParam();
    KindWorld w;
    w.server.failAt(w.server.calls() + n, fault);
    try {
        w.sync();
    } catch (const FakeCrash &) {
    }
    w.server.clearFaults();
    w.sync();
    EXPECT_EQ(World::work(w.sync()), 0);
    w.expectSettled("after the crash");
}

INSTANTIATE_TEST_SUITE_P(
    EveryCall, KindChangeCrash,
    ::testing::Combine(::testing::Values(Fault::crashBefore, Fault::crashAfter),
                       ::testing::Range(1, 9)),
    [](const ::testing::TestParamInfo<KindChangeCrash::ParamType> &info) {
        return std::string(std::get<0>(info.param) == Fault::crashBefore ? "Before" : "After") +
               std::to_string(std::get<1>(info.param));
    });

// Killed between the day-file and events-folder steps of a file made one-day here, which
// no call of the server separates: each instant as the state and the folders hold it.
TEST(SyncIdentity, AKindChangeKilledBetweenItsLocalStepsEndsInTheDayFile) {
    enum class At { sentNotMoved, announced, fileRemoved, recordAppended };
    for (const At at : {At::sentNotMoved, At::announced, At::fileRemoved, At::recordAppended}) {
        SCOPED_TRACE(static_cast<int>(at));
        KindWorld w;
        // The rule's removal went up and its answer was recorded.
        const std::string etag = w.server.store("/alice/cal/gym.ics", w.oneDay);
        {
            caldav::SyncState state(w.folder.str() + "/.sync");
            for (caldav::SyncItem item : state.items()) {
                item = *state.item(item.id);
                if (item.uid != "gym@phone")
                    continue;
                item.localBytes.assign(w.oneDay.begin(), w.oneDay.end());
                item.serverBody = w.oneDay;
                item.etag = etag;
                state.updateItem(item);
                if (at == At::sentNotMoved)
                    continue;
                const caldav::ServerEvent e =
                    caldav::projectEvent({"/alice/cal/gym.ics", etag, w.oneDay});
                caldav::Intent intent;
                intent.itemId = item.id;
                intent.op = caldav::IntentOp::removeFile;
                intent.href = item.href;
                intent.slot = caldav::Slot{12, 16, 0};
                intent.bytes = encodeReminder(e.record);
                intent.oldBytes = item.localBytes;
                intent.uid = "gym@phone";
                intent.etag = etag;
                intent.body = w.oneDay;
                intent.fileName = "gym@phone.ics";
                state.addIntent(intent);
                if (at != At::announced)
                    w.write("gym@phone.ics", std::nullopt);
                if (at == At::recordAppended)
                    w.store.appendRecord(16, 12, intent.bytes);
            }
            state.setMeta("local_fingerprint", "");
        }
        w.sync();
        EXPECT_EQ(World::work(w.sync()), 0);
        w.expectSettled("after the run");
    }
}

} // namespace
} // namespace fb::test

namespace fb::test {
namespace {

// A randomized trial, bounded and seeded: rules taken out here and added or taken out on the
// phone, each run killed at a random call half of the time and resumed, and at the end each
// event is once on each side, where its kind belongs, with the rule its last change gave it.
TEST(SyncIdentity, RandomKindChangesKilledAtRandomInstantsConverge) {
    constexpr int kEvents = 6;
    constexpr int kRounds = 12;
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto chance = [&](int n) {
            return static_cast<int>(random() % static_cast<unsigned>(n));
        };
        World w;
        std::vector<bool> series(kEvents);
        const auto uid = [](int i) { return "e" + std::to_string(i) + "@phone"; };
        const auto body = [&](int i, bool weekly) {
            return event(uid(i), "Event " + std::to_string(i),
                         "202612" + std::to_string(10 + i) + "T180000",
                         weekly ? "RRULE:FREQ=WEEKLY\r\n" : "");
        };
        const auto href = [&](int i) { return "/alice/cal/e" + std::to_string(i) + ".ics"; };
        for (int i = 0; i < kEvents; ++i) {
            series[i] = chance(2) == 0;
            w.server.store(href(i), body(i, series[i]));
        }
        w.sync();
        for (int round = 0; round < kRounds; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            std::set<int> touched;
            for (int n = chance(3) + 1; n > 0; --n) {
                const int i = chance(kEvents);
                if (!touched.insert(i).second)
                    continue;
                const std::string name = events::EventsFolder::fileNameFor(uid(i));
                if (series[i] && chance(2) == 0 && w.events.read(name)) {
                    w.write(name, body(i, false)); // the rule taken out here
                    series[i] = false;
                } else {
                    series[i] = !series[i]; // on the phone, either way
                    w.server.store(href(i), body(i, series[i]));
                }
            }
            if (chance(2) == 0)
                w.server.failAt(w.server.calls() + 1 + chance(10),
                                chance(2) ? Fault::crashBefore : Fault::crashAfter);
            try {
                w.sync();
            } catch (const FakeCrash &) {
            }
            w.server.clearFaults();
            w.sync(); // resumed
        }
        w.sync();
        EXPECT_EQ(World::work(w.sync()), 0);
        Holdings days;
        std::set<std::string> files;
        for (int i = 0; i < kEvents; ++i) {
            SCOPED_TRACE(uid(i));
            ASSERT_TRUE(w.server.resources().contains(href(i)));
            EXPECT_EQ(w.body(href(i)).find("RRULE") != std::string::npos, series[i]);
            if (series[i])
                files.insert(events::EventsFolder::fileNameFor(uid(i)));
            else
                days.insert("12/" + std::to_string(10 + i) + "/2026 18:00 Event " +
                            std::to_string(i));
        }
        EXPECT_EQ(w.server.resources().size(), static_cast<std::size_t>(kEvents));
        EXPECT_EQ(localHoldings(w.store), days);
        const std::vector<std::string> names = w.files();
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), files);
    }
}

} // namespace
} // namespace fb::test
