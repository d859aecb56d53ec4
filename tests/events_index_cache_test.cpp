// The events index's hidden cache and its own expansion of simple series, against libical.
#include "events/event_index.h"
#include "faulty_file_system.h"
#include "scoped_time_zone.h"
#include "storage/file_system_layer.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fb::events {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::TempFolder;

// Wraps event lines, written here with plain newlines, in a calendar header and footer, and ends
// every line with CRLF as iCalendar asks. getline drops each newline, and a last line without one
// still gets its CRLF. Empty input gives a calendar with only the header and the footer.
std::string calendar(const std::string &events) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    std::istringstream lines(events);
    for (std::string line; std::getline(lines, line);)
        text += line + "\r\n";
    return text + "END:VCALENDAR\r\n";
}

// Binary mode keeps the CRLF endings byte for byte. The temporary stream closes at the end of this
// statement, so the file is complete before the caller's next step reads it. A failed write is not
// reported.
void writeFile(const fs::path &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Reads every byte as it is. A missing or unreadable file gives an empty string.
std::string readFile(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A series in one of the shapes people keep, drawn at random: a date or a time, floating or
// in Berlin or New York, each frequency with its BY parts, a count or an end, skipped dates.
std::string randomEvent(std::mt19937 &rng, int i) {
    // Both bounds are inclusive. Every draw comes from the one shared generator, so adding,
    // removing or reordering a pick changes all later series for the same seed.
    const auto pick = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng);
    };
    const auto digits = [](int y, int m, int d) {
        char s[16];
        std::snprintf(s, sizeof s, "%04d%02d%02d", y, m, d);
        return std::string(s);
    };
    // One draw in four is all-day. All-day starts always take the floating branch (zone 2), so
    // their DTSTART carries VALUE=DATE and no TZID.
    const bool allDay = pick(0, 3) == 0;
    // Draws 2, 3 and 4 all mean floating, so about three timed starts in five have no zone.
    const int zone = allDay ? 2 : pick(0, 4); // 0 Berlin, 1 New York, else floating
    // The day is drawn within the month's real length, leap Februaries included, so every start is
    // a valid date.
    const int y = pick(2020, 2028), m = pick(1, 12), d = pick(1, daysInMonth(m, y));
    char time[16];
    // Minutes are 0, 15, 30 or 45. The same string is reused below for UNTIL, EXDATE and
    // RECURRENCE-ID, so those land on an instance's time of day.
    std::snprintf(time, sizeof time, "T%02d%02d00", pick(0, 23), pick(0, 3) * 15);
    const std::string start = digits(y, m, d) + (allDay ? "" : time);
    const std::string params = allDay      ? ";VALUE=DATE"
                               : zone == 0 ? ";TZID=Europe/Berlin"
                               : zone == 1 ? ";TZID=America/New_York"
                                           : "";
    // Indexed by pick(0, 6), so any weekday can come up, repeats included.
    static const char *const kDays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
    // Builds one to three comma-separated weekdays, each with an optional position from kOrdinals,
    // e.g. "2TU,-1FR". The same day may appear twice.
    const auto someDays = [&](bool ordinals) {
        std::string list;
        const int n = pick(1, 3);
        for (int k = 0; k < n; ++k) {
            if (!list.empty())
                list += ",";
            if (ordinals) {
                static const int kOrdinals[] = {1, 2, 3, 4, 5, -1, -2};
                list += std::to_string(kOrdinals[pick(0, 6)]);
            }
            list += kDays[pick(0, 6)];
        }
        return list;
    };
    std::string rule;
    // Case 0 leaves a single event with no rule; cases 1 to 3 are daily, weekly and monthly; the
    // default is yearly.
    switch (pick(0, 4)) {
    case 0:
        break;
    case 1:
        rule = "FREQ=DAILY";
        // One daily series in three is narrowed to some weekdays.
        if (pick(0, 2) == 0)
            rule += ";BYDAY=" + someDays(false);
        break;
    case 2:
        rule = "FREQ=WEEKLY";
        // Two weekly series in three name their days; the rest repeat on the start's own weekday.
        if (pick(0, 2) != 0)
            rule += ";BYDAY=" + someDays(false);
        break;
    case 3:
        rule = "FREQ=MONTHLY";
        switch (pick(0, 2)) {
        case 0:
            break;
        case 1: {
            // Days 29 to 31 and the negative days are missing from, or shift in, short months,
            // which tests how missing days are passed over.
            static const int kMonthDays[] = {1, 13, 15, 28, 29, 30, 31, -1, -2};
            rule += ";BYMONTHDAY=" + std::to_string(kMonthDays[pick(0, 8)]);
            if (pick(0, 1))
                rule += "," + std::to_string(kMonthDays[pick(0, 8)]);
            break;
        }
        default: {
            // Days with positions (e.g. "-1FR") and plain days with a BYSETPOS are kept apart, so
            // BYSETPOS only ever follows plain weekdays.
            const bool ordinals = pick(0, 1) != 0;
            rule += ";BYDAY=" + someDays(ordinals);
            // The last workday, the second of some weekdays, ... (libical takes positions
            // of plain weekdays only).
            if (!ordinals && pick(0, 3) != 0)
                rule += std::string(";BYSETPOS=") + (pick(0, 1) ? "-1" : "2");
        }
        }
        break;
    default:
        rule = "FREQ=YEARLY";
        // Half of the yearly rules name one or two months. Only those can add BYDAY with positions
        // or a BYMONTHDAY of 1 to 31 or -1 to -3.
        if (pick(0, 1)) {
            rule += ";BYMONTH=" + std::to_string(pick(1, 12));
            if (pick(0, 1))
                rule += "," + std::to_string(pick(1, 12));
            if (pick(0, 1))
                rule += ";BYDAY=" + someDays(true);
            else if (pick(0, 1))
                rule += ";BYMONTHDAY=" + std::to_string(pick(0, 1) ? pick(1, 31) : -pick(1, 3));
        }
    }
    if (!rule.empty()) {
        if (pick(0, 1))
            rule += ";INTERVAL=" + std::to_string(pick(1, 4));
        // Case 0 gives a COUNT of 1 to 80, case 1 an UNTIL, and cases 2 and 3 no end at all.
        switch (pick(0, 3)) {
        case 0:
            rule += ";COUNT=" + std::to_string(pick(1, 80));
            break;
        case 1: {
            // The UNTIL year is 0 to 3 after the start's year, with a random month and day, so an
            // UNTIL can fall before the start and leave the series empty.
            const int uy = y + pick(0, 3), um = pick(1, 12), ud = pick(1, daysInMonth(um, uy));
            // An all-day series always ends on a date. A timed one ends on a date one time in
            // three, mixing a date end with a timed start.
            const bool dateEnd = allDay || pick(0, 2) == 0;
            rule += ";UNTIL=" + digits(uy, um, ud) + (dateEnd ? "" : time);
            // Only the Berlin and New York starts get a UTC end ("Z"); floating starts keep a
            // floating UNTIL.
            if (!dateEnd && zone < 2)
                rule += "Z";
            break;
        }
        default:
            break;
        }
    }
    // The UID carries the draw's number, so each file's series is distinct.
    std::string event =
        "BEGIN:VEVENT\nUID:r" + std::to_string(i) + "\nDTSTART" + params + ":" + start + "\n";
    if (!rule.empty())
        event += "RRULE:" + rule + "\n";
    // Adds zero to three EXDATEs, which may repeat or name dates that are not instances.
    for (int k = pick(0, 3); k > 0; --k) {
        // A skipped date near the start, on an instance's time or the whole day.
        int ey = y, em = m, ed = d + pick(0, 40);
        while (ed > daysInMonth(em, ey)) {
            ed -= daysInMonth(em, ey);
            if (++em > 12) {
                em = 1;
                ++ey;
            }
        }
        // An all-day series always skips whole days. A timed one skips a whole day one time in
        // four, otherwise the instance's time in the start's zone form.
        const bool wholeDay = allDay || pick(0, 3) == 0;
        event += std::string("EXDATE") + (wholeDay ? ";VALUE=DATE" : params) + ":" +
                 digits(ey, em, ed) + (wholeDay ? "" : time) + "\n";
    }
    // One series in five gets an alarm 15 minutes before.
    if (pick(0, 4) == 0)
        event += "BEGIN:VALARM\nACTION:DISPLAY\nTRIGGER:-PT15M\nDESCRIPTION:x\nEND:VALARM\n";
    // The tab inside the summary must survive the cache and the listing, whose search below looks
    // for text bounded by tabs.
    event += "SUMMARY:Random " + std::to_string(i) + "\tx\nEND:VEVENT";
    // Changed dates: an instance (or a date that names none) moved, retold or cancelled,
    // named as the start is written, by its date, in UTC or in floating digits.
    const int hour = std::stoi(std::string(time + 1, 2));
    // One series in four gets one to three override VEVENTs. They share the master's UID in the
    // same file.
    for (int k = pick(0, 3) == 0 ? pick(1, 3) : 0; k > 0; --k) {
        // The changed date is up to 30 days after the start, carried across month ends as for
        // EXDATE above.
        int cy = y, cm = m, cd = d + pick(0, 30);
        while (cd > daysInMonth(cm, cy)) {
            cd -= daysInMonth(cm, cy);
            if (++cm > 12) {
                cm = 1;
                ++cy;
            }
        }
        std::string id;
        // An all-day series is always named by date. A timed one is named as written (0), by date
        // (1), in UTC (2) or in floating digits (3).
        switch (allDay ? 1 : pick(0, 3)) {
        case 0:
            id = params + ":" + digits(cy, cm, cd) + time;
            break;
        case 1:
            id = ";VALUE=DATE:" + digits(cy, cm, cd);
            break;
        case 2: {
            // Berlin's winter offset: the instant of a Berlin instance from November to March.
            char utc[16];
            // Takes one hour off, clamped at 0. For "T093000", time + 3 is "3000", so the id
            // becomes "T083000Z". At hour 0 the id stays at T00 on the same day and so may name no
            // instance.
            std::snprintf(utc, sizeof utc, "T%02d", hour > 0 ? hour - 1 : 0);
            id = ":" + digits(cy, cm, cd) + utc + std::string(time + 3) + "Z";
            break;
        }
        default:
            id = ":" + digits(cy, cm, cd) + time;
        }
        // The moved date is drawn on its own, so an instance can move years away, out of or into
        // any of the ranges below.
        const int my = pick(2020, 2028), mm = pick(1, 12), md = pick(1, daysInMonth(mm, my));
        std::string moved;
        // Case 0 makes a multi-day all-day event. Case 1 puts it at 23:30 in New York, which lands
        // on the next date in Berlin and UTC. The rest keep a floating start at the series' time.
        switch (pick(0, 3)) {
        case 0: {
            // Date is written {day, month, year}. Going through day numbers carries the 1 to 4
            // added days across month and year ends.
            const Date end = dateOfDayNumber(dayNumberOf({md, mm, my}) + pick(1, 4));
            moved = "DTSTART;VALUE=DATE:" + digits(my, mm, md) +
                    "\nDTEND;VALUE=DATE:" + digits(end.year, end.month, end.day);
            break;
        }
        case 1:
            moved = "DTSTART;TZID=America/New_York:" + digits(my, mm, md) + "T233000";
            break;
        default:
            moved = "DTSTART:" + digits(my, mm, md) + time;
        }
        // One change in six is cancelled. Its summary numbers the change, e.g. "Changed 2".
        event += "\nBEGIN:VEVENT\nUID:r" + std::to_string(i) + "\nRECURRENCE-ID" + id + "\n" +
                 moved + (pick(0, 5) == 0 ? "\nSTATUS:CANCELLED" : "") + "\nSUMMARY:Changed " +
                 std::to_string(k) + "\nEND:VEVENT";
    }
    return calendar(event);
}

// Everything the folder's files list over [from, to] when each is parsed and expanded by
// libical, in listing order.
std::vector<Occurrence> byLibical(const fs::path &folder, const Date &from, const Date &to) {
    // The reference listing. The index is never used here, only each file parsed on its own.
    std::vector<Occurrence> all;
    // Walks every entry of the folder, in whatever order the system lists them; the sort below
    // fixes the order.
    for (const auto &entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Only names ending in .ics are calendars; everything else in the folder is skipped.
        if (!name.ends_with(".ics"))
            continue;
        auto parsed = EventFile::parse(readFile(entry.path()), name);
        // A file that does not parse holds the other alternative and adds nothing.
        if (auto *file = std::get_if<EventFile>(&parsed))
            file->occurrences(from, to, all);
    }
    // Puts the list in the same order the index lists in, so the two can be compared as text.
    std::sort(all.begin(), all.end(), listedBefore);
    return all;
}

// Each occurrence in full, one a line, so a difference names itself.
std::string listing(const std::vector<Occurrence> &found) {
    std::string out;
    for (const Occurrence &o : found) {
        // A day without a time prints -1:-1, and a missing alarm prints -1. repeats and changed
        // print as two adjacent digits, e.g. "2027-03-02 18:00 10 -1 gym.ics  Gym" for a
        // repeating, unchanged instance with no recurrence id.
        char line[96];
        std::snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d %d%d %d ", o.date.year,
                      o.date.month, o.date.day, o.time ? o.time->hour : -1,
                      o.time ? o.time->minute : -1, o.repeats, o.changed,
                      o.alarmMinutesBefore.value_or(-1));
        out += line + o.ref.fileName + " " + o.ref.recurrenceId + " " + o.text + "\n";
    }
    return out;
}

// A named span of days to compare the index and the reference over.
struct Range {
    const char *name;
    Date from, to;
};

// The first four weeks hold a clock change in Berlin or New York. The others cover a leap day, a
// month, a leap year, several years, and a year after every drawn UNTIL (the latest is 2031),
// which only series with no end or long counts can reach.
const Range kRanges[] = {
    {"Berlin's spring week 2024", {25, 3, 2024}, {31, 3, 2024}},
    {"Berlin's autumn week 2025", {20, 10, 2025}, {26, 10, 2025}},
    {"New York's spring week 2026", {8, 3, 2026}, {14, 3, 2026}},
    {"New York's autumn week 2027", {1, 11, 2027}, {7, 11, 2027}},
    {"one day", {29, 2, 2028}, {29, 2, 2028}},
    {"a month", {1, 1, 2027}, {31, 1, 2027}},
    {"a leap year", {1, 1, 2024}, {31, 12, 2024}},
    {"three years", {1, 1, 2021}, {31, 12, 2023}},
    {"far after", {1, 6, 2035}, {30, 6, 2036}},
};

// Compares the index's listing with the reference for 400 random files, in three local zones, over
// every range.
TEST(EventsIndexExpansion, RandomSimpleRulesListWhatLibicalLists) {
    TempFolder folder;
    EventsFolder events(folder.str());
    fs::create_directories(events.folder());
    // A fixed seed makes the 400 files the same on every run, so a failure can be rerun as it was.
    std::mt19937 rng(20261213);
    int simple = 0;
    int simpleWithChanges = 0;
    int simpleInAZone = 0;
    constexpr int kSeries = 400;
    for (int i = 0; i < kSeries; ++i) {
        const std::string bytes = randomEvent(rng, i);
        // Parsed here only to count how many draws the index can expand itself. The name passed in
        // does not matter for that.
        auto parsed = EventFile::parse(bytes, "r.ics");
        ASSERT_TRUE(std::holds_alternative<EventFile>(parsed)) << bytes;
        // A value is present when the file fits the index's own expansion. Otherwise the index
        // falls back to the parsed file.
        const std::optional<SimpleSeries> &form = std::get<EventFile>(parsed).simpleForm();
        simple += form.has_value();
        simpleWithChanges += form && !form->replaced.empty();
        // Counts simple series tied to a real zone, where clock changes matter.
        simpleInAZone += form && !form->zone.empty() && form->zone != "UTC";
        // Each draw gets its own file, r0.ics to r399.ics.
        writeFile(fs::path(events.folder()) / ("r" + std::to_string(i) + ".ics"), bytes);
    }
    // Most draws are simple, so the comparison below is mostly of the index's own expansion.
    EXPECT_GT(simple, kSeries * 3 / 5) << simple;
    EXPECT_GT(simpleWithChanges, kSeries / 10) << simpleWithChanges;
    EXPECT_GT(simpleInAZone, kSeries / 5) << simpleInAZone;
    // Floating times and the cache both depend on the local zone, so the same folder is checked
    // under each.
    for (const char *zone : {"Europe/Berlin", "America/New_York", "UTC"}) {
        test::ScopedTimeZone local(zone);
        // In the second and third zone, the cache left by the previous zone is of another zone, so
        // this index still parses every file.
        EventIndex rebuilt(events); // parses every file, writes the cache
        rebuilt.refresh();
        EventIndex cached(events); // takes every file from the cache
        cached.refresh();
        for (const Range &r : kRanges) {
            SCOPED_TRACE(std::string(zone) + ", " + r.name);
            // The reference is computed again for each zone and range, inside that zone's scope.
            const std::string expected = listing(byLibical(events.folder(), r.from, r.to));
            EXPECT_EQ(listing(rebuilt.occurrences(r.from, r.to)), expected);
            EXPECT_EQ(listing(cached.occurrences(r.from, r.to)), expected);
            // Taken from the cache unread, the series outside the range are passed by.
            EventIndex taken(events);
            // takeCache alone, without refresh, must give the same listing from the cache's table.
            taken.takeCache();
            EXPECT_EQ(listing(taken.occurrences(r.from, r.to)), expected);
        }
        // The marks of a month, set without building occurrences, are the listed days.
        for (const Date &month : {Date{1, 3, 2024}, Date{1, 11, 2027}, Date{1, 1, 2021}}) {
            SCOPED_TRACE(std::string(zone) + ", marks of " + std::to_string(month.month) + "/" +
                         std::to_string(month.year));
            // Date is {day, month, year}, so this is the month's last day.
            const Date last{daysInMonth(month.month, month.year), month.month, month.year};
            std::vector<int> expected;
            // The reference is in listing order, so a day's occurrences sit together and skipping
            // repeats of the last day leaves each day once, ascending.
            for (const Occurrence &o : byLibical(events.folder(), month, last))
                if (expected.empty() || expected.back() != o.date.day)
                    expected.push_back(o.date.day);
            EXPECT_EQ(cached.daysWithOccurrences(month.month, month.year), expected);
            EventIndex taken(events);
            taken.takeCache();
            EXPECT_EQ(taken.daysWithOccurrences(month.month, month.year), expected);
        }
    }
}

// The cache with its checksum made to match its bytes again: what the table does with damage
// that a checksum cannot see.
void reseal(std::string &cache) {
    // The checksum is the 8 bytes right after the first line, written low byte first. It covers
    // everything after those bytes, so changing the cache's body and then calling this makes the
    // checksum pass again.
    const std::size_t at = cache.find('\n') + 1;
    std::uint64_t sum = IndexFormat::checksumOf(std::string_view(cache).substr(at + 8));
    for (int i = 0; i < 8; ++i, sum >>= 8)
        cache[at + static_cast<std::size_t>(i)] = static_cast<char>(sum & 0xff);
}

// A fixture of two series, one simple and one in a zone, with the cache built.
class EventsCache : public ::testing::Test {
public:
    // Members are built in declaration order: the zone first, then the folder, then events_ from
    // the folder's path. The cache written here is therefore a Berlin cache. The call is Berlin
    // 15:00 on Mondays from day 1; the gym is floating 18:00 on Tuesdays.
    EventsCache() : events_(folder_.str()) {
        fs::create_directories(events_.folder());
        writeFile(file("gym.ics"), calendar("BEGIN:VEVENT\nUID:gym\nDTSTART:20270302T180000\n"
                                            "RRULE:FREQ=WEEKLY;BYDAY=TU\nSUMMARY:Gym\nEND:VEVENT"));
        writeFile(file("call.ics"),
                  calendar("BEGIN:VEVENT\nUID:call\nDTSTART;TZID=Europe/Berlin:20270301T150000\n"
                           "RRULE:FREQ=WEEKLY\nSUMMARY:Call\nEND:VEVENT"));
        // Refreshing an index on a folder with no cache reads both files and writes the cache
        // every test starts from.
        EventIndex first(events_);
        first.refresh();
    }
    fs::path file(const std::string &name) const { return fs::path(events_.folder()) / name; }
    // The cache lives inside the events folder, beside the calendars.
    fs::path cacheFile() const { return file(IndexCache::kFileName); }
    // A fresh index, as at the next start, listing the first week of March 2027 as "day text;".
    // The fixture gives "1 Call;2 Gym;".
    std::string listed() {
        EventIndex index(events_);
        index.refresh();
        std::string out;
        for (const Occurrence &o : index.occurrences({1, 3, 2027}, {7, 3, 2027}))
            out += std::to_string(o.date.day) + " " + o.text + ";";
        return out;
    }

    test::ScopedTimeZone zone_{"Europe/Berlin"};
    TempFolder folder_;
    EventsFolder events_;
};

TEST_F(EventsCache, IsWrittenHiddenAndUsedByTheNextStart) {
    // fileNames gives only the two calendars, sorted, even though the cache file sits in the same
    // folder.
    ASSERT_TRUE(fs::exists(cacheFile()));
    EXPECT_EQ(events_.fileNames(), (std::vector<std::string>{"call.ics", "gym.ics"}));
    // The next index lists what the cache says of a file whose stamp it still has: the
    // file is not parsed again.
    std::string cache = readFile(cacheFile());
    // Proves the search below has something to change before the test relies on it.
    ASSERT_NE(cache.find("\tGym\t"), std::string::npos);
    // Same-length replacements keep every offset in the cache valid, so only the checksum needs
    // redoing.
    for (std::size_t at; (at = cache.find("\tGym\t")) != std::string::npos;)
        cache.replace(at, 5, "\tGYM\t");
    reseal(cache);
    writeFile(cacheFile(), cache);
    // "GYM" can only come from the cache, since gym.ics still says "Gym".
    EXPECT_EQ(listed(), "1 Call;2 GYM;");
}

TEST_F(EventsCache, AFileChangedBehindItsBackIsReadAgain) {
    EventIndex running(events_);
    running.refresh();
    // Replaced whole, as other programs write a calendar folder's files.
    writeFile(file(".gym.ics.new"), calendar("BEGIN:VEVENT\nUID:gym\nDTSTART:20270302T180000\n"
                                             "RRULE:FREQ=WEEKLY;BYDAY=TU\nSUMMARY:Gym, longer\n"
                                             "END:VEVENT"));
    // Renaming over the old file gives gym.ics a new inode, which its stamp records.
    fs::rename(file(".gym.ics.new"), file("gym.ics"));
    // refresh returns true because a file changed since the running index last looked.
    EXPECT_TRUE(running.refresh());
    EXPECT_EQ(running.series("gym.ics")->text, "Gym, longer");
    EXPECT_EQ(listed(), "1 Call;2 Gym, longer;");
    // The stale entry was replaced: a third start finds the new text in the cache itself.
    EXPECT_NE(readFile(cacheFile()).find("Gym, longer"), std::string::npos);
    // Written in place, keeping its name and inode: the next start sees it by its stamp.
    writeFile(file("gym.ics"), calendar("BEGIN:VEVENT\nUID:gym\nDTSTART:20270302T180000\n"
                                        "RRULE:FREQ=WEEKLY;BYDAY=TU\nSUMMARY:Gym again\n"
                                        "END:VEVENT"));
    // The size and modification time change even though the name and inode stay the same, so the
    // stamp no longer matches the cache's.
    EXPECT_EQ(listed(), "1 Call;2 Gym again;");
}

TEST_F(EventsCache, AnUnchangedFolderIsNotLookedIntoAgain) {
    EventIndex running(events_);
    // The first refresh on a new index reports a change.
    EXPECT_TRUE(running.refresh());
    // With nothing changed since the last look, refresh reports false.
    EXPECT_FALSE(running.refresh());
    fs::remove(file("call.ics"));
    EXPECT_TRUE(running.refresh());
    // A removed file's series is gone, and the lookup gives nullptr.
    EXPECT_EQ(running.series("call.ics"), nullptr);
    EXPECT_FALSE(running.refresh());
}

// The real file system, counting the looks into a folder.
class CountingLooks final : public FileSystemLayer {
public:
    // Passes every call through to the real file system and counts only the folder listings made
    // through eachStamped.
    CountingLooks() : FileSystemLayer(realFileSystem()) {}
    void eachStamped(const std::string &folder, std::string_view ending,
                     const EachStamped &each) override {
        // Counted before the real listing, so a listing that fails still counts.
        ++looks;
        FileSystemLayer::eachStamped(folder, ending, each);
    }
    int looks = 0;
};

// A refresh costs one listing of the folder whether or not anything changed, never one look per
// file.
TEST_F(EventsCache, EachRefreshLooksIntoTheFolderOnceChangedOrNot) {
    CountingLooks counting;
    EventsFolder events(folder_.str(), counting);
    EventIndex running(events);
    // Taking the cache reads only the cache, not the folder.
    EXPECT_TRUE(running.takeCache());
    EXPECT_EQ(counting.looks, 0);
    running.refresh();
    EXPECT_EQ(counting.looks, 1) << "the folder as the cache has it";
    writeFile(file("tea.ics"), calendar("BEGIN:VEVENT\nUID:tea\nDTSTART;VALUE=DATE:20270303\n"
                                        "SUMMARY:Tea\nEND:VEVENT"));
    fs::remove(file("call.ics"));
    EXPECT_TRUE(running.refresh());
    EXPECT_EQ(counting.looks, 2) << "a folder that changed";
    std::string out;
    for (const Occurrence &o : running.occurrences({1, 3, 2027}, {7, 3, 2027}))
        out += std::to_string(o.date.day) + " " + o.text + ";";
    // call.ics is gone and tea.ics appears on the 3rd, so the one listing saw both changes.
    EXPECT_EQ(out, "2 Gym;3 Tea;");
}

TEST_F(EventsCache, TakenAsItIsListsTheCacheUntilTheNextRefreshLooksAtEveryFile) {
    const auto list = [](const EventIndex &index) {
        std::string out;
        for (const Occurrence &o : index.occurrences({1, 3, 2027}, {7, 3, 2027}))
            out += std::to_string(o.date.day) + " " + o.text + ";";
        return out;
    };
    // Changed while no program ran: one written in place, one deleted.
    writeFile(file("gym.ics"), calendar("BEGIN:VEVENT\nUID:gym\nDTSTART:20270302T180000\n"
                                        "RRULE:FREQ=WEEKLY;BYDAY=TU\nSUMMARY:Gym again\n"
                                        "END:VEVENT"));
    fs::remove(file("call.ics"));
    EventIndex index(events_);
    // The cache's stamps are not checked here: the removed call and the old gym text are still
    // listed.
    EXPECT_TRUE(index.takeCache());
    EXPECT_EQ(list(index), "1 Call;2 Gym;");
    // A second takeCache on the same index reports false.
    EXPECT_FALSE(index.takeCache());
    // The refresh compares every file with its stamp and finds both changes.
    EXPECT_TRUE(index.refresh());
    EXPECT_EQ(list(index), "2 Gym again;");
    // Without a cache there is nothing to trust: the files are read.
    fs::remove(cacheFile());
    EventIndex fresh(events_);
    // With no cache to take, takeCache reads the files itself, lists the truth, and writes a new
    // cache.
    EXPECT_TRUE(fresh.takeCache());
    EXPECT_EQ(list(fresh), "2 Gym again;");
    EXPECT_TRUE(fs::exists(cacheFile()));
}

TEST_F(EventsCache, StaleMissingOrCorruptIsRebuilt) {
    struct Case {
        const char *name;
        std::function<void(const EventsCache &)> spoil;
        std::string listed;
    };
    // Each case spoils the fixture's state in one way. listed() must still give what the folder
    // holds.
    const Case cases[] = {
        {"a file removed", [](const EventsCache &t) { fs::remove(t.file("call.ics")); }, "2 Gym;"},
        {"a file added",
         [](const EventsCache &t) {
             writeFile(t.file("tea.ics"),
                       calendar("BEGIN:VEVENT\nUID:tea\nDTSTART;VALUE=DATE:20270303\n"
                                "SUMMARY:Tea\nEND:VEVENT"));
         },
         "1 Call;2 Gym;3 Tea;"},
        {"missing", [](const EventsCache &t) { fs::remove(t.cacheFile()); }, "1 Call;2 Gym;"},
        {"garbage", [](const EventsCache &t) { writeFile(t.cacheFile(), "\x01\xff garbage\n"); },
         "1 Call;2 Gym;"},
        {"cut short",
         [](const EventsCache &t) {
             const std::string whole = readFile(t.cacheFile());
             writeFile(t.cacheFile(), whole.substr(0, whole.size() - 3));
         },
         "1 Call;2 Gym;"},
        {"a number out of range",
         [](const EventsCache &t) {
             std::string whole = readFile(t.cacheFile());
             const std::size_t at = whole.find("\t2027\t");
             // Writes seven characters over six, so the checksum also no longer matches.
             whole.replace(at, 6, "\t99999\t");
             writeFile(t.cacheFile(), whole);
         },
         "1 Call;2 Gym;"},
        {"of the layout before",
         [](const EventsCache &t) {
             // A header naming an earlier layout, with the right zone and an empty table. It must
             // still be rebuilt.
             writeFile(t.cacheFile(),
                       "furrowbook events index 5\t" + IndexCache::localZone() + "\nend\t0\n");
         },
         "1 Call;2 Gym;"},
        {"a folder",
         [](const EventsCache &t) {
             fs::remove(t.cacheFile());
             // A folder in the cache's place cannot be read as a cache or overwritten by one.
             // Listing must still work.
             fs::create_directory(t.cacheFile());
         },
         "1 Call;2 Gym;"},
    };
    const std::string good = readFile(cacheFile());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.spoil(*this);
        EXPECT_EQ(listed(), c.listed);
        // Rebuilt: it reads back and matches the folder again.
        if (fs::is_regular_file(cacheFile())) {
            const auto again = IndexFormat::decode(readFile(cacheFile()), IndexCache::localZone());
            ASSERT_TRUE(again.has_value());
            EXPECT_EQ(again->size(), events_.fileNames().size());
        } else {
            // fs::remove deletes the empty folder left by the last case, so later cases find no
            // folder there.
            fs::remove(cacheFile());
        }
        // Back to the fixture's two files and their cache.
        fs::remove(file("tea.ics"));
        // Restores call.ics, which the first case removed. Rewriting it also changes its stamp.
        writeFile(file("call.ics"),
                  calendar("BEGIN:VEVENT\nUID:call\nDTSTART;TZID=Europe/Berlin:20270301T150000\n"
                           "RRULE:FREQ=WEEKLY\nSUMMARY:Call\nEND:VEVENT"));
        EventIndex reset(events_);
        // Writes a good cache again, so the next case starts from the fixture's state.
        reset.refresh();
    }
}

TEST_F(EventsCache, TakenWithASeriesThatDoesNotReadBackReadsItsFile) {
    std::string whole = readFile(cacheFile());
    // The first occurrence of the year as its own field belongs to one series' row. Changing it
    // leaves that row unable to read back.
    const std::size_t at = whole.find("\t2027\t");
    ASSERT_NE(at, std::string::npos);
    whole.replace(at, 6, "\t99999\t");
    writeFile(cacheFile(), whole);
    EventIndex index(events_);
    // The row that does not read back is replaced by reading its file, so both series are still
    // listed.
    EXPECT_TRUE(index.takeCache());
    std::string out;
    for (const Occurrence &o : index.occurrences({1, 3, 2027}, {7, 3, 2027}))
        out += std::to_string(o.date.day) + " " + o.text + ";";
    EXPECT_EQ(out, "1 Call;2 Gym;");
    // The next refresh reads that file again and writes a cache that reads back.
    index.refresh();
    const auto again = IndexFormat::decode(readFile(cacheFile()), IndexCache::localZone());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->size(), 2u);
}

// Where the cache's table of files starts: after its first line, the checksum, the zone and
// seven counts.
std::size_t rowsAt(const std::string &cache) {
    // Skips the first line, the 8 checksum bytes and the 4-byte zone length, whose two low bytes
    // give the zone's size. If the first line ends at 40, zoneAt is 41 + 12 = 53; a zone of 13
    // bytes then puts the rows at 53 + 13 + 28 = 94.
    const std::size_t zoneAt = cache.find('\n') + 1 + 8 + 4;
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(cache[at]); };
    return zoneAt + byte(zoneAt - 4) + 256u * byte(zoneAt - 3) + 7 * 4;
}

TEST_F(EventsCache, OneFlippedBitAnywhereIsFoundAndTheCacheRebuilt) {
    const std::string good = readFile(cacheFile());
    // Every byte of the cache is spoiled, one at a time.
    for (std::size_t at = 0; at < good.size(); ++at) {
        SCOPED_TRACE(at);
        std::string spoiled = good;
        // The flipped bit turns with the position: byte 0 flips bit 0, byte 9 flips bit 1.
        spoiled[at] = static_cast<char>(spoiled[at] ^ (1 << (at % 8)));
        writeFile(cacheFile(), spoiled);
        EventIndex index(events_);
        index.takeCache();
        std::string out;
        for (const Occurrence &o : index.occurrences({1, 3, 2027}, {7, 3, 2027}))
            out += std::to_string(o.date.day) + " " + o.text + ";";
        // ASSERT stops at the first failing position rather than reporting every byte after it.
        ASSERT_EQ(out, "1 Call;2 Gym;");
        index.refresh();
        // The rebuilt cache is byte-identical to the fixture's, so encoding the same files in the
        // same zone gives the same bytes.
        ASSERT_EQ(readFile(cacheFile()), good);
    }
}

TEST_F(EventsCache, TakenFromADamagedTableListsTheFilesAndTheRefreshWritesItAnew) {
    // ASSERT inside a void lambda returns only from the lambda. The test then goes on with bytes
    // that were not changed.
    const auto replace = [](std::string &bytes, const std::string &what, const std::string &by) {
        const std::size_t at = bytes.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        bytes.replace(at, what.size(), by);
    };
    struct Case {
        const char *name;
        std::function<void(std::string &)> spoil; // keeps the cache's size
        std::string taken;                        // what takeCache lists
    };
    // Each case keeps the size and is resealed, so the checksum passes and only the table's own
    // checks can catch it.
    const Case cases[] = {
        {"a series that does not read back",
         [&](std::string &b) { replace(b, "\tGym\t", "\tG\\m\t"); }, "1 Call;2 Gym;"},
        {"a name outside the table",
         [](std::string &b) { b.replace(rowsAt(b) + 40, 4, "\xff\xff\xff\x7f"); }, "2 Gym;"},
        {"a list naming rows that are not there: not used",
         [](std::string &b) {
             // Both series have no end: listed for any days, after the stretches' one start.
             b.replace(rowsAt(b) + 2 * 64 + 4, 8, "\x09\0\0\0\x07\0\0\0"s);
         },
         "1 Call;2 Gym;"},
    };
    const std::string good = readFile(cacheFile());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string spoiled = good;
        c.spoil(spoiled);
        // The spoilers above are meant to keep the size.
        ASSERT_EQ(spoiled.size(), good.size());
        reseal(spoiled);
        writeFile(cacheFile(), spoiled);
        EventIndex index(events_);
        ASSERT_TRUE(index.takeCache());
        std::string out;
        for (const Occurrence &o : index.occurrences({1, 3, 2027}, {7, 3, 2027}))
            out += std::to_string(o.date.day) + " " + o.text + ";";
        EXPECT_EQ(out, c.taken);
        index.refresh();
        // After the refresh, every file has been read again, whatever the table said.
        EXPECT_EQ(index.occurrences({1, 3, 2027}, {7, 3, 2027}).size(), 2u);
        const auto again = IndexFormat::decode(readFile(cacheFile()), IndexCache::localZone());
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->size(), 2u);
        EXPECT_EQ(listed(), "1 Call;2 Gym;");
    }
}

TEST_F(EventsCache, TakenListsEachFileOnTheDaysItCanFallOn) {
    // A single all-day event inside the fixture's week.
    writeFile(file("tea.ics"), calendar("BEGIN:VEVENT\nUID:tea\nDTSTART;VALUE=DATE:20270303\n"
                                        "SUMMARY:Tea\nEND:VEVENT"));
    // A single all-day event years after the rest.
    writeFile(file("far.ics"), calendar("BEGIN:VEVENT\nUID:far\nDTSTART;VALUE=DATE:20310701\n"
                                        "SUMMARY:Far\nEND:VEVENT"));
    // Three years of days: more stretches than a file is listed under one by one.
    writeFile(file("long.ics"), calendar("BEGIN:VEVENT\nUID:long\nDTSTART:20270102T070000\n"
                                         "RRULE:FREQ=DAILY;INTERVAL=7;COUNT=160\n"
                                         "SUMMARY:Long\nEND:VEVENT"));
    // A temporary index writes the cache with the three new files before any case takes it.
    EventIndex(events_).refresh();
    const auto days = [](const EventIndex &index, const Date &from, const Date &to) {
        std::string out;
        for (const Occurrence &o : index.occurrences(from, to))
            out += std::to_string(o.date.day) + "." + std::to_string(o.date.month) + " " + o.text +
                   ";";
        return out;
    };
    struct Case {
        const char *name;
        Date from, to;
        std::string listed;
    };
    // Each case is checked both from the cache's table and by reading the files, which must agree.
    // The long series starts on 2 January 2027 and comes every 7 days: 63 days on gives 6 March,
    // and the 160th date, 1113 days on, is 19 January 2030.
    const std::vector<Case> before = {
        {"a week", {1, 3, 2027}, {7, 3, 2027}, "1.3 Call;2.3 Gym;3.3 Tea;6.3 Long;"},
        {"a day years on: the one-day file and a series with no end",
         {1, 7, 2031},
         {1, 7, 2031},
         "1.7 Far;1.7 Gym;"},
        {"decades on: the series with no end", {5, 3, 2047}, {6, 3, 2047}, "5.3 Gym;"},
        {"the long series' last date", {19, 1, 2030}, {19, 1, 2030}, "19.1 Long;"},
    };
    // A new index for each case, so no case depends on another's state.
    for (const Case &c : before) {
        SCOPED_TRACE(c.name);
        EventIndex taken(events_);
        taken.takeCache();
        EventIndex read(events_);
        read.refresh();
        EXPECT_EQ(days(taken, c.from, c.to), c.listed);
        EXPECT_EQ(days(read, c.from, c.to), c.listed);
    }
    EventIndex taken(events_);
    taken.takeCache();
    // In July 2031 the far event and the Tuesday gym share the 1st. The gym is on 8, 15, 22 and
    // 29, and the Monday call, 15:00 in Berlin and so 15:00 locally, is on 7, 14, 21 and 28.
    EXPECT_EQ(taken.daysWithOccurrences(7, 2031),
              (std::vector<int>{1, 7, 8, 14, 15, 21, 22, 28, 29}));
    // Moved into the week, as an editor writes it in place: listed there from then on.
    writeFile(file("far.ics"), calendar("BEGIN:VEVENT\nUID:far\nDTSTART;VALUE=DATE:20270304\n"
                                        "SUMMARY:Far\nEND:VEVENT"));
    // far.ics was written in place, so its stamp changed and the refresh reads it again.
    EXPECT_TRUE(taken.refresh());
    EXPECT_EQ(days(taken, {1, 3, 2027}, {7, 3, 2027}),
              "1.3 Call;2.3 Gym;3.3 Tea;4.3 Far;6.3 Long;");
    EventIndex next(events_);
    next.takeCache();
    EXPECT_EQ(days(next, {1, 3, 2027}, {7, 3, 2027}), "1.3 Call;2.3 Gym;3.3 Tea;4.3 Far;6.3 Long;");
    // The next start's cache no longer places far.ics years on.
    EXPECT_EQ(days(next, {1, 7, 2031}, {1, 7, 2031}), "1.7 Gym;");
}

TEST_F(EventsCache, OfAnotherZoneIsNotUsed) {
    // The Berlin call at 15:00 is 09:00 in New York: the series' time comes from the file.
    test::ScopedTimeZone newYork("America/New_York");
    EventIndex index(events_);
    index.refresh();
    ASSERT_NE(index.series("call.ics"), nullptr);
    // On the 1st of March both zones are on winter time: 15:00 at UTC+1 is 14:00 UTC, which is
    // 09:00 at UTC-5.
    EXPECT_EQ(index.series("call.ics")->time, (TimeOfDay{9, 0}));
}

TEST(EventsFolderListing, GivesTheEventFilesWithTheirStampsInOneLook) {
    TempFolder folder;
    const fs::path events = fs::path(folder.str()) / "events";
    // A folder whose name ends in .ics must not be listed.
    fs::create_directories(events / "sub.ics");
    for (const char *name : {"b.ics", "a.ics", ".a.ics.new", "notes.txt", "c.ics.txt"})
        writeFile(events / name, name);
    // A link to a calendar is listed like a file. A link to nothing is listed too, with a stamp
    // saying it does not exist.
    fs::create_symlink(events / "b.ics", events / "link.ics");
    fs::create_symlink(events / "gone", events / "dangling.ics");
    // The real system's look through the open folder and the plain one a layer gets agree
    // with the listing and each file's own stamp.
    test::FaultyFileSystem layer;
    // The folder is checked through the real system and through a layer; the loop copies each
    // EventsFolder.
    for (EventsFolder listed : {EventsFolder(folder.str()), EventsFolder(folder.str(), layer)}) {
        std::vector<std::pair<std::string, FileStamp>> expected;
        for (const std::string &name : listed.fileNames())
            expected.emplace_back(name, listed.stamp(name));
        EXPECT_EQ(listed.stampedFiles(), expected);
        // Only a.ics, b.ics, dangling.ics and link.ics remain, in name order, so the dangling link
        // is third.
        ASSERT_EQ(expected.size(), 4u);
        EXPECT_EQ(expected[0].first, "a.ics");
        EXPECT_FALSE(expected[2].second.exists); // dangling.ics
    }
}

TEST(EventsCacheBytes, ReadBackExactlyAndNeverFromAPart) {
    CachedFiles files;
    CachedFile good;
    // Large stamp values test that every field keeps its full width.
    good.stamp = {true, 2049, 123456789, 321, 1700000000123456789, 1700000000987654321};
    // Tabs, backslashes, CR and LF in the uid and text test that escaping reads back exactly.
    good.info = SeriesInfo{"a.ics",       "uid\twith\\tabs", "Text\nwith\r\nbreaks \\n",
                           {14, 9, 2027}, TimeOfDay{9, 30},  Repetition{},
                           true};
    good.info->rule->weekdays = {{2, 0}, {5, -1}};
    good.info->rule->until = Date{30, 6, 2028};
    SimpleSeries s;
    s.start = {14, 9, 2027};
    s.hour = 9;
    s.minute = 30;
    s.text = good.info->text;
    s.alarmMinutesBefore = 15;
    s.alarms = {{0, false, -900, 3, 300, 0}, {2, true, 1828000000, 0, 0, 1700000000}};
    s.hasRule = true;
    s.frequency = 2;
    s.interval = 2;
    s.weekdays = {{5, -1}};
    s.setPositions = {-1, 2};
    s.untilDate = Date{30, 6, 2028};
    s.untilTime = -1;
    s.skippedDays = {20271015};
    s.skippedTimes = {20271112093000};
    // A negative instant tests that signs read back.
    s.skippedInstants = {1828000000, -5};
    s.zone = "Europe/Berlin";
    s.replaced = {{1, 1828000000}, {3, 20271112093000}, {0, 20271203}};
    s.changedDates = {{"20271112T093000", {13, 11, 2027}, TimeOfDay{18, 5}, 1, "Moved\tto", 10},
                      {"20271203", {2, 12, 2027}, std::nullopt, 3, "", std::nullopt}};
    good.simple = s;
    files["a.ics"] = good;
    CachedFile bad;
    bad.stamp = {true, 1, 2, 3, 4, 5};
    bad.bad = BadFile{"b.ics", "not an iCalendar file"};
    files["b.ics"] = bad;
    files["c.ics"] = good;
    // c.ics has the same series without a simple form, so rows of both kinds are covered.
    files["c.ics"].simple.reset();
    files["c.ics"].info->fileName = "c.ics";
    const std::string bytes = IndexFormat::encode(files, "zone");
    EXPECT_EQ(IndexFormat::decode(bytes, "zone"), files);
    // A cache written in another zone is refused as a whole.
    EXPECT_EQ(IndexFormat::decode(bytes, "other zone"), std::nullopt);
    // Every proper prefix, from empty to one byte short, must be refused both by the full decode
    // and by the table.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        ASSERT_EQ(IndexFormat::decode(bytes.substr(0, n), "zone"), std::nullopt) << n;
        ASSERT_FALSE(CacheTable::open(bytes.substr(0, n), "zone").has_value()) << n;
    }
    // Opened as a table, each file's series reads back as the whole decode reads it.
    const std::optional<CacheTable> table = CacheTable::open(bytes, "zone");
    ASSERT_TRUE(table.has_value());
    ASSERT_EQ(table->size(), files.size());
    // Rows are read one by one through the table, as takeCache does, and compared with the map
    // entry of the same name.
    for (std::uint32_t row = 0; row < table->size(); ++row) {
        const std::string name(table->name(row));
        SCOPED_TRACE(name);
        CachedFile read;
        read.stamp = table->stamp(row);
        if (table->bad(row))
            read.bad = BadFile{name, std::string(table->payload(row))};
        else
            ASSERT_TRUE(SeriesLine::read(*table->bytes(), table->seriesAt(row), name, read));
        EXPECT_EQ(read, files[name]);
    }
}

TEST(EventsCacheBytes, ListsEachFileByItsDaysAndTellsAListThatDoesNot) {
    // firstDay and lastDay give the day numbers a file can fall on. The rows below use 0 and -1
    // for a series with no end.
    const auto row = [](const char *name, bool bad, long first, long last) {
        CacheRow r;
        r.name = name;
        r.stamp = {true, 1, 2, 3, 4, 5};
        r.bad = bad;
        r.firstDay = first;
        r.lastDay = last;
        r.payload = bad ? "why" : "series\n";
        return r;
    };
    const std::vector<CacheRow> rows = {
        row("a.ics", true, 0, -1),     row("b.ics", false, 100, 100), // one stretch
        row("c.ics", false, 100, 200), row("d.ics", false, 0, -1),    // four; no end
        row("e.ics", false, 0, 5000),                                 // too many: always
    };
    const std::string bytes = IndexFormat::encode(rows, "zone");
    const std::optional<CacheTable> table = CacheTable::open(bytes, "zone");
    ASSERT_TRUE(table.has_value());
    EXPECT_TRUE(table->listsAgree());
    // Day 100 meets b, c, and the two unbounded rows. The bad row a is never listed by day.
    EXPECT_EQ(table->rowsFor(100, 100), (std::vector<std::uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(table->rowsFor(150, 160), (std::vector<std::uint32_t>{2, 3, 4}));
    EXPECT_EQ(table->rowsFor(201, 6000), (std::vector<std::uint32_t>{3, 4}));
    // e ends at day 5000, so only the row with no end reaches days 6000 to 7000.
    EXPECT_EQ(table->rowsFor(6000, 7000), (std::vector<std::uint32_t>{3}));
    // Bad rows are listed on their own, whatever days a range names.
    EXPECT_EQ(table->badRows(), (std::vector<std::uint32_t>{0}));
    EXPECT_EQ(table->find("c.ics"), 2u);
    // Names are matched whole: "cc.ics" finds nothing even though "c.ics" exists.
    EXPECT_EQ(table->find("cc.ics"), std::nullopt);
    // The first stretch's list names b and c; naming the bad a instead of b still reads
    // as a list, in order, but no longer agrees with the rows.
    const std::size_t lists = rowsAt(bytes) + 5 * 64 + 5 * 4; // after the stretches' starts
    ASSERT_EQ(bytes.substr(lists, 8), "\x01\0\0\0\x02\0\0\0"s);
    std::string spoiled = bytes;
    // Points the first stretch's list at the bad row a instead of b. Without a reseal, the
    // checksum refuses the whole cache.
    spoiled[lists] = '\0';
    EXPECT_FALSE(CacheTable::open(spoiled, "zone").has_value());
    reseal(spoiled);
    // Once resealed, the bytes still read as a table; only listsAgree finds that the list does not
    // match the rows.
    const std::optional<CacheTable> wrong = CacheTable::open(spoiled, "zone");
    ASSERT_TRUE(wrong.has_value());
    EXPECT_FALSE(wrong->listsAgree());
}

} // namespace
} // namespace fb::events
