// The record file shared with the companion program.
#include "handoff_file.h"

#include "storage/change_lock.h"
#include "storage/date.h"
#include "storage/number_text.h"
#include "storage/record_file.h"
#include "storage/storage_error.h"
#include "storage/translatable.h"

namespace fb {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string textOf(const Bytes &record) {
    return decodeHandoff(record.data()).text;
}

using Changes = std::vector<std::pair<std::uint64_t, Bytes>>;

// Whether the file already holds exactly these records. Every start records the location
// and resets the request; when the file says so already, nothing is rewritten, and the
// start waits for no flush to the device.
bool holdsAlready(FileSystem &fs, const std::string &path, const Changes &records) {
    if (!fs.exists(path))
        return false;
    RecordFile file(fs);
    file.openForReading(path, HandoffRecord::kLength);
    bool same = true;
    for (const auto &[n, bytes] : records)
        same = same && file.read(n) == bytes;
    file.close();
    return same;
}

// Both programs read, change and write the file; the lock beside it makes that one step.
ChangeLock lockHandoff(FileSystem &fs, const std::string &path) {
    ChangeLock lock(fs, lockPathBeside(path));
    if (!lock.held())
        throwBusy(
            FB_TRANSLATE_NOOP("fb::StorageError", "another program is writing the hand-off file"),
            path);
    return lock;
}

} // namespace

Bytes encodeHandoff(const HandoffRecord &record) {
    Bytes out(HandoffRecord::kLength);
    writeFixedText(out.data(), HandoffRecord::kLength, record.text);
    return out;
}

HandoffRecord decodeHandoff(const unsigned char *at) {
    return {readFixedText(at, HandoffRecord::kLength)};
}

std::string handoffFilePath(std::string_view programFolder, std::string_view homeFolder) {
    constexpr std::string_view kName = "rmx_log.rmx";
    if (programFolder.size() >= 3 && isAsciiLetter(programFolder[0]) && programFolder[1] == ':' &&
        programFolder[2] == '\\')
        return std::string(programFolder.substr(0, 3)) + std::string(kName);
    return joinPath(std::string(homeFolder), std::string(kName));
}

bool requestPending(std::string_view pendingText) {
    const std::optional<double> value = readNumber(pendingText);
    return value && *value == 1.0;
}

std::optional<DayMonth> decodeRequest(std::string_view pendingText, std::string_view monthText,
                                      std::string_view dayText, int year) {
    if (!requestPending(pendingText))
        return std::nullopt;
    const std::optional<int> month = readWholeNumber(monthText);
    if (!month || *month < 1 || *month > 12)
        return std::nullopt;
    const std::optional<int> day = readWholeNumber(dayText);
    if (!day || *day < 1 || *day > daysInMonth(*month, year))
        return std::nullopt;
    return DayMonth{*day, *month};
}

std::optional<DayMonth> decodeRequest(const unsigned char *pendingMonthDay, int year) {
    constexpr std::size_t L = HandoffRecord::kLength;
    return decodeRequest(decodeHandoff(pendingMonthDay).text,
                         decodeHandoff(pendingMonthDay + L).text,
                         decodeHandoff(pendingMonthDay + 2 * L).text, year);
}

HandoffFile::HandoffFile(std::string path, FileSystem &fs) : path_(std::move(path)), fs_(fs) {}

// Both programs' records go through rewriteRecords: a disk that fails part-way must never
// leave the companion a folder of one install beside the executable of another, nor a
// pending record torn into a request ("0" over " 1" reads "01") that nobody made.
void HandoffFile::recordLocation(const std::string &programFolder,
                                 const std::string &executablePath) {
    const Changes location{{kProgramFolderRecord, encodeHandoff({programFolder})},
                           {kExecutableRecord, encodeHandoff({executablePath})}};
    // Most starts find the file as they would leave it, and need no lock to see that.
    if (holdsAlready(fs_, path_, location))
        return;
    const ChangeLock section = lockHandoff(fs_, path_);
    if (!holdsAlready(fs_, path_, location))
        rewriteRecords(fs_, path_, HandoffRecord::kLength, location);
}

std::optional<DayMonth> HandoffFile::startCalendar(const std::string &programFolder,
                                                   const std::string &executablePath, int year) {
    const Bytes reset = encodeHandoff({"0"});
    const Changes location{{kProgramFolderRecord, encodeHandoff({programFolder})},
                           {kExecutableRecord, encodeHandoff({executablePath})}};
    Changes settled = location;
    settled.emplace_back(kPendingRecord, reset);
    // Most starts find the file as they would leave it, and need no lock to see that.
    if (holdsAlready(fs_, path_, settled))
        return std::nullopt;
    const ChangeLock section = lockHandoff(fs_, path_);
    std::optional<DayMonth> request;
    Changes changes;
    if (fs_.exists(path_)) {
        RecordFile file(fs_);
        file.openForReading(path_, HandoffRecord::kLength);
        const Bytes pendingRecord = file.read(kPendingRecord);
        if (pendingRecord != reset)
            changes.emplace_back(kPendingRecord, reset);
        const std::string pending = textOf(pendingRecord);
        if (requestPending(pending)) {
            const std::string month = textOf(file.read(kMonthRecord));
            const std::string day = textOf(file.read(kDayRecord));
            request = decodeRequest(pending, month, day, year);
        }
        for (const auto &[n, bytes] : location)
            if (file.read(n) != bytes)
                changes.emplace_back(n, bytes);
        file.close();
    } else {
        changes = settled;
    }
    if (!changes.empty())
        rewriteRecords(fs_, path_, HandoffRecord::kLength, changes);
    return request;
}

std::optional<DayMonth> HandoffFile::CheckReminder(int year) {
    const Bytes reset = encodeHandoff({"0"});
    // A file already reset holds no request, which is known without the lock; a request
    // written after this look is the next start's.
    if (holdsAlready(fs_, path_, {{kPendingRecord, reset}}))
        return std::nullopt;
    // The request read is the request reset: none written in between is lost.
    const ChangeLock section = lockHandoff(fs_, path_);
    std::optional<DayMonth> request;
    bool resetAlready = false;
    // A missing file holds no request; the reset below creates it.
    if (fs_.exists(path_)) {
        RecordFile file(fs_);
        file.openForReading(path_, HandoffRecord::kLength);
        const Bytes pendingRecord = file.read(kPendingRecord);
        resetAlready = pendingRecord == reset;
        const std::string pending = textOf(pendingRecord);
        if (requestPending(pending)) {
            const std::string month = textOf(file.read(kMonthRecord));
            const std::string day = textOf(file.read(kDayRecord));
            request = decodeRequest(pending, month, day, year);
        }
        file.close();
    }
    if (!resetAlready)
        rewriteRecords(fs_, path_, HandoffRecord::kLength, {{kPendingRecord, reset}});
    return request;
}

HandoffFile::Location HandoffFile::recordedLocation() {
    if (!fs_.exists(path_))
        return {};
    RecordFile file(fs_);
    file.openForReading(path_, HandoffRecord::kLength);
    const auto recorded = [&](std::uint64_t n) {
        const std::string text(trimSpaces(textOf(file.read(n))));
        return text.find('\0') == std::string::npos ? text : std::string();
    };
    Location location{recorded(kProgramFolderRecord), recorded(kExecutableRecord)};
    file.close();
    return location;
}

void HandoffFile::requestDate(DayMonth date) {
    const ChangeLock section = lockHandoff(fs_, path_);
    // One replacement carries all three records: the calendar never sees "1" beside the
    // month or day of an older request.
    rewriteRecords(fs_, path_, HandoffRecord::kLength,
                   {{kPendingRecord, encodeHandoff({"1"})},
                    {kMonthRecord, encodeHandoff({std::to_string(date.month)})},
                    {kDayRecord, encodeHandoff({std::to_string(date.day)})}});
}

} // namespace fb
