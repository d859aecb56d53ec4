// Hostile reminder texts, flags, years, preferences files and hand-off files: none crashes,
// none spills into another record, each is stored and listed by the ordinary rules.
#include "test_support.h"

#include "handoff/handoff_file.h"
#include "preferences/prefs_record.h"
#include "storage/reminder_store.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

// Sets only the text, the year and the yearly flag; every other field keeps its default.
ReminderRecord reminder(std::string text, int year, std::int16_t yearly) {
    ReminderRecord r;
    r.text = std::move(text);
    r.year = static_cast<std::int16_t>(year);
    r.yearly = yearly;
    return r;
}

// One hostile record, stored between two ordinary yearly neighbours on day 14 of month 9.
struct HostileReminder {
    const char *name;
    ReminderRecord record;
    int listedIn;                   // a year whose day view lists it
    std::optional<int> notListedIn; // a year whose day view does not
    std::string shownText;          // what the day view shows, trimmed
};

// One hundred thousand characters, of which only the first kTextWidth are stored and shown.
const std::string kLongText = "Start" + std::string(99'995, 'y');
// The length is given so the embedded NUL does not end the string.
const std::string kControls("a\tb\0c\x01\x1f\x7f d", 11);

// Characters with no Windows-1252 byte show as "?"; yearly flags other than kTrue make a one-day
// reminder, missing from 2011; years -1 and 32767 are listed only in their own year.
const HostileReminder kHostileReminders[] = {
    {"hundredThousandCharacters", reminder(kLongText, 2010, kFalse), 2010, 2011,
     kLongText.substr(0, ReminderRecord::kTextWidth)},
    {"controlCharactersAndNuls", reminder(kControls, 2010, kFalse), 2010, 2011, kControls},
    {"charactersWithoutAWindows1252Byte", reminder("日本 € \xF0\x9F\x98\x80 \xFF", 2010, kTrue),
     2010, std::nullopt, "?? € ? ?"},
    {"yearlyFlagOneIsOneDay", reminder("One", 2010, 1), 2010, 2011, "One"},
    {"yearlyFlagMinusTwoIsOneDay", reminder("MinusTwo", 2010, -2), 2010, 2011, "MinusTwo"},
    {"yearlyFlag32767IsOneDay", reminder("Max", 2010, 32767), 2010, 2011, "Max"},
    {"yearMinusOne", reminder("Long ago", -1, kFalse), -1, 2010, "Long ago"},
    {"year32767", reminder("Far ahead", 32767, kFalse), 32767, 2010, "Far ahead"},
};

TEST(HostileInput, RemindersAreStoredAndListedWithoutHarmToTheirNeighbours) {
    for (const HostileReminder &c : kHostileReminders) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        ReminderStore store(folder.str());
        store.ensureMonthFolders();
        const ReminderRecord before = reminder("Before", 2009, kTrue);
        const ReminderRecord after = reminder("After", 2009, kTrue);
        store.append(14, 9, before);
        store.append(14, 9, c.record);
        store.append(14, 9, after);

        const Bytes bytes = readBytes(store.dayFile(14, 9));
        // Three fixed-length records: the hostile text neither grew nor overran its slot.
        ASSERT_EQ(bytes.size(), 3 * ReminderRecord::kLength);
        const Bytes first(bytes.begin(), bytes.begin() + ReminderRecord::kLength);
        const Bytes last(bytes.end() - ReminderRecord::kLength, bytes.end());
        EXPECT_EQ(first, encodeReminder(before));
        EXPECT_EQ(last, encodeReminder(after));

        const auto listed = store.list({14, 9, c.listedIn});
        ASSERT_EQ(listed.size(), 3u);
        EXPECT_EQ(trimSpaces(listed[1].text), c.shownText);
        if (c.notListedIn) {
            // In another year the one-day record drops out, leaving only the two yearly
            // neighbours.
            EXPECT_EQ(store.list({14, 9, *c.notListedIn}).size(), 2u);
        }

        // The text as listed finds the record again, and blanking touches it alone.
        EXPECT_TRUE(store.blankFirstListed({14, 9, c.listedIn}, listed[1].text));
        const Bytes blanked = readBytes(store.dayFile(14, 9));
        ASSERT_EQ(blanked.size(), bytes.size());
        // Blanking leaves both neighbours' bytes untouched and keeps the file the same size.
        EXPECT_TRUE(std::equal(first.begin(), first.end(), blanked.begin()));
        EXPECT_TRUE(std::equal(last.begin(), last.end(), blanked.end() - last.size()));
        const auto left = store.list({14, 9, c.listedIn});
        ASSERT_EQ(left.size(), 2u);
        EXPECT_EQ(trimSpaces(left[0].text), "Before");
        EXPECT_EQ(trimSpaces(left[1].text), "After");
    }
}

// A preferences file as raw bytes, and the record it must read as.
struct OddPrefsFile {
    const char *name;
    Bytes bytes;
    PrefsRecord reads;
};

// Fewer than six bytes read as all zero, bytes past the sixth are ignored, and values are taken as
// stored 16-bit little-endian numbers: 01 00 is 1, FE FF is -2 and FF 7F is 32767.
const OddPrefsFile kOddPrefsFiles[] = {
    {"empty", {}, {}},
    {"fiveBytesReadAsZero", {0xFF, 0xFF, 0xFF, 0xFF, 0x07}, {}},
    {"sevenBytesReadTheFirstSix", {0xFF, 0xFF, 0x00, 0x00, 0x09, 0x00, 0x2A}, {kTrue, kFalse, 9}},
    {"oddFlagsAndDays", {0x01, 0x00, 0xFE, 0xFF, 0xFF, 0x7F}, {1, -2, 32767}},
};

TEST(HostileInput, OddPreferencesFilesReadAsStoredAndSaveOnlyTheirFirstRecord) {
    const PrefsRecord saved{kFalse, kTrue, 25};
    for (const OddPrefsFile &c : kOddPrefsFiles) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        PrefsFile prefs(folder.str());
        writeBytes(prefs.path(), c.bytes);
        EXPECT_EQ(prefs.read(), c.reads);
        EXPECT_EQ(readBytes(prefs.path()), c.bytes) << "reading changed the file";

        prefs.save(saved);
        EXPECT_EQ(prefs.read(), saved);
        Bytes expected = encodePrefs(saved);
        // A save rewrites only the first six bytes and keeps any bytes after them; a shorter file
        // becomes exactly one record.
        if (c.bytes.size() > expected.size())
            expected.insert(expected.end(), c.bytes.begin() + 6, c.bytes.end());
        EXPECT_EQ(readBytes(prefs.path()), expected);
    }
}

constexpr std::size_t kHandoffLength = HandoffRecord::kLength;

// Like putRecord but copies raw bytes, so a record of NULs can be placed.
void putHandoffRecord(Bytes &file, std::uint64_t n, const Bytes &record) {
    if (file.size() < n * kHandoffLength)
        file.resize(n * kHandoffLength, 0);
    std::copy(record.begin(), record.end(),
              file.begin() + static_cast<long>((n - 1) * kHandoffLength));
}

// The companion's records 14 to 16 over `records` empty records of its own.
Bytes handoffFile(std::size_t records, const Bytes &pending, const Bytes &month, const Bytes &day) {
    Bytes file(records * kHandoffLength, 0);
    for (std::size_t n = 0; n < records; ++n)
        file[n * kHandoffLength] = static_cast<unsigned char>('A' + n % 26);
    putHandoffRecord(file, kPendingRecord, pending);
    putHandoffRecord(file, kMonthRecord, month);
    putHandoffRecord(file, kDayRecord, day);
    return file;
}

Bytes handoffText(const std::string &text) {
    return encodeHandoff({text});
}

// A record of zero bytes, which is neither "0" nor "1".
const Bytes kNulRecord(kHandoffLength, 0);

struct OddHandoffFile {
    const char *name;
    Bytes bytes;
    std::optional<DayMonth> request;
};

// A three-byte file and NULs in the pending, month or day record give no request; a request in a
// thousand-record file is honoured once.
const OddHandoffFile kOddHandoffFiles[] = {
    {"threeBytes", {'a', 'b', 'c'}, std::nullopt},
    {"nulsInMonthAndDay", handoffFile(16, handoffText("1"), kNulRecord, kNulRecord), std::nullopt},
    {"nulsInTheDay", handoffFile(16, handoffText("1"), handoffText("3"), kNulRecord), std::nullopt},
    {"pendingRecordOfNuls", handoffFile(16, kNulRecord, handoffText("3"), handoffText("5")),
     std::nullopt},
    {"aThousandRecords", handoffFile(1000, handoffText("1"), handoffText("3"), handoffText("5")),
     DayMonth{5, 3}},
};

// The start-up pair over each file: a short file grows to the pending record with the
// gap read as empty records, and every byte outside records 12 to 14 stays as it was.
TEST(HostileInput, OddHandoffFilesKeepTheCompanionsBytesAndHonourARequestAtMostOnce) {
    for (const OddHandoffFile &c : kOddHandoffFiles) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        HandoffFile handoff((folder / "rmx_log.rmx").string());
        writeBytes(handoff.path(), c.bytes);

        // The start-up pair: record the location first, then check for a request.
        handoff.recordLocation("/opt/furrowbook", "/opt/furrowbook/furrowbook");
        EXPECT_EQ(handoff.CheckReminder(2009), c.request);

        // The expected bytes are the original with records 12 to 14 written over it; a short file
        // grows to fourteen records with zeros in the gap.
        Bytes expected = c.bytes;
        putHandoffRecord(expected, kProgramFolderRecord, handoffText("/opt/furrowbook"));
        putHandoffRecord(expected, kExecutableRecord, handoffText("/opt/furrowbook/furrowbook"));
        putHandoffRecord(expected, kPendingRecord, handoffText("0"));
        EXPECT_EQ(readBytes(handoff.path()), expected);
        // The pending record now holds "0", so a second check finds nothing.
        EXPECT_EQ(handoff.CheckReminder(2009), std::nullopt) << "a request honoured twice";
    }
}

} // namespace
} // namespace fb::test
