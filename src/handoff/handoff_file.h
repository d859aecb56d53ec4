// The record file shared with the companion program: where this program lives, and the
// day the companion may ask it to open on.
#pragma once

#include "storage/fields.h"
#include "storage/file_system.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

struct HandoffRecord {
    static constexpr std::size_t kLength = 160;

    std::string text; // UTF-8; padding included when decoded
    friend bool operator==(const HandoffRecord &, const HandoffRecord &) = default;
};

Bytes encodeHandoff(const HandoffRecord &record);
// Decodes one record from exactly kLength bytes at `at`.
HandoffRecord decodeHandoff(const unsigned char *at);

// The records the two programs share; the ones before them are unused.
constexpr std::uint64_t kProgramFolderRecord = 12;
constexpr std::uint64_t kExecutableRecord = 13;
constexpr std::uint64_t kPendingRecord = 14;
constexpr std::uint64_t kMonthRecord = 15;
constexpr std::uint64_t kDayRecord = 16;

struct DayMonth {
    int day = 1;
    int month = 1;
    friend bool operator==(const DayMonth &, const DayMonth &) = default;
};

// A program folder on a drive ("X:\...") keeps the file at the root of that drive, where
// the companion has always looked; anywhere else the file lives in the user's home folder.
std::string handoffFilePath(std::string_view programFolder, std::string_view homeFolder);

// Whether the pending record's text asks for a date: it reads as the number 1.
bool requestPending(std::string_view pendingText);

// The request made by the texts of the pending, month and day records, when it is pending
// and names a real day of that month in `year`; a bad month or day is no request at all.
std::optional<DayMonth> decodeRequest(std::string_view pendingText, std::string_view monthText,
                                      std::string_view dayText, int year);
// The same from the bytes of the three records, stored one after the other.
std::optional<DayMonth> decodeRequest(const unsigned char *pendingMonthDay, int year);

// Every call opens, uses and closes the file. A call that changes it reads, changes and
// writes it as one step under the lock beside it (`.rmx_log.rmx.lock`), so the calendar's
// start and the companion's request never lose each other's records; when another program
// keeps that lock past the wait, the busy StorageError (isBusy) says so and nothing is
// written.
class HandoffFile {
public:
    explicit HandoffFile(std::string path, FileSystem &fs = realFileSystem());

    // Tells the companion where this program is, creating the file when it is missing.
    void recordLocation(const std::string &programFolder, const std::string &executablePath);
    // Consumes a pending date request: returns it when it is valid in `year`, and always
    // resets the pending record to "0" so that a request is honoured at most once.
    std::optional<DayMonth> CheckReminder(int year);
    // Both of the above as one step, as the calendar's start does them: one lock, and one
    // rewrite (with its flushes to the device) where the two would make two.
    std::optional<DayMonth> startCalendar(const std::string &programFolder,
                                          const std::string &executablePath, int year);
    // The companion's side: the program folder and executable the calendar last recorded,
    // trimmed; empty where the file or the record is missing or holds NULs (never written).
    struct Location {
        std::string programFolder;
        std::string executable;
    };
    Location recordedLocation();
    // The companion's side: asks the calendar to open on `date` at its next start. Records
    // 1 to 13 are kept; a missing file is created with them all zero.
    void requestDate(DayMonth date);

    const std::string &path() const { return path_; }

private:
    std::string path_;
    FileSystem &fs_;
};

} // namespace fb
