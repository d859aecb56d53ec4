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
    // Clears text and time and sets the year to 0; other fields keep their values.
    void blank();
};

Bytes encodeReminder(const ReminderRecord &record);
// Decodes one record from exactly kLength bytes at `at`.
ReminderRecord decodeReminder(const unsigned char *at);

// Rules read straight off a record's bytes, so that long files are scanned without
// decoding the records nobody will see.

// Whether the day view of a date in `year` lists the record: a yearly reminder whose text
// is not blank, or any other record of that year, whatever its text.
bool listedIn(const unsigned char *record, int year);
// A one-day reminder of some year; blanked records (year 0) are not.
bool isDatedOneDay(const unsigned char *record);
// The two fields the day view shows, padding included, as views of UTF-8: no copy when the
// field is plain ASCII, as it nearly always is; otherwise decoded into `scratch`, which the
// view then shows.
std::string_view timeOf(const unsigned char *record, std::string &scratch);
std::string_view textOf(const unsigned char *record, std::string &scratch);

} // namespace fb
