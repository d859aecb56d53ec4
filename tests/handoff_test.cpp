// The hand-off file: its place, the location records and the decoding of a date request.
#include "faulty_file_system.h"
#include "handoff/handoff_file.h"
#include "storage/storage_error.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstring>

namespace fb {
namespace {

using test::FaultyFileSystem;
using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// Length of one fixed record; record n, counting from 1, occupies bytes (n-1)*L up to n*L.
constexpr std::size_t L = HandoffRecord::kLength;

// Copies record n out of a file's bytes; the file must hold at least n records.
Bytes recordOf(const Bytes &file, std::uint64_t n) {
    return Bytes(file.begin() + static_cast<long>((n - 1) * L),
                 file.begin() + static_cast<long>(n * L));
}

// Grows the file with zero bytes to hold record n, then overwrites only that record with the
// encoded text; records in between keep their bytes or stay zero.
void putRecord(Bytes &file, std::uint64_t n, std::string_view text) {
    if (file.size() < n * L)
        file.resize(n * L, 0);
    const Bytes record = encodeHandoff({std::string(text)});
    std::memcpy(file.data() + (n - 1) * L, record.data(), L);
}

TEST(HandoffFilePath, DriveRootForDriveLetterFoldersAndHomeFolderElsewhere) {
    struct Case {
        const char *name;
        const char *programFolder;
        const char *expected;
    } cases[] = {
        {"drive folder", "C:\\Apps\\Reminders", "C:\\rmx_log.rmx"},
        {"lower-case drive", "d:\\Calendar", "d:\\rmx_log.rmx"},
        {"drive root itself", "E:\\", "E:\\rmx_log.rmx"},
        {"POSIX folder", "/opt/furrowbook", "/home/ann/rmx_log.rmx"},
        {"POSIX root", "/", "/home/ann/rmx_log.rmx"},
        {"drive without backslash", "C:Apps", "/home/ann/rmx_log.rmx"},
        {"network share", "\\\\server\\share\\app", "/home/ann/rmx_log.rmx"},
        {"short folder", "C:", "/home/ann/rmx_log.rmx"},
        {"digit instead of letter", "1:\\app", "/home/ann/rmx_log.rmx"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(handoffFilePath(c.programFolder, "/home/ann"), c.expected);
    }
}

TEST(DecodeRequest, ReadsTheThreeRecordsFromTheirBytes) {
    Bytes records;
    putRecord(records, 1, "1");
    putRecord(records, 2, "3");
    putRecord(records, 3, "5");
    // Record 1 holds "1" for a waiting request, record 2 the month 3 and record 3 the day 5,
    // giving day 5 of month 3; "0" in the first record means no request.
    EXPECT_EQ(decodeRequest(records.data(), 2009), (DayMonth{5, 3}));
    putRecord(records, 1, "0");
    EXPECT_EQ(decodeRequest(records.data(), 2009), std::nullopt);
}

TEST(HandoffFile, RecordLocationKeepsTheCompanionsRecords) {
    TempFolder folder;
    const auto path = folder / "rmx_log.rmx";
    Bytes before;
    putRecord(before, 1, "companion's own");
    putRecord(before, 12, "old folder");
    putRecord(before, 14, "1");
    putRecord(before, 15, "3");
    putRecord(before, 16, "5");
    writeBytes(path, before);

    // Records 12 and 13 take the folder and the program's path; record 1 and records 14 to 16 are
    // compared byte for byte below.
    HandoffFile(path.string()).recordLocation("/new/folder", "/new/folder/furrowbook");

    const Bytes after = readBytes(path);
    // The file keeps its sixteen records, neither growing nor shrinking.
    ASSERT_EQ(after.size(), 16 * L);
    EXPECT_EQ(recordOf(after, 12), encodeHandoff({"/new/folder"}));
    EXPECT_EQ(recordOf(after, 13), encodeHandoff({"/new/folder/furrowbook"}));
    for (std::uint64_t n : {1, 14, 15, 16}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(recordOf(after, n), recordOf(before, n));
    }
}

TEST(HandoffFile, ALongFolderIsCutToTheRecord) {
    TempFolder folder;
    const auto path = folder / "rmx_log.rmx";
    // 201 characters, more than one record can hold.
    const std::string longFolder = "/" + std::string(200, 'a');
    HandoffFile(path.string()).recordLocation(longFolder, longFolder + "/furrowbook");
    const Bytes after = readBytes(path);
    // A new file grows only as far as record 13, the last one written.
    ASSERT_EQ(after.size(), 13 * L);
    // The record holds just the first L bytes of the folder, which fill it entirely.
    EXPECT_EQ(recordOf(after, 12), Bytes(longFolder.begin(), longFolder.begin() + L));
}

TEST(HandoffFile, CheckReminderConsumesTheRequest) {
    TempFolder folder;
    const auto path = folder / "rmx_log.rmx";
    Bytes before;
    putRecord(before, 14, "1");
    putRecord(before, 15, "3");
    putRecord(before, 16, "5");
    writeBytes(path, before);

    HandoffFile file(path.string());
    EXPECT_EQ(file.CheckReminder(2009), (DayMonth{5, 3}));
    // Taking the request writes "0" into the pending record, so the next check finds nothing.
    EXPECT_EQ(recordOf(readBytes(path), 14), encodeHandoff({"0"}));
    EXPECT_EQ(file.CheckReminder(2009), std::nullopt);
}

// Every start records the location and resets the request; when the file already says so,
// the bytes stay as they are and nothing waits for the device. A file system that fails
// every write, flush and replacement shows that none is tried.
TEST(HandoffFile, AStartThatChangesNothingWritesNothing) {
    TempFolder folder;
    const auto path = folder / "rmx_log.rmx";
    // These two calls settle the file: the location is recorded and the pending record reset.
    HandoffFile(path.string()).recordLocation("/opt/furrowbook", "/opt/furrowbook/furrowbook");
    HandoffFile(path.string()).CheckReminder(2009);
    const Bytes first = readBytes(path);

    // For each of write, sync and replace, every such call fails from the first on; the same
    // location and no request must succeed anyway, so none of them may be made, while a new
    // location must write and so reports the failure.
    for (const Call call : {Call::write, Call::sync, Call::replace}) {
        SCOPED_TRACE(static_cast<int>(call));
        FaultyFileSystem failing(Fault().on(call).fromThenOn());
        HandoffFile file(path.string(), failing);
        EXPECT_NO_THROW(file.recordLocation("/opt/furrowbook", "/opt/furrowbook/furrowbook"));
        EXPECT_EQ(file.CheckReminder(2009), std::nullopt);
        EXPECT_EQ(readBytes(path), first);
        EXPECT_THROW(file.recordLocation("/moved/away", "/moved/away/furrowbook"), StorageError)
            << "a moved program records its new place";
    }
}

// A start records where the program is and takes the request in one rewrite, whatever the
// file held: a file system that fails every replacement after the first shows it.
TEST(HandoffFile, AStartRecordsTheLocationAndTakesTheRequestInOneRewrite) {
    // An absent file, a moved or unmoved location, and a waiting request or none, each taken in a
    // single start.
    const struct {
        const char *name;
        bool exists;
        const char *folder;
        const char *pending;
        std::optional<DayMonth> request;
    } cases[] = {
        {"no file yet", false, "", "", std::nullopt},
        {"moved, with a request", true, "/old/place", "1", DayMonth{5, 3}},
        {"in place, with a request", true, "/opt/furrowbook", "1", DayMonth{5, 3}},
        {"moved, no request", true, "/old/place", "0", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto path = folder / "rmx_log.rmx";
        if (c.exists) {
            Bytes before;
            putRecord(before, 11, "kept");
            putRecord(before, 12, c.folder);
            putRecord(before, 13, std::string(c.folder) + "/furrowbook");
            putRecord(before, 14, c.pending);
            putRecord(before, 15, "3");
            putRecord(before, 16, "5");
            writeBytes(path, before);
        }
        // The first replacement succeeds and every later one fails, so a start that rewrote the
        // file twice would throw.
        FaultyFileSystem once(Fault().on(Call::replace).after(1).fromThenOn());
        HandoffFile file(path.string(), once);
        EXPECT_EQ(file.startCalendar("/opt/furrowbook", "/opt/furrowbook/furrowbook", 2009),
                  c.request);
        const Bytes after = readBytes(path);
        EXPECT_EQ(recordOf(after, 12), encodeHandoff({"/opt/furrowbook"}));
        EXPECT_EQ(recordOf(after, 13), encodeHandoff({"/opt/furrowbook/furrowbook"}));
        // The pending record is reset to "0" whether or not a request was waiting.
        EXPECT_EQ(recordOf(after, 14), encodeHandoff({"0"}));
        if (c.exists) {
            EXPECT_EQ(recordOf(after, 11), encodeHandoff({"kept"}));
        }
        // The second start finds the same location and no request, so it needs no replacement,
        // which here would fail.
        EXPECT_EQ(file.startCalendar("/opt/furrowbook", "/opt/furrowbook/furrowbook", 2009),
                  std::nullopt)
            << "the request is taken once, and a settled file is not written again";
    }
}

TEST(HandoffFile, AFolderThatCannotHoldTheFileIsReported) {
    TempFolder folder;
    // The file lies in a folder that does not exist, so writing the location and reading the
    // request both throw StorageError.
    HandoffFile file((folder / "missing" / "rmx_log.rmx").string());
    EXPECT_THROW(file.recordLocation("/a", "/a/furrowbook"), StorageError);
    EXPECT_THROW(file.CheckReminder(2009), StorageError);
}

} // namespace
} // namespace fb
