// Any bytes as the companion's records 14 to 16 of the hand-off file: the request check.
#include "fuzz_support.h"

#include "handoff/handoff_file.h"
#include "storage/change_lock.h"
#include "storage/date.h"
#include "storage/file_replacement.h"
#include "storage/file_system.h"
#include "storage/record_file.h"

#include <algorithm>
#include <filesystem>

using namespace fb;

namespace {
constexpr std::size_t L = HandoffRecord::kLength;
constexpr std::size_t kBefore = (kPendingRecord - 1) * L;

// Whether a hidden copy of the file is left beside it (the lock file beside it is no copy).
bool leftACopy(const std::string &path) {
    const std::string prefix = nameOf(hiddenCopyPrefix(path));
    for (const auto &entry : std::filesystem::directory_iterator(folderOf(path))) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name != nameOf(lockPathBeside(path)))
            return true;
    }
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    // The first two bytes pick the calendar's year; the rest follows record 13.
    if (size < 2)
        return 0;
    const int year = readInt16(data);
    data += 2;
    size -= 2;

    // A record cut short reads as all zero, as the record file reads it.
    Bytes records(3 * L, 0);
    for (std::size_t r = 0; r < 3 && (r + 1) * L <= size; ++r)
        std::copy(data + r * L, data + (r + 1) * L, records.begin() + static_cast<long>(r * L));
    const std::optional<DayMonth> decoded = decodeRequest(records.data(), year);
    if (decoded)
        fuzz::check(decoded->month >= 1 && decoded->month <= 12 && decoded->day >= 1 &&
                        decoded->day <= daysInMonth(decoded->month, year),
                    "a request for a day that does not exist");

    Bytes file(kBefore, 0);
    file.insert(file.end(), data, data + size);
    HandoffFile handoff(joinPath(fuzz::scratchFolder(), "rmx_log.rmx"));
    fuzz::writeFile(handoff.path(), file.data(), file.size());
    fuzz::check(handoff.CheckReminder(year) == decoded, "the check disagrees with decoding");

    const Bytes after = fuzz::readFile(handoff.path());
    fuzz::check(after.size() == std::max(file.size(), kBefore + L), "the check changed the length");
    const Bytes reset = encodeHandoff({"0"});
    fuzz::check(std::equal(reset.begin(), reset.end(), after.begin() + kBefore),
                "the pending record was not reset");
    fuzz::check(std::equal(after.begin(), after.begin() + kBefore, file.begin()),
                "the check changed an earlier record");
    fuzz::check(file.size() <= kBefore + L ||
                    std::equal(file.begin() + kBefore + L, file.end(), after.begin() + kBefore + L),
                "the check changed a later record");
    fuzz::check(!leftACopy(handoff.path()), "the check left its copy behind");
    return 0;
}
