// The byte-level record conventions: field kinds, the code page and RecordFile.
#include "storage/code_page.h"
#include "storage/fields.h"
#include "storage/record_file.h"
#include "storage/storage_error.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fb {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;
using ::testing::Each;
using ::testing::ElementsAreArray;

// One case: the UTF-8 input, the field width in bytes, and the exact bytes expected in the field.
struct FixedTextCase {
    const char *name;
    std::string utf8;
    std::size_t width;
    Bytes stored;
};

class FixedTextTest : public ::testing::TestWithParam<FixedTextCase> {};

TEST_P(FixedTextTest, StoresPaddedOrCutWindows1252) {
    const FixedTextCase &c = GetParam();
    // The field is filled with 0xAA first, so any byte that writeFixedText did not write would
    // show in the comparison.
    Bytes field(c.width, 0xAA);
    writeFixedText(field.data(), c.width, c.utf8);
    EXPECT_THAT(field, ElementsAreArray(c.stored));
}

// Each case's name becomes the test's name. Padding is always 0x20, and a character that cannot be
// stored becomes one '?'.
INSTANTIATE_TEST_SUITE_P(
    Fields, FixedTextTest,
    ::testing::Values(
        FixedTextCase{"ShortIsSpacePadded", "abc", 5, {0x61, 0x62, 0x63, 0x20, 0x20}},
        FixedTextCase{"LongIsCut", "abcdefg", 5, {0x61, 0x62, 0x63, 0x64, 0x65}},
        FixedTextCase{"EmptyIsAllSpaces", "", 3, {0x20, 0x20, 0x20}},
        // Cutting counts stored bytes, not UTF-8 bytes: é and € take one byte each.
        FixedTextCase{"CutAfterEncoding",
                      "a\xC3\xA9\xE2\x82\xAC"
                      "bc",
                      4,
                      {0x61, 0xE9, 0x80, 0x62}},
        FixedTextCase{"CjkBecomesQuestionMark", "\xE6\x97\xA5x", 3, {0x3F, 0x78, 0x20}},
        FixedTextCase{"EmojiBecomesOneQuestionMark", "\xF0\x9F\x98\x80", 2, {0x3F, 0x20}},
        FixedTextCase{"MalformedUtf8BecomesQuestionMarks",
                      "\xFF"
                      "a\xC3",
                      4,
                      {0x3F, 0x61, 0x3F, 0x20}},
        FixedTextCase{"OverlongUtf8IsNotAscii", "\xC1\x81", 2, {0x3F, 0x3F}}),
    [](const auto &info) { return std::string(info.param.name); });

// Reading converts rather than trims. The 0xE9 byte comes back as two UTF-8 bytes, so five stored
// bytes give six. The explicit length keeps the embedded NUL in the expected string.
TEST(Fields, ReadingKeepsPaddingAndNuls) {
    const Bytes field = {0x61, 0x00, 0x20, 0xE9, 0x20};
    EXPECT_EQ(readFixedText(field.data(), field.size()), std::string("a\0 \xC3\xA9 ", 6));
}

// Only the space character is trimmed, at both ends. Tabs and NULs stay, and inner spaces stay.
TEST(Fields, TrimmingRemovesSpacesOnly) {
    const struct {
        std::string text, trimmed;
    } cases[] = {{"  Dentist  ", "Dentist"},
                 {"     ", ""},
                 {"\tx\t", "\tx\t"},
                 {std::string("\0x\0", 3), std::string("\0x\0", 3)},
                 {" a b ", "a b"},
                 // Long runs of padding, stepped over eight at a time.
                 {"Tea" + std::string(157, ' '), "Tea"},
                 {"x" + std::string(8, ' '), "x"},
                 {"x" + std::string(16, ' '), "x"},
                 {"x" + std::string(17, ' '), "x"},
                 {"abcdefgh" + std::string(24, ' '), "abcdefgh"},
                 {"a" + std::string(20, ' ') + "\t" + std::string(7, ' '),
                  "a" + std::string(20, ' ') + "\t"},
                 {std::string(30, ' ') + "z" + std::string(9, ' '), "z"},
                 {std::string(160, ' '), ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(trimSpaces(c.text), c.trimmed);
    }
}

// The low byte comes first: DA 07 is 0x07DA, which is 2010. Only -1 counts as true, so 1 and -2
// are false.
TEST(Fields, Int16AndFlag16AreLittleEndianAndOnlyMinusOneIsTrue) {
    const struct {
        Bytes bytes;
        std::int16_t value;
        bool flag;
    } cases[] = {{{0xFF, 0xFF}, -1, true},
                 {{0x00, 0x00}, 0, false},
                 {{0x01, 0x00}, 1, false},
                 {{0xFE, 0xFF}, -2, false},
                 {{0xDA, 0x07}, 2010, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(readInt16(c.bytes.data()), c.value);
        EXPECT_EQ(isTrue(readInt16(c.bytes.data())), c.flag);
        Bytes written(2);
        writeInt16(written.data(), c.value);
        EXPECT_EQ(written, c.bytes);
    }
    EXPECT_EQ(toFlag(true), -1);
    EXPECT_EQ(toFlag(false), 0);
}

// All 256 byte values must come back unchanged after going to UTF-8 and back, including bytes such
// as 0x81 and 0x9D, which the table below maps to two-byte sequences.
TEST(CodePage, EveryByteSurvivesARoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(CodePage, HighBytesFollowTheWindows1252Table) {
    const struct {
        unsigned char byte;
        std::string utf8;
    } cases[] = {{0x80, "\xE2\x82\xAC"}, {0x81, "\xC2\x81"},     {0x8A, "\xC5\xA0"},
                 {0x9F, "\xC5\xB8"},     {0xA0, "\xC2\xA0"},     {0xE9, "\xC3\xA9"},
                 {0xFF, "\xC3\xBF"},     {0x99, "\xE2\x84\xA2"}, {0x9D, "\xC2\x9D"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(cp1252ToUtf8(std::string(1, static_cast<char>(c.byte))), c.utf8);
    }
}

// Each test gets its own TempFolder, which holds the files it opens.
class RecordFileTest : public ::testing::Test {
protected:
    TempFolder folder;
};

// Opening creates the file but writes nothing into it.
TEST_F(RecordFileTest, OpeningAMissingFileCreatesItEmpty) {
    const auto path = folder / "new.rmd";
    RecordFile file;
    file.open(path.string(), 175);
    // The end-of-file flag is set by a read past the end, not by the file being empty.
    EXPECT_FALSE(file.endOfFile());
    // Reading record 1 of an empty file still returns a full 175-byte record, all zeros, and sets
    // endOfFile.
    const Bytes record = file.read(1);
    EXPECT_TRUE(file.endOfFile());
    EXPECT_EQ(record.size(), 175u);
    EXPECT_THAT(record, Each(0));
    file.close();
    ASSERT_TRUE(std::filesystem::exists(path));
    // The zero-filled read did not extend the file on disk.
    EXPECT_EQ(std::filesystem::file_size(path), 0u);
}

// 349 bytes are one 175-byte record plus 174 bytes, so only one record counts as whole.
TEST_F(RecordFileTest, A349ByteFileHoldsOneWholeRecord) {
    Bytes bytes(349);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(i % 251 + 1);
    writeBytes(folder / "day.rmd", bytes);

    RecordFile file;
    file.open((folder / "day.rmd").string(), 175);
    EXPECT_EQ(file.recordCount(), 1u);
    EXPECT_EQ(file.read(1), Bytes(bytes.begin(), bytes.begin() + 175));
    EXPECT_FALSE(file.endOfFile());
    // Record 2 exists only in part, with 174 of its 175 bytes, and reads as all zeros. It is this
    // read that sets endOfFile.
    EXPECT_THAT(file.read(2), Each(0));
    EXPECT_TRUE(file.endOfFile());
    // readAllRecords returns whole records only, so the 174 trailing bytes are left out.
    EXPECT_EQ(file.readAllRecords().size(), 175u);
    file.close();
}

TEST_F(RecordFileTest, WritingRecord13OfAnEmptyFileZeroFillsTheSkippedRecords) {
    const auto path = folder / "handoff.rmx";
    const Bytes record(160, 'x');
    RecordFile file;
    file.open(path.string(), 160);
    // Writing record 13 extends the empty file to 13 × 160 = 2080 bytes, with records 1 to 12
    // zero-filled.
    file.write(13, record);
    // The skipped records read as zeros and lie inside the file, so none of these reads reaches
    // end of file.
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        EXPECT_THAT(file.read(n), Each(0));
        EXPECT_FALSE(file.endOfFile());
    }
    EXPECT_EQ(file.read(13), record);
    file.close();
    EXPECT_EQ(std::filesystem::file_size(path), 2080u);
}

TEST_F(RecordFileTest, OpeningInAMissingFolderFails) {
    RecordFile file;
    EXPECT_THROW(file.open((folder / "no-such" / "1.rmd").string(), 175), StorageError);
    // Unlike open, openForReading fails on a missing file.
    EXPECT_THROW(file.openForReading((folder / "absent.rmd").string(), 175), StorageError);
    // The failed openForReading must not have created the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "absent.rmd"));
}

} // namespace
} // namespace fb
