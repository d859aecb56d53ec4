// One file of the events folder, parsed: its series, its changed dates, and their expansion.
#pragma once

#include "occurrence.h"
#include "repetition.h"
#include "simple_series.h"
#include "storage/translatable.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace fb::events {

// What the window shows of a series: its text, first date, time and rule.
struct SeriesInfo {
    std::string fileName;
    std::string uid;
    std::string text;               // SUMMARY of the series, UTF-8
    Date first;                     // local date of DTSTART
    std::optional<TimeOfDay> time;  // local time of DTSTART; none for all-day
    std::optional<Repetition> rule; // none when it has no RRULE
    bool hasExtraDates = false;     // RDATE
    friend bool operator==(const SeriesInfo &, const SeriesInfo &) = default;
};

// A file of the folder that is shown nowhere, and why, in one English line marked
// FB_TRANSLATE_NOOP("fb::events", ...): "not iCalendar", "no event", "too large".
struct BadFile {
    std::string fileName;
    std::string why;
    friend bool operator==(const BadFile &, const BadFile &) = default;
};

// "events/NAME: WHY", the one line by which the window's log and furrow's standard error
// name a bad file.
std::string badFileLine(const BadFile &bad);

// Files larger than this are named as too large and not read: libical would hold some six
// times their size.
constexpr std::size_t kMaxFileBytes = 10 * 1024 * 1024;
inline constexpr const char *kTooLarge =
    FB_TRANSLATE_NOOP("fb::events", "too large to be read (over 10 MB)");

// A parsed file. Parsing reads bytes only, never the disk, so tests and fuzzers call it
// directly. Expanding never changes the file.
class EventFile {
public:
    // The file's events, or why it is shown nowhere. `fileName` is only carried along.
    static std::variant<EventFile, BadFile> parse(std::string_view bytes, std::string fileName);

    EventFile(EventFile &&) noexcept;
    EventFile &operator=(EventFile &&) noexcept;
    ~EventFile();

    const SeriesInfo &series() const;
    // The series of the event with this UID, for a file that holds several; an empty UID is
    // the file's first event (series()). None when the file holds no such event.
    std::optional<SeriesInfo> series(const std::string &uid) const;
    // The file as a SimpleSeries when it is one: what the index keeps and lists instead of
    // this parse. None for anything that needs libical (zones, changed dates, RDATE, ...).
    const std::optional<SimpleSeries> &simpleForm() const;

    // Appends the occurrences whose local date lies in [from, to] (both included) to `out`,
    // in no particular order: the rule's dates (RRULE, RDATE) less EXDATE, each changed date
    // (RECURRENCE-ID) in place of its original; times in a named zone or UTC converted to
    // the local clock (a time the local clock skips is shown after the gap); an all-day
    // event on its date, and one that spans days on each of them. At most kMaxPerDay a
    // date. Time zone conversion uses the process's local zone (TZ).
    void occurrences(const Date &from, const Date &to, std::vector<Occurrence> &out) const;

private:
    struct Parsed;
    explicit EventFile(std::unique_ptr<Parsed> parsed);
    std::unique_ptr<Parsed> parsed_;
};

} // namespace fb::events
