// Shared fixtures: temporary program folders and their files, reminder records and day files,
// the texts of a list, a fixed clock, recorded message boxes.
#pragma once

#include "storage/fields.h"
#include "storage/reminder_record.h"
#include "ui/clock.h"
#include "ui/messages.h"

#include <QDateTime>
#include <QListView>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fb::test {

// A fresh folder that is removed again with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

Bytes readBytes(const std::filesystem::path &file);
void writeBytes(const std::filesystem::path &file, const Bytes &bytes);
// Every file under a folder, hidden ones included, by its path relative to the folder; the
// store's note of removed day files, which only keeps the export's UIDs apart, and the
// empty lock files of the folder's writers are left out.
std::map<std::string, Bytes> filesUnder(const std::filesystem::path &root);

// A reminder as the entry panel stores it: with a time only when one is given.
ReminderRecord reminderRecord(const std::string &text, int year, bool yearly,
                              const std::string &time = "");
ReminderRecord oneDayReminder(const std::string &text, int year, const std::string &time = "");
ReminderRecord yearlyReminder(const std::string &text, int year, const std::string &time = "");
// A day file holding these records in order.
Bytes bytesOf(const std::vector<ReminderRecord> &records);
// The whole records of a day file; a torn tail is left out, as the store leaves it out.
std::vector<ReminderRecord> recordsOf(const Bytes &bytes);

// The entries of a list of the day view, trimmed of their padding.
QStringList trimmedItems(const QListView &list);
// Entry `row` of a list of the day view, its text, and making it the current entry.
QModelIndex entryAt(const QListView &list, int row);
QString entryText(const QListView &list, int row);
void selectEntry(QListView &list, int row);

// Takes and forgets a request to end the program that an earlier test left (a failure that
// ends the program makes one): while it stands, every nested event loop, a message box's
// or a dialog's, returns at once.
void forgetRequestToEnd();

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime now) : now_(std::move(now)) {}
    QDateTime now() const override { return now_; }
    void set(QDateTime now) { now_ = std::move(now); }

private:
    QDateTime now_;
};

// Records every box; confirmations are answered from a script (No when it runs out).
class RecordedMessages final : public Messages {
public:
    struct Box {
        QString kind, text, title;
    };
    void inform(const QString &text, const QString &title = kAppTitle) override;
    bool confirm(const QString &text, const QString &title) override;
    // Records the box with its choices after the text, one a line; answers from `choices`.
    int choose(const QString &text, const QString &title, const QStringList &choices) override;
    void fatal(const QString &text, const QString &title = kAppTitle) override;

    std::deque<bool> answers;
    // The index each choice box answers, in turn; Cancel (-1) once none is left.
    std::deque<int> choices;
    std::vector<Box> boxes;
};

} // namespace fb::test
