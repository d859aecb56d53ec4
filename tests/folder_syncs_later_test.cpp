// Folder syncs kept for later: the files are in place at once, their folders synced when asked.
#include "storage/folder_syncs_later.h"
#include "storage/record_file.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fb::test {
namespace {

// Wraps the real POSIX file system so the test can see which folders are synced and in what order,
// while each sync still happens for real.
class RecordedFolderSyncs final : public PosixFileSystem {
public:
    void syncFolder(const std::string &folder) override {
        synced.push_back(folder);
        PosixFileSystem::syncFolder(folder);
    }
    // Folder names in the order syncFolder received them; a folder synced twice would appear twice
    // here, which the count checks rely on.
    std::vector<std::string> synced;
};

// Passes the string's own bytes and length, so no terminating NUL is written into the file.
void replace(FileSystem &fs, const std::filesystem::path &file, const std::string &text) {
    replaceWholeFile(fs, file.string(), reinterpret_cast<const unsigned char *>(text.data()),
                     text.size());
}

TEST(FolderSyncsLater, FilesAreReplacedAtOnceAndEachFolderSyncedOnceWhenAsked) {
    TempFolder one;
    TempFolder two;
    RecordedFolderSyncs real;
    {
        FolderSyncsLater later(real);
        replace(later, one / "a", "first");
        replace(later, one / "b", "second");
        replace(later, two / "c", "third");
        EXPECT_EQ(readBytes(one / "a"), (Bytes{'f', 'i', 'r', 's', 't'}));
        EXPECT_EQ(readBytes(two / "c"), (Bytes{'t', 'h', 'i', 'r', 'd'}));
        // The files already hold their new text, yet no folder has been synced.
        EXPECT_TRUE(real.synced.empty());

        later.syncNow();
        // Three files in two folders give two syncs: a and b share folder one, which is kept only
        // once.
        EXPECT_EQ(real.synced, (std::vector<std::string>{folderOf((one / "a").string()),
                                                         folderOf((two / "c").string())}));
        later.syncNow();
        EXPECT_EQ(real.synced.size(), 2u) << "nothing kept twice";

        replace(later, one / "a", "again");
        EXPECT_EQ(real.synced.size(), 2u);
    }
    // Leaving the scope destroys the wrapper, which syncs the folder kept by the last replace,
    // making three in all.
    EXPECT_EQ(real.synced.size(), 3u) << "what is still kept is synced at the end";
}

} // namespace
} // namespace fb::test
