// A main window on a fresh program folder with a fixed today, for the entry and delete tests.
#pragma once

#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "storage/reminder_record.h"
#include "test_support.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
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

    void writeDay(int day, int month, std::initializer_list<ReminderRecord> records) const {
        Bytes bytes;
        for (const ReminderRecord &r : records) {
            const Bytes one = encodeReminder(r);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        writeBytes(dayFile(day, month), bytes);
    }

    std::vector<ReminderRecord> readDay(int day, int month) const {
        const Bytes bytes = readBytes(dayFile(day, month));
        std::vector<ReminderRecord> records;
        for (std::size_t at = 0; at + ReminderRecord::kLength <= bytes.size();
             at += ReminderRecord::kLength)
            records.push_back(decodeReminder(bytes.data() + at));
        return records;
    }

    // Shows a date as the user would find it: the calendar moved, then the view refreshed.
    void showDate(int day, int month, int year) {
        window->calendar()->setDate({day, month, year});
        window->RefreshDay();
    }

    // The texts of the day view, trimmed of their padding.
    QStringList listedTexts() const {
        QStringList texts;
        auto *list = child<QListWidget>("lstReminders");
        for (int i = 0; i < list->count(); ++i)
            texts.append(list->item(i)->text().trimmed());
        return texts;
    }

    TempFolder folder;
    // A test may put a failing layer here before SetUp builds the window.
    FileSystem *fileSystem = &realFileSystem();
    FixedClock clock;
    RecordedMessages messages;
    std::unique_ptr<frmCal> window;
};

} // namespace fb::test
