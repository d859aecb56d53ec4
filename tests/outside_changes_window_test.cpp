// The window follows what other programs write into the shown month: appends, rewrites and
// removals of day files and the preferences file, shown again by themselves and read only
// where they happened, without a storm of refreshes from a burst nor a loop from its own writes.
#include "reminder_window_fixture.h"

#include "preferences/frmpref.h"
#include "preferences/prefs_record.h"
#include "storage/reminder_store.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <atomic>
#include <fcntl.h>
#include <map>
#include <thread>
#include <unistd.h>

namespace fb::test {
namespace {

// Every call to the real file system, with the paths opened counted, to show what was read.
class CountingFileSystem final : public FileSystem {
public:
    Handle openOrCreate(const std::string &path) override {
        ++opened[path];
        return real().openOrCreate(path);
    }
    Handle openForReading(const std::string &path) override {
        ++opened[path];
        return real().openForReading(path);
    }
    std::uint64_t size(Handle h, const std::string &path) override { return real().size(h, path); }
    std::size_t readAt(Handle h, const std::string &path, std::uint64_t offset, unsigned char *out,
                       std::size_t n) override {
        return real().readAt(h, path, offset, out, n);
    }
    void writeAt(Handle h, const std::string &path, std::uint64_t offset, const unsigned char *data,
                 std::size_t n) override {
        real().writeAt(h, path, offset, data, n);
    }
    void sync(Handle h, const std::string &path) override { real().sync(h, path); }
    void close(Handle h, const std::string &path) override { real().close(h, path); }
    bool exists(const std::string &path) override { return real().exists(path); }
    bool isFolder(const std::string &path) override { return real().isFolder(path); }
    void makeFolder(const std::string &path) override { real().makeFolder(path); }
    void removeFile(const std::string &path) override { real().removeFile(path); }
    std::vector<std::string> listFiles(const std::string &folder) override {
        return real().listFiles(folder);
    }

    std::map<std::string, int> opened;

private:
    static FileSystem &real() { return realFileSystem(); }
};

// Generous: a loaded machine may be slow to deliver the file events, never this slow.
constexpr int kSignalLimitMs = 10000;

class OutsideChangesTest : public ReminderWindowTest {
protected:
    OutsideChangesTest() : outside(folder.str()) { fileSystem = &counting; }

    void SetUp() override {
        ReminderWindowTest::SetUp();
        window->WatchFiles();
    }

    // Waits, with a generous limit, until the window has followed the changes so far that
    // `done` holds. Polls the event loop rather than entering one of its own: a test before
    // may have asked the application to quit, which ends every loop entered afterwards.
    template <typename Done> bool followUntil(QSignalSpy &, Done done) {
        return QTest::qWaitFor(done, kSignalLimitMs);
    }

    std::vector<int> marked() const {
        std::vector<int> days;
        for (int d = 1; d <= 30; ++d)
            if (window->calendar()->isMarked(d))
                days.push_back(d);
        return days;
    }
    int selectedRow() const { return child<QListView>("lstReminders")->currentIndex().row(); }

    CountingFileSystem counting;
    // Another program's writes, through a store of its own.
    ReminderStore outside;
};

TEST_F(OutsideChangesTest, AnAppendIsShownAndTheSelectedEntryStaysSelected) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), oneDayReminder("Market", 2009)});
    window->RefreshDay();
    selectEntry(*child<QListView>("lstReminders"), 1);
    QSignalSpy followed(window.get(), &frmCal::followedOutsideChange);

    outside.append(14, 9, oneDayReminder("Added elsewhere", 2009, "18:00"));

    ASSERT_TRUE(followUntil(followed, [&] { return listedTexts().size() == 3; }));
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Market", "Added elsewhere"}));
    EXPECT_EQ(trimmedItems(*child<QListView>("lstRemindTime")).last(), "18:00");
    EXPECT_EQ(selectedRow(), 1) << "Market stays selected";
    EXPECT_EQ(child<QListView>("lstRemindTime")->currentIndex().row(), 1);
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(OutsideChangesTest, ARewriteIsShownAndTheFileIsWatchedAgainAfterItsReplacement) {
    writeDay(14, 9,
             {oneDayReminder("Dentist", 2009), oneDayReminder("Market", 2009),
              oneDayReminder("Walk", 2009)});
    window->RefreshDay();
    selectEntry(*child<QListView>("lstReminders"), 2);
    QSignalSpy followed(window.get(), &frmCal::followedOutsideChange);

    // A rewrite puts a new file in the old one's place.
    outside.changeListed({14, 9, 2009}, 1, oneDayReminder("Dentist at 10", 2009));
    ASSERT_TRUE(followUntil(followed, [&] { return listedTexts().first() == "Dentist at 10"; }));
    EXPECT_EQ(selectedRow(), 2) << "Walk stays selected";

    // An append in place to the new file is seen too, not only through its folder.
    outside.append(14, 9, oneDayReminder("Late", 2009));
    ASSERT_TRUE(followUntil(followed, [&] { return listedTexts().size() == 4; }));
    EXPECT_EQ(selectedRow(), 2);

    // The selected record blanked elsewhere: it is no longer listed, and the first is selected.
    outside.blankFirstListed({14, 9, 2009}, "Walk");
    ASSERT_TRUE(followUntil(followed, [&] { return listedTexts().size() == 3; }));
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist at 10", "Market", "Late"}));
    EXPECT_EQ(selectedRow(), 0);
}

TEST_F(OutsideChangesTest, ARemovalEmptiesTheDayAndItsMarkWithoutMakingAFile) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    writeDay(20, 9, {yearlyReminder("Birthday", 2001)});
    window->RefreshDay();
    ASSERT_EQ(marked(), (std::vector<int>{14, 20}));
    QSignalSpy followed(window.get(), &frmCal::followedOutsideChange);

    outside.removeDay(14, 9);
    ASSERT_TRUE(followUntil(followed, [&] { return listedTexts().isEmpty(); }));
    EXPECT_EQ(marked(), (std::vector<int>{20}));
    EXPECT_FALSE(std::filesystem::exists(dayFile(14, 9)));

    outside.removeDay(20, 9);
    ASSERT_TRUE(followUntil(followed, [&] { return marked().empty(); }));
    EXPECT_FALSE(std::filesystem::exists(dayFile(20, 9)));
}

// Another day of the month: its mark follows, and nothing but its file is read again.
TEST_F(OutsideChangesTest, OnlyTheChangedFilesAreRead) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    // A day that lists nothing in 2009 yet keeps its file: an append to it changes no
    // folder, only the file.
    writeDay(20, 9, {oneDayReminder("Next year", 2010)});
    writeDay(21, 9, {yearlyReminder("Birthday", 2001)});
    window->RefreshDay();
    ASSERT_EQ(marked(), (std::vector<int>{14, 21}));
    QSignalSpy followed(window.get(), &frmCal::followedOutsideChange);
    counting.opened.clear();

    outside.append(20, 9, oneDayReminder("Party", 2009));
    ASSERT_TRUE(followUntil(followed, [&] { return marked().size() == 3; }));
    EXPECT_EQ(marked(), (std::vector<int>{14, 20, 21}));
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
    EXPECT_EQ(counting.opened, (std::map<std::string, int>{{dayFile(20, 9).string(), 1}}));
}

// The window's own writes come back as file events too; they are not read again, and a later
// outside change is followed once.
TEST_F(OutsideChangesTest, TheWindowsOwnWritesAreNotFollowed) {
    QSignalSpy followed(window.get(), &frmCal::followedOutsideChange);
    child<QLineEdit>("txtReminder")->setText("Typed here");
    window->SetReminder();
    selectEntry(*child<QListView>("lstReminders"), 0);
    window->DeleteReminder();
    child<QLineEdit>("txtReminder")->setText("Typed again");
    window->SetReminder();
    counting.opened.clear();

    outside.append(21, 9, yearlyReminder("Birthday", 2001));
    ASSERT_TRUE(followUntil(followed, [&] { return window->calendar()->isMarked(21); }));
    EXPECT_EQ(followed.count(), 1);
    EXPECT_EQ(counting.opened.count(dayFile(14, 9).string()), 0u);
    EXPECT_EQ(listedTexts(), QStringList{"Typed again"});
}

// Ten thousand appends by another program while the window runs cost a handful of refreshes.
TEST_F(OutsideChangesTest, ABurstOfAppendsCostsAHandfulOfRefreshes) {
    constexpr int kAppends = 10000;
    QSignalSpy followed(window.get(), &frmCal::followedOutsideChange);
    const Bytes record = bytesOf({oneDayReminder("Burst", 2009)});
    const std::string path = dayFile(14, 9).string();
    std::atomic<bool> written = false;
    // Whole records appended one write at a time, as a writer without the store would.
    std::thread writer([&] {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        for (int i = 0; i < kAppends && fd >= 0; ++i)
            if (::write(fd, record.data(), record.size()) != static_cast<ssize_t>(record.size()))
                break;
        if (fd >= 0)
            ::close(fd);
        written = true;
    });
    const bool shown =
        followUntil(followed, [&] { return written && listedTexts().size() == kAppends; });
    writer.join();
    ASSERT_TRUE(shown) << listedTexts().size() << " listed";
    EXPECT_LE(followed.count(), 10);
    EXPECT_GE(followed.count(), 1);
    EXPECT_TRUE(window->calendar()->isMarked(14));
}

TEST_F(OutsideChangesTest, AShownPreferencesWindowReadsItsFileAgain) {
    PrefsFile prefs(folder.str());
    prefs.save({kFalse, kFalse, 3});
    child<QAction>("mnuPref")->trigger();
    frmPref *pref = window->preferencesWindow();
    ASSERT_NE(pref, nullptr);
    auto *warning = pref->findChild<QCheckBox *>(QStringLiteral("chkWarning"));
    ASSERT_FALSE(warning->isChecked());
    QSignalSpy followed(window.get(), &frmCal::followedOutsideChange);

    PrefsFile(folder.str()).save({kFalse, kTrue, 3});
    ASSERT_TRUE(followUntil(followed, [&] { return warning->isChecked(); }));
    // A change made in the window now keeps the other program's switch.
    pref->findChild<QCheckBox *>(QStringLiteral("chkWarningPrior"))->click();
    EXPECT_EQ(prefs.read(), (PrefsRecord{kTrue, kTrue, 3}));
    pref->close();
}

} // namespace
} // namespace fb::test
