// Taking back a delete: the store keeps what each delete removed or blanked, and putting
// it back restores those bytes without overwriting what was added since.
#include "faulty_file_system.h"
#include "test_support.h"

#include "storage/kept_files.h"
#include "storage/reminder_store.h"
#include "storage/storage_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;
using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;
constexpr std::size_t L = ReminderRecord::kLength;

class KeptFilesTest : public ::testing::Test {
protected:
    KeptFilesTest() : store(folder.str(), fs), kept(fs, L) {}

    // Day files in two months with blank records and a torn tail, a stray file, a hidden
    // file and the preferences beside them.
    void SetUp() override {
        store.ensureMonthFolders();
        ReminderRecord blanked = oneDayReminder("gone", 2008);
        blanked.blank();
        ReminderRecord reserved = oneDayReminder("Dentist", 2009, "9:30");
        reserved.reservedA = 7;
        writeBytes(day(14, 9), bytesOf({yearlyReminder("Birthday", 2001), blanked, reserved,
                                        oneDayReminder("Dentist", 2010)}));
        Bytes torn = bytesOf({oneDayReminder("Rent", 2009)});
        torn.insert(torn.end(), {'t', 'o', 'r', 'n'});
        writeBytes(day(15, 9), torn);
        writeBytes(day(5, 3), bytesOf({yearlyReminder("Spring", 2001)}));
        writeBytes(folder / "9" / "notes.txt", {'n'});
        writeBytes(folder / "9" / ".hidden", {'h'});
        writeBytes(folder / "Preferences.rmx", {0xFF, 0xFF, 0, 0, 3, 0});
    }

    stdfs::path day(int d, int m) const {
        return folder / std::to_string(m) / (std::to_string(d) + ".rmd");
    }

    TempFolder folder;
    FaultyFileSystem fs;
    ReminderStore store;
    KeptFiles kept;
};

struct Delete {
    const char *name;
    std::function<void(ReminderStore &, KeptFiles &)> run;
};

const Delete kDeletes[] = {
    {"blank",
     [](ReminderStore &s, KeptFiles &k) {
         s.blankFirstListed({14, 9, 2009}, "Dentist", &k);
     }},
    {"blank, then the refresh removes the emptied file",
     [](ReminderStore &s, KeptFiles &k) {
         s.blankFirstListed({5, 3, 2009}, "Spring", &k);
         ASSERT_TRUE(s.removeDayIfUnused({5, 3, 2009}));
     }},
    {"day", [](ReminderStore &s, KeptFiles &k) { s.removeDay(15, 9, &k); }},
    {"month", [](ReminderStore &s, KeptFiles &k) { s.removeMonth(9, &k); }},
    {"everything", [](ReminderStore &s, KeptFiles &k) { EXPECT_TRUE(s.removeAll(&k)); }},
};

TEST_F(KeptFilesTest, RestoringPutsBackEveryFileByteForByte) {
    const auto before = filesUnder(folder.path());
    for (const Delete &d : kDeletes) {
        SCOPED_TRACE(d.name);
        KeptFiles keep(fs, L);
        d.run(store, keep);
        ASSERT_NE(filesUnder(folder.path()), before);
        ASSERT_FALSE(keep.empty());
        keep.restore();
        EXPECT_EQ(filesUnder(folder.path()), before);
    }
}

TEST_F(KeptFilesTest, WhatWasAddedSinceStaysAndTheKeptRecordsFollowIt) {
    const ReminderRecord added = oneDayReminder("Added later", 2009);
    const std::vector<ReminderRecord> old = recordsOf(readBytes(day(14, 9)));
    std::vector<ReminderRecord> blankedThird = old;
    blankedThird[2].blank();
    struct Case {
        const char *name;
        std::function<void(KeptFiles &)> remove;
        std::vector<ReminderRecord> expected;
    };
    const Case cases[] = {
        {"removed day",
         [&](KeptFiles &k) { store.removeDay(14, 9, &k); },
         {added, old[0], old[1], old[2], old[3]}},
        // The blanked record gets its bytes back in its place; the new one stays last.
        {"blanked record",
         [&](KeptFiles &k) {
             store.blankFirstListed({14, 9, 2009}, "Dentist", &k);
         },
         {old[0], old[1], old[2], old[3], added}},
        {"blanked record of a file removed since",
         [&](KeptFiles &k) {
             store.blankFirstListed({14, 9, 2009}, "Dentist", &k);
             stdfs::remove(day(14, 9));
         },
         {added, old[0], old[1], old[2], old[3]}},
    };
    const Bytes original = readBytes(day(14, 9));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(day(14, 9), original);
        KeptFiles keep(fs, L);
        c.remove(keep);
        store.append(14, 9, added);
        keep.restore();
        EXPECT_EQ(readBytes(day(14, 9)), bytesOf(c.expected));
    }
}

TEST_F(KeptFilesTest, OnlyWhatADeleteChangedIsKept) {
    store.blankFirstListed({14, 9, 2009}, "Nobody", &kept);
    EXPECT_TRUE(kept.empty());

    // The second removal fails: the first file is kept, the others were never touched.
    const auto before = filesUnder(folder.path());
    fs.failOn(Fault().on(Call::remove).under((folder / "9").string()).after(1));
    EXPECT_THROW(store.removeMonth(9, &kept), StorageError);
    fs.failNothing();
    ASSERT_FALSE(kept.empty());
    const auto partly = filesUnder(folder.path());
    kept.restore();
    EXPECT_EQ(filesUnder(folder.path()), before);
    EXPECT_NE(partly, before);
}

TEST_F(KeptFilesTest, ARestoreFailingAtAnyCallLeavesEveryFileAsBeforeIt) {
    // Removed files, one of which got a new reminder since: a failure after some files are
    // in place must take those back, whether they were missing or changed before.
    store.removeAll(&kept);
    store.append(15, 9, oneDayReminder("Added later", 2009));
    const auto beforeUndo = filesUnder(folder.path());

    bool restored = false;
    for (int successes = 0; !restored && successes < 200; ++successes) {
        SCOPED_TRACE(successes);
        fs.failOn(Fault().after(successes));
        try {
            kept.restore();
            restored = true;
        } catch (const StorageError &e) {
            EXPECT_EQ(filesUnder(folder.path()), beforeUndo);
            // The user hears of a day file (or of the lock), never of a hidden copy.
            if (e.path() != store.lockFile()) {
                EXPECT_EQ(stdfs::path(e.path()).filename().string().front() == '.', false)
                    << e.path();
            }
        }
    }
    ASSERT_TRUE(restored);
    fs.failNothing();
    EXPECT_EQ(readBytes(day(14, 9)).size(), 4 * L);
    EXPECT_EQ(recordsOf(readBytes(day(15, 9))).size(), 2u);
    EXPECT_TRUE(stdfs::exists(day(5, 3)));
}

TEST_F(KeptFilesTest, APipeInAMonthFolderGoesWithoutBeingOpenedOrKept) {
    const stdfs::path pipe = folder / "9" / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    store.removeMonth(9, &kept);
    EXPECT_FALSE(stdfs::exists(pipe));
    EXPECT_FALSE(stdfs::exists(day(14, 9)));
    // Undo brings back the day file, never a regular file in the pipe's place.
    kept.restore();
    EXPECT_TRUE(stdfs::exists(day(14, 9)));
    EXPECT_FALSE(stdfs::exists(pipe));
}

} // namespace
} // namespace fb::test
