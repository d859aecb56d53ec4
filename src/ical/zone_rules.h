// A zone's clocks as the system's time zone database keeps them, read without libical.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::ical {

// The offsets of one zone from its TZif file (RFC 8536), the file libical reads its own
// zones from: the transitions it lists, and the rule its footer gives for the years after.
// libical works an offset out by expanding the zone's rules through ICU's calendars, which
// brings two megabytes of ICU's tables into a process that lists a series in a named zone;
// this reads the same file and answers in a binary search.
class ZoneRules {
public:
    // The zone of an IANA name ("Europe/Warsaw") under `folder`; none when the name is not
    // one (only letters, digits, '_', '+', '-' and '/' between parts, no part beginning with
    // '.') or its file cannot be read as a zone's.
    static std::optional<ZoneRules> load(std::string_view name,
                                         const std::string &folder = "/usr/share/zoneinfo");
    // The rules of TZif bytes; none when they are not a zone's.
    static std::optional<ZoneRules> parse(std::string_view bytes);
    // The zone of a name from the system's folder, read once in this thread and kept with a
    // few others (the pointer holds until the next call); null when load() finds none.
    static const ZoneRules *named(const std::string &name);

    // Seconds east of UTC that the zone's clocks show at the instant `utc` (seconds since
    // 1970); none before the zone's first transition, where readers differ (local mean time
    // or the first standard offset).
    std::optional<int> offsetAt(std::int64_t utc) const;

private:
    // The footer's rule (a POSIX TZ string): a standard offset and, when the zone keeps
    // summer time, that offset and the days and times it begins and ends on.
    struct Rule {
        struct Change {
            char form = 'M'; // 'M' month.week.day, 'J' day 1-365 without 29 February, 'D' 0-365
            int month = 0, week = 0, weekday = 0, day = 0;
            int seconds = 7200; // local time of day, may lie outside 0-24 h
        };
        int standard = 0;
        std::optional<int> summer;
        Change begins, ends;
    };
    static std::optional<Rule> parseRule(std::string_view text);
    static int offsetByRule(const Rule &rule, std::int64_t utc);
    using Change = Rule::Change;

    std::vector<std::int64_t> transitions_; // instants, rising
    std::vector<int> offsetsAfter_;         // the offset from each transition on
    std::optional<Rule> rule_;              // after the last transition
};

// The instant a wall clock's digits (seconds since 1970 as if the wall clock were UTC) name
// in a zone whose offset at an instant `offsetAt` gives: the offset of two days before
// when it names that clock time, else that of two days after (a time in a spring gap takes
// the offset before it, as libical reads it).
template <class OffsetAt> std::int64_t instantOfDigits(std::int64_t digits, OffsetAt offsetAt) {
    constexpr std::int64_t kTwoDays = 2 * 24 * 60 * 60;
    const int before = offsetAt(digits - kTwoDays);
    if (offsetAt(digits - before) == before)
        return digits - before;
    const int after = offsetAt(digits + kTwoDays);
    if (offsetAt(digits - after) == after)
        return digits - after;
    return digits - before;
}

} // namespace fb::ical
