// The preferences file: reading short and missing files, and whole-record saves.
#include "preferences/prefs_record.h"
#include "storage/change_lock.h"
#include "storage/storage_error.h"
#include "test_support.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// One row of the table: whether the file is written first, the bytes put into it, and the record
// that reading must give back.
struct ReadCase {
    const char *name;
    bool exists;
    Bytes stored;
    PrefsRecord expected;
};

TEST(PrefsFile, ReadsRecordOneAndAnythingShortAsZero) {
    // The record is three little-endian int16 values in six bytes. A file shorter than six bytes
    // reads as all zeros. A longer file is read from its first six bytes only, so in "longer" the
    // pairs 00 00, FF FF and 19 00 give 0, -1 and 25, and 07 00 is ignored. "foreign flag" shows
    // that a value other than 0 or -1 is kept as stored: 00 01 reads as 256.
    const ReadCase cases[] = {
        {"missing", false, {}, {0, 0, 0}},
        {"empty", true, {}, {0, 0, 0}},
        {"five bytes", true, {0xFF, 0xFF, 0xFF, 0xFF, 0x05}, {0, 0, 0}},
        {"whole", true, {0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00}, {-1, 0, 5}},
        {"longer", true, {0x00, 0x00, 0xFF, 0xFF, 0x19, 0x00, 0x07, 0x00}, {0, -1, 25}},
        {"foreign flag", true, {0x01, 0x00, 0x02, 0x00, 0x00, 0x01}, {1, 2, 256}},
    };
    for (const ReadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new folder, so no row sees a file left by the one before.
        TempFolder folder;
        if (c.exists)
            writeBytes(folder / "Preferences.rmx", c.stored);
        PrefsFile file(folder.str());
        EXPECT_EQ(file.read(), c.expected);
        // Reading leaves what was there; a missing file is created empty.
        EXPECT_EQ(readBytes(folder / "Preferences.rmx"), c.stored);
    }
}

TEST(PrefsFile, SaveWritesTheRecordWholeOverWhatWasThere) {
    TempFolder folder;
    writeBytes(folder / "Preferences.rmx", {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07});
    PrefsFile file(folder.str());
    // The save writes exactly six bytes from the start of the file, so the old seventh byte, 0x07,
    // stays as it was.
    file.save({-1, 0, 5});
    EXPECT_EQ(readBytes(folder / "Preferences.rmx"),
              (Bytes{0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00, 0x07}));
    file.save({0, -1, 0});
    EXPECT_EQ(file.read(), (PrefsRecord{0, -1, 0}));
}

TEST(PrefsFile, SaveIntoAMissingFolderReportsThePath) {
    TempFolder folder;
    // The folder "gone" is never created, so every file the save wants inside it is missing.
    PrefsFile file((folder / "gone").string());
    try {
        file.save({});
        FAIL() << "no error";
    } catch (const StorageError &e) {
        // The first file the save needs there is the folder's lock file.
        EXPECT_EQ(e.path(), changeLockPath((folder / "gone").string()));
        // The error carries the system error code, here the code for a missing file or folder.
        EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    }
}

} // namespace
} // namespace fb
