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
        throw NotImportable(FB_TRANSLATE_NOOP("fb::ical", "The file is not an iCalendar file."));
    const std::string_view end = "END:VCALENDAR";
    if (text.size() < end.size() || !startsWithWord(text.substr(text.size() - end.size()), end))
        throw NotImportable(FB_TRANSLATE_NOOP(
            "fb::ical", "The iCalendar file is cut off: it ends inside its calendar."));
}

// One reminder as the store will hold it, with the date whose day view lists it.
struct Planned {
    Date date;
    ReminderRecord record;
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
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats monthly");
    case ICAL_WEEKLY_RECURRENCE:
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats weekly");
    case ICAL_DAILY_RECURRENCE:
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats daily");
    default:
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats more than once a day");
    }
    if (rule.count != 0)
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats a given number of times");
    if (!icaltime_is_null_time(rule.until))
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats until a date");
    if (rule.interval > 1)
        return fillIn(kEveryFewYears, std::to_string(rule.interval));
    if (rule.rscale && *rule.rscale)
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats in another calendar than the Gregorian");
    const bool otherParts = !noParts(rule.by_second) || !noParts(rule.by_minute) ||
                            !noParts(rule.by_hour) || !noParts(rule.by_day) ||
                            !noParts(rule.by_year_day) || !noParts(rule.by_week_no) ||
                            !noParts(rule.by_set_pos);
    const bool otherMonth = !noParts(rule.by_month) && !onlyPart(rule.by_month, start.month);
    const bool otherDay = !noParts(rule.by_month_day) && !onlyPart(rule.by_month_day, start.day);
    if (otherParts || otherMonth || otherDay)
        return FB_TRANSLATE_NOOP("fb::ical", "it repeats on other days of the year than its start");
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

LocalStart localStartOf(const icaltimetype &start) {
    if (start.is_date)
        return {{start.day, start.month, start.year}, std::nullopt};
    if (!start.zone && !icaltime_is_utc(start))
        return {{start.day, start.month, start.year}, std::pair(start.hour, start.minute)};
    // A time in a named zone or in UTC: libical finds the instant, the system's zone the
    // local clock that shows it.
    const std::time_t instant = icaltime_as_timet_with_zone(start, start.zone);
    std::tm local{};
    localtime_r(&instant, &local);
    return {{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900},
            std::pair(local.tm_hour, local.tm_min)};
}

// A summary as the entry panel would store it: one line, Windows-1252, cut to the field.
std::string storedText(const char *summary) {
    std::string line = summary ? summary : "";
    for (char &c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    std::string bytes = utf8ToCp1252(line);
    if (bytes.size() > ReminderRecord::kTextWidth)
        bytes.resize(ReminderRecord::kTextWidth);
    return cp1252ToUtf8(bytes);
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
            return fillIn(kUnreadProperty, trimWhite(what));
    }
    return std::nullopt;
}

Examined examine(icalcomponent *event) {
    switch (icalcomponent_isa(event)) {
    case ICAL_VTODO_COMPONENT:
        return FB_TRANSLATE_NOOP("fb::ical", "it is a to-do, not an event");
    case ICAL_VJOURNAL_COMPONENT:
        return FB_TRANSLATE_NOOP("fb::ical", "it is a journal entry, not an event");
    default:
        break;
    }
    if (auto why = unreadProperty(event))
        return std::move(*why);
    if (countOf(event, ICAL_RECURRENCEID_PROPERTY) > 0)
        return FB_TRANSLATE_NOOP("fb::ical", "it changes one occurrence of a repeating event");
    if (countOf(event, ICAL_RDATE_PROPERTY) > 0 || countOf(event, ICAL_EXDATE_PROPERTY) > 0 ||
        countOf(event, ICAL_EXRULE_PROPERTY) > 0)
        return FB_TRANSLATE_NOOP("fb::ical", "it has extra or excluded dates");
    if (countOf(event, ICAL_DTSTART_PROPERTY) != 1)
        return FB_TRANSLATE_NOOP("fb::ical", "it has no start date");
    const icaltimetype start = icalcomponent_get_dtstart(event);
    if (icaltime_is_null_time(start) || !icaltime_is_valid_time(start))
        return FB_TRANSLATE_NOOP("fb::ical", "it has no start date");

    bool yearly = false;
    if (const int rules = countOf(event, ICAL_RRULE_PROPERTY); rules > 1) {
        return FB_TRANSLATE_NOOP("fb::ical", "it has more than one repetition rule");
    } else if (rules == 1) {
        const icalrecurrencetype rule =
            icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY));
        if (auto why = notYearly(rule, start))
            return std::move(*why);
        yearly = true;
    }

    const LocalStart local = localStartOf(start);
    if (local.date.year < kFirstYear || local.date.year > kLastYear)
        return FB_TRANSLATE_NOOP("fb::ical", "its date is outside the years 1 to 9999");
    // libical takes the digits of a date or time as they stand, 49 June included.
    if (local.date.day < 1 || local.date.day > daysInMonth(local.date.month, local.date.year))
        return FB_TRANSLATE_NOOP("fb::ical", "its date is not a day of the calendar");
    if (local.time && (local.time->first < 0 || local.time->first > 23 || local.time->second < 0 ||
                       local.time->second > 59))
        return FB_TRANSLATE_NOOP("fb::ical", "its time is not a time of day");
    Planned planned{local.date, {}};
    ReminderRecord &r = planned.record;
    r.text = storedText(icalcomponent_get_summary(event));
    r.year = static_cast<std::int16_t>(local.date.year);
    r.yearly = toFlag(yearly);
    if (yearly && trimSpaces(r.text).empty())
        return FB_TRANSLATE_NOOP("fb::ical",
                                 "a yearly event without a summary would never be shown");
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
    return summary && *summary ? summary : kNoSummary;
}

// The events, to-dos and journal entries of a calendar, in file order.
void collect(icalcomponent *calendar, std::vector<icalcomponent *> &entries) {
    for (icalcomponent *c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
        const icalcomponent_kind kind = icalcomponent_isa(c);
        // Time zones and the like only serve the events.
        if (kind == ICAL_VEVENT_COMPONENT || kind == ICAL_VTODO_COMPONENT ||
            kind == ICAL_VJOURNAL_COMPONENT)
            entries.push_back(c);
    }
}

} // namespace

ImportCounts importCalendar(std::string_view text, ReminderStore &store) {
    requireWholeCalendar(text);
    const Component root(icalparser_parse_string(std::string(text).c_str()));
    if (!root)
        throw NotImportable(FB_TRANSLATE_NOOP(
            "fb::ical", "The iCalendar file is cut off: it ends inside its calendar."));

    ImportCounts counts;
    std::vector<icalcomponent *> events;
    if (icalcomponent_isa(root.get()) == ICAL_VCALENDAR_COMPONENT) {
        collect(root.get(), events);
    } else if (icalcomponent_isa(root.get()) == ICAL_XROOT_COMPONENT) {
        for (icalcomponent *c =
                 icalcomponent_get_first_component(root.get(), ICAL_VCALENDAR_COMPONENT);
             c; c = icalcomponent_get_next_component(root.get(), ICAL_VCALENDAR_COMPONENT))
            collect(c, events);
    } else {
        throw NotImportable(FB_TRANSLATE_NOOP("fb::ical", "The file is not an iCalendar file."));
    }

    std::map<std::pair<int, int>, Day> days; // by month and day: the files in order
    for (icalcomponent *event : events) {
        Examined examined = examine(event);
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
        day.added.push_back(std::move(p.record));
        ++counts.imported;
    }

    for (const auto &[key, day] : days)
        store.appendAll(key.second, key.first, day.added);
    return counts;
}

} // namespace fb::ical
