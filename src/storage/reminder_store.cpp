// The month folders and day files that hold the reminders.
#include "reminder_store.h"

#include "kept_files.h"
#include "record_file.h"
#include "storage_error.h"

#include <algorithm>

namespace fb {
namespace {
constexpr std::size_t L = ReminderRecord::kLength;
// Visits every whole record in file order until `visit` returns false. A block of records
// at a time keeps the buffer small and in cache however long the file is; the block grows
// from 64 records (11 KB), so the usual short file costs one read and no large buffer.
template <class Visit> void scanRecords(RecordFile &file, Visit visit) {
    constexpr std::size_t kFirstBlock = 64;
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

// Scans the day file at `path` read-only; a missing file is scanned as empty and stays
// missing.
template <class Visit> void scanDayFile(FileSystem &fs, const std::string &path, Visit visit) {
    if (!fs.exists(path))
        return;
    RecordFile file(fs);
    file.openForReading(path, L);
    scanRecords(file, visit);
    file.close();
}

// Whether nothing in the day file could be listed in any year; a missing file is not unused.
bool unusedDayFile(FileSystem &fs, const std::string &path, int year) {
    if (!fs.exists(path))
        return false;
    bool used = false;
    scanDayFile(fs, path, [&](std::uint64_t, const unsigned char *at) {
        used = isDatedOneDay(at) || listedIn(at, year);
        return !used;
    });
    return !used;
}

void makeFolderIfMissing(FileSystem &fs, const std::string &path) {
    if (fs.isFolder(path))
        return;
    try {
        fs.makeFolder(path);
    } catch (const StorageError &) {
        // Another program made it meanwhile.
        if (!fs.isFolder(path))
            throw;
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
    for (int m = 1; m <= 12; ++m)
        makeFolderIfMissing(fs_, monthFolder(m));
}

ChangeLock ReminderStore::lockForChange() {
    return lockProgramFolder(fs_, folder_);
}

std::string ReminderStore::lockFile() const {
    return changeLockPath(folder_);
}

void ReminderStore::keepHere(KeptFiles *kept) const {
    if (kept)
        kept->setProgramFolder(folder_);
}

std::vector<ReminderEntry> ReminderStore::list(const Date &date) {
    std::vector<ReminderEntry> entries;
    forEachListed(date, [&](std::string_view time, std::string_view text) {
        entries.push_back({std::string(time), std::string(text)});
    });
    return entries;
}

void ReminderStore::forEachListed(
    const Date &date, const std::function<void(std::string_view, std::string_view)> &show) {
    forEachListedRecord(date, [&show](std::uint64_t, std::string_view time, std::string_view text) {
        show(time, text);
    });
}

void ReminderStore::forEachListedRecord(
    const Date &date,
    const std::function<void(std::uint64_t, std::string_view, std::string_view)> &show) {
    std::string timeScratch;
    std::string textScratch;
    scanDayFile(fs_, dayFile(date.day, date.month), [&](std::uint64_t n, const unsigned char *at) {
        if (listedIn(at, date.year))
            show(n, timeOf(at, timeScratch), textOf(at, textScratch));
        return true;
    });
}

std::optional<ReminderRecord> ReminderStore::listedRecord(const Date &date, std::uint64_t n) {
    const std::string path = dayFile(date.day, date.month);
    if (n == 0 || !fs_.exists(path))
        return std::nullopt;
    RecordFile file(fs_);
    file.openForReading(path, L);
    std::optional<ReminderRecord> found;
    if (n <= file.recordCount()) {
        const Bytes record = file.read(n);
        if (!file.endOfFile() && listedIn(record.data(), date.year))
            found = decodeReminder(record.data());
    }
    file.close();
    return found;
}

bool ReminderStore::changeListed(const Date &date, std::uint64_t n, const ReminderRecord &changed) {
    const ChangeLock section = lockForChange();
    std::optional<ReminderRecord> stored = listedRecord(date, n);
    if (!stored)
        return false;
    ReminderRecord record = changed;
    record.reservedA = stored->reservedA;
    record.reservedB = stored->reservedB;
    // A yearly reminder's year says when it was added, which an edit does not change.
    if (record.isYearly() && stored->isYearly())
        record.year = stored->year;
    rewriteRecords(fs_, dayFile(date.day, date.month), L, {{n, encodeReminder(record)}});
    return true;
}

std::vector<int> ReminderStore::daysWithReminders(int month, int year) {
    std::vector<int> days;
    for (int day = 1; day <= daysInMonth(month, year); ++day) {
        bool listed = false;
        scanDayFile(fs_, dayFile(day, month), [&](std::uint64_t, const unsigned char *at) {
            listed = listedIn(at, year);
            return !listed;
        });
        if (listed)
            days.push_back(day);
    }
    return days;
}

bool ReminderStore::removeDayIfUnused(const Date &date) {
    const std::string path = dayFile(date.day, date.month);
    if (!unusedDayFile(fs_, path, date.year))
        return false;
    // Another program may have appended since the look above: it counts only under the lock.
    const ChangeLock section(fs_, lockFile(), std::chrono::milliseconds::zero());
    if (!section.held() || !unusedDayFile(fs_, path, date.year))
        return false;
    fs_.removeFile(path);
    return true;
}

void ReminderStore::append(int day, int month, const ReminderRecord &record) {
    appendAll(day, month, {record});
}

void ReminderStore::appendAll(int day, int month, const std::vector<ReminderRecord> &records) {
    if (records.empty())
        return;
    Bytes bytes;
    bytes.reserve(records.size() * L);
    for (const ReminderRecord &record : records) {
        const Bytes one = encodeReminder(record);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    const ChangeLock section = lockForChange();
    // Something else where the month folder must be is left for the open to report.
    if (!fs_.exists(monthFolder(month)))
        makeFolderIfMissing(fs_, monthFolder(month));
    RecordFile file(fs_);
    file.open(dayFile(day, month), L);
    file.writeRecords(file.recordCount() + 1, bytes);
    file.close();
}

void ReminderStore::forEachRecord(
    int day, int month,
    const std::function<void(std::uint64_t, const unsigned char *)> &visit) const {
    scanDayFile(fs_, dayFile(day, month), [&](std::uint64_t n, const unsigned char *at) {
        visit(n, at);
        return true;
    });
}

bool ReminderStore::blankFirstListed(const Date &date, std::string_view text, KeptFiles *kept) {
    const ChangeLock section = lockForChange();
    keepHere(kept);
    const std::string path = dayFile(date.day, date.month);
    const std::string_view wanted = trimSpaces(text);
    std::uint64_t found = 0;
    ReminderRecord match;
    std::string scratch;
    scanDayFile(fs_, path, [&](std::uint64_t n, const unsigned char *at) {
        if (!listedIn(at, date.year) || trimSpaces(textOf(at, scratch)) != wanted)
            return true;
        found = n;
        match = decodeReminder(at);
        return false;
    });
    if (found == 0)
        return false;
    match.blank();
    const Bytes blanked = encodeReminder(match);
    // Written in place, a record cut short by a failing disk would show half its text.
    Bytes before = rewriteRecords(fs_, path, L, {{found, blanked}});
    if (kept)
        kept->keepChangedRecord(path, std::move(before), found, blanked);
    return true;
}

void ReminderStore::removeFile(const std::string &path, KeptFiles *kept) {
    // A missing file fails in the removal itself, as it does without keeping.
    if (!kept || !fs_.exists(path)) {
        fs_.removeFile(path);
        return;
    }
    Bytes before;
    try {
        before = readWholeFile(fs_, path);
    } catch (const StorageError &e) {
        // A pipe, socket or device among the day files holds no reminders and is never
        // opened: it goes as it did before deletes were kept, with nothing to put back.
        if (e.code().category() != fileKindCategory())
            throw;
        fs_.removeFile(path);
        return;
    }
    fs_.removeFile(path);
    kept->keepRemoved(path, std::move(before));
}

void ReminderStore::removeDay(int day, int month, KeptFiles *kept) {
    const ChangeLock section = lockForChange();
    keepHere(kept);
    removeFile(dayFile(day, month), kept);
}

void ReminderStore::removeMonth(int month, KeptFiles *kept) {
    const ChangeLock section = lockForChange();
    keepHere(kept);
    const std::string folder = monthFolder(month);
    for (const std::string &name : fs_.listFiles(folder))
        removeFile(joinPath(folder, name), kept);
}

bool ReminderStore::removeAll(KeptFiles *kept) {
    // One change: the months' sections are part of this one, so failing to get the lock
    // fails the whole before anything is removed.
    const ChangeLock section = lockForChange();
    bool complete = true;
    for (int m = 1; m <= 12; ++m) {
        try {
            removeMonth(m, kept);
        } catch (const StorageError &) {
            complete = false;
        }
    }
    return complete;
}

} // namespace fb
