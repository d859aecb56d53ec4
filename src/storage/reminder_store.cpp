// The month folders and day files that hold the reminders.
#include "reminder_store.h"

#include "file_replacement.h"

#include "kept_files.h"
#include "record_file.h"
#include "storage_error.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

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

std::optional<Bytes> ReminderStore::listedRecordBytes(const Date &date, std::uint64_t n) {
    const std::string path = dayFile(date.day, date.month);
    if (n == 0 || !fs_.exists(path))
        return {};
    RecordFile file(fs_);
    file.openForReading(path, L);
    std::optional<Bytes> found;
    if (n <= file.recordCount()) {
        Bytes record = file.read(n);
        if (!file.endOfFile() && listedIn(record.data(), date.year))
            found = std::move(record);
    }
    file.close();
    return found;
}

std::optional<ReminderRecord> ReminderStore::listedRecord(const Date &date, std::uint64_t n) {
    const std::optional<Bytes> bytes = listedRecordBytes(date, n);
    if (!bytes)
        return std::nullopt;
    return decodeReminder(bytes->data());
}

void ReminderStore::writeChange(const Date &date, std::uint64_t n, const Bytes &stored,
                                const ReminderRecord &changed) {
    const ReminderRecord before = decodeReminder(stored.data());
    ReminderRecord record = changed;
    record.reservedA = before.reservedA;
    record.reservedB = before.reservedB;
    // A yearly reminder's year says when it was added, which an edit does not change.
    if (record.isYearly() && before.isYearly())
        record.year = before.year;
    rewriteRecords(fs_, dayFile(date.day, date.month), L, {{n, encodeReminder(record)}});
    // Every writer of the day files holds the folder's lock, as this one does.
    removeStaleCopies(fs_, dayFile(date.day, date.month));
}

bool ReminderStore::changeListed(const Date &date, std::uint64_t n, const ReminderRecord &changed) {
    const ChangeLock section = lockForChange();
    const std::optional<Bytes> stored = listedRecordBytes(date, n);
    if (!stored)
        return false;
    writeChange(date, n, *stored, changed);
    return true;
}

ReminderStore::EditOutcome ReminderStore::changeListedIfUnchanged(const Date &date, std::uint64_t n,
                                                                  const Bytes &asRead,
                                                                  const ReminderRecord &changed) {
    const ChangeLock section = lockForChange();
    const std::optional<Bytes> stored = listedRecordBytes(date, n);
    if (!stored)
        return EditOutcome::notListed;
    if (*stored != asRead)
        return EditOutcome::changedMeanwhile;
    writeChange(date, n, *stored, changed);
    return EditOutcome::changed;
}

std::vector<int> ReminderStore::daysWithReminders(int month, int year) {
    std::vector<int> days;
    for (int day = 1; day <= daysInMonth(month, year); ++day)
        if (listsAnything({day, month, year}))
            days.push_back(day);
    return days;
}

bool ReminderStore::listsAnything(const Date &date) {
    bool listed = false;
    scanDayFile(fs_, dayFile(date.day, date.month), [&](std::uint64_t, const unsigned char *at) {
        listed = listedIn(at, date.year);
        return !listed;
    });
    return listed;
}

FileStamp ReminderStore::dayFileStamp(int day, int month) const {
    return fs_.stamp(dayFile(day, month));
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
    noteRemoval(path);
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
    Bytes match;
    std::string scratch;
    scanDayFile(fs_, path, [&](std::uint64_t n, const unsigned char *at) {
        if (!listedIn(at, date.year) || trimSpaces(textOf(at, scratch)) != wanted)
            return true;
        found = n;
        match.assign(at, at + L);
        return false;
    });
    if (found == 0)
        return false;
    blankRecord(path, found, match.data(), kept);
    return true;
}

bool ReminderStore::blankListed(const Date &date, std::uint64_t n, std::string_view text,
                                KeptFiles *kept) {
    const ChangeLock section = lockForChange();
    keepHere(kept);
    const std::optional<Bytes> record = listedRecordBytes(date, n);
    std::string scratch;
    if (!record || trimSpaces(textOf(record->data(), scratch)) != trimSpaces(text))
        return false;
    blankRecord(dayFile(date.day, date.month), n, record->data(), kept);
    return true;
}

void ReminderStore::blankRecord(const std::string &path, std::uint64_t n,
                                const unsigned char *record, KeptFiles *kept) {
    ReminderRecord blanked = decodeReminder(record);
    blanked.blank();
    const Bytes bytes = encodeReminder(blanked);
    // Written in place, a record cut short by a failing disk would show half its text.
    Bytes before = rewriteRecords(fs_, path, L, {{n, bytes}});
    removeStaleCopies(fs_, path);
    if (kept)
        kept->keepChangedRecord(path, std::move(before), n, bytes);
}

std::optional<Bytes> ReminderStore::recordBytes(int day, int month, std::uint64_t n) const {
    std::optional<Bytes> found;
    if (n == 0)
        return found;
    scanDayFile(fs_, dayFile(day, month), [&](std::uint64_t at, const unsigned char *record) {
        if (at == n)
            found = Bytes(record, record + L);
        return at < n;
    });
    return found;
}

bool ReminderStore::replaceRecordIf(int day, int month, std::uint64_t n, const Bytes &expected,
                                    const Bytes &replacement) {
    const std::string path = dayFile(day, month);
    if (n == 0 || expected.size() != L || replacement.size() != L || !fs_.exists(path))
        return false;
    // One read under the lock serves both the check and the rewrite, so nothing slips in
    // between.
    const ChangeLock section = lockForChange();
    Bytes content = readWholeFile(fs_, path);
    const std::size_t at = (n - 1) * L;
    if (content.size() < at + L ||
        !std::equal(expected.begin(), expected.end(), content.begin() + std::ptrdiff_t(at)))
        return false;
    std::copy(replacement.begin(), replacement.end(), content.begin() + std::ptrdiff_t(at));
    replaceWholeFile(fs_, path, content.data(), content.size());
    removeStaleCopies(fs_, path);
    return true;
}

bool ReminderStore::blankRecordIf(int day, int month, std::uint64_t n, const Bytes &expected) {
    if (expected.size() != L)
        return false;
    ReminderRecord blanked = decodeReminder(expected.data());
    blanked.blank();
    return replaceRecordIf(day, month, n, expected, encodeReminder(blanked));
}

std::uint64_t ReminderStore::appendRecord(int day, int month, const Bytes &record) {
    if (record.empty() || record.size() % L != 0)
        throw std::logic_error("record of the wrong length");
    const ChangeLock section = lockForChange();
    if (!fs_.exists(monthFolder(month)))
        makeFolderIfMissing(fs_, monthFolder(month));
    RecordFile file(fs_);
    file.open(dayFile(day, month), L);
    const std::uint64_t n = file.recordCount() + 1;
    file.writeRecords(n, record);
    file.close();
    return n;
}

void ReminderStore::removeFile(const std::string &path, KeptFiles *kept) {
    // A missing file fails in the removal itself, as it does without keeping.
    if (!kept || !fs_.exists(path)) {
        fs_.removeFile(path);
        noteRemoval(path);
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
    noteRemoval(path);
}

void ReminderStore::noteRemoval(const std::string &path) {
    // The path inside the program folder: its month folder and name.
    const std::size_t name = path.rfind('/');
    const std::size_t month = name == std::string::npos ? name : path.rfind('/', name - 1);
    const std::string line = path.substr(month == std::string::npos ? 0 : month + 1) + "\n";
    // Written once the file is gone (and kept for Undo), so a removal that fails notes
    // nothing. A note that fails is reported all the same: the next reminders of that day
    // would take the UIDs of the removed ones. No flush: a note lost in a crash costs no more.
    const std::string note = joinPath(folder_, kRemovalNote);
    const FileSystem::Handle h = fs_.openOrCreate(note);
    try {
        fs_.writeAt(h, note, fs_.size(h, note),
                    reinterpret_cast<const unsigned char *>(line.data()), line.size());
    } catch (...) {
        try {
            fs_.close(h, note);
        } catch (...) {
            // The write's failure is the one to report.
        }
        throw;
    }
    fs_.close(h, note);
}

std::map<std::pair<int, int>, int> ReminderStore::dayFileRemovals() const {
    std::map<std::pair<int, int>, int> removals;
    const std::string note = joinPath(folder_, kRemovalNote);
    if (!fs_.exists(note))
        return removals;
    const Bytes bytes = readWholeFile(fs_, note);
    const std::string text(bytes.begin(), bytes.end());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        int month = 0;
        int day = 0;
        char rest = 0;
        // Only day files count; "%c" refuses "14.rmdx" and the like.
        if (std::sscanf(text.substr(at, end - at).c_str(), "%d/%d.rmd%c", &month, &day, &rest) == 2)
            ++removals[{month, day}];
        at = end + 1;
    }
    return removals;
}

void ReminderStore::removeDay(int day, int month, KeptFiles *kept) {
    const ChangeLock section = lockForChange();
    keepHere(kept);
    removeFile(dayFile(day, month), kept);
}

void ReminderStore::removeMonth(int month, KeptFiles *kept) {
    if (std::optional<RemovalFailure> failure = removeMonthUntilFailure(month, kept))
        throw failure->error;
}

std::optional<RemovalFailure> ReminderStore::removeMonthUntilFailure(int month, KeptFiles *kept) {
    // The lock's failure is the whole command's, before anything is removed.
    const ChangeLock section = lockForChange();
    keepHere(kept);
    const std::string folder = monthFolder(month);
    std::vector<std::string> names;
    try {
        names = fs_.listFiles(folder);
    } catch (const StorageError &e) {
        return RemovalFailure{e, {}};
    }
    for (auto name = names.begin(); name != names.end(); ++name) {
        try {
            removeFile(joinPath(folder, *name), kept);
        } catch (const StorageError &e) {
            RemovalFailure failure{e, {}};
            for (auto rest = std::next(name); rest != names.end(); ++rest)
                failure.untried.push_back(joinPath(folder, *rest));
            return failure;
        }
    }
    return std::nullopt;
}

bool ReminderStore::removeAll(KeptFiles *kept, std::vector<RemovalFailure> *failures) {
    // One change: the months' sections are part of this one, so failing to get the lock
    // fails the whole before anything is removed.
    const ChangeLock section = lockForChange();
    bool complete = true;
    for (int m = 1; m <= 12; ++m) {
        if (std::optional<RemovalFailure> failure = removeMonthUntilFailure(m, kept)) {
            complete = false;
            if (failures)
                failures->push_back(std::move(*failure));
        }
    }
    return complete;
}

} // namespace fb
