// The record file shared with the companion program.
#include "handoff_file.h"

#include "storage/date.h"
#include "storage/number_text.h"
#include "storage/record_file.h"

namespace fb {
namespace {

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string textOf(const Bytes &record) {
    return decodeHandoff(record.data()).text;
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
    rewriteRecords(fs_, path_, HandoffRecord::kLength,
                   {{kProgramFolderRecord, encodeHandoff({programFolder})},
                    {kExecutableRecord, encodeHandoff({executablePath})}});
}

std::optional<DayMonth> HandoffFile::CheckReminder(int year) {
    std::optional<DayMonth> request;
    // A missing file holds no request; the reset below creates it.
    if (fs_.exists(path_)) {
        RecordFile file(fs_);
        file.openForReading(path_, HandoffRecord::kLength);
        const std::string pending = textOf(file.read(kPendingRecord));
        if (requestPending(pending)) {
            const std::string month = textOf(file.read(kMonthRecord));
            const std::string day = textOf(file.read(kDayRecord));
            request = decodeRequest(pending, month, day, year);
        }
        file.close();
    }
    rewriteRecords(fs_, path_, HandoffRecord::kLength, {{kPendingRecord, encodeHandoff({"0"})}});
    return request;
}

} // namespace fb
