// The 175-byte record of a day file.
#include "reminder_record.h"

namespace fb {
namespace {
constexpr std::size_t kReservedA = 160;
constexpr std::size_t kReservedB = 162;
constexpr std::size_t kYear = 164;
constexpr std::size_t kYearly = 166;
constexpr std::size_t kIncludeTime = 168;
constexpr std::size_t kTime = 170;
} // namespace

bool ReminderRecord::listedIn(int displayedYear) const {
    if (isYearly())
        return !trimSpaces(text).empty();
    // A one-day record is listed for its year whatever its text, even empty.
    return year == displayedYear;
}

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

} // namespace fb
