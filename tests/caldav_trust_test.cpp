// What a sync must never do, against the in-memory server: forget the state over a respelled
// URL, double a reminder over how its time is written, take a new ETag for a change, rewrite
// a title it only moved, rename a deleted event into a new reminder, delete on a partial
// listing; and what it brings back as it was (Undo, an edit against a delete).
#include "caldav_fixture.h"
#include "scoped_time_zone.h"

#include "caldav/sync_state.h"
#include "events/events_folder.h"
#include "ical/ical_import.h"
#include "storage/kept_files.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fb::test {
namespace {

using caldav::runSync;
using caldav::SyncOptions;
using caldav::SyncReport;
using Fault = FakeDavServer::Fault;

constexpr const char *kUrl = "http://127.0.0.1:5232/alice/cal/";

struct TrustFolder : SyncedFolder {
    SyncReport syncAt(const std::string &url) {
        SyncOptions options;
        options.collectionUrl = url;
        return runSync(folder.str(), server, options);
    }
    int count(const std::string &call) const {
        return static_cast<int>(std::count(server.log().begin(), server.log().end(), call));
    }
    std::string only() const {
        EXPECT_EQ(server.resources().size(), 1u);
        return server.resources().begin()->first;
    }
    std::string bodyOf(const std::string &href) const { return server.resources().at(href).body; }
    std::string uidOf(const std::string &href) const {
        return caldav::projectEvent({href, "", bodyOf(href)}).uid;
    }
    // The server moves the collection to `path` (as it spells it) and redirects one run
    // there; the settings then give the URL as the user reads it, which no longer redirects.
    void followMoveTo(const std::string &path) {
        std::map<std::string, FakeDavServer::Resource> moved;
        for (const auto &[href, r] : server.resources())
            moved[path + href.substr(href.rfind('/') + 1)] = r;
        for (const auto &[href, r] : moved) {
            server.erase("/alice/cal/" + href.substr(path.size()));
            server.store(href, r.body);
        }
        server.movedTo = "http://127.0.0.1:5232" + path;
        syncAt(kUrl);
        server.movedTo.clear();
    }
    static int changes(const SyncReport &r) {
        return r.uploaded + r.downloaded + r.changed + r.deleted + r.conflictsKept;
    }
};

class TrustTest : public ::testing::Test, public TrustFolder {
protected:
    ScopedTimeZone zone{"Europe/Berlin"};
};

TEST(CollectionUrl, IsComparedInANormalForm) {
    struct Row {
        const char *given;
        const char *normal;
    };
    for (const Row &row : {
             Row{"http://127.0.0.1:5232/alice/cal/", "http://127.0.0.1:5232/alice/cal/"},
             Row{"http://127.0.0.1:5232/alice/cal", "http://127.0.0.1:5232/alice/cal/"},
             Row{"http://127.0.0.1:5232/alice/cal//", "http://127.0.0.1:5232/alice/cal/"},
             Row{"HTTPS://Dav.Example.ORG:443/Alice/Cal", "https://dav.example.org/Alice/Cal/"},
             Row{"http://dav.example.org:80/cal/", "http://dav.example.org/cal/"},
             Row{"https://dav.example.org:8443/cal/", "https://dav.example.org:8443/cal/"},
             Row{"https://alice:pw@dav.example.org/cal/", "https://dav.example.org/cal/"},
             Row{"https://dav.example.org", "https://dav.example.org/"},
             Row{"http://[::1]:5232/cal", "http://[::1]:5232/cal/"},
             Row{"http://127.0.0.1:5232/alice/My Cal/", "http://127.0.0.1:5232/alice/My%20Cal/"},
             Row{"http://127.0.0.1:5232/alice/My%20Cal", "http://127.0.0.1:5232/alice/My%20Cal/"},
             Row{"http://127.0.0.1:5232/alice/M\xC3\xB3j/",
                 "http://127.0.0.1:5232/alice/M%C3%B3j/"},
             Row{"http://127.0.0.1:5232/alice/M%c3%b3j/", "http://127.0.0.1:5232/alice/M%C3%B3j/"},
             Row{"http://127.0.0.1:5232/al%69ce/a@b:c/", "http://127.0.0.1:5232/alice/a@b:c/"},
             Row{"http://127.0.0.1:5232/alice/a%2Fb/", "http://127.0.0.1:5232/alice/a%2Fb/"},
         }) {
        EXPECT_EQ(caldav::normalCollectionUrl(row.given), row.normal) << row.given;
    }
}

// After each way of reaching the same collection, a reminder deleted here is deleted there:
// a forgotten state would bring it back from the server.
TEST_F(TrustTest, TheStateOutlivesARespelledUrlAFailedRunElsewhereAndARedirect) {
    struct Row {
        const char *name;
        std::function<void(TrustFolder &)> between; // after the first sync
        const char *url;                            // of the run after the delete
    };
    const std::vector<Row> rows{
        {"withoutTrailingSlash", [](TrustFolder &) {}, "http://127.0.0.1:5232/alice/cal"},
        {"hostAndSchemeCase", [](TrustFolder &) {}, "HTTP://LOCALHOST:5232/alice/cal/"},
        {"aFailedRunAgainstATypo",
         [](TrustFolder &t) {
             t.server.failAt(t.server.calls() + 1, Fault::answer500);
             EXPECT_THROW(t.syncAt("http://127.0.0.1:5232/alice/cla/"), caldav::DavError);
         },
         kUrl},
        {"aFollowedPermanentRedirect",
         [](TrustFolder &t) {
             t.server.movedTo = "https://127.0.0.1:5232/alice/cal/";
             t.syncAt(kUrl);
         },
         "https://127.0.0.1:5232/alice/cal/"},
        {"theSettingsNotYetFollowingTheRedirect",
         [](TrustFolder &t) {
             t.server.movedTo = "https://127.0.0.1:5232/alice/cal/";
             t.syncAt(kUrl);
         },
         kUrl},
        {"aRedirectToAPathWithASpaceThenItsDecodedSpelling",
         [](TrustFolder &t) { t.followMoveTo("/alice/My%20Cal/"); },
         "http://127.0.0.1:5232/alice/My Cal/"},
        {"aRedirectToAPathWithALetterBeyondAsciiThenItsDecodedSpelling",
         [](TrustFolder &t) { t.followMoveTo("/alice/M%C3%B3j/"); },
         "http://127.0.0.1:5232/alice/M\xC3\xB3j/"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        TrustFolder t;
        t.store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
        t.syncAt(row.name == std::string("hostAndSchemeCase") ? "http://localhost:5232/alice/cal/"
                                                              : kUrl);
        row.between(t);
        t.store.blankFirstListed({14, 12, 2026}, "Dentist");
        const SyncReport r = t.syncAt(row.url);
        EXPECT_EQ(r.deleted, 1);
        EXPECT_EQ(r.downloaded, 0);
        EXPECT_TRUE(t.server.resources().empty());
        EXPECT_TRUE(localHoldings(t.store).empty());
    }
}

// The server moved the collection to another path and says so with a permanent redirect: the
// events there are the same events, under their new hrefs.
TEST_F(TrustTest, ACollectionMovedToAnotherPathKeepsItsEvents) {
    server.store("/alice/cal/a.ics", event("a@phone", "Lunch", "20261215T123000"));
    server.store("/alice/cal/b.ics", event("b@phone", "Tea", "20261216T160000"));
    sync();
    for (const char *name : {"a.ics", "b.ics"}) {
        server.store(std::string("/alice/calendar/") + name,
                     bodyOf(std::string("/alice/cal/") + name));
        server.erase(std::string("/alice/cal/") + name);
    }
    server.movedTo = "http://127.0.0.1:5232/alice/calendar/";
    server.failAt(server.calls() + 2, Fault::refuseToken);
    store.blankFirstListed({15, 12, 2026}, "Lunch");
    const SyncReport r = sync();
    EXPECT_EQ(r.downloaded, 0);
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(server.resources().size(), 1u);
    EXPECT_TRUE(server.resources().contains("/alice/calendar/b.ics"));
    EXPECT_EQ(localHoldings(store), Holdings{"12/16/2026 16:00 Tea"});
}

TEST_F(TrustTest, AnotherCollectionThatAnswersIsMetAnew) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    sync();
    syncAt("https://example.org/other/");
    caldav::SyncState state(folder.str() + "/.sync");
    EXPECT_EQ(state.meta("collection_url"), "https://example.org/other/");
    EXPECT_EQ(state.items().size(), 1u) << "linked anew by content, not uploaded twice";
    EXPECT_EQ(server.resources().size(), 1u);
}

// "9:5" and "09:05" are one time wherever a reminder is matched with an event.
TEST_F(TrustTest, AFirstMeetingMatchesTimesByTheMinute) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "9:5"));
    store.append(14, 12, oneDayReminder("Call", 2026, "soon"));
    server.store("/alice/cal/d.ics", event("d@phone", "Dentist", "20261214T090500"));
    // The export writes a time no clock shows before the text.
    server.store("/alice/cal/c.ics", event("c@phone", "soon Call", "20261214"));
    const SyncReport r = sync();
    EXPECT_EQ(r.uploaded + r.downloaded, 0);
    EXPECT_EQ(server.resources().size(), 2u);
    EXPECT_EQ(localHoldings(store).size(), 2u);
}

TEST_F(TrustTest, TheImportFindsAReminderAlreadyThereByTheMinute) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, " 9:5"));
    const ical::ImportCounts counts =
        ical::importCalendar(event("d@phone", "Dentist", "20261214T090500"), store);
    EXPECT_EQ(counts.alreadyThere, 1);
    EXPECT_EQ(counts.imported, 0);
}

TEST_F(TrustTest, TheSameChangeOnBothSidesIsOneChangeByTheMinute) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    sync();
    const std::string href = only();
    store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist", 2026, "9:5"));
    server.store(href, event(uidOf(href), "Dentist", "20261214T090500"));
    const SyncReport r = sync();
    EXPECT_EQ(r.conflictsKept, 0);
    EXPECT_EQ(server.resources().size(), 1u);
    EXPECT_EQ(localHoldings(store), Holdings{"12/14/2026 9:5 Dentist"});
}

TEST_F(TrustTest, AnUploadThatLandedBeforeACrashIsSettledByTheMinute) {
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    sync();
    store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist", 2026, "9:5"));
    // The PUT lands, and the run dies before it hears so.
    server.failAt(server.calls() + 3, Fault::crashAfter);
    EXPECT_THROW(sync(), FakeCrash);
    const SyncReport r = sync();
    EXPECT_EQ(r.conflictsKept, 0);
    EXPECT_EQ(server.resources().size(), 1u);
    EXPECT_EQ(localHoldings(store).size(), 1u);
    EXPECT_EQ(changes(sync()), 0);
}

// The body saved again with stamps of its own: what it says is unchanged.
std::string withNewStamps(std::string body) {
    const std::size_t end = body.find("END:VEVENT");
    body.insert(end, "SEQUENCE:2\r\nLAST-MODIFIED:20261214T120000Z\r\n");
    const std::size_t stamp = body.find("DTSTAMP:");
    body.replace(stamp + 8, 16, "20261214T120000Z");
    return body;
}

// A server that hands out a new ETag for the same event, or none after a PUT.
TEST_F(TrustTest, ANewEtagAloneIsNoChange) {
    struct Row {
        const char *name;
        std::function<void(TrustFolder &)> local;
        std::function<void(TrustFolder &, const SyncReport &)> check;
        // What the server's saving adds: a detail the event now says, or (empty) new stamps
        // on the body as it was.
        std::string resaved = "DESCRIPTION:resaved\r\n";
    };
    const auto deleteHere = [](TrustFolder &t) {
        t.store.blankFirstListed({14, 12, 2026}, "Dentist");
    };
    const std::vector<Row> rows{
        {"aLocalDeleteStaysDeleted", deleteHere,
         [](TrustFolder &t, const SyncReport &r) {
             EXPECT_EQ(r.deleted, 1);
             EXPECT_TRUE(t.server.resources().empty());
             EXPECT_TRUE(localHoldings(t.store).empty());
         },
         ""},
        // A detail the event did not say before is an edit, which beats the delete.
        {"aLocalDeleteLosesToANewDetail", deleteHere,
         [](TrustFolder &t, const SyncReport &r) {
             if (t.server.putsWithoutEtag) { // the server saved nothing again
                 EXPECT_TRUE(t.server.resources().empty());
                 return;
             }
             EXPECT_EQ(r.deleted, 0);
             ASSERT_EQ(t.server.resources().size(), 1u);
             EXPECT_NE(t.bodyOf(t.only()).find("DESCRIPTION:resaved"), std::string::npos);
             EXPECT_EQ(localHoldings(t.store), Holdings{"12/14/2026 09:30 Dentist"});
         }},
        {"aLocalEditIsOneEdit",
         [](TrustFolder &t) {
             t.store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist, card", 2026, "9:30"));
         },
         [](TrustFolder &t, const SyncReport &r) {
             EXPECT_EQ(r.changed, 1);
             EXPECT_EQ(r.conflictsKept, 0);
             EXPECT_EQ(serverHoldings(t.server), Holdings{"12/14/2026 09:30 Dentist, card"});
             if (!t.server.putsWithoutEtag) {
                 EXPECT_NE(t.bodyOf(t.only()).find("DESCRIPTION:resaved"), std::string::npos);
             }
         }},
    };
    for (const Row &row : rows) {
        for (const bool putsWithoutEtag : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (putsWithoutEtag ? " (PUT without ETag)" : ""));
            TrustFolder t;
            t.server.putsWithoutEtag = putsWithoutEtag;
            t.store.append(14, 12, oneDayReminder("Dentist", 2026, "9:30"));
            t.sync();
            const std::string href = t.only();
            if (putsWithoutEtag)
                EXPECT_EQ(t.count("etagOf"), 1) << "asked for the ETag the PUT did not give";
            else
                // The server saves the event again as it stands, with a detail of its own.
                t.server.store(href, row.resaved.empty() ? withNewStamps(t.bodyOf(href))
                                                         : event(t.uidOf(href), "Dentist",
                                                                 "20261214T093000", row.resaved));
            row.local(t);
            row.check(t, t.sync());
            EXPECT_EQ(changes(t.sync()), 0);
        }
    }
}

// "Spotkanie z Łukaszem – budżet": Windows-1252 has the dash, not Ł or ż. Such a title is kept
// whole in the events folder, and a time changed here goes up with it unchanged.
TEST_F(TrustTest, ATimeChangeKeepsATitleInAnyScript) {
    const std::string title = "Spotkanie z \xc5\x81ukaszem \xe2\x80\x93 bud\xc5\xbc"
                              "et";
    server.store("/alice/cal/m.ics", event("m@phone", title, "20261214T090000"));
    sync();
    EXPECT_TRUE(localHoldings(store).empty());
    events::EventsFolder events(folder.str());
    ASSERT_EQ(events.fileNames(), std::vector<std::string>{"m@phone.ics"});
    ASSERT_TRUE(
        events.changeSeries("m@phone.ics", {{}, std::optional(events::TimeOfDay{10, 0}), {}}));
    SyncReport r = sync();
    EXPECT_EQ(r.changed, 1);
    EXPECT_TRUE(r.titlesReplaced.empty());
    EXPECT_NE(bodyOf("/alice/cal/m.ics").find("SUMMARY:" + title), std::string::npos);
    EXPECT_NE(bodyOf("/alice/cal/m.ics").find("T100000"), std::string::npos);
    EXPECT_EQ(bodyOf("/alice/cal/m.ics"), *events.read("m@phone.ics"));
}

// The only reminder of a day deleted and another added that day before the next sync: the
// new one never inherits the old event's place, location or notes.
TEST_F(TrustTest, ARemovedDayFilesNewReminderIsANewEvent) {
    server.store("/alice/cal/d.ics",
                 event("d@phone", "Dentist", "20261214T093000", "LOCATION:Main St 5\r\n"));
    sync();
    KeptFiles kept(realFileSystem(), ReminderRecord::kLength);
    store.blankListed({14, 12, 2026}, 1, "Dentist", &kept);
    store.removeDayIfUnused({14, 12, 2026});
    store.append(14, 12, oneDayReminder("Haircut", 2026, "17:00"));
    const SyncReport r = sync();
    EXPECT_EQ(r.deleted, 1);
    EXPECT_EQ(r.uploaded, 1);
    EXPECT_FALSE(server.resources().contains("/alice/cal/d.ics"));
    EXPECT_EQ(bodyOf(only()).find("Main St"), std::string::npos);
    EXPECT_EQ(serverHoldings(server), Holdings{"12/14/2026 17:00 Haircut"});
}

TEST_F(TrustTest, APartialListingDeletesNothingAndSaysSo) {
    struct Row {
        const char *name;
        std::function<void(FakeDavServer &)> fault;
    };
    for (const Row &row : {
             Row{"anItemRefused",
                 [](FakeDavServer &s) { s.listingStatus["/alice/cal/b.ics"] = 403; }},
             Row{"anItemFailing",
                 [](FakeDavServer &s) { s.listingStatus["/alice/cal/b.ics"] = 500; }},
             Row{"aTruncatedAnswer", [](FakeDavServer &s) { s.listingTruncated = true; }},
         }) {
        SCOPED_TRACE(row.name);
        TrustFolder t;
        t.server.store("/alice/cal/a.ics", event("a@phone", "Lunch", "20261215T123000"));
        t.server.store("/alice/cal/b.ics", event("b@phone", "Tea", "20261216T160000"));
        t.server.store("/alice/cal/c.ics", event("c@phone", "Gym", "20261217T180000"));
        t.sync();
        t.server.erase("/alice/cal/c.ics");
        row.fault(t.server);
        t.server.failAt(t.server.calls() + 2, Fault::refuseToken); // a full listing
        const SyncReport partial = t.sync();
        EXPECT_TRUE(partial.incomplete);
        EXPECT_EQ(partial.deleted, 0);
        EXPECT_NE(caldav::describeSync(partial).find("Incomplete"), std::string::npos);
        EXPECT_EQ(localHoldings(t.store).size(), 3u);

        t.server.listingStatus.clear();
        t.server.listingTruncated = false;
        t.server.failAt(t.server.calls() + 2, Fault::refuseToken);
        const SyncReport whole = t.sync();
        EXPECT_FALSE(whole.incomplete);
        EXPECT_EQ(whole.deleted, 1);
        EXPECT_EQ(localHoldings(t.store),
                  (Holdings{"12/15/2026 12:30 Lunch", "12/16/2026 16:00 Tea"}));
    }
}

// The phone's end, zone and notes survive both ways an event comes back.
const char *kPhoneDetails = "DTEND;TZID=Europe/Berlin:20261214T190000\r\n"
                            "DESCRIPTION:bring the card\r\n";

TEST_F(TrustTest, UndoAfterASyncedDeleteRestoresTheEventUnderItsOldUid) {
    server.store("/alice/cal/d.ics",
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
                 "UID:d@phone\r\nDTSTAMP:20261213T000000Z\r\n"
                 "DTSTART;TZID=Europe/Berlin:20261214T180000\r\nSUMMARY:Dentist\r\n" +
                     std::string(kPhoneDetails) + "END:VEVENT\r\nEND:VCALENDAR\r\n");
    sync();
    KeptFiles kept(realFileSystem(), ReminderRecord::kLength);
    ASSERT_TRUE(store.blankListed({14, 12, 2026}, 1, "Dentist", &kept));
    EXPECT_EQ(sync().deleted, 1);
    EXPECT_TRUE(server.resources().empty());
    kept.restore();
    const SyncReport r = sync();
    EXPECT_EQ(r.uploaded, 1);
    const std::string href = only();
    EXPECT_NE(href, "/alice/cal/d.ics");
    EXPECT_EQ(uidOf(href), "d@phone");
    EXPECT_NE(bodyOf(href).find("DESCRIPTION:bring the card"), std::string::npos);
    EXPECT_NE(bodyOf(href).find("TZID=Europe/Berlin"), std::string::npos);
    EXPECT_EQ(changes(sync()), 0);
}

TEST_F(TrustTest, AnEditAgainstThePhonesDeleteKeepsTheEventWithTheEditInIt) {
    server.store("/alice/cal/d.ics",
                 "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\nBEGIN:VEVENT\r\n"
                 "UID:d@phone\r\nDTSTAMP:20261213T000000Z\r\n"
                 "DTSTART;TZID=Europe/Berlin:20261214T180000\r\nSUMMARY:Dentist\r\n" +
                     std::string(kPhoneDetails) + "END:VEVENT\r\nEND:VCALENDAR\r\n");
    sync();
    store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist, card", 2026, "18:00"));
    server.erase("/alice/cal/d.ics");
    const SyncReport r = sync();
    EXPECT_EQ(r.uploaded, 1);
    const std::string href = only();
    EXPECT_EQ(uidOf(href), "d@phone");
    EXPECT_NE(bodyOf(href).find("DTSTART;TZID=Europe/Berlin:20261214T180000"), std::string::npos)
        << bodyOf(href);
    EXPECT_NE(bodyOf(href).find("SUMMARY:Dentist\\, card"), std::string::npos) << bodyOf(href);
    EXPECT_NE(bodyOf(href).find("DESCRIPTION:bring the card"), std::string::npos);
    EXPECT_EQ(localHoldings(store), Holdings{"12/14/2026 18:00 Dentist, card"});
    EXPECT_EQ(changes(sync()), 0);
}

TEST_F(TrustTest, AYearlyEventMovedToAnotherYearTakesTheRecordWithIt) {
    server.store("/alice/cal/a.ics",
                 event("a@phone", "Anniversary", "20100601", "RRULE:FREQ=YEARLY\r\n"));
    sync();
    server.store("/alice/cal/a.ics",
                 event("a@phone", "Anniversary", "20120601", "RRULE:FREQ=YEARLY\r\n"));
    sync();
    EXPECT_EQ(decodeReminder(store.recordBytes(1, 6, 1)->data()).year, 2012);
    // A time edit here then keeps the server's year.
    ReminderRecord timed = decodeReminder(store.recordBytes(1, 6, 1)->data());
    timed.time = "08:00";
    timed.includeTime = kTrue;
    store.changeListed({1, 6, 2026}, 1, timed);
    sync();
    EXPECT_NE(bodyOf("/alice/cal/a.ics").find("DTSTART:20120601T080000"), std::string::npos)
        << bodyOf("/alice/cal/a.ics");
}

} // namespace
} // namespace fb::test
