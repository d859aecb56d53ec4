// The month folders and day files that hold the reminders.
#include "reminder_store.h"

#include "record_file.h"
#include "storage_error.h"

#include <algorithm>

namespace fb {
namespace {
constexpr std::size_t L = ReminderRecord::kLength;
constexpr std::size_t kYear = 164;
constexpr std::size_t kYearly = 166;
constexpr std::size_t kTime = 170;

bool textNotBlank(const unsigned char *at) {
    return std::any_of(at, at + ReminderRecord::kTextWidth,
                       [](unsigned char c) { return c != ' '; });
}

// The listing rule read straight off the bytes, so that long files are scanned without
// decoding the records nobody will see.
bool listedIn(const unsigned char *at, int year) {
    if (isTrue(readInt16(at + kYearly)))
        return textNotBlank(at);
    return readInt16(at + kYear) == year;
}

bool isDatedOneDay(const unsigned char *at) {
    return !isTrue(readInt16(at + kYearly)) && readInt16(at + kYear) != 0;
}

// Visits every whole record in file order until `visit` returns false. A block of records
// at a time keeps the buffer small and in cache however long the file is; the block grows
// from a few records, so the usual short file costs no large buffer.
template <class Visit> void scanRecords(RecordFile &file, Visit visit) {
    constexpr std::size_t kFirstBlock = 16;
    constexpr std::size_t kLargestBlock = 512;
    Bytes block;
    std::uint64_t first = 1;
    for (std::size_t count = kFirstBlock;; count = std::min(count * 2, kLargestBlock)) {
        block.resize(count * L);
        const std::size_t got = file.readRecords(first, block.data(), count);
        for (std::size_t i = 0; i < got; ++i)
            if (!visit(first + i, block.data() + i * L))
                return;
        if (got < count)
            return;
        first += count;
    }
}
} // namespace

ReminderStore::ReminderStore(std::string programFolder, FileSystem &fs)
    : folder_(std::move(programFolder)), fs_(fs) {}

std::string ReminderStore::monthFolder(int month) const {
    return joinPath(folder_, std::to_string(month));
}

std::string ReminderStore::dayFile(int day, int month) const {
    return joinPath(monthFolder(month), std::to_string(day) + ".rmd");
}

void ReminderStore::ensureMonthFolders() {
    for (int m = 1; m <= 12; ++m) {
        const std::string path = monthFolder(m);
        if (!fs_.isFolder(path))
            fs_.makeFolder(path);
    }
}

std::vector<ReminderEntry> ReminderStore::list(const Date &date) {
    const std::string path = dayFile(date.day, date.month);
    std::vector<ReminderEntry> entries;
    if (!fs_.exists(path))
        return entries;
    RecordFile file(fs_);
    file.openForReading(path, L);
    scanRecords(file, [&](std::uint64_t, const unsigned char *at) {
        // Only the two shown fields of listed records are decoded.
        if (listedIn(at, date.year))
            entries.push_back({readFixedText(at + kTime, ReminderRecord::kTimeWidth),
                               readFixedText(at, ReminderRecord::kTextWidth)});
        return true;
    });
    file.close();
    return entries;
}

std::vector<int> ReminderStore::daysWithReminders(int month, int year) {
    std::vector<int> days;
    for (int day = 1; day <= daysInMonth(month, year); ++day) {
        const std::string path = dayFile(day, month);
        if (!fs_.exists(path))
            continue;
        RecordFile file(fs_);
        file.openForReading(path, L);
        const Bytes all = file.readAllRecords();
        file.close();
        for (std::size_t off = 0; off + L <= all.size(); off += L) {
            if (listedIn(all.data() + off, year)) {
                days.push_back(day);
                break;
            }
        }
    }
    return days;
}

bool ReminderStore::removeDayIfUnused(const Date &date) {
    const std::string path = dayFile(date.day, date.month);
    if (!fs_.exists(path))
        return false;
    RecordFile file(fs_);
    file.openForReading(path, L);
    bool used = false;
    scanRecords(file, [&](std::uint64_t, const unsigned char *at) {
        used = isDatedOneDay(at) || listedIn(at, date.year);
        return !used;
    });
    file.close();
    if (used)
        return false;
    fs_.removeFile(path);
    return true;
}

void ReminderStore::append(int day, int month, const ReminderRecord &record) {
    RecordFile file(fs_);
    file.open(dayFile(day, month), L);
    file.write(file.recordCount() + 1, encodeReminder(record));
    file.close();
}

bool ReminderStore::blankFirstListed(const Date &date, std::string_view text) {
    const std::string path = dayFile(date.day, date.month);
    if (!fs_.exists(path))
        return false;
    const std::string_view wanted = trimSpaces(text);
    RecordFile file(fs_);
    file.openForReading(path, L);
    std::uint64_t found = 0;
    ReminderRecord match;
    scanRecords(file, [&](std::uint64_t n, const unsigned char *at) {
        if (!listedIn(at, date.year))
            return true;
        ReminderRecord r = decodeReminder(at);
        if (trimSpaces(r.text) != wanted)
            return true;
        found = n;
        match = std::move(r);
        return false;
    });
    file.close();
    if (found == 0)
        return false;
    match.blank();
    // Written in place, a record cut short by a failing disk would show half its text.
    rewriteRecords(fs_, path, L, {{found, encodeReminder(match)}});
    return true;
}

void ReminderStore::removeDay(int day, int month) {
    fs_.removeFile(dayFile(day, month));
}

void ReminderStore::removeMonth(int month) {
    const std::string folder = monthFolder(month);
    for (const std::string &name : fs_.listFiles(folder))
        fs_.removeFile(joinPath(folder, name));
}

bool ReminderStore::removeAll() {
    bool complete = true;
    for (int m = 1; m <= 12; ++m) {
        try {
            removeMonth(m);
        } catch (const StorageError &) {
            complete = false;
        }
    }
    return complete;
}

} // namespace fb
