// How a repeating reminder repeats, as plain data, and that rule in words for a tool tip.
#pragma once

#include "storage/date.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::events {

struct TimeOfDay {
    int hour = 0;   // 0-23
    int minute = 0; // 0-59
    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
    friend auto operator<=>(const TimeOfDay &, const TimeOfDay &) = default;
};

enum class Frequency { secondly, minutely, hourly, daily, weekly, monthly, yearly };

// A weekday of the rule (BYDAY): every such weekday of the period (ordinal 0), or the
// ordinal-th of the month or year (1 = the first, -1 = the last: "1TU", "-1FR").
struct WeekdayPick {
    int weekday = 1; // 1 Monday ... 7 Sunday
    int ordinal = 0;
    friend bool operator==(const WeekdayPick &, const WeekdayPick &) = default;
};

// An RRULE as the dialogs and `furrow add` make it, and as far as a stored rule shows it.
struct Repetition {
    Frequency frequency = Frequency::weekly;
    int interval = 1;                  // every `interval` periods, 1 or more
    std::vector<WeekdayPick> weekdays; // BYDAY
    std::vector<int> monthDays;        // BYMONTHDAY, 1-31 or -1 (the last) to -31
    std::vector<int> months;           // BYMONTH, 1-12
    std::vector<int> setPositions;     // BYSETPOS
    std::optional<Date> until;         // the last date it may fall on (local date)
    int count = 0;                     // how many times in all; 0 for no count
    // False for a stored rule with parts the fields above cannot say (BYHOUR, BYWEEKNO,
    // BYYEARDAY, ...): such a rule is expanded as stored, and its words say less.
    bool exact = true;
    friend bool operator==(const Repetition &, const Repetition &) = default;
};

// The rule as RFC 5545 writes it ("FREQ=WEEKLY;BYDAY=TU,TH;UNTIL=20270630").
std::string ruleText(const Repetition &rule);

// Why a new rule starting on `first` cannot be stored (an interval below 1, an end before
// the start, a weekday out of range, both a count and an end date, ...), as one English
// sentence marked FB_TRANSLATE_NOOP("fb::events", ...); none when it can.
std::optional<std::string> whyRefused(const Repetition &rule, const Date &first);

// Looks up an English text marked FB_TRANSLATE_NOOP("fb::events", ...) in the user's
// language; the window passes one that asks Qt, plain C++ keeps English.
using Translate = std::function<std::string(const char *english)>;

// The rule in words, for a tool tip: "Every week on Tuesday and Thursday, until 30/6/2027",
// "Every 2 months on the last Friday", "Every year on 14/9, 5 times". Every word comes through
// `translate` (a form with %1, %2 filled in afterwards); dates are day/month/year. A rule that
// is not exact says what it can ("Every week").
std::string ruleInWords(const Repetition &rule, const Translate &translate = {});
// The same, with what a plain rule takes from its first date said too ("Every week on
// Tuesday", "Every month on day 14", "Every year on 14/9").
std::string ruleInWords(const Repetition &rule, const std::optional<Date> &first,
                        const Translate &translate = {});
// A date as the user's language writes it; the window passes the locale's short form.
using DateWords = std::function<std::string(const Date &)>;
// The same, the end date written by `dateWords`.
std::string ruleInWords(const Repetition &rule, const std::optional<Date> &first,
                        const Translate &translate, const DateWords &dateWords);

} // namespace fb::events
