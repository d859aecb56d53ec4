// The kernel's watches behind the window's following: each kind of outside change is told,
// a path that is gone is left out or drops out, and a replaced file is watched afresh.
#include "mainwindow/file_watch.h"
#include "test_support.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace fb::test {
namespace {

constexpr int kWaitMs = 3000;

QString qpath(const std::filesystem::path &path) {
    return QString::fromStdString(path.string());
}

std::uint64_t inodeOf(const std::filesystem::path &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// A watch on `folder` and its file `day`, with the one `changed` that follows a new watch
// already told.
struct WatchedFolder {
    TempFolder folder;
    std::filesystem::path day = folder / "13";
    FileWatch watch;
    QSignalSpy told{&watch, &FileWatch::changed};

    WatchedFolder() {
        writeBytes(day, Bytes{'a'});
        watch.watch({qpath(folder.path())}, {{qpath(day), inodeOf(day)}});
        EXPECT_TRUE(told.wait(kWaitMs)) << "a new watch is followed by one check";
        told.clear();
    }
};

TEST(FileWatch, EachKindOfOutsideChangeIsTold) {
    struct Case {
        const char *name;
        std::function<void(WatchedFolder &)> change;
    };
    const Case cases[] = {
        {"a write in place",
         [](WatchedFolder &w) {
             writeBytes(w.day, Bytes{'a', 'b'});
         }},
        {"a file made in the folder",
         [](WatchedFolder &w) { writeBytes(w.folder / "14", Bytes{'c'}); }},
        {"a file removed", [](WatchedFolder &w) { std::filesystem::remove(w.day); }},
        {"a file moved in",
         [](WatchedFolder &w) {
             TempFolder elsewhere;
             writeBytes(elsewhere / "15", Bytes{'d'});
             std::filesystem::rename(elsewhere / "15", w.folder / "15");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        WatchedFolder w;
        c.change(w);
        EXPECT_TRUE(w.told.wait(kWaitMs));
    }
}

TEST(FileWatch, AFolderWatchedWithItsFilesTellsOfAFileRewrittenInPlace) {
    TempFolder folder;
    const std::filesystem::path file = folder / "gym.ics";
    writeBytes(file, Bytes{'a'});
    FileWatch watch;
    QSignalSpy told{&watch, &FileWatch::changed};
    watch.watch({}, {}, {qpath(folder.path())});
    ASSERT_TRUE(told.wait(kWaitMs));
    told.clear();
    EXPECT_EQ(watch.watchedFolders(), QStringList{qpath(folder.path())});
    // As an editor saves where the file stands: the same inode, truncated and written.
    const std::uint64_t inode = inodeOf(file);
    writeBytes(file, Bytes{'b', 'c'});
    ASSERT_EQ(inodeOf(file), inode);
    EXPECT_TRUE(told.wait(kWaitMs));
}

TEST(FileWatch, AMissingPathIsLeftOutAndARemovedOneDropsOut) {
    WatchedFolder w;
    const std::filesystem::path missing = w.folder / "missing";
    w.watch.watch({qpath(w.folder.path())}, {{qpath(w.day), inodeOf(w.day)}, {qpath(missing), 1}});
    EXPECT_EQ(w.watch.watchedFiles(), QStringList{qpath(w.day)});
    EXPECT_EQ(w.watch.watchedFolders(), QStringList{qpath(w.folder.path())});

    std::filesystem::remove(w.day);
    ASSERT_TRUE(w.told.wait(kWaitMs));
    EXPECT_TRUE(w.watch.watchedFiles().isEmpty());
    EXPECT_EQ(w.watch.watchedFolders(), QStringList{qpath(w.folder.path())});

    w.watch.watch({}, {});
    EXPECT_TRUE(w.watch.watchedFolders().isEmpty());
}

TEST(FileWatch, AReplacedFileIsWatchedAfreshAndItsWritesAreTold) {
    WatchedFolder w;
    // Replaced as the store replaces a file: a new file renamed over the old name.
    writeBytes(w.folder / ".13.copy", Bytes{'n', 'e', 'w'});
    std::filesystem::rename(w.folder / ".13.copy", w.day);
    ASSERT_TRUE(w.told.wait(kWaitMs));
    w.told.clear();

    w.watch.watch({qpath(w.folder.path())}, {{qpath(w.day), inodeOf(w.day)}});
    ASSERT_TRUE(w.told.wait(kWaitMs)) << "the new file's watch is followed by one check";
    w.told.clear();
    writeBytes(w.day, Bytes{'n', 'e', 'w', '!'});
    EXPECT_TRUE(w.told.wait(kWaitMs));
    EXPECT_EQ(w.watch.watchedFiles(), QStringList{qpath(w.day)});
}

} // namespace
} // namespace fb::test
