// Runs that meet answers too large for one request, or a calendar deleted on the server.
#include "caldav_fixture.h"

#include <gtest/gtest.h>

namespace fb::test {
namespace {

std::string large(int n, std::size_t noteBytes) {
    return event("big" + std::to_string(n) + "@phone", "Big " + std::to_string(n),
                 "20261215T1000" + std::string(n < 10 ? "0" : "") + std::to_string(n),
                 "DESCRIPTION:" + std::string(noteBytes, 'x') + "\r\n");
}

// Every body at once would pass the answer's cap: the same run fetches them in smaller
// batches, and an event larger than the cap alone is named while the rest come down.
TEST(SyncStops, LargeEventsComeDownInBatchesThatFitTheCap) {
    for (const bool oneTooLarge : {false, true}) {
        SCOPED_TRACE(oneTooLarge ? "one event over the cap" : "all fit alone");
        SyncedFolder side;
        for (int n = 0; n < 30; ++n)
            side.server.store("/alice/cal/big" + std::to_string(n) + ".ics", large(n, 1500));
        if (oneTooLarge)
            side.server.store("/alice/cal/huge.ics", large(59, 20000));
        side.server.answerCap = 10000;
        caldav::SyncReport r;
        ASSERT_NO_THROW(r = side.sync());
        EXPECT_EQ(r.downloaded, 30);
        EXPECT_EQ(localHoldings(side.store).size(), 30u);
        if (oneTooLarge) {
            ASSERT_EQ(r.failed.size(), 1u);
            EXPECT_EQ(r.failed[0].summary, "/alice/cal/huge.ics");
            EXPECT_FALSE(r.carriedOut());
        } else {
            EXPECT_TRUE(r.carriedOut());
            EXPECT_EQ(side.sync().downloaded, 0);
        }
    }
}

// A calendar deleted on the server is said to be gone, not a passing failure; made again
// (empty), a re-upload fills it from here. A URL never synced with is only a wrong address.
TEST(SyncStops, ACalendarDeletedOnTheServerIsSaidToBeGone) {
    SyncedFolder side;
    side.server.store("/alice/cal/a.ics", event("a@phone", "Dentist", "20261215T100000"));
    side.server.store("/alice/cal/b.ics", event("b@phone", "Gym", "20261216T100000"));
    ASSERT_EQ(side.sync().downloaded, 2);

    side.server.calendarDeleted = true;
    try {
        side.sync();
        ADD_FAILURE() << "no failure";
    } catch (const caldav::DavError &e) {
        EXPECT_EQ(e.failure(), caldav::DavFailure::calendarGone);
        EXPECT_FALSE(e.resumable());
        EXPECT_EQ(std::string(e.what()),
                  "the calendar http://127.0.0.1:5232/alice/cal/ is gone from the server (it "
                  "answers 404)");
    }
    EXPECT_EQ(localHoldings(side.store).size(), 2u);

    // Made again at its URL: empty, with a history of its own.
    side.server.calendarDeleted = false;
    side.server.erase("/alice/cal/a.ics");
    side.server.erase("/alice/cal/b.ics");
    side.server.forgottenBefore = 1 << 30;
    caldav::SyncOptions options;
    options.collectionUrl = "http://127.0.0.1:5232/alice/cal/";
    options.reupload = true;
    EXPECT_EQ(caldav::runSync(side.folder.str(), side.server, options).uploaded, 2);
    EXPECT_EQ(serverHoldings(side.server), localHoldings(side.store));

    SyncedFolder fresh;
    fresh.server.calendarDeleted = true;
    try {
        fresh.sync();
        ADD_FAILURE() << "no failure";
    } catch (const caldav::DavError &e) {
        EXPECT_EQ(e.failure(), caldav::DavFailure::address);
    }
}

} // namespace
} // namespace fb::test
