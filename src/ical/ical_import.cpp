// Import: libical reads the file; each VEVENT becomes a reminder as a typed one would be.
#include "ical_import.h"

#include "libical_handle.h"
#include "storage/code_page.h"
#include "storage/date.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <map>
#include <optional>
#include <utility>
#include <variant>

namespace fb::ical {
namespace {

constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;
// The properties that say when an event happens.
constexpr const char *kWhen[] = {"DTSTART", "RRULE", "RDATE", "EXDATE", "EXRULE", "RECURRENCE-ID"};

bool startsWithWord(std::string_view text, std::string_view word) {
    return text.size() >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

std::string_view trimWhite(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Refuses, before libical sees it, what is not an iCalendar file or is cut off; libical
// would read a calendar cut after a whole event as if it ended there.
void requireWholeCalendar(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    text = trimWhite(text);
    if (text.find('\0') != std::string_view::npos || !startsWithWord(text, "BEGIN:VCALENDAR"))
        throw NotImportable("The file is not an iCalendar file.");
    const std::string_view end = "END:VCALENDAR";
    if (text.size() < end.size() || !startsWithWord(text.substr(text.size() - end.size()), end))
        throw NotImportable("The iCalendar file is cut off: it ends inside its calendar.");
}

// One reminder as the store will hold it, with the date whose day view lists it and what
// the report says of it.
struct Planned {
    Date date;
    ReminderRecord record;
    std::string summary; // as received, without control characters
    bool charactersReplaced = false;
    std::string unknownZone;
};
using Examined = std::variant<Planned, std::string>;

bool noParts(const short *parts) {
    return parts[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

bool onlyPart(const short *parts, int value) {
    return parts[0] == value && parts[1] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Why a rule is not "every year on the start's day and month", or nothing when it is.
std::optional<std::string> notYearly(const icalrecurrencetype &rule, const icaltimetype &start) {
    switch (rule.freq) {
    case ICAL_YEARLY_RECURRENCE:
        break;
    case ICAL_MONTHLY_RECURRENCE:
        return "it repeats monthly";
    case ICAL_WEEKLY_RECURRENCE:
        return "it repeats weekly";
    case ICAL_DAILY_RECURRENCE:
        return "it repeats daily";
    default:
        return "it repeats more than once a day";
    }
    if (rule.count != 0)
        return "it repeats a given number of times";
    if (!icaltime_is_null_time(rule.until))
        return "it repeats until a date";
    if (rule.interval > 1)
        return "it repeats every " + std::to_string(rule.interval) + " years";
    if (rule.rscale && *rule.rscale)
        return "it repeats in another calendar than the Gregorian";
    const bool otherParts = !noParts(rule.by_second) || !noParts(rule.by_minute) ||
                            !noParts(rule.by_hour) || !noParts(rule.by_day) ||
                            !noParts(rule.by_year_day) || !noParts(rule.by_week_no) ||
                            !noParts(rule.by_set_pos);
    const bool otherMonth = !noParts(rule.by_month) && !onlyPart(rule.by_month, start.month);
    const bool otherDay = !noParts(rule.by_month_day) && !onlyPart(rule.by_month_day, start.day);
    if (otherParts || otherMonth || otherDay)
        return "it repeats on other days of the year than its start";
    return std::nullopt;
}

int countOf(icalcomponent *event, icalproperty_kind kind) {
    return icalcomponent_count_properties(event, kind);
}

// The local date and, unless the start is a date only, the local clock time of the start.
struct LocalStart {
    Date date;
    std::optional<std::pair<int, int>> time;
};

// Seconds east of UTC that the zone's clocks show at an instant.
int offsetAt(icaltimezone *zone, std::time_t instant) {
    icaltimetype utc = icaltime_from_timet_with_zone(instant, 0, icaltimezone_get_utc_timezone());
    int daylight = 0;
    return icaltimezone_get_utc_offset_of_utc_time(zone, &utc, &daylight);
}

// The instant at which the zone's clocks show `wall`, as RFC 5545 reads it: a time they
// skip (the spring-forward gap) is read with the offset before the gap, so 02:30 on a night
// the clocks jump from 02:00 to 03:00 is 03:30; a time they show twice (the autumn hour) is
// the first of the two. No two changes of a zone's offset lie within two days.
std::time_t instantOf(icaltimetype wall, icaltimezone *zone) {
    wall.zone = icaltimezone_get_utc_timezone();
    const std::time_t digits = icaltime_as_timet_with_zone(wall, wall.zone);
    constexpr std::time_t kTwoDays = 2 * 24 * 60 * 60;
    const int before = offsetAt(zone, digits - kTwoDays);
    if (offsetAt(zone, digits - before) == before)
        return digits - before;
    const int after = offsetAt(zone, digits + kTwoDays);
    if (offsetAt(zone, digits - after) == after)
        return digits - after;
    return digits - before;
}

LocalStart localStartOf(const icaltimetype &start) {
    if (start.is_date)
        return {{start.day, start.month, start.year}, std::nullopt};
    if (!start.zone && !icaltime_is_utc(start))
        return {{start.day, start.month, start.year}, std::pair(start.hour, start.minute)};
    // A time in a named zone or in UTC: the instant it names, then the system's zone the
    // local clock that shows it.
    const std::time_t instant =
        icaltime_is_utc(start) ? icaltime_as_timet_with_zone(start, icaltimezone_get_utc_timezone())
                               : instantOf(start, const_cast<icaltimezone *>(start.zone));
    std::tm local{};
    localtime_r(&instant, &local);
    return {{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900},
            std::pair(local.tm_hour, local.tm_min)};
}

// The zone a start names that neither the file nor libical knows, whose digits are then
// read as the local clock's; empty when the start names none or a known one.
std::string unknownZoneOf(icalcomponent *event, const icaltimetype &start) {
    if (start.is_date || start.zone || icaltime_is_utc(start))
        return {};
    icalproperty *dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalparameter *tzid =
        dtstart ? icalproperty_get_first_parameter(dtstart, ICAL_TZID_PARAMETER) : nullptr;
    const char *name = tzid ? icalparameter_get_tzid(tzid) : nullptr;
    return name ? name : "";
}

// A summary as the entry panel would store it: one line, Windows-1252, cut to the field.
std::string storedText(const std::string &line) {
    std::string bytes = utf8ToCp1252(line);
    if (bytes.size() > ReminderRecord::kTextWidth)
        bytes.resize(ReminderRecord::kTextWidth);
    return cp1252ToUtf8(bytes);
}

// Whether Windows-1252 lacks a character of the line, which is then stored as '?'.
bool lacksCharacters(const std::string &line) {
    return cp1252ToUtf8(utf8ToCp1252(line)) != line;
}

// A property libical could not read is gone from the event, and what is left may repeat
// otherwise than the file says. An empty property that only carries text (an empty
// SUMMARY, as some programs write) just leaves that text empty.
std::optional<std::string> unreadProperty(icalcomponent *event) {
    for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_XLICERROR_PROPERTY)) {
        const std::string what = icalproperty_get_xlicerror(p) ? icalproperty_get_xlicerror(p) : "";
        const bool emptyText =
            what.starts_with("No value for ") &&
            std::none_of(std::begin(kWhen), std::end(kWhen), [&](const char *name) {
                return what.find(std::string(" ") + name + " ") != std::string::npos;
            });
        if (!emptyText)
            return "a property could not be read (" + std::string(trimWhite(what)) + ")";
    }
    return std::nullopt;
}

// The one reason that the user reads for a cancellation, whether sent by mail
// (METHOD:CANCEL) or marked on the event.
constexpr const char *kCancelled = "cancelled";

Examined examine(icalcomponent *event, bool calendarCancels) {
    switch (icalcomponent_isa(event)) {
    case ICAL_VTODO_COMPONENT:
        return "it is a to-do, not an event";
    case ICAL_VJOURNAL_COMPONENT:
        return "it is a journal entry, not an event";
    default:
        break;
    }
    if (calendarCancels || icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
        return kCancelled;
    if (auto why = unreadProperty(event))
        return std::move(*why);
    if (countOf(event, ICAL_RECURRENCEID_PROPERTY) > 0)
        return "it changes one occurrence of a repeating event";
    if (countOf(event, ICAL_RDATE_PROPERTY) > 0 || countOf(event, ICAL_EXDATE_PROPERTY) > 0 ||
        countOf(event, ICAL_EXRULE_PROPERTY) > 0)
        return "it has extra or excluded dates";
    if (countOf(event, ICAL_DTSTART_PROPERTY) != 1)
        return "it has no start date";
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
        return "it has no start date";

    bool yearly = false;
    if (const int rules = countOf(event, ICAL_RRULE_PROPERTY); rules > 1) {
        return "it has more than one repetition rule";
    } else if (rules == 1) {
        const icalrecurrencetype rule =
            icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
        if (auto why = notYearly(rule, start))
            return std::move(*why);
        yearly = true;
    }

    const LocalStart local = localStartOf(start);
    if (local.date.year < kFirstYear || local.date.year > kLastYear)
        return "its date is outside the years 1 to 9999";
    // libical takes the digits of a date or time as they stand, 49 June included.
    if (local.date.day < 1 || local.date.day > daysInMonth(local.date.month, local.date.year))
        return "its date is not a day of the calendar";
    if (local.time && (local.time->first < 0 || local.time->first > 23 || local.time->second < 0 ||
                       local.time->second > 59))
        return "its time is not a time of day";
    const char *received = icalcomponent_get_summary(event);
    const std::string line = withoutControls(received ? received : "");
    // Exported, an event without a summary broke other programs; stored, it would be an
    // empty reminder (and a yearly one would never be listed).
    if (trimSpaces(line).empty())
        return "it has no summary";
    Planned planned{local.date, {}, line, lacksCharacters(line), unknownZoneOf(event, start)};
    ReminderRecord &r = planned.record;
    r.text = storedText(line);
    r.year = static_cast<std::int16_t>(local.date.year);
    r.yearly = toFlag(yearly);
    if (local.time) {
        char time[8];
        std::snprintf(time, sizeof time, "%02d:%02d", local.time->first, local.time->second);
        r.includeTime = kTrue;
        r.time = time;
    }
    return planned;
}

// What decides whether two reminders of one day are the same: trimmed text and time, kind,
// and the year a one-day reminder is listed in.
struct Likeness {
    std::string text;
    std::string time;
    bool yearly;
    int year;

    bool listedIn(int shownYear) const { return yearly ? !text.empty() : year == shownYear; }
    bool same(const Likeness &other) const {
        return yearly == other.yearly && text == other.text && time == other.time;
    }
};

Likeness likenessOf(const ReminderRecord &r) {
    return {std::string(trimSpaces(r.text)), std::string(trimSpaces(r.time)), r.isYearly(), r.year};
}

// One day file: the reminders it holds and those the import adds to it.
struct Day {
    std::vector<Likeness> known;
    std::vector<ReminderRecord> added;
};

std::string summaryOf(icalcomponent *c) {
    const char *summary = icalcomponent_get_summary(c);
    const std::string line = withoutControls(summary ? summary : "");
    return trimSpaces(line).empty() ? "(no summary)" : line;
}

// An event, to-do or journal entry, and whether its calendar is a cancellation.
struct Entry {
    icalcomponent *component;
    bool cancelled;
};

// The events, to-dos and journal entries of a calendar, in file order.
void collect(icalcomponent *calendar, std::vector<Entry> &entries) {
    const bool cancels = icalcomponent_get_method(calendar) == ICAL_METHOD_CANCEL;
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        // Time zones and the like only serve the events.
        if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT ||
            kind == ICAL_VJOURNAL_COMPONENT)
            entries.push_back({c, cancels});
    }
}

// The shares of an import's time its stages take, as measured on files of a million events:
// libical's reading of the file the most, then checking the events, then writing the days.
constexpr double kParsed = 0.6;
constexpr double kExamined = 0.85;
// Between two questions whether to stop, so that asking costs nothing next to the work.
constexpr std::size_t kStepsBetweenChecks = 1024;

// The file handed to libical's parser line by line, as its own string reader hands it
// (icalparser_parse_string), with the progress told on the way and a stop when asked.
class LineSource {
public:
    LineSource(std::string_view text, ProgressMeter &meter) : text_(text), meter_(meter) {}

    icalcomponent *parse() {
        icalparser *parser = icalparser_new();
        icalparser_set_gen_data(parser, this);
        const icalerrorstate was = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
        icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
        icalcomponent *root = icalparser_parse(parser, &LineSource::next);
        icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, was);
        icalparser_free(parser);
        return root;
    }

    bool cancelled() const { return cancelled_; }

private:
    // The next line up to its LF, or up to a CR where no LF is left (files of some servers
    // end their lines with CR alone), given as ending in LF; at most `size` - 1 bytes.
    static char *next(char *out, std::size_t size, void *data) {
        auto &self = *static_cast<LineSource *>(data);
        if (self.at_ >= self.text_.size())
            return nullptr;
        if (++self.lines_ % kStepsBetweenChecks == 0 && self.meter_.cancelRequested()) {
            self.cancelled_ = true;
            return nullptr;
        }
        const std::string_view rest = self.text_.substr(self.at_);
        std::size_t end = rest.find('\n');
        bool crOnly = false;
        if (end == std::string_view::npos) {
            end = rest.find('\r');
            crOnly = end != std::string_view::npos;
        }
        std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
        length = std::min(length, size - 1);
        std::copy_n(rest.data(), length, out);
        if (crOnly)
            out[length - 1] = '\n';
        out[length] = '\0';
        self.at_ += length;
        self.meter_.at(self.at_, self.text_.size());
        return out;
    }

    std::string_view text_;
    ProgressMeter &meter_;
    std::size_t at_ = 0;
    std::size_t lines_ = 0;
    bool cancelled_ = false;
};

// Takes an event out of its calendar and frees it once it has been examined (a time zone it
// names is found through its calendar until then), so that the tree of a large file goes
// bit by bit as the import moves on, not all at once at its end.
class ExaminedEvent {
public:
    explicit ExaminedEvent(icalcomponent *event) : event_(event) {}
    ~ExaminedEvent() {
        if (icalcomponent *parent = icalcomponent_get_parent(event_))
            icalcomponent_remove_component(parent, event_);
        icalcomponent_free(event_);
    }
    ExaminedEvent(const ExaminedEvent &) = delete;
    ExaminedEvent &operator=(const ExaminedEvent &) = delete;

private:
    icalcomponent *event_;
};

ImportCounts cancelledBeforeWriting() {
    ImportCounts counts;
    counts.cancelled = true;
    return counts;
}

// A list of what happened to reminders under its count, the first ones shown.
void describeList(std::string &text, const std::vector<std::string> &lines, std::size_t shown) {
    for (std::size_t i = 0; i < lines.size() && i < shown; ++i)
        text += "\n  " + lines[i];
    if (lines.size() > shown)
        text += "\n  and " + std::to_string(lines.size() - shown) + " more";
}

} // namespace

ImportCounts importCalendar(std::string_view text, ReminderStore &store) {
    return importCalendar(text, store, Progress{});
}

ImportCounts importCalendar(std::string_view text, ReminderStore &store, const Progress &progress) {
    requireWholeCalendar(text);
    ProgressMeter meter(progress);
    meter.stage(0, kParsed);
    LineSource source(text, meter);
    const Component root(source.parse());
    if (source.cancelled())
        return cancelledBeforeWriting();
    if (!root)
        throw NotImportable("The iCalendar file is cut off: it ends inside its calendar.");

    ImportCounts counts;
    std::vector<Entry> events;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        collect(root.get(), events);
    } else if (icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent *c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            collect(c, events);
    } else {
        throw NotImportable("The file is not an iCalendar file.");
    }

    meter.stage(kParsed, kExamined);
    std::map<std::pair<int, int>, Day> days; // by month and day: the files in order
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (i % kStepsBetweenChecks == 0 && meter.cancelRequested())
            return cancelledBeforeWriting();
        meter.at(i, events.size());
        icalcomponent *event = events[i].component;
        const ExaminedEvent freed(event);
        Examined examined = examine(event, events[i].cancelled);
        if (auto *why = std::get_if<std::string>(&examined)) {
            counts.leftOut.push_back({summaryOf(event), std::move(*why)});
            continue;
        }
        Planned &p = std::get<Planned>(examined);
        const auto key = std::pair(p.date.month, p.date.day);
        auto [found, fresh] = days.try_emplace(key);
        Day &day = found->second;
        if (fresh)
            store.forEachRecord(p.date.day, p.date.month,
                                [&](std::uint64_t, const unsigned char *record) {
                                    day.known.push_back(likenessOf(decodeReminder(record)));
                                });
        const Likeness like = likenessOf(p.record);
        const bool there = std::any_of(day.known.begin(), day.known.end(), [&](const Likeness &k) {
            return k.listedIn(p.date.year) && k.same(like);
        });
        if (there) {
            ++counts.alreadyThere;
            continue;
        }
        day.known.push_back(like);
        if (p.charactersReplaced)
            counts.charactersReplaced.push_back(
                {p.summary, std::string(trimSpaces(p.record.text))});
        if (!p.unknownZone.empty())
            counts.readAsLocalTime.push_back({p.summary, p.unknownZone});
        day.added.push_back(std::move(p.record));
        ++counts.imported;
    }

    // Each day's new reminders are written whole, so a stop between two days leaves whole
    // days behind.
    meter.stage(kExamined, 1);
    const int planned = counts.imported;
    counts.imported = 0;
    for (const auto &[key, day] : days) {
        if (day.added.empty())
            continue;
        if (meter.cancelRequested()) {
            counts.cancelled = true;
            counts.notImported = planned - counts.imported;
            return counts;
        }
        store.appendAll(key.second, key.first, day.added);
        counts.imported += static_cast<int>(day.added.size());
        meter.at(static_cast<std::uint64_t>(counts.imported), static_cast<std::uint64_t>(planned));
    }
    meter.finish();
    return counts;
}

std::string describeImport(const ImportCounts &counts) {
    if (counts.cancelled && counts.imported == 0)
        return "The import was cancelled before any reminder was written.";
    std::string text;
    if (counts.cancelled)
        text = "The import was cancelled; the days written before it keep their new "
               "reminders.\nNot imported: " +
               std::to_string(counts.notImported) + "\n";
    text += "Imported: " + std::to_string(counts.imported) +
            "\nAlready there: " + std::to_string(counts.alreadyThere) +
            "\nLeft out: " + std::to_string(counts.leftOut.size());
    // A long list would not fit a message box; the first ones show the pattern.
    constexpr std::size_t kReasonsShown = 20;
    constexpr std::size_t kTextsShown = 36;
    std::vector<std::string> lines;
    for (const LeftOut &l : counts.leftOut)
        lines.push_back(withoutControls(l.summary) + ": " + l.reason);
    describeList(text, lines, kReasonsShown);
    if (!counts.charactersReplaced.empty()) {
        text += "\nCharacters replaced: " + std::to_string(counts.charactersReplaced.size()) +
                " (Windows-1252 lacks them)";
        lines.clear();
        for (const StoredOtherwise &r : counts.charactersReplaced)
            lines.push_back(withoutControls(r.summary) + ": stored as " + r.detail);
        describeList(text, lines, kTextsShown);
    }
    if (!counts.readAsLocalTime.empty()) {
        text += "\nRead as local time: " + std::to_string(counts.readAsLocalTime.size()) +
                " (time zone unknown)";
        lines.clear();
        for (const StoredOtherwise &r : counts.readAsLocalTime)
            lines.push_back(withoutControls(r.summary) + ": time zone " +
                            withoutControls(r.detail));
        describeList(text, lines, kTextsShown);
    }
    return text;
}

} // namespace fb::ical
