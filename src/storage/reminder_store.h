// The month folders and day files that hold the reminders, and every operation on them.
#pragma once

#include "change_lock.h"
#include "date.h"
#include "file_system.h"
#include "reminder_record.h"
#include "storage_error.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class KeptFiles;

// What the day view shows of one listed record, exactly as stored (padding included).
struct ReminderEntry {
    std::string time; // 5 characters
    std::string text; // 160 characters
    friend bool operator==(const ReminderEntry &, const ReminderEntry &) = default;
};

// A file (or month folder) that a removal of many files could not take, and the files of
// its month left untried after it, in listing order.
struct RemovalFailure {
    StorageError error; // what failed, where, and the system's reason
    std::vector<std::string> untried;
};

// Holds nothing but the program folder: every call opens, uses and closes its files.
//
// Several programs may change one program folder at once (the window, `furrow import`, a
// sync). Every change below runs under the folder's change lock (the hidden file
// `.furrowbook.lock` beside the month folders), held for the reading, checking and writing
// of that one change and never longer. When another program keeps the lock for more than a
// few seconds, the change throws the busy StorageError (isBusy) naming the folder, and
// nothing is written. Reading takes no lock: appends write whole records and rewrites
// replace whole files, so a reader sees a file before or after a change, never half of it.
class ReminderStore {
public:
    explicit ReminderStore(std::string programFolder, FileSystem &fs = realFileSystem());

    // Creates any of the twelve month folders that is missing; one that another program
    // creates meanwhile is taken as it is.
    void ensureMonthFolders();

    // Holds the folder's change lock until the returned object goes, so that a caller's
    // check and the changes it decides are one step to every other program: for example,
    // read a day's records with forEachRecord, then appendAll only those not there. The
    // store's own changes made meanwhile on this thread do not wait for it again. Throws as
    // a change does when the lock cannot be had.
    [[nodiscard]] ChangeLock lockForChange();
    // The hidden lock file of the program folder.
    std::string lockFile() const;

    // The entries listed for a date, in record order. A missing day file or month folder
    // lists nothing, and listing never creates a file.
    std::vector<ReminderEntry> list(const Date &date);
    // The same entries handed one by one to `show` as UTF-8 time and text (padding
    // included), valid only during the call: a long day is listed without a copy of each.
    void
    forEachListed(const Date &date,
                  const std::function<void(std::string_view time, std::string_view text)> &show);
    // The same walk, with each entry's record number in the day file (from 1): the number
    // by which the calls below find that record again.
    void forEachListedRecord(const Date &date,
                             const std::function<void(std::uint64_t record, std::string_view time,
                                                      std::string_view text)> &show);
    // Record `n` of the date's day file, decoded, when it is listed for `date`; else none.
    std::optional<ReminderRecord> listedRecord(const Date &date, std::uint64_t n);
    // The same record's bytes as stored, for telling later whether it changed meanwhile.
    std::optional<Bytes> listedRecordBytes(const Date &date, std::uint64_t n);

    // The days of the month, in order, on which `list` shows at least one entry in `year`.
    // Reads only: a missing month folder or day file holds nothing, and nothing is created.
    std::vector<int> daysWithReminders(int month, int year);
    // Whether `list` shows at least one entry for the date; reads only as far as the first.
    bool listsAnything(const Date &date);
    // The day file's stamp: what tells a watcher whether the file changed since it was read,
    // without reading it. A missing file or month folder has the missing stamp.
    FileStamp dayFileStamp(int day, int month) const;

    // Removes the date's day file when it holds nothing anyone could list in any year.
    // One-day reminders of other years keep the file alive. Returns whether it removed.
    // The check is made again under the lock, and it never waits: while another program is
    // writing, the file is left for a later call.
    bool removeDayIfUnused(const Date &date);

    // Appends the record after every whole record of the day file, creating the file (and
    // its month folder when missing).
    void append(int day, int month, const ReminderRecord &record);
    // Appends the records in order the same way, with one write and one flush, so that a
    // day's records arrive together. A write cut short leaves at most a torn last record,
    // which nobody sees and the next append overwrites.
    void appendAll(int day, int month, const std::vector<ReminderRecord> &records);

    // Hands every whole record of the day file to `visit` in file order with its number,
    // as the record's bytes (valid only during the call). Reads only: a missing day file or
    // month folder holds nothing, and nothing is created.
    void forEachRecord(
        int day, int month,
        const std::function<void(std::uint64_t n, const unsigned char *record)> &visit) const;

    // Gives record `n` of the date's day file the text, kind, time flag and time of
    // `changed`, when that record is listed for `date`; returns whether it was. The record
    // keeps its number and its reserved fields; a yearly reminder that stays yearly keeps
    // its year, any other takes `changed`'s. Written through the hidden-copy replace, so a
    // failure leaves the file as it was.
    bool changeListed(const Date &date, std::uint64_t n, const ReminderRecord &changed);

    enum class EditOutcome {
        changed,         // the record now holds the change
        notListed,       // the record is gone or no longer listed for the date
        changedMeanwhile // the record's bytes differ from `asRead`; nothing was written
    };
    // changeListed, done only when record `n` still holds exactly `asRead` (its bytes as
    // listedRecordBytes gave them when the edit began): the check and the write are one
    // call, so another program's newer text is never overwritten unseen.
    EditOutcome changeListedIfUnchanged(const Date &date, std::uint64_t n, const Bytes &asRead,
                                        const ReminderRecord &changed);

    // The calls that blank or remove also put, when given `kept`, the bytes of every file
    // they changed or removed there, each once the change is done.

    // Blanks the first record, in file order, whose trimmed text equals the trimmed
    // `text` and that is listed for `date`. Returns whether a record was blanked.
    bool blankFirstListed(const Date &date, std::string_view text, KeptFiles *kept = nullptr);
    // Blanks record `n` of the date's day file when it is listed for `date` and its trimmed
    // text equals the trimmed `text`, the entry the user saw there; a file changed behind
    // the view keeps every record. Returns whether the record was blanked.
    bool blankListed(const Date &date, std::uint64_t n, std::string_view text,
                     KeptFiles *kept = nullptr);

    void removeDay(int day, int month, KeptFiles *kept = nullptr);
    // Removes every listed file of the month folder; stops at the first failure and throws.
    void removeMonth(int month, KeptFiles *kept = nullptr);
    // The same walk, which returns the failure it stopped at instead of throwing it; none
    // when the month was emptied.
    std::optional<RemovalFailure> removeMonthUntilFailure(int month, KeptFiles *kept = nullptr);
    // Removes the files of every month; a failure abandons only the rest of its month.
    // Throws only when the lock cannot be had, before anything is removed; otherwise returns
    // whether every month was emptied; `failures`, when given, receives the failure
    // of each month that was not, in month order.
    bool removeAll(KeptFiles *kept = nullptr, std::vector<RemovalFailure> *failures = nullptr);

    // How often this program removed each day file, by month and day: with the record
    // number, what tells a reminder apart from a later one in the same place of a day file
    // made afresh. Every removal is noted right after it in the hidden file below, one line
    // "MONTH/NAME" each; a day file removed by other means is not counted.
    std::map<std::pair<int, int>, int> dayFileRemovals() const;
    static constexpr const char *kRemovalNote = ".removed-days";

    // Record-level calls for a sync, which must not undo what the user did meanwhile: each
    // write happens only while the record still holds the bytes the caller last saw, and
    // goes through the hidden-copy replace, so a file is old or new, never half written.

    // The bytes of record `n` of the day file; none past its end or when the file is missing.
    std::optional<Bytes> recordBytes(int day, int month, std::uint64_t n) const;
    // Puts `replacement` in record `n` when it holds exactly `expected`; says whether it did.
    bool replaceRecordIf(int day, int month, std::uint64_t n, const Bytes &expected,
                         const Bytes &replacement);
    // Blanks record `n` as blank() does (its reserved fields kept) when it holds exactly
    // `expected`; says whether it did.
    bool blankRecordIf(int day, int month, std::uint64_t n, const Bytes &expected);
    // Appends the record's exact bytes as append() does and returns its number in the file;
    // given several records one after another, appends them with one write as appendAll()
    // does and returns the first one's number.
    std::uint64_t appendRecord(int day, int month, const Bytes &record);

    std::string monthFolder(int month) const;
    std::string dayFile(int day, int month) const;

private:
    void removeFile(const std::string &path, KeptFiles *kept);
    // Notes in the hidden file that the file at `path` was removed.
    void noteRemoval(const std::string &path);
    // Writes `changed` over record `n`, whose bytes are `stored`, as changeListed promises.
    void writeChange(const Date &date, std::uint64_t n, const Bytes &stored,
                     const ReminderRecord &changed);
    // Blanks record `n` of the file at `path`, whose bytes are `record`, through the
    // hidden-copy replace.
    void blankRecord(const std::string &path, std::uint64_t n, const unsigned char *record,
                     KeptFiles *kept);
    void keepHere(KeptFiles *kept) const;

    std::string folder_;
    FileSystem &fs_;
};

} // namespace fb
