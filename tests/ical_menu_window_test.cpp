// The File menu's iCalendar commands in the window: dialogs answered by the test, the
// counts shown, the day view refreshed, and a failure shown without ending the program.
#include "faulty_file_system.h"
#include "reminder_window_fixture.h"
#include "scoped_time_zone.h"

#include "ui/file_chooser.h"

#include <QAction>
#include <QMenu>
#include <deque>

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

    // Triggers a File menu item as the user would choose it.
    void choose(const char *name) {
        QAction *item = child<QAction>(name);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(item->isEnabled());
        item->trigger();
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
    EXPECT_EQ(messages.boxes[0].text, "Exported: 2\nTo: " + file);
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
            "UID:w\r\nDTSTART:20090914T080000\r\nSUMMARY:Walk\r\nEND:VEVENT\r\n"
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

// The window's Export writes where `furrow export` writes: through a link into its target,
// never over a folder; its report of an import lists the texts stored otherwise.
TEST_F(ICalendarMenuTest, ExportFollowsALinkRefusesAFolderAndImportReportsReplacedText) {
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
    EXPECT_EQ(messages.boxes[2].text,
              QString::fromUtf8("Imported: 1\nAlready there: 0\nLeft out: 0\n"
                                "Characters replaced: 1 (Windows-1252 lacks them)\n"
                                "  \xCE\xA7\xCE\xBF\xCF\x81\xCF\x8C\xCF\x82: stored as ?????"));
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "?????"}));
}

} // namespace
} // namespace fb::test
