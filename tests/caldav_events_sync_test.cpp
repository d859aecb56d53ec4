// The sync of events kept whole in the events folder: one file a resource, body for body, both
// ways, with deletes, conflicts, moves between a day file and the folder, and crashes.
#include "caldav_fixture.h"
#include "scoped_time_zone.h"

#include "caldav/sync_state.h"
#include "events/events_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <tuple>

namespace fb::test {
namespace {

using caldav::SyncReport;
using Fault = FakeDavServer::Fault;

// The property line that makes an event repeat weekly. It carries its own CRLF because event()
// puts the extra text straight before END:VEVENT.
const std::string kWeekly = "RRULE:FREQ=WEEKLY\r\n";

// A phone-style weekly event built through event(). The default start has 15 characters, so it is
// written as a timed DTSTART for 16 Dec 2026 18:00 rather than a date-only one.
std::string weekly(const std::string &uid, const std::string &summary,
                   const std::string &start = "20261216T180000") {
    return event(uid, summary, start, kWeekly);
}

// SyncedFolder supplies the temporary program folder, its reminder store and the fake collection.
// The events folder is opened over the same path, so one test can see both the day files and the
// files kept whole.
class EventsSyncTest : public ::testing::Test, protected SyncedFolder {
protected:
    // Base classes are built before members, so the folder from SyncedFolder already exists when
    // this member takes its path.
    events::EventsFolder events{folder.str()};
    ScopedTimeZone zone{"Europe/Berlin"};

    std::vector<std::string> files() const { return events.fileNames(); }
    // Gives "" for a missing file, so a missing file and an empty file look the same here. Checks
    // for absence call events.read directly instead.
    std::string file(const std::string &name) const { return events.read(name).value_or(""); }
    // Another program (or the window) writes a file as it likes.
    void write(const std::string &name, const std::optional<std::string> &bytes) {
        // The current content is passed as the expected old value, so the replace is conditional
        // on the file being as it was just read. A nullopt for the new bytes deletes the file. The
        // ASSERT leaves only this helper, not the test.
        ASSERT_TRUE(events.replaceIf(name, events.read(name), bytes));
    }
    // Counts day-file records that caldav::holdsReminder accepts. The multiset keeps duplicates,
    // so a doubled reminder counts twice.
    std::size_t reminders() const { return localHoldings(store).size(); }
    // Uses at(), so it throws std::out_of_range when the href is not on the server.
    std::string body(const std::string &href) const { return server.resources().at(href).body; }
};

// Six resources go up: four events of kinds a day file cannot hold, one VTODO, and one plain timed
// one-day event.
TEST_F(EventsSyncTest, EventsADayFileCannotHoldComeDownWholeAndOnlyToDosStayLeftOut) {
    const std::string gym = weekly("gym@phone", "Gym");
    const std::string meeting = event("meet@phone", "Meeting", "20261214T100000",
                                      "RRULE:FREQ=WEEKLY;COUNT=5\r\nEXDATE:20261221T100000\r\n");
    // A non-ASCII summary checks that the bytes come down unchanged.
    const std::string title = event("msk@phone", "Встреча в Москве", "20261215T120000");
    // An all-day start has 8 characters, so event() writes VALUE=DATE. The DTEND makes it span
    // several days.
    const std::string trip =
        event("trip@phone", "Trip", "20261220", "DTEND;VALUE=DATE:20261223\r\n");
    server.store("/alice/cal/gym.ics", gym);
    server.store("/alice/cal/meet.ics", meeting);
    server.store("/alice/cal/msk.ics", title);
    server.store("/alice/cal/trip.ics", trip);
    // A to-do with no VEVENT: the only resource the sync leaves out.
    server.store("/alice/cal/milk.ics",
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VTODO\r\n"
                 "UID:milk@phone\r\nDTSTAMP:20261213T000000Z\r\nSUMMARY:Milk\r\nEND:VTODO\r\n"
                 "END:VCALENDAR\r\n");
    // Lunch repeats nothing and has one timed start. It lands in a day file, not the events
    // folder, which is why reminders() is 1 and the file list has only four names.
    server.store("/alice/cal/lunch.ics", event("lunch@phone", "Lunch", "20261215T123000"));

    const SyncReport first = sync();
    // The count of 5 includes Lunch, which went to a day file. Only the VTODO is not counted.
    EXPECT_EQ(first.downloaded, 5);
    ASSERT_EQ(first.leftOut.size(), 1u);
    EXPECT_EQ(first.leftOut[0].summary, "Milk");
    // File names are the event's UID plus ".ics", listed here in sorted order.
    EXPECT_EQ(files(), (std::vector<std::string>{"gym@phone.ics", "meet@phone.ics", "msk@phone.ics",
                                                 "trip@phone.ics"}));
    // Byte for byte what the server gave.
    EXPECT_EQ(file("gym@phone.ics"), gym);
    EXPECT_EQ(file("meet@phone.ics"), meeting);
    EXPECT_EQ(file("msk@phone.ics"), title);
    EXPECT_EQ(file("trip@phone.ics"), trip);
    EXPECT_EQ(reminders(), 1u);

    // The etags are snapshotted so that any rewrite in the second run shows as a changed etag,
    // even when the body is equal.
    const auto before = server.resources();
    const SyncReport idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted, 0);
    // The left-out to-do is reported again on every run, not only on the one that found it.
    EXPECT_EQ(idle.leftOut.size(), 1u);
    EXPECT_EQ(server.resources().size(), before.size());
    for (const auto &[href, r] : server.resources())
        EXPECT_EQ(r.etag, before.at(href).etag) << href;
}

TEST_F(EventsSyncTest, FilesMadeOrChangedHereGoUpAsTheirBytesWithConditionalWrites) {
    // A new series with a date, a start time, a title and a default repetition. Its file name
    // becomes the resource's name in the collection.
    const auto added = events.addSeries(
        {{14, 12, 2026}, events::TimeOfDay{9, 0}, "Stand-up", events::Repetition{}});
    const SyncReport first = sync();
    EXPECT_EQ(first.uploaded, 1);
    ASSERT_EQ(server.resources().size(), 1u);
    const std::string href = server.resources().begin()->first;
    EXPECT_EQ(href, "/alice/cal/" + added.fileName);
    EXPECT_EQ(body(href), file(added.fileName));

    // The change has three optional parts, and only the summary is given; the time and repetition
    // stay as they are.
    ASSERT_TRUE(events.changeSeries(added.fileName, {std::string("Daily stand-up"), {}, {}}));
    const SyncReport edit = sync();
    EXPECT_EQ(edit.changed, 1);
    EXPECT_EQ(body(href), file(added.fileName));
    EXPECT_NE(body(href).find("SUMMARY:Daily stand-up"), std::string::npos);
    // A further run with no edit on either side uploads nothing.
    EXPECT_EQ(sync().changed, 0);

    // A write answered 412 overwrites nothing and is sent at the next run.
    ASSERT_TRUE(events.changeSeries(added.fileName, {std::string("Stand-up, short"), {}, {}}));
    const std::string before = body(href);
    // Each of the next ten server calls is set to answer 412. Every request this run makes, up to
    // ten, is refused.
    for (int call = 1; call <= 10; ++call)
        server.failAt(server.calls() + call, Fault::answer412);
    // Exactly one write was refused, and the server body must stay as it was.
    EXPECT_EQ(sync().refused, 1);
    EXPECT_EQ(body(href), before);
    server.clearFaults();
    // After the faults are cleared, the refused edit still goes up, so the refusal did not mark
    // the local change as synced.
    EXPECT_EQ(sync().changed, 1);
    EXPECT_EQ(body(href), file(added.fileName));
}

// A delete travels both ways; an edit beats a delete; edits on both sides keep both.
TEST_F(EventsSyncTest, DeletesTravelEditsBeatDeletesAndBothEditsAreKept) {
    server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
    server.store("/alice/cal/yoga.ics", weekly("yoga@phone", "Yoga"));
    server.store("/alice/cal/run.ics", weekly("run@phone", "Run"));
    server.store("/alice/cal/swim.ics", weekly("swim@phone", "Swim"));
    server.store("/alice/cal/chess.ics", weekly("chess@phone", "Chess"));
    // All five weekly events come down as files before the five different cases are set up.
    ASSERT_EQ(sync().downloaded, 5);

    {
        SCOPED_TRACE("deleted on the phone, unchanged here: gone here");
        server.erase("/alice/cal/gym.ics");
    }
    {
        SCOPED_TRACE("deleted here, unchanged on the phone: gone there");
        write("yoga@phone.ics", std::nullopt);
    }
    // Deleted on the phone, edited here: up again.
    server.erase("/alice/cal/run.ics");
    // The run is deleted on the phone but edited here, so the local edit wins and is uploaded
    // again.
    write("run@phone.ics", weekly("run@phone", "Run far"));
    // Deleted here, edited on the phone: back here.
    write("swim@phone.ics", std::nullopt);
    // The swim file is deleted here but edited on the phone, so the phone's edit wins and comes
    // back as a file.
    server.store("/alice/cal/swim.ics", weekly("swim@phone", "Swim more"));
    // Edited on both sides: both kept.
    write("chess@phone.ics", weekly("chess@phone", "Chess here"));
    server.store("/alice/cal/chess.ics", weekly("chess@phone", "Chess there"));

    // Of the five cases, only chess, edited on both sides, is counted as a kept conflict.
    const SyncReport r = sync();
    EXPECT_EQ(r.conflictsKept, 1);
    EXPECT_FALSE(events.read("gym@phone.ics"));
    EXPECT_FALSE(server.resources().contains("/alice/cal/yoga.ics"));
    EXPECT_EQ(body("/alice/cal/run.ics"), weekly("run@phone", "Run far"));
    EXPECT_EQ(file("swim@phone.ics"), weekly("swim@phone", "Swim more"));
    // The phone's version keeps the original file name; the local edit survives under another
    // name.
    EXPECT_EQ(file("chess@phone.ics"), weekly("chess@phone", "Chess there"));

    Holdings there;
    for (const auto &[href, res] : server.resources())
        there.insert(caldav::projectEvent({href, "", res.body}).summary);
    // Gym and yoga are gone from the server, and both chess versions are there.
    EXPECT_EQ(there, (Holdings{"Run far", "Swim more", "Chess there", "Chess here"}));
    // No two resources share a UID, so the kept local copy went up under a UID of its own.
    EXPECT_EQ(uids(server).size(), server.resources().size());
    // The copy here is the one that went up, under its new UID.
    EXPECT_EQ(files().size(), 4u);
    // The renamed local copy is found by the substring in its name. The other three files keep the
    // phone's UIDs.
    for (const std::string &name : files())
        if (name.find("furrowbook") != std::string::npos) {
            EXPECT_NE(file(name).find("SUMMARY:Chess here"), std::string::npos);
        }
    // After the conflict is settled, a further run moves nothing.
    const SyncReport idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted, 0);
}

// One date deleted here reaches the phone as an excluded date; a change of every date changes
// the phone's series, nothing else of it.
TEST_F(EventsSyncTest, ChangesOfOneDateOrEveryDateReachTheSeries) {
    // The DESCRIPTION line stands for properties the program does not edit. It must still be there
    // after both changes.
    server.store("/alice/cal/gym.ics", event("gym@phone", "Gym", "20261216T180000",
                                             "RRULE:FREQ=WEEKLY\r\nDESCRIPTION:bring shoes\r\n"));
    sync();
    // The occurrence is named by its file and its start one week after DTSTART.
    ASSERT_TRUE(events.deleteOneDate({"gym@phone.ics", "20261223T180000"}));
    EXPECT_EQ(sync().changed, 1);
    EXPECT_NE(body("/alice/cal/gym.ics").find("EXDATE:20261223T180000"), std::string::npos);

    // Only the time of day is given. The summary and repetition parts are left empty, so they stay
    // as they are.
    ASSERT_TRUE(
        events.changeSeries("gym@phone.ics", {{}, std::optional(events::TimeOfDay{19, 0}), {}}));
    EXPECT_EQ(sync().changed, 1);
    const std::string now = body("/alice/cal/gym.ics");
    // The server gets exactly the file's bytes.
    EXPECT_EQ(now, file("gym@phone.ics"));
    EXPECT_NE(now.find("DTSTART:20261216T190000"), std::string::npos);
    // The excluded date moves from 18:00 to 19:00 along with the start, so it still matches the
    // occurrence it removed.
    EXPECT_NE(now.find("EXDATE:20261223T190000"), std::string::npos);
    EXPECT_NE(now.find("DESCRIPTION:bring shoes"), std::string::npos);
    // The edits rewrote the one resource and made no second one.
    EXPECT_EQ(server.resources().size(), 1u);
}

// A phone adds a weekly rule to a one-day reminder, then drops it again; the laptop makes a
// series one-day: the event moves between the day file and the folder, never doubled.
TEST_F(EventsSyncTest, AnEventThatChangesKindMovesWithoutDoubling) {
    // A one-day timed event comes down into a day file.
    server.store("/alice/cal/dentist.ics", event("dentist@phone", "Dentist", "20261214T093000"));
    ASSERT_EQ(sync().downloaded, 1);
    ASSERT_EQ(reminders(), 1u);

    // Adding a weekly rule on the phone moves it into the events folder and removes the day-file
    // record.
    server.store("/alice/cal/dentist.ics", weekly("dentist@phone", "Dentist", "20261214T093000"));
    sync();
    EXPECT_EQ(reminders(), 0u);
    EXPECT_EQ(files(), std::vector<std::string>{"dentist@phone.ics"});
    EXPECT_EQ(file("dentist@phone.ics"), body("/alice/cal/dentist.ics"));

    // Dropping the rule moves it back. The Holdings line reads month/day/year time text, so 15 Dec
    // 09:30 gives "12/15/2026 09:30 Dentist".
    server.store("/alice/cal/dentist.ics", event("dentist@phone", "Dentist", "20261215T093000"));
    sync();
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(localHoldings(store), (Holdings{"12/15/2026 09:30 Dentist"}));

    // Weekly again, then one-day again by an edit here.
    server.store("/alice/cal/dentist.ics", weekly("dentist@phone", "Dentist", "20261216T093000"));
    sync();
    ASSERT_EQ(files(), std::vector<std::string>{"dentist@phone.ics"});
    // Writing a non-repeating body into the file here turns the series into a one-day event. The
    // run moves it to the day file and sends a body without RRULE.
    write("dentist@phone.ics", event("dentist@phone", "Dentist", "20261216T100000"));
    sync();
    EXPECT_TRUE(files().empty());
    EXPECT_EQ(localHoldings(store), (Holdings{"12/16/2026 10:00 Dentist"}));
    // Both moves reuse the one resource, never doubling it on the server.
    ASSERT_EQ(server.resources().size(), 1u);
    EXPECT_EQ(caldav::projectEvent({"", "", body("/alice/cal/dentist.ics")}).summary, "Dentist");
    EXPECT_EQ(body("/alice/cal/dentist.ics").find("RRULE"), std::string::npos);
    const SyncReport idle = sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted, 0);
    EXPECT_EQ(server.resources().size(), 1u);
}

// The events folder gone whole (moved away, another disk) deletes nothing on the server.
TEST_F(EventsSyncTest, AnEventsFolderGoneWholeIsNoMassDelete) {
    server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
    server.store("/alice/cal/yoga.ics", weekly("yoga@phone", "Yoga"));
    sync();
    // Every file is deleted here at once.
    write("gym@phone.ics", std::nullopt);
    write("yoga@phone.ics", std::nullopt);
    // The run throws MassDeleteRefused and deletes nothing on the server.
    EXPECT_THROW(sync(), caldav::MassDeleteRefused);
    EXPECT_EQ(server.resources().size(), 2u);
    // Passing true sets allowMassDelete, and the same deletes then go through.
    sync(true);
    EXPECT_TRUE(server.resources().empty());
}

// A server wiped and re-uploaded to: the files go up again, none is deleted here.
TEST_F(EventsSyncTest, AReuploadPutsTheFilesBack) {
    server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
    server.store("/alice/cal/yoga.ics", weekly("yoga@phone", "Yoga"));
    sync();
    server.erase("/alice/cal/gym.ics");
    server.erase("/alice/cal/yoga.ics");
    // This mirrors SyncedFolder::sync but sets reupload instead of allowMassDelete.
    caldav::SyncOptions options;
    options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
    options.reupload = true;
    caldav::runSync(folder.str(), server, options);
    // Both local files stay, and each goes up under its former href with the file's bytes.
    EXPECT_EQ(files().size(), 2u);
    EXPECT_EQ(body("/alice/cal/gym.ics"), file("gym@phone.ics"));
    EXPECT_EQ(body("/alice/cal/yoga.ics"), file("yoga@phone.ics"));
}

// A run killed between announcing a file's download and recording it: whether or not the
// file was written, the next run ends with one file and one item, written once.
TEST_F(EventsSyncTest, AFileWriteCutShortIsSettled) {
    // Both states a kill can leave are run: the file already on disk, or not yet written.
    for (const bool written : {true, false}) {
        SCOPED_TRACE(written ? "file written" : "file not written");
        // Each pass gets its own folder and server, so state from the first pass cannot settle the
        // second.
        SyncedFolder fresh;
        events::EventsFolder here(fresh.folder.str());
        const std::string gym = weekly("gym@phone", "Gym");
        // store returns the new etag. The intent carries it so that it names the server's current
        // version of the resource.
        const std::string etag = fresh.server.store("/alice/cal/gym.ics", gym);
        // The state folder is made by hand because no run has created it yet.
        std::filesystem::create_directories(fresh.folder.path() / ".sync");
        {
            // The state object ends with this scope, before the run opens the same state folder.
            caldav::SyncState state(fresh.folder.str() + "/.sync");
            caldav::Intent intent;
            intent.op = caldav::IntentOp::writeFile;
            intent.href = "/alice/cal/gym.ics";
            intent.uid = "gym@phone";
            intent.etag = etag;
            intent.body = gym;
            intent.fileName = "gym@phone.ics";
            state.addIntent(intent);
        }
        if (written) {
            // The expected old value is nullopt, so this writes only if no file is there yet.
            ASSERT_TRUE(here.replaceIf("gym@phone.ics", std::nullopt, gym));
        }
        const SyncReport r = fresh.sync();
        // If the file was already written with the same bytes, nothing is counted as downloaded;
        // otherwise the run completes the download.
        EXPECT_EQ(r.downloaded, written ? 0 : 1);
        EXPECT_EQ(here.fileNames(), std::vector<std::string>{"gym@phone.ics"});
        EXPECT_EQ(here.read("gym@phone.ics"), gym);
        EXPECT_EQ(fresh.server.resources().size(), 1u);
        const SyncReport idle = fresh.sync();
        EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted, 0);
    }
}

// A state from before the events folder kept such events: they come down at the next run.
TEST_F(EventsSyncTest, EventsLeftOutByAnOlderRunComeDown) {
    server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
    sync();
    // The file is deleted first, so only the state can bring the event back.
    write("gym@phone.ics", std::nullopt);
    {
        caldav::SyncState state(folder.str() + "/.sync");
        for (caldav::SyncItem item : state.items()) {
            // The loop copy is replaced by a fresh read of the item by its id before it is edited.
            item = *state.item(item.id);
            item.kind = caldav::ItemKind::leftOut;
            item.fileName.clear();
            item.reason = "it repeats weekly";
            state.updateItem(item);
        }
        // The stored local_fingerprint is emptied along with the items.
        state.setMeta("local_fingerprint", "");
    }
    const SyncReport r = sync();
    // The weekly event is no longer reported as left out.
    EXPECT_TRUE(r.leftOut.empty());
    EXPECT_EQ(file("gym@phone.ics"), body("/alice/cal/gym.ics"));
    EXPECT_EQ(server.resources().size(), 1u);
}

// What the report counts, a row a change: each event counts once, under what happened to it.
// An event that changes kind (a one-day reminder turned weekly, or back) is changed, whichever
// side changed it; a re-upload after the server was wiped counts each event that went up.
struct CountsWorld : SyncedFolder {
    events::EventsFolder events{folder.str()};

    // The same options as SyncedFolder::sync, but with reupload set instead of allowMassDelete.
    SyncReport reupload() {
        caldav::SyncOptions options;
        options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
        options.reupload = true;
        return caldav::runSync(folder.str(), server, options);
    }
};

TEST(SyncCounts, EachEventCountsOnceUnderWhatHappenedToIt) {
    ScopedTimeZone zone{"Europe/Berlin"};
    const std::string dentist = "/alice/cal/dentist.ics";
    // Both helpers capture dentist by reference. They are used only inside this test, while the
    // string lives.
    const auto withDentist = [&](CountsWorld &w) {
        w.server.store(dentist, event("dentist@phone", "Dentist", "20261214T093000"));
    };
    const auto withWeeklyDentist = [&](CountsWorld &w) {
        w.server.store(dentist, weekly("dentist@phone", "Dentist", "20261214T093000"));
    };
    struct Row {
        const char *what;
        std::function<void(CountsWorld &)> before; // then a sync; then the change, and a sync
        std::function<void(CountsWorld &)> change;
        bool reupload;
        // Uploaded, downloaded, changed, deleted.
        std::array<int, 4> counts;
    };
    // Each row runs in a fresh CountsWorld. The expected counts are in the order uploaded,
    // downloaded, changed, deleted.
    const std::vector<Row> rows = {
        {"a new event on the server", [](CountsWorld &) {}, withDentist, false, {0, 1, 0, 0}},
        {"a new reminder here",
         [](CountsWorld &) {},
         [](CountsWorld &w) { w.store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30")); },
         false,
         {1, 0, 0, 0}},
        {"an event changed on the server",
         withDentist,
         [&](CountsWorld &w) {
             w.server.store(dentist, event("dentist@phone", "Dentist", "20261214T100000"));
         },
         false,
         {0, 0, 1, 0}},
        {"a reminder deleted here",
         withDentist,
         [](CountsWorld &w) { w.store.removeAll(); },
         false,
         {0, 0, 0, 1}},
        {"a re-upload of 6 events, 2 of them kept whole",
         [](CountsWorld &w) {
             // Four reminders are here: three one-day and one yearly. The two weekly events on the
             // server are kept whole as files. With the server wiped, all six count as uploaded.
             w.store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
             w.store.append(15, 12, oneDayReminder("Lunch", 2026, "12:30"));
             w.store.append(16, 12, oneDayReminder("Call", 2026));
             w.store.append(1, 5, yearlyReminder("Anna's birthday", 1990));
             w.server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
             w.server.store("/alice/cal/yoga.ics", weekly("yoga@phone", "Yoga"));
         },
         [](CountsWorld &w) {
             // The href is copied before the erase. Erasing through a reference to the map's own
             // key would pass a key that the erase destroys.
             while (!w.server.resources().empty())
                 w.server.erase(std::string(w.server.resources().begin()->first));
         },
         true,
         {6, 0, 0, 0}},
        {"a one-day event turned weekly on the phone",
         withDentist,
         withWeeklyDentist,
         false,
         {0, 0, 1, 0}},
        {"a weekly event turned one-day on the phone",
         withWeeklyDentist,
         withDentist,
         false,
         {0, 0, 1, 0}},
        {"a weekly event turned one-day here",
         withWeeklyDentist,
         [](CountsWorld &w) {
             // The file is rewritten here with a body that does not repeat, which makes the event
             // one-day.
             const std::string name = "dentist@phone.ics";
             ASSERT_TRUE(w.events.replaceIf(name, w.events.read(name),
                                            event("dentist@phone", "Dentist", "20261214T100000")));
         },
         false,
         {0, 0, 1, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        CountsWorld w;
        w.store.ensureMonthFolders();
        row.before(w);
        w.sync();
        row.change(w);
        const SyncReport r = row.reupload ? w.reupload() : w.sync();
        // The counts are compared as one array, so a failure prints all four numbers.
        EXPECT_EQ((std::array<int, 4>{r.uploaded, r.downloaded, r.changed, r.deleted}), row.counts);
        EXPECT_EQ(r.conflictsKept, 0);
        // A further run after each row must find nothing to do.
        const SyncReport idle = w.sync();
        EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted, 0);
    }
}

// A crash at any call of a run with every kind of file step, then runs that converge.
class EventsCrashTest : public ::testing::TestWithParam<std::tuple<Fault, int>> {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

// Every FileWorld builds the same two-run setup, so a faulted world and a clean one can be
// compared.
struct FileWorld : SyncedFolder {
    events::EventsFolder events{folder.str()};
    // The first sync runs with all four events on the server. The steps after it set up the second
    // run, which the crash test cuts short.
    FileWorld() {
        server.store("/alice/cal/gym.ics", weekly("gym@phone", "Gym"));
        server.store("/alice/cal/run.ics", weekly("run@phone", "Run"));
        server.store("/alice/cal/chess.ics", weekly("chess@phone", "Chess"));
        // The two adjacent literals join into "20261214T093000", a 15-character timed start.
        server.store("/alice/cal/dentist.ics", event("dentist@phone", "Dentist",
                                                     "20261214T0930"
                                                     "00"));
        sync();
        // The second run: a new file, a delete each way, both sides edited, a kind change.
        events.addSeries(
            {{14, 12, 2026}, events::TimeOfDay{9, 0}, "Stand-up", events::Repetition{}});
        server.erase("/alice/cal/gym.ics");
        // Deletes the run file here. Unlike the fixture's write, these calls ignore replaceIf's
        // result.
        events.replaceIf("run@phone.ics", events.read("run@phone.ics"), std::nullopt);
        events.replaceIf("chess@phone.ics", events.read("chess@phone.ics"),
                         weekly("chess@phone", "Chess here"));
        server.store("/alice/cal/chess.ics", weekly("chess@phone", "Chess there"));
        server.store("/alice/cal/dentist.ics",
                     weekly("dentist@phone", "Dentist", "20261214T093000"));
    }
    // Only summaries are compared, so two worlds match even where their hrefs or etags differ.
    Holdings remote() const {
        Holdings all;
        for (const auto &[href, r] : server.resources())
            all.insert(caldav::projectEvent({href, "", r.body}).summary);
        return all;
    }
};

// The crash points cover server calls 1 through this number of the second run.
constexpr int kFileWorldCalls = 12;

TEST_P(EventsCrashTest, TheNextRunsEndWhereAnUninterruptedRunEnds) {
    const auto [fault, n] = GetParam();
    // The same second run, done without any fault, is the target state.
    FileWorld expected;
    expected.sync();
    FileWorld world;
    // The call count already includes the constructor's first sync, so n counts calls of the
    // second run only.
    world.server.failAt(world.server.calls() + n, fault);
    // A FakeCrash from the fake server ends the run like a killed process and is swallowed. Any
    // other exception escapes and fails the test.
    try {
        world.sync();
    } catch (const FakeCrash &) {
    }
    world.server.clearFaults();
    // One recovery run, then a run that must do nothing, kept conflicts included.
    world.sync();
    const SyncReport idle = world.sync();
    EXPECT_EQ(idle.uploaded + idle.downloaded + idle.changed + idle.deleted + idle.conflictsKept,
              0);
    EXPECT_EQ(localHoldings(world.store), localHoldings(expected.store));
    EXPECT_EQ(world.remote(), expected.remote());
    // Only the number of files is compared, not their names.
    EXPECT_EQ(world.events.fileNames().size(), expected.events.fileNames().size());
    EXPECT_EQ(uids(world.server).size(), world.server.resources().size());
}

// Combine gives 2 faults times 12 call numbers. Range's upper bound is exclusive, so n runs from 1
// to 12, making 24 instances.
INSTANTIATE_TEST_SUITE_P(
    EveryCall, EventsCrashTest,
    ::testing::Combine(::testing::Values(Fault::crashBefore, Fault::crashAfter),
                       ::testing::Range(1, kFileWorldCalls + 1)),
    [](const ::testing::TestParamInfo<EventsCrashTest::ParamType> &info) {
        // Instance names read like Before3 or After12.
        return std::string(std::get<0>(info.param) == Fault::crashBefore ? "Before" : "After") +
               std::to_string(std::get<1>(info.param));
    });

} // namespace
} // namespace fb::test
