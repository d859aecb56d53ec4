// Faults the real system produces even for root: a file or folder where the other must be,
// a day file that leads to a full device, a read-only file system.
#include "test_support.h"

#include "mainwindow/frmcal.h"
#include "preferences/prefs_record.h"
#include "storage/reminder_store.h"
#include "storage/storage_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

// Snapshots a tree as relative path to content, so two snapshots are equal only if no entry was
// added, removed or changed. A symbolic link is recorded as the two bytes '-' '>' and never read,
// so a link to a device is not opened. Every entry that is neither a link nor a regular file,
// folders included, is keyed with a trailing slash and empty content, which keeps a folder and a
// file of the same name apart.
std::map<std::string, Bytes> everyFile(const stdfs::path &root) {
    std::map<std::string, Bytes> files;
    // The iterator does not descend through links to folders by default, so only the real tree
    // under root is walked.
    for (const auto &entry : stdfs::recursive_directory_iterator(root))
        if (entry.is_symlink() || entry.is_regular_file())
            files[stdfs::relative(entry.path(), root).string()] =
                entry.is_symlink() ? Bytes{'-', '>'} : readBytes(entry.path());
        else
            files[stdfs::relative(entry.path(), root).string() + "/"] = {};
    return files;
}

// Fills a program folder with day files around September 14 and the preferences.
void populate(const stdfs::path &root) {
    // Builds the tree every fault test then changes: the month folders come first, since the
    // appends write into them.
    ReminderStore store(root.string());
    store.ensureMonthFolders();
    // The 15th gets a reminder, not the 14th, so nothing exists yet at 9/14.rmd and the tests can
    // put a folder or a link there.
    store.append(15, 9, oneDayReminder("Rent", 2010));
    store.append(5, 3, oneDayReminder("Spring", 2010));
    PrefsFile(root.string()).save({kTrue, kTrue, 3});
}

// One step of a fault test: a name for the failure trace, and a call that builds its own store
// over the given root.
struct Attempt {
    const char *name;
    std::function<void(const std::string &root)> run;
    int error; // the errno the user is told about; 0 when the attempt succeeds
};

// Each attempt either fails with the system's own description of `error` or succeeds, and
// leaves every file and folder as it was.
void expectEachAttempt(const stdfs::path &root, const std::vector<Attempt> &attempts) {
    // Each attempt is checked against its own snapshot, so an attempt that changed the tree fails
    // only its own check and not the next one's.
    for (const Attempt &a : attempts) {
        SCOPED_TRACE(a.name);
        const auto before = everyFile(root);
        if (a.error == 0) {
            EXPECT_NO_THROW(a.run(root.string()));
        } else {
            // A failing attempt must throw StorageError; any other exception escapes the test, and
            // a normal return is recorded as a failure.
            try {
                a.run(root.string());
                ADD_FAILURE() << "no error reached the caller";
            } catch (const StorageError &e) {
                // Both the code and the text are checked: the code must be the plain errno in the
                // generic category, and the description must contain the system's own wording for
                // it from strerror.
                EXPECT_EQ(e.code(), std::error_code(a.error, std::generic_category()));
                EXPECT_NE(e.description().find(std::strerror(a.error)), std::string::npos)
                    << e.description();
            }
        }
        // This is checked after failures too, so an attempt that throws after writing part of a
        // file or making a folder still fails.
        EXPECT_EQ(everyFile(root), before);
    }
}

// Every fault sits on this day, 14 September 2010, whose file is 9/14.rmd.
const Date kDay{14, 9, 2010};

// With a plain file named 9, making the month folders fails with EEXIST, while every operation
// whose path goes through 9 fails with ENOTDIR; reading treats the month as having nothing and
// succeeds.
TEST(SystemFaults, PlainFileWhereAMonthFolderMustBe) {
    TempFolder folder;
    populate(folder.path());
    // The folder holds the 15th's file, so it must be removed whole before a file of that name can
    // be written.
    stdfs::remove_all(folder / "9");
    writeBytes(folder / "9", {'x'});
    expectEachAttempt(
        folder.path(),
        {
            {"ensureMonthFolders",
             [](const std::string &root) { ReminderStore(root).ensureMonthFolders(); }, EEXIST},
            {"append",
             [](const std::string &root) {
                 ReminderStore(root).append(14, 9, oneDayReminder("a", 2010));
             },
             ENOTDIR},
            {"removeDay", [](const std::string &root) { ReminderStore(root).removeDay(14, 9); },
             ENOTDIR},
            {"removeMonth", [](const std::string &root) { ReminderStore(root).removeMonth(9); },
             ENOTDIR},
            {"list lists nothing",
             [](const std::string &root) { EXPECT_TRUE(ReminderStore(root).list(kDay).empty()); },
             0},
            {"blank finds nothing",
             [](const std::string &root) {
                 EXPECT_FALSE(ReminderStore(root).blankFirstListed(kDay, "a"));
             },
             0},
        });
}

TEST(SystemFaults, FolderWhereADayFileMustBe) {
    TempFolder folder;
    populate(folder.path());
    // These lines make 9/14.rmd a folder, and the file written inside keeps it from being empty.
    // Every operation on that day, reads included, must then fail with EISDIR.
    stdfs::create_directories(folder / "9" / "14.rmd");
    writeBytes(folder / "9" / "14.rmd" / "inside", {'x'});
    expectEachAttempt(
        folder.path(),
        {
            {"list", [](const std::string &root) { ReminderStore(root).list(kDay); }, EISDIR},
            {"removeDayIfUnused",
             [](const std::string &root) { ReminderStore(root).removeDayIfUnused(kDay); }, EISDIR},
            {"append",
             [](const std::string &root) {
                 ReminderStore(root).append(14, 9, oneDayReminder("a", 2010));
             },
             EISDIR},
            {"blank",
             [](const std::string &root) { ReminderStore(root).blankFirstListed(kDay, "a"); },
             EISDIR},
            {"removeDay", [](const std::string &root) { ReminderStore(root).removeDay(14, 9); },
             EISDIR},
        });
}

// A day file that leads to a device is refused before it is opened, even a device that would
// take the bytes and report a full disk only when writing them.
TEST(SystemFaults, DayFileLeadingToAFullDevice) {
    if (!stdfs::exists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    TempFolder folder;
    populate(folder.path());
    // The link can be made only because populate left the 14th without a file.
    stdfs::create_symlink("/dev/full", folder / "9" / "14.rmd");
    // These are pairs instead of Attempt, since the expected code here is the program's
    // FileKindError::device rather than an errno.
    const std::pair<const char *, std::function<void(const std::string &)>> attempts[] = {
        {"append",
         [](const std::string &root) {
             ReminderStore(root).append(14, 9, oneDayReminder("a", 2010));
         }},
        {"list", [](const std::string &root) { ReminderStore(root).list(kDay); }},
    };
    for (const auto &[name, run] : attempts) {
        SCOPED_TRACE(name);
        const auto before = everyFile(folder.path());
        try {
            run(folder.str());
            ADD_FAILURE() << "no error reached the caller";
        } catch (const StorageError &e) {
            EXPECT_EQ(e.code(), make_error_code(FileKindError::device)) << e.description();
        }
        // The link is still there afterwards; everyFile records it as "->" without reading
        // /dev/full.
        EXPECT_EQ(everyFile(folder.path()), before);
    }
}

// A tmpfs mounted for the test, filled, and then made read-only; unmounted at the end.
class ReadOnlyMount {
public:
    // The folder is made whatever happens, so the test's path exists even when mounting is
    // refused. A refusal leaves a reason for skipping and mounted_ false. The size option caps the
    // tmpfs at one megabyte.
    explicit ReadOnlyMount(const stdfs::path &at) : at_(at) {
        stdfs::create_directory(at_);
        if (::geteuid() != 0) {
            reason_ = "mounting a file system needs root";
            return;
        }
        if (::mount("tmpfs", at_.c_str(), "tmpfs", 0, "size=1m") != 0) {
            reason_ = std::string("this machine does not allow mounting a tmpfs: ") +
                      std::strerror(errno);
            return;
        }
        mounted_ = true;
    }
    // Unmounts only what this object mounted. MNT_DETACH detaches the mount at once, even if
    // something in it is still open.
    ~ReadOnlyMount() {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    // Not copyable, so exactly one object unmounts.
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    // Empty when the mount is usable.
    const std::string &reason() const { return reason_; }
    // A separate step, so the test can fill the tmpfs while it is still writable. A refused
    // remount sets reason() again, which the caller must check a second time.
    void makeReadOnly() {
        if (::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            reason_ = std::string("cannot make the tmpfs read-only: ") + std::strerror(errno);
    }

private:
    stdfs::path at_;
    bool mounted_ = false;
    std::string reason_;
};

// Reading must still work on the read-only mount, and every write must fail with EROFS and leave
// the tree unchanged.
TEST(SystemFaults, ReadOnlyFileSystem) {
    TempFolder folder;
    ReadOnlyMount mount(folder / "ro");
    if (!mount.reason().empty())
        GTEST_SKIP() << mount.reason();
    const stdfs::path root = folder / "ro";
    populate(root);
    // The reminder on the 14th gives list one entry and gives blank something to find.
    ReminderStore(root.string()).append(14, 9, oneDayReminder("Dentist", 2010));
    // Removing folder 12 leaves ensureMonthFolders something to create, so it has to attempt a
    // write and meet EROFS.
    stdfs::remove(root / "12");
    mount.makeReadOnly();
    if (!mount.reason().empty())
        GTEST_SKIP() << mount.reason();
    expectEachAttempt(
        root,
        {
            {"ensureMonthFolders",
             [](const std::string &r) { ReminderStore(r).ensureMonthFolders(); }, EROFS},
            {"append",
             [](const std::string &r) {
                 ReminderStore(r).append(14, 9, oneDayReminder("a", 2010));
             },
             EROFS},
            {"blank",
             [](const std::string &r) { ReminderStore(r).blankFirstListed(kDay, "Dentist"); },
             EROFS},
            {"removeDay", [](const std::string &r) { ReminderStore(r).removeDay(14, 9); }, EROFS},
            {"removeMonth", [](const std::string &r) { ReminderStore(r).removeMonth(9); }, EROFS},
            // No lock file can be made there: the whole is refused before anything is tried.
            {"removeAll", [](const std::string &r) { ReminderStore(r).removeAll(); }, EROFS},
            {"savePreferences",
             [](const std::string &r) {
                 PrefsFile(r).save({kFalse, kFalse, 1});
             },
             EROFS},
            {"list still works",
             [](const std::string &r) { EXPECT_EQ(ReminderStore(r).list(kDay).size(), 1u); }, 0},
        });
}

// At the window a storage failure is shown with the system's description, and the
// program ends.
TEST(SystemFaults, ReachTheUserAsAFatalMessage) {
    // Without populate the folder holds only a plain file named 9, so loading the window meets the
    // same EEXIST as making that month folder. Load must return false, the one box must be fatal
    // and carry strerror's text, and the file must keep its single byte.
    TempFolder folder;
    writeBytes(folder / "9", {'x'});
    FixedClock clock(QDateTime(QDate(2010, 9, 14), QTime(9, 0)));
    RecordedMessages messages;
    frmCal window({folder.str(), (folder / "furrowbook").string(), folder.str()}, clock, messages);
    EXPECT_FALSE(window.Load());
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, "fatal");
    EXPECT_TRUE(messages.boxes[0].text.contains(QString::fromUtf8(std::strerror(EEXIST))))
        << messages.boxes[0].text.toStdString();
    EXPECT_EQ(readBytes(folder / "9"), Bytes{'x'});
}

} // namespace
} // namespace fb::test
