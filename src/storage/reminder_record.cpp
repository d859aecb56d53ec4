// The 175-byte record of a day file.
#include "reminder_record.h"

#include "code_page.h"

#include <algorithm>

namespace fb {
namespace {
// Layout of the 175 bytes: text at 0–159, five 16-bit fields at 160, 162, 164, 166 and 168, then
// the 5-byte time at 170–174 (170 + 5 = 175).
constexpr std::size_t kReservedA = 160;
constexpr std::size_t kReservedB = 162;
constexpr std::size_t kYear = 164;
constexpr std::size_t kYearly = 166;
constexpr std::size_t kIncludeTime = 168;
constexpr std::size_t kTime = 170;
} // namespace

// Spaces, not empty strings, keep both fields at full width; with all-space text and year 0,
// listedIn and isDatedOneDay reject the record whichever kind it is.
void ReminderRecord::blank() {
    text.assign(kTextWidth, ' ');
    time.assign(kTimeWidth, ' ');
    year = 0;
}

Bytes encodeReminder(const ReminderRecord &r) {
    Bytes out(ReminderRecord::kLength);
    writeFixedText(out.data(), ReminderRecord::kTextWidth, r.text);
    writeInt16(out.data() + kReservedA, r.reservedA);
    writeInt16(out.data() + kReservedB, r.reservedB);
    writeInt16(out.data() + kYear, r.year);
    writeInt16(out.data() + kYearly, r.yearly);
    writeInt16(out.data() + kIncludeTime, r.includeTime);
    writeFixedText(out.data() + kTime, ReminderRecord::kTimeWidth, r.time);
    return out;
}

// Reads with the same offsets encodeReminder writes, so `at` must point at kLength readable bytes.
ReminderRecord decodeReminder(const unsigned char *at) {
    ReminderRecord r;
    r.text = readFixedText(at, ReminderRecord::kTextWidth);
    r.reservedA = readInt16(at + kReservedA);
    r.reservedB = readInt16(at + kReservedB);
    r.year = readInt16(at + kYear);
    r.yearly = readInt16(at + kYearly);
    r.includeTime = readInt16(at + kIncludeTime);
    r.time = readFixedText(at + kTime, ReminderRecord::kTimeWidth);
    return r;
}

bool listedIn(const unsigned char *record, int year) {
    // A yearly record ignores the year: it is listed once any of its 160 text bytes is not a
    // space.
    if (isTrue(readInt16(record + kYearly)))
        return std::any_of(record, record + ReminderRecord::kTextWidth,
                           [](unsigned char c) { return c != ' '; });
    return readInt16(record + kYear) == year;
}

bool isDatedOneDay(const unsigned char *record) {
    return !isTrue(readInt16(record + kYearly)) && readInt16(record + kYear) != 0;
}

std::string_view timeOf(const unsigned char *record, std::string &scratch) {
    // The result may point into `scratch`, so `scratch` must outlive the view.
    return cp1252AsUtf8(
        {reinterpret_cast<const char *>(record) + kTime, ReminderRecord::kTimeWidth}, scratch);
}

std::string_view textOf(const unsigned char *record, std::string &scratch) {
    return cp1252AsUtf8({reinterpret_cast<const char *>(record), ReminderRecord::kTextWidth},
                        scratch);
}

} // namespace fb
