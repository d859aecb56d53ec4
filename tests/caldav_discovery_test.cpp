// Making a calendar and finding it again against a real server, as the settings window does.
// Run by tests/caldav/discovery.sh with a server of its own; skipped anywhere else.
#include "caldav/net/sync_job.h"

#include <gtest/gtest.h>

namespace fb::caldav {
namespace {

TEST(CalendarDiscoveryOnAServer, ANewCalendarIsMadeInTheHomeAndFoundWithItsName) {
    SyncSettings settings;
    settings.url = qEnvironmentVariable("FB_DISCOVERY_ACCOUNT");
    if (settings.url.isEmpty())
        GTEST_SKIP() << "run by tests/caldav/discovery.sh";
    settings.user = qEnvironmentVariable("FB_DISCOVERY_USER");
    const QString password = qEnvironmentVariable("FB_DISCOVERY_PASSWORD");
    const std::vector<FoundCalendar> before = findCalendars(settings, password);

    const QUrl first = makeCalendar(settings, password, QStringLiteral("Furrowbook"));
    const QUrl second = makeCalendar(settings, password, QStringLiteral("Furrowbook"));
    EXPECT_NE(first, second) << "a name already taken gets a number";
    const std::vector<FoundCalendar> after = findCalendars(settings, password);
    ASSERT_EQ(after.size(), before.size() + 2);
    int named = 0;
    for (const FoundCalendar &calendar : after)
        if (calendar.url == first || calendar.url == second) {
            EXPECT_EQ(calendar.name, "Furrowbook");
            ++named;
        }
    EXPECT_EQ(named, 2);

    // The new calendar's own address is the one calendar there.
    SyncSettings made = settings;
    made.url = first.toString();
    const std::vector<FoundCalendar> itself = findCalendars(made, password);
    ASSERT_EQ(itself.size(), 1u);
    EXPECT_EQ(itself[0].url, first);
}

} // namespace
} // namespace fb::caldav
