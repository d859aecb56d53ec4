// The program folder's change lock: every change waits for it, gives up with a clear error
// and writes nothing, and a holder that dies frees it.
#include "faulty_file_system.h"
#include "test_support.h"

#include "handoff/handoff_file.h"
#include "ical/ical_import.h"
#include "preferences/prefs_record.h"
#include "storage/change_lock.h"
#include "storage/kept_files.h"
#include "storage/reminder_store.h"
#include "storage/storage_error.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;
using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;
using namespace std::chrono_literals;

// One change to the program folder, run against the given file system so the lock call can be made
// to fail; busyText is the prefix its busy error must start with.
struct ChangeCase {
    const char *name;
    std::function<void(FileSystem &, const std::string &root)> run;
    const char *busyText; // how the busy error begins
};

// Gives every case something to change: month folders, two reminders on 14 September, saved
// preferences and a hand-off file. It uses the real file system, so setup never meets the injected
// lock fault.
void prepare(const std::string &root) {
    ReminderStore store(root);
    store.ensureMonthFolders();
    store.append(14, 9, oneDayReminder("Dentist", 2010, "10:30"));
    store.append(14, 9, yearlyReminder("Birthday", 2009));
    PrefsFile(root).save({kTrue, kFalse, 5});
    HandoffFile(joinPath(root, "rmx_log.rmx")).recordLocation(root, root + "/furrowbook");
}

// Preferences share this prefix with the reminder changes; only the hand-off request has its own.
const char *const kReminders = "Another program is writing the reminders in ";

// Each case builds its store or file object over the file system it is given, so that object's own
// lock call is the one that meets the fault.
const ChangeCase kChanges[] = {
    {"append",
     [](FileSystem &fs, const std::string &root) {
         ReminderStore(root, fs).append(14, 9, oneDayReminder("Dinner", 2010));
     },
     kReminders},
    {"appendToAMonthFolderNotThereYet",
     [](FileSystem &fs, const std::string &root) {
         // Month 3 is removed first so the append would also have to create the folder; the later
         // file comparison shows that even the folder is not made without the lock.
         stdfs::remove_all(stdfs::path(root) / "3");
         ReminderStore(root, fs).appendAll(5, 3, {oneDayReminder("Spring", 2010)});
     },
     kReminders},
    {"changeListed",
     [](FileSystem &fs, const std::string &root) {
         ReminderStore(root, fs).changeListed({14, 9, 2010}, 1, oneDayReminder("Doctor", 2010));
     },
     kReminders},
    {"blankFirstListed",
     [](FileSystem &fs, const std::string &root) {
         ReminderStore(root, fs).blankFirstListed({14, 9, 2010}, "Dentist");
     },
     kReminders},
    {"removeDay",
     [](FileSystem &fs, const std::string &root) { ReminderStore(root, fs).removeDay(14, 9); },
     kReminders},
    {"removeMonth",
     [](FileSystem &fs, const std::string &root) { ReminderStore(root, fs).removeMonth(9); },
     kReminders},
    {"removeAll",
     [](FileSystem &fs, const std::string &root) { ReminderStore(root, fs).removeAll(); },
     kReminders},
    {"savePreferences",
     [](FileSystem &fs, const std::string &root) {
         PrefsFile(root, fs).save({kFalse, kTrue, 9});
     },
     kReminders},
    {"importCalendar",
     [](FileSystem &fs, const std::string &root) {
         ReminderStore store(root, fs);
         ical::importCalendar("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n"
                              "BEGIN:VEVENT\r\nUID:1\r\nDTSTART;VALUE=DATE:20100914\r\n"
                              "SUMMARY:Walk\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
                              store);
     },
     kReminders},
    {"requestDate",
     [](FileSystem &fs, const std::string &root) {
         HandoffFile(joinPath(root, "rmx_log.rmx"), fs).requestDate({5, 3});
     },
     "Another program is writing the hand-off file "},
};

// Without the lock nothing is written: the lock file cannot be opened, or another program
// holds it past the wait (the busy error, which names the folder).
TEST(ChangeLock, EveryChangeWithoutTheLockWritesNothingAndSaysWhy) {
    // Each change is run twice: once when opening the lock file fails outright, once when the lock
    // is held elsewhere past the wait.
    for (const ChangeCase &c : kChanges) {
        for (const bool busy : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (busy ? ", busy" : ", lock file fails"));
            TempFolder folder;
            prepare(folder.str());
            // Compared with the files afterwards to prove the failed change left no file added,
            // removed or altered.
            const auto before = filesUnder(folder.path());
            Fault fault = Fault().on(Call::lock);
            if (busy)
                fault.busy();
            FaultyFileSystem faulty(fault);
            try {
                c.run(faulty, folder.str());
                ADD_FAILURE() << "the change must fail";
            } catch (const StorageError &e) {
                EXPECT_EQ(isBusy(e), busy);
                if (busy) {
                    EXPECT_TRUE(std::string(e.description()).starts_with(c.busyText))
                        << e.description();
                    EXPECT_NE(e.description().find(folder.str()), std::string::npos);
                }
            }
            // The fault was reached, so the error came from the lock and not from an earlier
            // failure.
            EXPECT_TRUE(faulty.injected());
            EXPECT_EQ(filesUnder(folder.path()), before);
        }
    }
}

TEST(ChangeLock, UndoWithoutTheLockPutsNothingBack) {
    TempFolder folder;
    prepare(folder.str());
    FaultyFileSystem faulty;
    // The kept files go through the faulty file system, while the removal itself uses the real
    // one, so only the undo meets the busy lock.
    KeptFiles kept(faulty, ReminderRecord::kLength);
    ReminderStore(folder.str()).removeDay(14, 9, &kept);
    const auto before = filesUnder(folder.path());
    faulty.failOn(Fault().on(Call::lock).busy());
    try {
        kept.restore();
        ADD_FAILURE() << "the undo must fail";
    } catch (const StorageError &e) {
        EXPECT_TRUE(isBusy(e));
        // A busy undo names the folder, not a single file.
        EXPECT_EQ(e.path(), folder.str());
    }
    EXPECT_EQ(filesUnder(folder.path()), before);
    faulty.failNothing();
    // With the faults cleared, the same kept files still restore both reminders from prepare.
    kept.restore();
    EXPECT_EQ(ReminderStore(folder.str()).list({14, 9, 2010}).size(), 2u);
}

// The listing's removal of an unused day never waits: the file stays for a later look.
TEST(ChangeLock, ARemovalByTheListingLeavesTheFileWhileTheLockIsBusy) {
    TempFolder folder;
    // The day holds only a reminder with an empty text, which removeDayIfUnused counts as unused,
    // as the final line shows.
    ReminderStore(folder.str()).appendAll(14, 9, {yearlyReminder("", 2009)});
    FaultyFileSystem busy(Fault().on(Call::lock).busy());
    // A busy lock makes this return false instead of waiting or throwing.
    EXPECT_FALSE(ReminderStore(folder.str(), busy).removeDayIfUnused({14, 9, 2010}));
    EXPECT_TRUE(stdfs::exists(folder / "9" / "14.rmd"));
    EXPECT_TRUE(ReminderStore(folder.str()).removeDayIfUnused({14, 9, 2010}));
}

// A section held by this thread does not wait for itself; another open of the lock does.
TEST(ChangeLock, IsHeldOnceAcrossTheNestedChangesOfOneThread) {
    TempFolder folder;
    ReminderStore store(folder.str());
    // The section holds the lock until it goes out of scope; the append inside takes it again
    // without waiting.
    const ChangeLock section = store.lockForChange();
    store.append(14, 9, oneDayReminder("Inside", 2010));
    EXPECT_EQ(store.list({14, 9, 2010}).size(), 1u);
    // A separate open of the lock file is not treated as nested, so it fails at once even in the
    // holding thread.
    EXPECT_EQ(realFileSystem().lock(store.lockFile(), 0ms), std::nullopt);
    // A wait that runs out leaves a waiter behind, which lets go as soon as it gets the lock.
    EXPECT_EQ(realFileSystem().lock(store.lockFile(), 20ms), std::nullopt);
}

TEST(ChangeLock, IsFreedByTheKernelWhenItsHolderDies) {
    TempFolder folder;
    const std::string lockFile = changeLockPath(folder.str());
    // The child reports over this pipe whether it got the lock, and the parent's read blocks until
    // it has, so the checks below never run before the lock is taken.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The child holds the lock and pauses until it is killed.
    if (holder == 0) {
        const bool held = realFileSystem().lock(lockFile, 0ms).has_value();
        const char answer = held ? 'y' : 'n';
        (void)::write(ready[1], &answer, 1);
        ::pause();
        ::_exit(0);
    }
    char answer = 0;
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(answer, 'y');
    // While the child lives, the lock cannot be taken.
    EXPECT_EQ(realFileSystem().lock(lockFile, 0ms), std::nullopt);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    // Only the kernel could have freed the lock here; it is handed back at once.
    const std::optional<FileSystem::Handle> mine = realFileSystem().lock(lockFile, 0ms);
    ASSERT_TRUE(mine.has_value());
    realFileSystem().unlock(*mine, lockFile);
}

} // namespace
} // namespace fb::test
