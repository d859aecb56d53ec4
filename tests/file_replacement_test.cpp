// Replacing a whole file: permissions kept, links kept, and writers side by side never collide.
#include "storage/file_replacement.h"
#include "storage/record_file.h"
#include "storage/reminder_store.h"
#include "storage/storage_error.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

void replace(const stdfs::path &file, const std::string &text) {
    replaceWholeFile(realFileSystem(), file.string(),
                     reinterpret_cast<const unsigned char *>(text.data()), text.size());
}

std::string textOf(const stdfs::path &file) {
    const Bytes bytes = readBytes(file);
    return std::string(bytes.begin(), bytes.end());
}

mode_t modeOf(const stdfs::path &file) {
    struct stat st {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0);
    return st.st_mode & 0777;
}

// Sets the process's umask for one test and puts the old one back.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : old_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(old_); }

private:
    mode_t old_;
};

// Every entry of a folder but the given files: the copies a replace left behind.
std::vector<std::string> leftovers(const stdfs::path &folder,
                                   const std::vector<std::string> &known) {
    std::vector<std::string> left;
    for (const auto &entry : stdfs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (std::find(known.begin(), known.end(), name) == known.end())
            left.push_back(name);
    }
    return left;
}

TEST(FileReplacement, KeepsTheReplacedFilesPermissions) {
    const ScopedUmask mask(022);
    for (const mode_t mode : {0600, 0640, 0664, 0444}) {
        SCOPED_TRACE(mode);
        TempFolder folder;
        const stdfs::path file = folder / "14.rmd";
        writeBytes(file, {'o', 'l', 'd'});
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        replace(file, "new");
        EXPECT_EQ(textOf(file), "new");
        EXPECT_EQ(modeOf(file), mode);
        EXPECT_EQ(leftovers(folder.path(), {"14.rmd"}), std::vector<std::string>{});
    }
}

TEST(FileReplacement, GivesANewFileTheDefaultPermissions) {
    for (const mode_t mask : {022, 077, 002}) {
        SCOPED_TRACE(mask);
        const ScopedUmask scoped(mask);
        TempFolder folder;
        replace(folder / "Preferences.rmx", "prefs!");
        EXPECT_EQ(modeOf(folder / "Preferences.rmx"), 0666 & ~mask);
    }
}

// The link stays a link, in place; what it points at gets the new content.
TEST(FileReplacement, ReplacesWhatALinkPointsAtAndKeepsTheLink) {
    TempFolder folder;
    stdfs::create_directory(folder / "elsewhere");
    const stdfs::path target = folder / "elsewhere" / "rmx_log.rmx";
    writeBytes(target, {'o', 'l', 'd'});
    ::chmod(target.c_str(), 0600);
    struct Case {
        const char *name;
        stdfs::path linkTo;
    };
    const Case cases[] = {{"absolute", target},
                          {"relative", stdfs::path("elsewhere") / "rmx_log.rmx"},
                          {"link to a link", folder / "absolute"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const stdfs::path link = folder / c.name;
        stdfs::create_symlink(c.linkTo, link);
        replace(link, std::string("through ") + c.name);
        EXPECT_TRUE(stdfs::is_symlink(link));
        EXPECT_EQ(stdfs::read_symlink(link), c.linkTo);
        EXPECT_EQ(textOf(target), std::string("through ") + c.name);
        EXPECT_EQ(modeOf(target), 0600u);
    }
    EXPECT_EQ(leftovers(folder / "elsewhere", {"rmx_log.rmx"}), std::vector<std::string>{});

    // A link to a file not there yet creates that file.
    stdfs::create_symlink(folder / "elsewhere" / "later.rmx", folder / "dangling");
    replace(folder / "dangling", "made");
    EXPECT_TRUE(stdfs::is_symlink(folder / "dangling"));
    EXPECT_EQ(textOf(folder / "elsewhere" / "later.rmx"), "made");
}

// Four writers replace one file over and over while a reader opens it: no replace fails,
// the reader always finds one writer's whole content, and no copy is left behind.
TEST(FileReplacement, WritersSideBySideNeverFailAndNeverLeaveTheFileEmpty) {
    TempFolder folder;
    const stdfs::path file = folder / "rmx_log.rmx";
    const auto contentOf = [](int writer) {
        return std::string(2240, static_cast<char>('a' + writer));
    };
    replace(file, contentOf(0));
    std::atomic<int> failures = 0;
    std::atomic<int> torn = 0;
    std::atomic<bool> writing = true;
    std::thread reader([&] {
        while (writing) {
            try {
                const std::string seen = textOf(file);
                if (seen.size() != 2240 || seen.find_first_not_of(seen[0]) != std::string::npos)
                    ++torn;
            } catch (...) {
                ++torn;
            }
        }
    });
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w)
        writers.emplace_back([&, w] {
            for (int i = 0; i < 150; ++i) {
                try {
                    replace(file, contentOf(w));
                } catch (const StorageError &) {
                    ++failures;
                }
            }
        });
    for (std::thread &w : writers)
        w.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(leftovers(folder.path(), {"rmx_log.rmx"}), std::vector<std::string>{});
}

TEST(FileReplacement, AFailureNamesTheFileAndLeavesNoCopy) {
    TempFolder folder;
    stdfs::create_directory(folder / "locked");
    const stdfs::path file = folder / "locked" / "14.rmd";
    writeBytes(file, {'o', 'l', 'd'});
    stdfs::permissions(folder / "locked", stdfs::perms::owner_read | stdfs::perms::owner_exec);
    if (::access((folder / "locked").c_str(), W_OK) == 0)
        GTEST_SKIP() << "the folder stays writable (running as root)";
    try {
        replace(file, "new");
        FAIL() << "the replace must fail";
    } catch (const StorageError &e) {
        EXPECT_EQ(e.path(), file.string());
        EXPECT_EQ(e.code(), std::errc::permission_denied);
    }
    EXPECT_EQ(textOf(file), "old");
    EXPECT_EQ(leftovers(folder / "locked", {"14.rmd"}), std::vector<std::string>{});
}

} // namespace
} // namespace fb::test

namespace fb::test {
namespace {

// A writer killed between making its hidden copy and putting it in place leaves the copy. The
// store's next change of that file, under the folder's lock that every writer takes, removes
// it; other files' copies and hidden files of other names stay.
TEST(FileReplacement, TheStoresNextChangeRemovesAKilledWritersCopies) {
    TempFolder folder;
    ReminderStore store(folder.str());
    store.append(14, 12, oneDayReminder("Dentist", 2026, "09:30"));
    const stdfs::path month = store.monthFolder(12);
    const std::vector<std::string> stale{".14.rmd.AbC123", ".14.rmd.zzzzzz"};
    const std::vector<std::string> kept{".15.rmd.AbC123", ".14.rmd.notes", ".14.rmd.AbC1234",
                                        ".14.rmd.Ab-123"};
    for (const std::string &name : stale)
        writeBytes(month / name, Bytes(175, 'x'));
    for (const std::string &name : kept)
        writeBytes(month / name, Bytes(3, 'y'));
    ASSERT_TRUE(store.changeListed({14, 12, 2026}, 1, oneDayReminder("Dentist, card", 2026)));
    for (const std::string &name : stale)
        EXPECT_FALSE(stdfs::exists(month / name)) << name;
    for (const std::string &name : kept)
        EXPECT_TRUE(stdfs::exists(month / name)) << name;
    EXPECT_EQ(store.list({14, 12, 2026}).size(), 1u);
}

} // namespace
} // namespace fb::test
