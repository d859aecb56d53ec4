// Shared fixtures for the tests.
#include "test_support.h"

#include "storage/reminder_store.h"

#include <QCoreApplication>
#include <QTimer>
#include <fstream>
#include <iterator>
#include <random>

namespace fb::test {

// Each attempt names the folder from two random numbers and loops until create_directory reports
// that it made a new folder, so a name that already exists only costs another attempt; any other
// failure throws from create_directory.
TempFolder::TempFolder() {
    std::random_device rd;
    for (;;) {
        path_ = std::filesystem::temp_directory_path() /
                ("furrowbook-test-" + std::to_string(rd()) + std::to_string(rd()));
        if (std::filesystem::create_directory(path_))
            break;
    }
}

// Owner permissions are added back to the folder itself first, so remove_all can enter a folder
// that a test made read-only; errors from both calls go into `ignored` instead of being thrown.
TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

// Reads the whole file in binary; if the file cannot be opened, the stream fails, the iterator
// starts at its end and the result is empty.
Bytes readBytes(const std::filesystem::path &file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Creates or truncates the file, and writes in binary so no byte is translated.
void writeBytes(const std::filesystem::path &file, const Bytes &bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

void RecordedMessages::inform(const QString &text, const QString &title) {
    boxes.push_back({QStringLiteral("inform"), text, title});
}

// The box is recorded before the answer is taken, so a confirmation is listed even when the script
// has run out and the answer is No.
bool RecordedMessages::confirm(const QString &text, const QString &title) {
    boxes.push_back({QStringLiteral("confirm"), text, title});
    if (answers.empty())
        return false;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
}

// With `choices` empty the answer is -1, which stands for Cancel.
int RecordedMessages::choose(const QString &text, const QString &title,
                             const QStringList &offered) {
    boxes.push_back({QStringLiteral("choose"),
                     text + QLatin1Char('\n') + offered.join(QLatin1Char('\n')), title});
    if (choices.empty())
        return -1;
    const int chosen = choices.front();
    choices.pop_front();
    return chosen;
}

void RecordedMessages::fatal(const QString &text, const QString &title) {
    boxes.push_back({QStringLiteral("fatal"), text, title});
}

// Keys are relative paths in a sorted map, so two folders in different temporary places compare
// equal when they hold the same files.
std::map<std::string, Bytes> filesUnder(const std::filesystem::path &root) {
    std::map<std::string, Bytes> files;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root)) {
        // A lock file holds nothing; the first change of a folder leaves one behind.
        if (entry.path().extension() == ".lock" && entry.is_regular_file() &&
            entry.file_size() == 0)
            continue;
        // Directories and other non-regular entries are skipped, so only file contents are
        // compared.
        if (entry.is_regular_file() && entry.path().filename() != ReminderStore::kRemovalNote)
            files[std::filesystem::relative(entry.path(), root).string()] = readBytes(entry.path());
    }
    return files;
}

// The year is narrowed to 16 bits, and includeTime is set only when `time` is not empty.
ReminderRecord reminderRecord(const std::string &text, int year, bool yearly,
                              const std::string &time) {
    ReminderRecord r;
    r.text = text;
    r.year = static_cast<std::int16_t>(year);
    r.yearly = toFlag(yearly);
    r.includeTime = toFlag(!time.empty());
    r.time = time;
    return r;
}

ReminderRecord oneDayReminder(const std::string &text, int year, const std::string &time) {
    return reminderRecord(text, year, false, time);
}

ReminderRecord yearlyReminder(const std::string &text, int year, const std::string &time) {
    return reminderRecord(text, year, true, time);
}

// Records are encoded one after another with no separator, in the order given.
Bytes bytesOf(const std::vector<ReminderRecord> &records) {
    Bytes bytes;
    for (const ReminderRecord &r : records) {
        const Bytes one = encodeReminder(r);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    return bytes;
}

// The loop stops once a whole record no longer fits, so a file of 2*kLength+5 bytes gives two
// records and drops its last 5 bytes.
std::vector<ReminderRecord> recordsOf(const Bytes &bytes) {
    std::vector<ReminderRecord> records;
    for (std::size_t at = 0; at + ReminderRecord::kLength <= bytes.size();
         at += ReminderRecord::kLength)
        records.push_back(decodeReminder(bytes.data() + at));
    return records;
}

QStringList trimmedItems(const QListView &list) {
    QStringList texts;
    for (int i = 0; i < list.model()->rowCount(); ++i)
        texts.append(entryText(list, i).trimmed());
    return texts;
}

// The list's model column is used instead of column 0, so this also works for a list that shows
// another column of its model.
QModelIndex entryAt(const QListView &list, int row) {
    return list.model()->index(row, list.modelColumn());
}

QString entryText(const QListView &list, int row) {
    return entryAt(list, row).data().toString();
}

void selectEntry(QListView &list, int row) {
    list.setCurrentIndex(entryAt(list, row));
}

// The zero-delay timer is queued before exec starts, so the loop runs one turn and returns instead
// of blocking.
void forgetRequestToEnd() {
    // One turn of the application's own loop, which starts and ends with no request standing.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

} // namespace fb::test
