// Any bytes as a day file: listing, blanking a listed reminder, listing again.
#include "fuzz_support.h"

#include "storage/reminder_store.h"

#include <algorithm>

using namespace fb;

namespace {
// Shorthand for one record's length: the file is read in L-byte records, and a last piece shorter
// than L is a torn tail that lists nothing.
constexpr std::size_t L = ReminderRecord::kLength;

// Bytes of a record that blanking may change: the text, the year and the time.
bool blankMayChange(std::size_t offsetInRecord) {
    return offsetInRecord < 160 || (offsetInRecord >= 164 && offsetInRecord < 166) ||
           offsetInRecord >= 170;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    ReminderStore store(fuzz::scratchFolder());
    // Day 14 of month 9; the store's own path is overwritten with the input, so list and blank
    // read exactly these bytes.
    const std::string path = store.dayFile(14, 9);
    fuzz::writeFile(path, data, size);

    // The first record's year, so that its own year is the one listed.
    const int year = size >= 166 ? readInt16(data + 164) : 2010;
    const Date date{14, 9, year};
    const auto before = store.list(date);
    // Only whole records can yield entries, so a torn tail never adds one.
    fuzz::check(before.size() <= size / L, "more entries than whole records");
    for (const ReminderEntry &e : before)
        fuzz::check(!e.text.empty() && !e.time.empty(), "an entry lost its fields");

    std::string wanted;
    // The last byte picks which entry to blank: with last byte 7 and three entries, 7 % 3 picks
    // entry 1.
    if (!before.empty())
        wanted = before[size > 0 ? data[size - 1] % before.size() : 0].text;
    else
        wanted.assign(reinterpret_cast<const char *>(data), std::min<std::size_t>(size, 8));
    const bool blanked = store.blankFirstListed(date, wanted);
    // Any text just listed must be found again for blanking.
    fuzz::check(blanked || before.empty(), "a listed text was not found again");

    const Bytes after = fuzz::readFile(path);
    fuzz::check(after.size() == size, "blanking changed the file's length");
    std::size_t changedRecords = 0;
    for (std::size_t start = 0; start < size; start += L) {
        const std::size_t end = std::min(start + L, size);
        // Records left byte for byte as written are skipped.
        if (std::equal(data + start, data + end, after.begin() + static_cast<long>(start)))
            continue;
        ++changedRecords;
        // A changed record must be whole, so the torn tail is never written.
        fuzz::check(end - start == L, "blanking touched the torn tail");
        for (std::size_t i = start; i < end; ++i)
            fuzz::check(data[i] == after[i] || blankMayChange(i - start),
                        "blanking changed a field it must keep");
    }
    // Blanking changes at most one record, and none when it reports no match.
    fuzz::check(changedRecords <= (blanked ? 1u : 0u), "blanking changed other records");

    const auto left = store.list(date);
    if (blanked && year != 0)
        fuzz::check(left.size() + 1 == before.size(), "blanking did not remove one entry");
    return 0;
}
