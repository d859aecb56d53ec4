// The 175-byte record of a day file, and its pure encoding and decoding.
#pragma once

#include "fields.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fb {

struct ReminderRecord {
    static constexpr std::size_t kLength = 175;
    static constexpr std::size_t kTextWidth = 160;
    static constexpr std::size_t kTimeWidth = 5;

    std::string text; // UTF-8; padding included when decoded
    std::int16_t reservedA = 0;
    std::int16_t reservedB = 0;
    std::int16_t year = 0;
    std::int16_t yearly = kFalse;
    std::int16_t includeTime = kFalse;
    std::string time; // UTF-8; padding included when decoded

    bool isYearly() const { return isTrue(yearly); }
    // A one-day reminder of some year: blanked records (year 0) are not.
    bool isDatedOneDay() const { return !isYearly() && year != 0; }
    // Whether the day view of a date in `displayedYear` lists this record.
    bool listedIn(int displayedYear) const;
    // Clears text and time and sets the year to 0; other fields keep their values.
    void blank();
};

Bytes encodeReminder(const ReminderRecord &record);
// Decodes one record from exactly kLength bytes at `at`.
ReminderRecord decodeReminder(const unsigned char *at);

} // namespace fb
