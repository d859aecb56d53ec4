// A main window on a fresh program folder with a fixed today, for the entry and delete tests.
#pragma once

#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "storage/reminder_record.h"
#include "test_support.h"

#include <QListView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace fb::test {

// Today is 14 September 2009; the window shows it, over the twelve month folders.
class ReminderWindowTest : public ::testing::Test {
protected:
    ReminderWindowTest() : clock(QDateTime(QDate(2009, 9, 14), QTime(10, 0))) {}

    void SetUp() override {
        window = std::make_unique<frmCal>(
            ProgramPaths{folder.str(), folder.str() + "/furrowbook", (folder / "home").string()},
            clock, messages, *fileSystem);
        window->store().ensureMonthFolders();
        window->RefreshDay();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override { window.reset(); }

    template <typename W> W *child(const char *name) const {
        W *w = window->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    std::filesystem::path dayFile(int day, int month) const {
        return folder / std::to_string(month) / (std::to_string(day) + ".rmd");
    }

    void writeDay(int day, int month, const std::vector<ReminderRecord> &records) const {
        writeBytes(dayFile(day, month), bytesOf(records));
    }

    std::vector<ReminderRecord> readDay(int day, int month) const {
        return recordsOf(readBytes(dayFile(day, month)));
    }

    // Shows a date as the user would find it: the calendar moved, then the view refreshed.
    void showDate(int day, int month, int year) {
        window->calendar()->setDate({day, month, year});
        window->RefreshDay();
    }

    // The texts of the day view, trimmed of their padding.
    QStringList listedTexts() const { return trimmedItems(*child<QListView>("lstReminders")); }

    TempFolder folder;
    // A test may put a failing layer here before SetUp builds the window.
    FileSystem *fileSystem = &realFileSystem();
    FixedClock clock;
    RecordedMessages messages;
    std::unique_ptr<frmCal> window;
};

} // namespace fb::test
