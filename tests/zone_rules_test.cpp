// Zone offsets read from the system's zone files, against the C library's reading of them.
#include "scoped_time_zone.h"

#include "events/event_file.h"
#include "ical/ical_event.h"
#include "ical/zone_rules.h"

#include <libical/ical.h>

#include <gtest/gtest.h>

#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace fb::test {
namespace {

// Zones of every kind of rule: both hemispheres, half hours, a change at 24:00 or -1:00, a
// summer time of two hours or of half an hour, a winter time below standard (Dublin), none.
constexpr const char *kZones[] = {
    "Europe/Warsaw",     "Europe/Kyiv",        "Asia/Shanghai",       "America/New_York",
    "America/Sao_Paulo", "Australia/Sydney",   "Australia/Lord_Howe", "Europe/Dublin",
    "Asia/Tehran",       "Pacific/Apia",       "Pacific/Chatham",     "America/Nuuk",
    "Asia/Kolkata",      "America/St_Johns",   "Antarctica/Troll",    "Asia/Jerusalem",
    "America/Santiago",  "Pacific/Kiritimati", "Europe/London",       "America/Los_Angeles",
};

// From 1971 to 2080, every two days and an hour, and each change found between two looks
// to the second: the offset is the C library's reading of the same file, wherever the
// zone's rules answer (libical reads old years and some rules otherwise).
TEST(ZoneRules, OffsetsAreTheDatabasesFromTheFirstChangeOn) {
    constexpr std::int64_t from = 31536000; // 1971
    constexpr std::int64_t to = 3471292800; // 2080
    constexpr std::int64_t step = 2 * 86400 + 3600;
    for (const char *name : kZones) {
        SCOPED_TRACE(name);
        const std::optional<ical::ZoneRules> rules = ical::ZoneRules::load(name);
        ASSERT_TRUE(rules);
        const ScopedTimeZone zone(name);
        const auto libc = [](std::int64_t at) {
            const std::time_t t = static_cast<std::time_t>(at);
            std::tm local{};
            localtime_r(&t, &local);
            return static_cast<int>(local.tm_gmtoff);
        };
        std::optional<int> before;
        int mismatches = 0;
        for (std::int64_t at = from; at < to && mismatches < 3; at += step) {
            const std::optional<int> ours = rules->offsetAt(at);
            if (!ours)
                continue;
            if (*ours != libc(at)) {
                ADD_FAILURE() << "at " << at << ": " << *ours << " against " << libc(at);
                ++mismatches;
            }
            if (before && *before != *ours) {
                // The change to the second, and the library's on each side of it.
                std::int64_t low = at - step, high = at;
                while (high - low > 1) {
                    const std::int64_t mid = low + (high - low) / 2;
                    (rules->offsetAt(mid) == before ? low : high) = mid;
                }
                EXPECT_EQ(libc(low), *before) << "just before " << high;
                EXPECT_EQ(libc(high), *ours) << "at " << high;
            }
            before = ours;
        }
    }
}

// A wall clock's time in a zone names the instant libical's reading names, in a spring gap
// and an autumn overlap too.
TEST(ZoneRules, WallTimesNameLibicalsInstants) {
    for (const char *name : {"Europe/Warsaw", "America/New_York", "Australia/Lord_Howe"}) {
        SCOPED_TRACE(name);
        const std::optional<ical::ZoneRules> rules = ical::ZoneRules::load(name);
        ASSERT_TRUE(rules);
        icaltimezone *zone = icaltimezone_get_builtin_timezone(name);
        for (int year : {1999, 2026, 2041})
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= 28; day += 3)
                    for (int quarter = 0; quarter < 96; quarter += 3) {
                        icaltimetype wall = icaltime_null_time();
                        wall.year = year;
                        wall.month = month;
                        wall.day = day;
                        wall.hour = quarter / 4;
                        wall.minute = quarter % 4 * 15;
                        icaltimetype digitsAsUtc = wall;
                        digitsAsUtc.zone = icaltimezone_get_utc_timezone();
                        const std::int64_t digits =
                            icaltime_as_timet_with_zone(digitsAsUtc, digitsAsUtc.zone);
                        const std::int64_t ours =
                            ical::instantOfDigits(digits, [&](std::int64_t at) {
                                return rules->offsetAt(at).value_or(0);
                            });
                        ASSERT_EQ(ours, ical::instantOf(wall, zone))
                            << year << '-' << month << '-' << day << ' ' << wall.hour << ':'
                            << wall.minute;
                    }
    }
}

// A series is listed by the database's rules only where they show libical's clocks over the
// weeks the file is checked at: Shanghai kept summer time in 1987, which libical's reading
// of the zone misses, so a series of that year stays with libical.
TEST(ZoneRules, SeriesWhereTheDatabaseAndLibicalDifferStayWithLibical) {
    const auto file = [](const char *start) {
        return std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\n"
                           "BEGIN:VEVENT\r\nUID:s\r\nDTSTART;TZID=Asia/Shanghai:") +
               start + "\r\nRRULE:FREQ=WEEKLY\r\nSUMMARY:s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    for (const auto &[start, simple] :
         {std::pair{"19870301T090000", false}, std::pair{"20260301T090000", true}}) {
        auto parsed = events::EventFile::parse(file(start), "s.ics");
        ASSERT_TRUE(std::holds_alternative<events::EventFile>(parsed)) << start;
        EXPECT_EQ(std::get<events::EventFile>(parsed).simpleForm().has_value(), simple) << start;
    }
}

// Only a zone's name becomes a path, and only bytes of a zone file become rules.
TEST(ZoneRules, RefusesNamesThatAreNoZonesAndBytesThatAreNoZoneFile) {
    for (const char *name : {"", "../../etc/passwd", "/etc/localtime", "Europe//Warsaw",
                             "Europe/../Europe/Warsaw", ".hidden", "Europe/Warsaw\n", "Europe/"})
        EXPECT_FALSE(ical::ZoneRules::load(name)) << name;
    EXPECT_FALSE(ical::ZoneRules::load("Europe/Atlantis"));
    for (const std::string &bytes :
         {std::string(), std::string("TZif"), std::string("TZif2") + std::string(100, '\0'),
          std::string("BEGIN:VCALENDAR\r\n")})
        EXPECT_FALSE(ical::ZoneRules::parse(bytes));
}

} // namespace
} // namespace fb::test
