// The File menu's iCalendar commands in the window: dialogs answered by the test, the
// counts shown, the day view refreshed, and a failure shown without ending the program.
#include "faulty_file_system.h"
#include "reminder_window_fixture.h"
#include "scoped_time_zone.h"

#include "ui/file_chooser.h"
#include "ui/frmprogress.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace fb::test {
namespace {

// Answers the dialogs from a script; cancels when it runs out.
class ScriptedFiles final : public FileChooser {
public:
    QString fileToSave(const QString &, const QString &filter, const QString &suffix) override {
        filters.push_back(filter + " " + suffix);
        return next();
    }
    QString fileToOpen(const QString &, const QString &filter) override {
        filters.push_back(filter);
        return next();
    }
    std::deque<QString> answers;
    QStringList filters;

private:
    QString next() {
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class ICalendarMenuTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        fileSystem = &faulty;
        ReminderWindowTest::SetUp();
        window->setFileChooser(files);
    }

    // Triggers a File menu item as the user would choose it, and waits for the work it
    // started beside the window to end.
    void choose(const char *name) {
        QAction *item = child<QAction>(name);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->transferRunning(); }));
    }

    ScopedTimeZone zone{"UTC"};
    FaultyFileSystem faulty;
    ScriptedFiles files;
};

TEST_F(ICalendarMenuTest, ExportThenImportIntoAnotherDayShowsCountsAndRefreshesTheDayView) {
    const QStringList items = [&] {
        QStringList texts;
        for (QAction *a : child<QMenu>("mnuFile")->actions())
            texts << a->text();
        return texts;
    }();
    EXPECT_EQ(items.mid(1, 2), (QStringList{"&Export to iCalendar...", "&Import iCalendar..."}));
    EXPECT_TRUE(items[3].isEmpty()) << "the separator before Exit follows them";

    writeDay(14, 9, {oneDayReminder("Dentist", 2009, "10:30"), yearlyReminder("Birthday", 2001)});
    const QString file = QString::fromStdString((folder / "calendar.ics").string());
    files.answers = {file};
    choose("mnuExport");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, "inform");
    EXPECT_EQ(messages.boxes[0].text, "Exported: 2\nLeft out: 0\nTo: " + file);
    EXPECT_EQ(messages.boxes[0].title, "Export");
    EXPECT_EQ(files.filters, QStringList{"iCalendar files (*.ics);;All files (*) ics"});

    // Emptied, the day comes back from the file, and the view shows it at once.
    std::filesystem::remove(dayFile(14, 9));
    window->RefreshDay();
    ASSERT_TRUE(listedTexts().isEmpty());
    files.answers = {file};
    choose("mnuImport");
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Birthday"}));
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[1].text, "Imported: 2\nAlready there: 0\nLeft out: 0");

    // Cancelled dialogs do nothing at all.
    choose("mnuExport");
    choose("mnuImport");
    EXPECT_EQ(messages.boxes.size(), 2u);
}

// libical writes no date after the year 3000: such a reminder stays out of the file, and
// the report says why instead of the file holding a date of zeros.
TEST_F(ICalendarMenuTest, AReminderAfterTheYear3000IsLeftOutAndNamed) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009, "10:30"), oneDayReminder("Far", 3001, "")});
    const QString file = QString::fromStdString((folder / "calendar.ics").string());
    files.answers = {file};
    choose("mnuExport");
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text,
              "Exported: 1\nLeft out: 1\n  Far: its date lies after the year 3000, which "
              "calendar files cannot hold\nTo: " +
                  file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("00000000"));
}

TEST_F(ICalendarMenuTest, AFailureShowsTheSystemsReasonAndTheWindowGoesOn) {
    files.answers = {QString::fromStdString((folder / "missing" / "calendar.ics").string()),
                     QString::fromStdString((folder / "missing.ics").string())};
    choose("mnuExport");
    choose("mnuImport");
    ASSERT_EQ(messages.boxes.size(), 2u);
    for (const auto &box : messages.boxes) {
        EXPECT_EQ(box.kind, "fatal");
        EXPECT_TRUE(box.text.startsWith("No such file or directory")) << box.text.toStdString();
    }

    // An import whose day file cannot be written says so, and the window stays.
    writeBytes(folder / "walk.ics", [] {
        const std::string text =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\n"
            "DTSTART:20090914T080000\r\nSUMMARY:Walk\r\nEND:VEVENT\r\n"
            "END:VCALENDAR\r\n";
        return Bytes(text.begin(), text.end());
    }());
    faulty.failOn(FaultyFileSystem::Fault().on(FaultyFileSystem::Call::write));
    files.answers = {QString::fromStdString((folder / "walk.ics").string())};
    choose("mnuImport");
    ASSERT_EQ(messages.boxes.size(), 3u);
    EXPECT_EQ(messages.boxes[2].kind, "fatal");
    EXPECT_TRUE(messages.boxes[2].text.startsWith("Input/output error"))
        << messages.boxes[2].text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(listedTexts().isEmpty());
}

// Passes every call to the real file system, but holds the first read or write of a file in
// `folder` until the test lets it go, so the test can act while the work is under way.
class HeldFileSystem final : public FileSystem {
public:
    void holdIn(const std::filesystem::path &folder) {
        const std::lock_guard lock(mutex_);
        folder_ = folder.string() + "/";
    }
    bool holding() const {
        const std::lock_guard lock(mutex_);
        return holding_;
    }
    void release() {
        const std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

    Handle openOrCreate(const std::string &path) override { return real_.openOrCreate(path); }
    Handle openForReading(const std::string &path) override { return real_.openForReading(path); }
    std::uint64_t size(Handle h, const std::string &path) override { return real_.size(h, path); }
    std::size_t readAt(Handle h, const std::string &path, std::uint64_t offset, unsigned char *out,
                       std::size_t n) override {
        hold(path);
        return real_.readAt(h, path, offset, out, n);
    }
    void writeAt(Handle h, const std::string &path, std::uint64_t offset, const unsigned char *data,
                 std::size_t n) override {
        hold(path);
        real_.writeAt(h, path, offset, data, n);
    }
    void sync(Handle h, const std::string &path) override { real_.sync(h, path); }
    void close(Handle h, const std::string &path) override { real_.close(h, path); }
    bool exists(const std::string &path) override { return real_.exists(path); }
    bool isFolder(const std::string &path) override { return real_.isFolder(path); }
    void makeFolder(const std::string &path) override { real_.makeFolder(path); }
    void removeFile(const std::string &path) override { real_.removeFile(path); }
    std::vector<std::string> listFiles(const std::string &folder) override {
        return real_.listFiles(folder);
    }

private:
    void hold(const std::string &path) {
        std::unique_lock lock(mutex_);
        if (folder_.empty() || held_ || !path.starts_with(folder_))
            return;
        held_ = holding_ = true;
        changed_.wait(lock, [this] { return released_; });
        holding_ = false;
    }

    FileSystem &real_ = realFileSystem();
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string folder_;
    bool held_ = false;
    bool holding_ = false;
    bool released_ = false;
};

class ICalendarProgressTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        fileSystem = &held;
        ReminderWindowTest::SetUp();
        window->setFileChooser(files);
    }
    // Whatever a test left held goes on, so the window can end.
    void TearDown() override {
        held.release();
        ReminderWindowTest::TearDown();
    }

    // Chooses the item and waits until the work is held in the middle.
    void chooseAndHold(const char *name) {
        child<QAction>(name)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return held.holding(); }));
        progress = window->findChild<frmProgress *>(QStringLiteral("frmProgress"));
        ASSERT_NE(progress, nullptr);
    }
    template <typename W> W *part(const char *name) const {
        return progress->findChild<W *>(QString::fromLatin1(name));
    }
    void cancelAndFinish() {
        QTest::mouseClick(part<QPushButton>("cmdCancel"), Qt::LeftButton);
        EXPECT_EQ(part<QLabel>("lblProgress")->text(), "Stopping after the current item...");
        EXPECT_FALSE(part<QPushButton>("cmdCancel")->isEnabled());
        EXPECT_TRUE(window->transferRunning()) << "the window waits for the work to stop";
        held.release();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->transferRunning(); }));
    }

    ScopedTimeZone zone{"UTC"};
    HeldFileSystem held;
    ScriptedFiles files;
    QPointer<frmProgress> progress;
};

std::string walks(const std::vector<std::pair<int, int>> &dayAndMinute) {
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\n";
    for (const auto &[day, minute] : dayAndMinute)
        // UIDs of the export's own form: day files hold such events whole.
        text += "BEGIN:VEVENT\r\nUID:3-" + std::to_string(day) + "-" + std::to_string(minute) +
                "-0@furrowbook\r\nDTSTART:200903" + (day < 10 ? "0" : "") + std::to_string(day) +
                "T08" + (minute < 10 ? "0" : "") + std::to_string(minute) +
                "00\r\nSUMMARY:Walk\r\nEND:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

TEST_F(ICalendarProgressTest, ACancelledImportKeepsTheFirstDayWholeAndSaysSo) {
    writeBytes(folder / "walks.ics", [] {
        const std::string text = walks({{1, 0}, {1, 30}, {2, 0}, {2, 30}, {3, 0}});
        return Bytes(text.begin(), text.end());
    }());
    showDate(2, 3, 2009);
    files.answers = {QString::fromStdString((folder / "walks.ics").string())};
    held.holdIn(folder / "3");
    chooseAndHold("mnuImport");

    // While the first day is written, the progress window stands over the main window,
    // which still paints.
    EXPECT_TRUE(progress->isVisible());
    EXPECT_EQ(progress->windowModality(), Qt::WindowModal);
    EXPECT_EQ(progress->windowTitle(), "Import iCalendar");
    EXPECT_EQ(part<QLabel>("lblDoing")->text(), "Importing the events of walks.ics...");
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return part<QProgressBar>("prgProgress")->value() >= 800;
    })) << "reading and checking the file are done";
    cancelAndFinish();

    EXPECT_EQ(readBytes(dayFile(1, 3)), bytesOf({oneDayReminder("Walk", 2009, "08:00"),
                                                 oneDayReminder("Walk", 2009, "08:30")}));
    EXPECT_FALSE(std::filesystem::exists(dayFile(2, 3)));
    EXPECT_FALSE(std::filesystem::exists(dayFile(3, 3)));
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, "inform");
    EXPECT_EQ(messages.boxes[0].text,
              "The import was cancelled; the days written before it keep their new reminders.\n"
              "Not imported: 3\nImported: 2\nAlready there: 0\nLeft out: 0");
    EXPECT_EQ(messages.boxes[0].title, "Import");
    QTest::qWait(0); // the closed progress window deletes itself
    EXPECT_EQ(progress, nullptr);

    // The day view was refreshed with what the import left: the first day only.
    showDate(1, 3, 2009);
    EXPECT_EQ(listedTexts(), (QStringList{"Walk", "Walk"}));
}

TEST_F(ICalendarProgressTest, ACancelledExportWritesNothingAndSaysNothing) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009, "10:30")});
    writeDay(15, 9, {oneDayReminder("Haircut", 2009)});
    const std::filesystem::path file = folder / "out.ics";
    files.answers = {QString::fromStdString(file.string())};
    held.holdIn(folder / "9");
    chooseAndHold("mnuExport");
    EXPECT_EQ(progress->windowTitle(), "Export to iCalendar");
    EXPECT_EQ(part<QLabel>("lblDoing")->text(), "Exporting the reminders to out.ics...");
    cancelAndFinish();

    EXPECT_TRUE(messages.boxes.empty());
    // No file, not even a hidden copy on its way to becoming one.
    for (const auto &[name, bytes] : filesUnder(folder.path()))
        EXPECT_EQ(name.find("out.ics"), std::string::npos) << name;
}

// The window's Export writes where `furrow export` writes: through a link into its target,
// never over a folder; its import keeps a title in another script whole.
TEST_F(ICalendarMenuTest, ExportFollowsALinkRefusesAFolderAndImportKeepsAnotherScriptWhole) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009, "10:30")});
    std::filesystem::create_directories(folder / "sync");
    std::filesystem::create_symlink("sync/calendar.ics", folder / "link.ics");
    files.answers = {QString::fromStdString((folder / "link.ics").string()),
                     QString::fromStdString((folder / "sync").string())};
    choose("mnuExport");
    choose("mnuExport");
    ASSERT_EQ(messages.boxes.size(), 2u);
    EXPECT_EQ(messages.boxes[0].kind, "inform");
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.ics"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "sync" / "calendar.ics"));
    EXPECT_EQ(messages.boxes[1].kind, "fatal");
    EXPECT_TRUE(messages.boxes[1].text.startsWith("Is a directory"))
        << messages.boxes[1].text.toStdString();

    writeBytes(folder / "greek.ics", [] {
        const std::string text =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\n"
            "UID:g\r\nDTSTART:20090914T080000\r\nSUMMARY:"
            "\xCE\xA7\xCE\xBF\xCF\x81\xCF\x8C\xCF\x82\r\n"
            "END:VEVENT\r\nEND:VCALENDAR\r\n";
        return Bytes(text.begin(), text.end());
    }());
    files.answers = {QString::fromStdString((folder / "greek.ics").string())};
    choose("mnuImport");
    ASSERT_EQ(messages.boxes.size(), 3u);
    // A title Windows-1252 cannot write is kept whole in the events folder, as received.
    EXPECT_EQ(messages.boxes[2].text,
              QString::fromUtf8("Imported: 1 (1 of them into the events folder)\n"
                                "Already there: 0\nLeft out: 0"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "events" / "g.ics"));
    EXPECT_EQ(
        listedTexts(),
        (QStringList{"Dentist", QString::fromUtf8("\xCE\xA7\xCE\xBF\xCF\x81\xCF\x8C\xCF\x82")}));
}

} // namespace
} // namespace fb::test
