// The reminder store: listing rules, appending, blanking and the three removals.
#include "faulty_file_system.h"
#include "storage/reminder_store.h"
#include "storage/storage_error.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::FaultyFileSystem;
using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;
using test::oneDayReminder;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using test::yearlyReminder;

constexpr std::size_t L = ReminderRecord::kLength;

ReminderRecord blanked(ReminderRecord r) {
    r.blank();
    return r;
}

// Pads with spaces, or cuts, to width. The store returns texts with their padding, so expected
// texts must be padded too.
std::string padded(std::string text, std::size_t width = ReminderRecord::kTextWidth) {
    text.resize(width, ' ');
    return text;
}

// Keeps only each entry's text and drops its time.
std::vector<std::string> texts(const std::vector<ReminderEntry> &entries) {
    std::vector<std::string> out;
    for (const ReminderEntry &e : entries)
        out.push_back(e.text);
    return out;
}

// Sorted so the comparisons do not depend on directory iteration order. Hidden files and
// subfolders are included.
std::vector<std::string> namesIn(const fs::path &folder) {
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A program folder with its twelve month folders, and a store on it.
class StoreTest : public ::testing::Test {
protected:
    // Creates the twelve month folders, so writeDay can write a day file directly. Tests that need
    // a missing folder remove it themselves.
    void SetUp() override { store.ensureMonthFolders(); }
    // For example, day(14, 9) is folder/9/14.rmd: month folder first, then the day file.
    fs::path day(int d, int m) const {
        return folder / std::to_string(m) / (std::to_string(d) + ".rmd");
    }
    void writeDay(int d, int m, const Bytes &bytes) const { writeBytes(day(d, m), bytes); }

    TempFolder folder;
    // Declared after folder, so the temporary folder exists before the store is built from its
    // path.
    ReminderStore store{folder.str()};
};

struct ListCase {
    const char *name;
    Bytes file;
    int year;
    std::vector<std::string> listed; // texts, padding included
};

class ListTest : public StoreTest, public ::testing::WithParamInterface<ListCase> {};

// Checks that three ways of listing agree: list, forEachListed with string views, and
// forEachListedRecord, whose record numbers listedRecord must map back to the same texts.
TEST_P(ListTest, ListsWhatTheDisplayedYearShows) {
    const ListCase &c = GetParam();
    writeDay(14, 9, c.file);
    const std::vector<ReminderEntry> listed = store.list({14, 9, c.year});
    EXPECT_EQ(texts(listed), c.listed);
    // The day view takes the same entries as views of the file's text, without copies.
    std::vector<ReminderEntry> viewed;
    store.forEachListed({14, 9, c.year}, [&viewed](std::string_view time, std::string_view text) {
        // The views are copied inside the callback, so the test never uses them after the call
        // returns.
        viewed.push_back({std::string(time), std::string(text)});
    });
    EXPECT_EQ(viewed, listed);
    // Each entry's record number names the very record it was listed from.
    std::vector<std::string> byNumber;
    store.forEachListedRecord({14, 9, c.year},
                              [&](std::uint64_t n, std::string_view, std::string_view) {
                                  const auto record = store.listedRecord({14, 9, c.year}, n);
                                  // Any number that listedRecord does not accept shows up as "not
                                  // listed" and fails the comparison.
                                  byNumber.push_back(record ? record->text : "not listed");
                              });
    EXPECT_EQ(byNumber, c.listed);
}

TEST_F(StoreTest, OnlyAListedRecordIsChanged) {
    ReminderRecord blanked = oneDayReminder("gone", 2009);
    blanked.blank();
    const Bytes file = bytesOf({oneDayReminder("Dentist", 2010), blanked,
                                yearlyReminder("   ", 2001), oneDayReminder("Listed", 2009)});
    writeDay(14, 9, file);
    // Another year's reminder, a blanked record, a yearly one without text, past the end.
    for (std::uint64_t n : {0, 1, 2, 3, 5}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(store.listedRecord({14, 9, 2009}, n));
        EXPECT_FALSE(store.changeListed({14, 9, 2009}, n, oneDayReminder("Changed", 2009)));
        EXPECT_EQ(readBytes(day(14, 9)), file);
    }
    // Changing a record on a day with no file fails and creates no file.
    EXPECT_FALSE(store.changeListed({15, 9, 2009}, 1, oneDayReminder("Changed", 2009)));
    EXPECT_FALSE(std::filesystem::exists(day(15, 9)));
    // Record 4, the only one listed in 2009, is the one that can be changed.
    EXPECT_TRUE(store.changeListed({14, 9, 2009}, 4, oneDayReminder("Changed", 2009)));
}

// Starts from an encoded empty record, fills the whole text field with NUL bytes, then copies text
// over the front. "Hi" thus becomes "Hi" followed by 158 NULs, and the other fields stay as
// encoded.
Bytes withNulText(const std::string &text, int year, bool isYearly) {
    Bytes bytes = encodeReminder(isYearly ? yearlyReminder("", year) : oneDayReminder("", year));
    std::fill(bytes.begin(), bytes.begin() + ReminderRecord::kTextWidth, 0);
    std::copy(text.begin(), text.end(), bytes.begin());
    return bytes;
}

Bytes concat(Bytes a, const Bytes &b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Sets the yearly field to any 16-bit value, to reach flags other than the ones the two helpers
// produce. For example, flag 1 on 2010 is not listed in 2011.
Bytes flagged(ReminderRecord r, std::int16_t flag) {
    r.yearly = flag;
    return encodeReminder(r);
}

// The listing rules: a yearly record shows in every year, even before its own, but not when its
// text is blank. A one-day record shows only in its year, even with blank text. Blanked records
// never show, and a torn tail shorter than a record is ignored. Decoded texts come back as UTF-8
// padded to 160 characters, not bytes: "Café" is 4 characters plus 156 spaces, and "Noël €" is 6
// plus 154.
INSTANTIATE_TEST_SUITE_P(
    Listing, ListTest,
    ::testing::Values(
        ListCase{"YearlyInItsOwnYear",
                 bytesOf({yearlyReminder("Birthday", 2009)}),
                 2009,
                 {padded("Birthday")}},
        ListCase{"YearlyInALaterYear",
                 bytesOf({yearlyReminder("Birthday", 2009)}),
                 2031,
                 {padded("Birthday")}},
        ListCase{"YearlyInAnEarlierYear",
                 bytesOf({yearlyReminder("Birthday", 2009)}),
                 1999,
                 {padded("Birthday")}},
        ListCase{"OneDayInItsYear",
                 bytesOf({oneDayReminder("Dentist", 2010)}),
                 2010,
                 {padded("Dentist")}},
        ListCase{"OneDayNotInAnotherYear", bytesOf({oneDayReminder("Dentist", 2010)}), 2009, {}},
        ListCase{"YearlyWithBlankTextNotListed", bytesOf({yearlyReminder("   ", 2009)}), 2009, {}},
        ListCase{"OneDayWithBlankTextListedEmpty",
                 bytesOf({oneDayReminder("", 2010)}),
                 2010,
                 {padded("")}},
        ListCase{
            "BlankedOneDayNeverListed", bytesOf({blanked(oneDayReminder("Gone", 2010))}), 2010, {}},
        ListCase{
            "BlankedYearlyNeverListed", bytesOf({blanked(yearlyReminder("Gone", 2010))}), 2010, {}},
        ListCase{"NulPaddingKept",
                 withNulText("Hi", 2010, false),
                 2010,
                 {std::string("Hi") + std::string(158, '\0')}},
        // Trimming removes spaces only, so NUL text is not blank.
        ListCase{
            "YearlyWithNulTextListed", withNulText("", 2009, true), 2020, {std::string(160, '\0')}},
        ListCase{"FlagOneIsOneDay", flagged(oneDayReminder("Odd", 2010), 1), 2011, {}},
        ListCase{"TornTailIgnored",
                 concat(bytesOf({oneDayReminder("Whole", 2010)}), Bytes(100, 'x')),
                 2010,
                 {padded("Whole")}},
        // Each decoded text needs its own room while the next is decoded.
        ListCase{"Windows1252TextDecoded",
                 bytesOf({oneDayReminder("Caf\xC3\xA9", 2010, "9:30"),
                          oneDayReminder("No\xC3\xABl \xE2\x82\xAC", 2010),
                          oneDayReminder("Plain", 2010)}),
                 2010,
                 {"Caf\xC3\xA9" + std::string(156, ' '),
                  "No\xC3\xABl \xE2\x82\xAC" + std::string(154, ' '), padded("Plain")}},
        ListCase{"RecordOrderKept",
                 bytesOf({oneDayReminder("A", 2010), yearlyReminder("B", 2009),
                          oneDayReminder("C", 2011), blanked(oneDayReminder("D", 2010)),
                          oneDayReminder("E", 2010)}),
                 2010,
                 {padded("A"), padded("B"), padded("E")}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(StoreTest, EntriesCarryTheStoredTime) {
    writeDay(14, 9,
             bytesOf({oneDayReminder("Dentist", 2010, "9:30"), yearlyReminder("Party", 2009)}));
    const auto entries = store.list({14, 9, 2010});
    ASSERT_EQ(entries.size(), 2u);
    // The time comes back as stored, padded to five characters. A record stored without a time
    // gives five spaces, and the 2009 yearly record still lists in 2010.
    EXPECT_EQ(entries[0].time, "9:30 ");
    EXPECT_EQ(entries[1].time, "     ");
}

TEST_F(StoreTest, ListingNeverCreatesAFile) {
    // Listing a day with no file, or with no month folder at all, gives an empty list and creates
    // neither.
    EXPECT_TRUE(store.list({14, 9, 2010}).empty());
    EXPECT_FALSE(fs::exists(day(14, 9)));
    fs::remove(folder / "9");
    EXPECT_TRUE(store.list({14, 9, 2010}).empty());
    EXPECT_FALSE(fs::exists(folder / "9"));
}

TEST_F(StoreTest, ADayFileThatCannotBeExaminedIsAFailureNotAnEmptyDay) {
    fs::create_symlink("14.rmd", day(14, 9)); // a loop: stat fails with ELOOP
    // Listing must report a day file it cannot examine rather than treat it as an empty day.
    EXPECT_THROW(store.list({14, 9, 2010}), StorageError);
}

struct AppendCase {
    const char *name;
    Bytes before;
    std::size_t writtenAt; // byte offset of the new record
};

class AppendTest : public StoreTest, public ::testing::WithParamInterface<AppendCase> {};

// The file must end up exactly writtenAt + L bytes long. The bytes before writtenAt stay
// unchanged, and the new record is encoded right after them.
TEST_P(AppendTest, WritesAfterTheLastWholeRecord) {
    const AppendCase &c = GetParam();
    // With no earlier bytes, no file is written, so append must create the day file.
    if (!c.before.empty())
        writeDay(5, 3, c.before);
    const ReminderRecord added = oneDayReminder("New", 2010, "10:15");
    store.append(5, 3, added);

    const Bytes after = readBytes(day(5, 3));
    ASSERT_EQ(after.size(), c.writtenAt + L);
    EXPECT_EQ(Bytes(after.begin(), after.begin() + c.writtenAt),
              Bytes(c.before.begin(), c.before.begin() + c.writtenAt));
    EXPECT_EQ(Bytes(after.begin() + c.writtenAt, after.end()), encodeReminder(added));
}

INSTANTIATE_TEST_SUITE_P(
    Appending, AppendTest,
    ::testing::Values(
        AppendCase{"NoFileYet", {}, 0},
        AppendCase{"BlankSlotIsNotReused",
                   bytesOf({oneDayReminder("A", 2010), blanked(oneDayReminder("B", 2010)),
                            yearlyReminder("C", 2009)}),
                   3 * L},
        // The torn tail of an interrupted write is overwritten by the next record.
        AppendCase{
            "TornTailOverwritten",
            concat(bytesOf({oneDayReminder("A", 2010), oneDayReminder("B", 2010)}), Bytes(60, 'x')),
            2 * L}),
    [](const auto &info) { return std::string(info.param.name); });

// Every writer makes the month folder it needs, so `furrow import` works on a program
// folder the window never opened.
TEST_F(StoreTest, AppendingMakesAMissingMonthFolder) {
    // Removes the month folder that SetUp made, so append has to create it again.
    fs::remove(folder / "3");
    store.append(5, 3, oneDayReminder("New", 2010));
    EXPECT_TRUE(fs::is_directory(folder / "3"));
    ASSERT_EQ(store.list({5, 3, 2010}).size(), 1u);
    EXPECT_EQ(trimSpaces(store.list({5, 3, 2010})[0].text), "New");
}

TEST_F(StoreTest, BlankFirstListedBlanksOnlyTheFirstListedMatch) {
    ReminderRecord otherYear = oneDayReminder("Dentist", 2009, "8:00");
    ReminderRecord shown = oneDayReminder("Dentist", 2010, "9:30");
    shown.reservedA = 7;
    shown.reservedB = -3;
    const ReminderRecord yearlyOne = yearlyReminder("Dentist", 2008);
    const Bytes before = bytesOf({otherYear, oneDayReminder("Dentist!", 2010), shown, yearlyOne});
    writeDay(14, 9, before);

    // Matching is by trimmed text: "  Dentist  " matches, "Dentist!" does not, and the 2009 record
    // is not listed in 2010. So the third record, at offset 2L, is the first match.
    ASSERT_TRUE(store.blankFirstListed({14, 9, 2010}, "  Dentist  "));
    Bytes expected = before;
    // Builds the expected file by splicing the blanked third record into the original bytes at
    // offset 2L. Every other byte must be unchanged.
    const Bytes third = encodeReminder(blanked(shown));
    std::copy(third.begin(), third.end(), expected.begin() + 2 * L);
    EXPECT_EQ(readBytes(day(14, 9)), expected);
    // Blanking keeps every field but text, time and year.
    const ReminderRecord r = decodeReminder(expected.data() + 2 * L);
    EXPECT_EQ(r.text, padded(""));
    EXPECT_EQ(r.time, "     ");
    EXPECT_EQ(r.year, 0);
    EXPECT_EQ(r.reservedA, 7);
    EXPECT_EQ(r.reservedB, -3);
    // Include time stays set even though the time itself is cleared.
    EXPECT_EQ(r.includeTime, kTrue);

    // The 2008 yearly record lists in 2010, so the second call blanks the fourth record, at offset
    // 3L.
    ASSERT_TRUE(store.blankFirstListed({14, 9, 2010}, "Dentist"));
    EXPECT_EQ(decodeReminder(readBytes(day(14, 9)).data() + 3 * L).text, padded(""));

    const Bytes settled = readBytes(day(14, 9));
    // With no listed match left, the call returns false and leaves the file byte-identical.
    EXPECT_FALSE(store.blankFirstListed({14, 9, 2010}, "Dentist"));
    EXPECT_EQ(readBytes(day(14, 9)), settled);
    // The one-day reminder of 2009 is still there for its own year.
    EXPECT_EQ(texts(store.list({14, 9, 2009})), std::vector<std::string>{padded("Dentist")});
}

TEST_F(StoreTest, BlankFirstListedBlanksAnEmptyEntry) {
    writeDay(14, 9, bytesOf({oneDayReminder("", 2010)}));
    // An empty one-day entry is matched by its padded empty text and blanked, after which the day
    // lists nothing.
    ASSERT_TRUE(store.blankFirstListed({14, 9, 2010}, padded("")));
    EXPECT_TRUE(store.list({14, 9, 2010}).empty());
}

TEST_F(StoreTest, BlankFirstListedWithoutAFileCreatesNone) {
    // Blanking on a day with no file returns false and creates no file.
    EXPECT_FALSE(store.blankFirstListed({14, 9, 2010}, "Dentist"));
    EXPECT_FALSE(fs::exists(day(14, 9)));
}

struct UnusedCase {
    const char *name;
    Bytes file;
    bool removed;
};

class RemoveDayIfUnusedTest : public StoreTest, public ::testing::WithParamInterface<UnusedCase> {};

// Called after the displayed year listed nothing.
TEST_P(RemoveDayIfUnusedTest, KeepsOnlyFilesWithRemindersOfOtherYears) {
    const UnusedCase &c = GetParam();
    writeDay(14, 9, c.file);
    // Precondition: 2010 lists nothing for every case, so removal depends only on whether another
    // year could still show a record.
    EXPECT_TRUE(store.list({14, 9, 2010}).empty());
    // Returns true only when it deleted the file. A file is kept only for a one-day record of
    // another year; blanked records, blank-text yearly records, empty files and torn bytes never
    // keep it.
    EXPECT_EQ(store.removeDayIfUnused({14, 9, 2010}), c.removed);
    EXPECT_EQ(fs::exists(day(14, 9)), !c.removed);
    if (!c.removed) {
        EXPECT_EQ(readBytes(day(14, 9)), c.file);
    }
}

INSTANTIATE_TEST_SUITE_P(RemovalAfterEmptyListing, RemoveDayIfUnusedTest,
                         ::testing::Values(UnusedCase{"OneDayOfAnotherYearSurvives",
                                                      bytesOf({blanked(oneDayReminder("A", 2010)),
                                                               oneDayReminder("Dentist", 2009)}),
                                                      false},
                                           UnusedCase{"BlankOnlyGoes",
                                                      bytesOf({blanked(oneDayReminder("A", 2010)),
                                                               blanked(yearlyReminder("B", 2009))}),
                                                      true},
                                           UnusedCase{"YearlyWithBlankTextGoes",
                                                      bytesOf({yearlyReminder("  ", 2009)}), true},
                                           UnusedCase{"EmptyGoes", {}, true},
                                           UnusedCase{"TornRecordOnlyGoes", Bytes(100, 'x'), true}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(StoreTest, RemoveDayIfUnusedWithoutAFileDoesNothing) {
    // With no file, there is nothing to remove, and the result is false.
    EXPECT_FALSE(store.removeDayIfUnused({14, 9, 2010}));
    EXPECT_FALSE(fs::exists(day(14, 9)));
}

TEST_F(StoreTest, RemoveDayRemovesOnlyThatDay) {
    writeDay(14, 9, bytesOf({oneDayReminder("A", 2010)}));
    writeDay(15, 9, bytesOf({oneDayReminder("B", 2010)}));
    store.removeDay(14, 9);
    EXPECT_EQ(namesIn(folder / "9"), std::vector<std::string>{"15.rmd"});
    // Unlike removeDayIfUnused, removeDay throws StorageError when the day file is already gone.
    EXPECT_THROW(store.removeDay(14, 9), StorageError);
}

// February with every day file, odd names beside them, a hidden file and a subfolder.
class MonthTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // With the 29 day files and the four odd names, February holds 33 visible files, plus the
        // hidden ".x" and the "sub" folder.
        for (int d = 1; d <= 29; ++d)
            writeDay(d, 2, bytesOf({oneDayReminder("x", 2012)}));
        for (const char *odd : {"notes.txt", "README", "odd name.rmd", "7.RMD"})
            writeBytes(folder / "2" / odd, Bytes(3, 'o'));
        writeBytes(folder / "2" / ".x", Bytes(3, 'h'));
        fs::create_directory(folder / "2" / "sub");
    }
    // Counts names that neither start with '.' nor are "sub", which is 33 right after SetUp.
    std::size_t visibleFiles() const {
        const auto names = namesIn(folder / "2");
        return static_cast<std::size_t>(
            std::count_if(names.begin(), names.end(),
                          [](const std::string &n) { return n[0] != '.' && n != "sub"; }));
    }
};

TEST_F(MonthTest, RemoveMonthRemovesEveryFileButHiddenOnes) {
    // Every visible file goes, including names such as "notes.txt" and "7.RMD", while the hidden
    // file and the subfolder stay.
    store.removeMonth(2);
    EXPECT_EQ(namesIn(folder / "2"), (std::vector<std::string>{".x", "sub"}));
}

TEST_F(MonthTest, RemoveMonthStopsAtTheFirstFailureAndKeepsWhatItRemoved) {
    // The first five removes succeed and every later one fails. One failure and 33 - 5 = 28 files
    // left show that removeMonth stops at the first failure and does not try the rest or restore
    // anything.
    FaultyFileSystem failing(Fault().on(Call::remove).after(5).fromThenOn());
    ReminderStore failingStore(folder.str(), failing);
    EXPECT_THROW(failingStore.removeMonth(2), StorageError);
    EXPECT_EQ(failing.failures(), 1);
    EXPECT_EQ(visibleFiles(), 33u - 5u);
}

TEST_F(StoreTest, RemoveAllEmptiesEveryMonth) {
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 3; ++d)
            writeDay(d, m, bytesOf({oneDayReminder("x", 2010)}));
    // Returns true when every month was emptied.
    EXPECT_TRUE(store.removeAll());
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(namesIn(folder / std::to_string(m)).empty()) << m;
}

TEST_F(StoreTest, RemoveAllAbandonsOnlyTheMonthThatFails) {
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= 3; ++d)
            writeDay(d, m, bytesOf({oneDayReminder("x", 2010)}));
    // Faults apply only under month 5: its first remove succeeds and the second fails. Two of its
    // three files stay, every other month is emptied, and removeAll returns false.
    FaultyFileSystem failing(
        Fault().on(Call::remove).under((folder / "5").string()).after(1).fromThenOn());
    ReminderStore failingStore(folder.str(), failing);
    EXPECT_FALSE(failingStore.removeAll());
    EXPECT_EQ(failing.failures(), 1);
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(namesIn(folder / std::to_string(m)).size(), m == 5 ? 2u : 0u) << m;
}

TEST(EnsureMonthFolders, CreatesMissingAndKeepsExisting) {
    TempFolder folder;
    fs::create_directory(folder / "4");
    writeBytes(folder / "4" / "1.rmd", Bytes(L, 1));
    // Creates the eleven missing month folders and leaves month 4 and its file byte-identical.
    ReminderStore(folder.str()).ensureMonthFolders();
    for (int m = 1; m <= 12; ++m)
        EXPECT_TRUE(fs::is_directory(folder / std::to_string(m))) << m;
    EXPECT_EQ(readBytes(folder / "4" / "1.rmd"), Bytes(L, 1));
}

TEST(EnsureMonthFolders, APlainFileWhereAFolderMustBeFails) {
    TempFolder folder;
    writeBytes(folder / "3", Bytes(2, 'f'));
    ReminderStore store(folder.str());
    // A plain file named "3" blocks that month folder. The call throws and leaves the file in
    // place.
    EXPECT_THROW(store.ensureMonthFolders(), StorageError);
    EXPECT_TRUE(fs::is_regular_file(folder / "3"));
}

} // namespace
} // namespace fb

namespace fb {
namespace {

// Long files are read a block at a time; every record must be seen once, in order, whatever
// the file's length against the blocks.
class LongFileTest : public StoreTest, public ::testing::WithParamInterface<int> {};

TEST_P(LongFileTest, EveryRecordIsSeenOnceInOrder) {
    const int n = GetParam();
    std::vector<ReminderRecord> records;
    std::vector<std::string> expected;
    for (int i = 1; i <= n; ++i) {
        // Every third record is of 2010 and listed. For example, n = 16 lists 3, 6, 9, 12 and 15,
        // then "Last".
        records.push_back(oneDayReminder(std::to_string(i), i % 3 == 0 ? 2010 : 2009));
        if (i % 3 == 0)
            expected.push_back(padded(std::to_string(i)));
    }
    // The last record alone differs: a listed match, and a reminder of another year.
    records.back() = oneDayReminder("Last", 2010);
    // When n is a multiple of 3, the last record was already listed, so its entry is replaced
    // instead of added.
    if (n % 3 != 0)
        expected.push_back(padded("Last"));
    else
        expected.back() = padded("Last");
    const Bytes before = bytesOf(records);
    writeDay(14, 9, before);

    EXPECT_EQ(texts(store.list({14, 9, 2010})), expected);

    ASSERT_TRUE(store.blankFirstListed({14, 9, 2010}, "Last"));
    const Bytes after = readBytes(day(14, 9));
    // Blanking rewrites the record in place: the file neither grows nor shrinks, and only the last
    // record, at offset (n - 1) * L, changes.
    ASSERT_EQ(after.size(), n * L);
    EXPECT_EQ(decodeReminder(after.data() + (n - 1) * L).year, 0);
    EXPECT_TRUE(std::equal(after.begin(), after.end() - L, before.begin()));
}

TEST_P(LongFileTest, AReminderOfAnotherYearAtTheEndKeepsTheFile) {
    const int n = GetParam();
    std::vector<ReminderRecord> records(n, blanked(oneDayReminder("x", 2010)));
    // Every record but the last is blanked, so only the 2030 record at the very end can keep the
    // file. The scan must reach it.
    records.back() = oneDayReminder("Later", 2030);
    writeDay(14, 9, bytesOf(records));
    EXPECT_FALSE(store.removeDayIfUnused({14, 9, 2010}));
    EXPECT_TRUE(fs::exists(day(14, 9)));
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongFileTest, ::testing::Values(15, 16, 17, 48, 49, 1000, 1500));

} // namespace
} // namespace fb
