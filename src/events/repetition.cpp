// How a repeating reminder repeats, and that rule in words.
#include "repetition.h"

#include "rule_reading.h"
#include "storage/translatable.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace fb::events {
namespace {

// Monday first: a weekday numbered 1 to 7 is found at its number minus one.
constexpr const char *kWeekdayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};
// Indexed by the integer value of a Frequency, secondly first, the same order as kEveryOne and
// kEveryFew.
constexpr const char *kFrequencyNames[] = {"SECONDLY", "MINUTELY", "HOURLY", "DAILY",
                                           "WEEKLY",   "MONTHLY",  "YEARLY"};

// Marked for translation but kept in English here; each name is translated only when passed
// through say.
constexpr const char *kWeekdayNames[] = {
    FB_TRANSLATE_NOOP("fb::events", "Monday"),    FB_TRANSLATE_NOOP("fb::events", "Tuesday"),
    FB_TRANSLATE_NOOP("fb::events", "Wednesday"), FB_TRANSLATE_NOOP("fb::events", "Thursday"),
    FB_TRANSLATE_NOOP("fb::events", "Friday"),    FB_TRANSLATE_NOOP("fb::events", "Saturday"),
    FB_TRANSLATE_NOOP("fb::events", "Sunday")};
// A month numbered 1 to 12 is found at its number minus one.
constexpr const char *kMonthNames[] = {
    FB_TRANSLATE_NOOP("fb::events", "January"),   FB_TRANSLATE_NOOP("fb::events", "February"),
    FB_TRANSLATE_NOOP("fb::events", "March"),     FB_TRANSLATE_NOOP("fb::events", "April"),
    FB_TRANSLATE_NOOP("fb::events", "May"),       FB_TRANSLATE_NOOP("fb::events", "June"),
    FB_TRANSLATE_NOOP("fb::events", "July"),      FB_TRANSLATE_NOOP("fb::events", "August"),
    FB_TRANSLATE_NOOP("fb::events", "September"), FB_TRANSLATE_NOOP("fb::events", "October"),
    FB_TRANSLATE_NOOP("fb::events", "November"),  FB_TRANSLATE_NOOP("fb::events", "December")};
// "Every day" and "Every %1 days" by frequency, secondly first.
constexpr const char *kEveryOne[] = {FB_TRANSLATE_NOOP("fb::events", "Every second"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every minute"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every hour"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every day"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every week"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every month"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every year")};
// %1 takes the interval, so an interval of 3 with weekly gives "Every 3 weeks".
constexpr const char *kEveryFew[] = {FB_TRANSLATE_NOOP("fb::events", "Every %1 seconds"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every %1 minutes"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every %1 hours"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every %1 days"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every %1 weeks"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every %1 months"),
                                     FB_TRANSLATE_NOOP("fb::events", "Every %1 years")};
// "the first %1" ... by ordinal 1-5, then the last and the second to last.
constexpr const char *kOrdinalForms[] = {FB_TRANSLATE_NOOP("fb::events", "the first %1"),
                                         FB_TRANSLATE_NOOP("fb::events", "the second %1"),
                                         FB_TRANSLATE_NOOP("fb::events", "the third %1"),
                                         FB_TRANSLATE_NOOP("fb::events", "the fourth %1"),
                                         FB_TRANSLATE_NOOP("fb::events", "the fifth %1"),
                                         FB_TRANSLATE_NOOP("fb::events", "the last %1"),
                                         FB_TRANSLATE_NOOP("fb::events", "the second to last %1")};

// `form` with %1, %2 ... replaced by `values` in one pass, so a value holding "%2" stays.
std::string fill(std::string_view form, std::initializer_list<std::string> values) {
    const std::vector<std::string> v(values);
    std::string out;
    for (std::size_t i = 0; i < form.size(); ++i) {
        // Only %1 to %9 with a value to match are replaced; "%0", "%x", a trailing "%" or "%3"
        // with two values are copied as they stand. fill("%1 and %2", {"A%2", "B"}) gives "A%2 and
        // B".
        if (form[i] == '%' && i + 1 < form.size() && form[i + 1] >= '1' && form[i + 1] <= '9' &&
            static_cast<std::size_t>(form[i + 1] - '1') < v.size()) {
            out += v[static_cast<std::size_t>(form[i + 1] - '1')];
            // Skips the digit after the '%' just consumed.
            ++i;
        } else {
            out += form[i];
        }
    }
    return out;
}

// Day, month and year without padding: 5 March 2026 gives "5/3/2026".
std::string dayText(const Date &d) {
    return std::to_string(d.day) + "/" + std::to_string(d.month) + "/" + std::to_string(d.year);
}

// "A", "A and B", "A, B and C".
std::string listOf(const std::vector<std::string> &items, const Translate &say) {
    // No items give an empty string; one item is returned as it is.
    if (items.empty())
        return {};
    std::string joined = items.front();
    // Every item but the last is joined with "%1, %2", then the last with "%1 and %2": {A, B, C}
    // gives "A, B" and then "A, B and C".
    for (std::size_t i = 1; i + 1 < items.size(); ++i)
        joined = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1, %2")), {joined, items[i]});
    if (items.size() > 1)
        joined = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 and %2")), {joined, items.back()});
    return joined;
}

// 1 to 5 and -1 and -2 have their own forms; any other number, such as 7 or -3, falls back to
// "number 7 of Friday".
std::string ordinalOf(int ordinal, const std::string &what, const Translate &say) {
    if (ordinal >= 1 && ordinal <= 5)
        return fill(say(kOrdinalForms[ordinal - 1]), {what});
    if (ordinal == -1)
        return fill(say(kOrdinalForms[5]), {what});
    if (ordinal == -2)
        return fill(say(kOrdinalForms[6]), {what});
    return fill(say(FB_TRANSLATE_NOOP("fb::events", "number %1 of %2")),
                {std::to_string(ordinal), what});
}

// daysInMonth decides the last day, so 29/2 is valid only in the years it accepts.
bool validDate(const Date &d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= daysInMonth(d.month, d.year);
}

} // namespace

// Zero-padded YYYYMMDD: for years 1 to 9999 always eight digits, so comparing the strings orders
// the dates, as whyRefused relies on.
std::string dateDigits(const Date &d) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d%02d%02d", d.year, d.month, d.day);
    return digits;
}

// Builds an RRULE value in a fixed order: FREQ, UNTIL, COUNT, INTERVAL, BYDAY, BYMONTHDAY,
// BYMONTH, BYSETPOS; a count of 0 and an interval of 1 are left out.
std::string ruleValue(const Repetition &rule, bool allDay) {
    std::string v = "FREQ=";
    v += kFrequencyNames[static_cast<int>(rule.frequency)];
    if (rule.until)
        v += ";UNTIL=" + dateDigits(*rule.until) + (allDay ? "" : "T235959");
    if (rule.count > 0)
        v += ";COUNT=" + std::to_string(rule.count);
    if (rule.interval > 1)
        v += ";INTERVAL=" + std::to_string(rule.interval);
    const auto numbers = [&v](const char *name, const std::vector<int> &list) {
        if (list.empty())
            return;
        v += std::string(";") + name + "=";
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (i)
                v += ',';
            v += std::to_string(list[i]);
        }
    };
    if (!rule.weekdays.empty()) {
        v += ";BYDAY=";
        for (std::size_t i = 0; i < rule.weekdays.size(); ++i) {
            const WeekdayPick &w = rule.weekdays[i];
            if (i)
                v += ",";
            // An ordinal of 0 writes the weekday alone; others go first, as in "-1FR" or "2MO".
            if (w.ordinal != 0)
                v += std::to_string(w.ordinal);
            // The clamp turns a weekday out of 1 to 7 into MO or SU instead of reading past the
            // table.
            v += kWeekdayCodes[std::clamp(w.weekday, 1, 7) - 1];
        }
    }
    numbers("BYMONTHDAY", rule.monthDays);
    numbers("BYMONTH", rule.months);
    numbers("BYSETPOS", rule.setPositions);
    return v;
}

// The all-day form, with a date-only UNTIL.
std::string ruleText(const Repetition &rule) {
    return ruleValue(rule, true);
}

// The checks run in order and the first that fails gives its reason, as the English text marked
// for translation; none when the rule can be stored.
std::optional<std::string> whyRefused(const Repetition &rule, const Date &first) {
    if (!validDate(first))
        return FB_TRANSLATE_NOOP("fb::events", "the first date is not a day of the calendar");
    // Secondly, minutely and hourly sort before daily and are refused.
    if (rule.frequency < Frequency::daily)
        return FB_TRANSLATE_NOOP("fb::events", "a reminder repeats at most once a day");
    if (rule.interval < 1 || rule.interval > 999)
        return FB_TRANSLATE_NOOP("fb::events", "the interval must be a number from 1 to 999");
    // A count of 0 stands for no count, so only negatives and counts above 9999 fail here.
    if (rule.count < 0 || rule.count > 9999)
        return FB_TRANSLATE_NOOP("fb::events", "the number of times must be from 1 to 9999");
    if (rule.count > 0 && rule.until)
        return FB_TRANSLATE_NOOP("fb::events", "give an end date or a number of times, not both");
    if (rule.until) {
        if (!validDate(*rule.until))
            return FB_TRANSLATE_NOOP("fb::events", "the end date is not a day of the calendar");
        // Both dates are valid by now, so their digit strings compare as the dates do.
        if (dateDigits(*rule.until) < dateDigits(first))
            return FB_TRANSLATE_NOOP("fb::events", "the end date lies before the first date");
    }
    const bool ordinalsAllowed =
        rule.frequency == Frequency::monthly || rule.frequency == Frequency::yearly;
    for (const WeekdayPick &w : rule.weekdays) {
        if (w.weekday < 1 || w.weekday > 7)
            return FB_TRANSLATE_NOOP("fb::events", "a weekday is not one of Monday to Sunday");
        // Ordinals from -5 to 5 pass, and only for a monthly or yearly rule.
        if (w.ordinal != 0 && (!ordinalsAllowed || w.ordinal < -5 || w.ordinal > 5))
            return FB_TRANSLATE_NOOP("fb::events",
                                     "the nth weekday (1 to 5, or -1 for the last) is for a "
                                     "monthly or yearly rule");
    }
    // Zero, anything beyond 31 either way, and any day of the month at all in a weekly rule are
    // refused.
    for (int d : rule.monthDays)
        if (d == 0 || d < -31 || d > 31 || rule.frequency == Frequency::weekly)
            return FB_TRANSLATE_NOOP("fb::events",
                                     "a day of the month must be 1 to 31 or -1 to -31");
    for (int m : rule.months)
        if (m < 1 || m > 12)
            return FB_TRANSLATE_NOOP("fb::events", "a month must be 1 to 12");
    // A position needs a nonzero value within 366 either way and at least one of the weekday,
    // month-day or month lists to pick from.
    for (int p : rule.setPositions)
        if (p == 0 || p < -366 || p > 366 ||
            (rule.weekdays.empty() && rule.monthDays.empty() && rule.months.empty()))
            return FB_TRANSLATE_NOOP(
                "fb::events", "a position in the period needs weekdays or days to pick from");
    // exact is false when the rule held parts that Repetition does not keep (see repetitionOf), so
    // storing it would change it.
    if (!rule.exact)
        return FB_TRANSLATE_NOOP("fb::events", "the rule says more than can be stored here");
    return std::nullopt;
}

std::string ruleInWords(const Repetition &rule, const Translate &translate) {
    return ruleInWords(rule, std::nullopt, translate);
}

std::string ruleInWords(const Repetition &rule, const std::optional<Date> &first,
                        const Translate &translate) {
    return ruleInWords(rule, first, translate, {});
}

std::string ruleInWords(const Repetition &rule, const std::optional<Date> &first,
                        const Translate &translate, const DateWords &dateWords) {
    // With no translate function every text is used in its English form.
    const Translate say =
        translate ? translate : Translate([](const char *english) { return std::string(english); });
    const int f = static_cast<int>(rule.frequency);
    std::string words = rule.interval > 1 ? fill(say(kEveryFew[f]), {std::to_string(rule.interval)})
                                          : say(kEveryOne[f]);
    // A rule that is not exact is told by its frequency and interval alone, as its other parts may
    // be lost.
    if (!rule.exact)
        return words;
    std::vector<std::string> weekdays;
    for (const WeekdayPick &w : rule.weekdays) {
        const std::string name = say(kWeekdayNames[std::clamp(w.weekday, 1, 7) - 1]);
        weekdays.push_back(w.ordinal == 0 ? name : ordinalOf(w.ordinal, name, say));
    }
    std::vector<std::string> days;
    for (int d : rule.monthDays)
        days.push_back(d == -1 ? say(FB_TRANSLATE_NOOP("fb::events", "the last day"))
                               : std::to_string(d));
    std::vector<std::string> months;
    for (int m : rule.months)
        months.push_back(say(kMonthNames[std::clamp(m, 1, 12) - 1]));

    if (!weekdays.empty())
        words =
            fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 on %2")), {words, listOf(weekdays, say)});
    // A lone -1 reads "Every month on the last day" rather than "on day the last day"; {1, 15}
    // reads "Every month on day 1 and 15".
    if (rule.monthDays == std::vector<int>{-1})
        words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 on %2")), {words, days.front()});
    else if (!days.empty())
        words =
            fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 on day %2")), {words, listOf(days, say)});
    if (!months.empty())
        words =
            fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 in %2")), {words, listOf(months, say)});
    // Only a rule with no weekday, day or month lists, and a known first date, gets these words; a
    // plain daily rule gets none.
    if (weekdays.empty() && days.empty() && months.empty() && first) {
        // A plain rule repeats on the first date's weekday, day or day and month.
        if (rule.frequency == Frequency::weekly) {
            // Noon keeps the day the same under any normalisation; timegm fills tm_wday, 0 for
            // Sunday.
            std::tm t{};
            t.tm_mday = first->day;
            t.tm_mon = first->month - 1;
            t.tm_year = first->year - 1900;
            t.tm_hour = 12;
            timegm(&t);
            // (tm_wday + 6) % 7 turns Sunday-first into Monday-first: 15 September 2026 has
            // tm_wday 2, giving index 1, "Tuesday".
            words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 on %2")),
                         {words, say(kWeekdayNames[(t.tm_wday + 6) % 7])});
        } else if (rule.frequency == Frequency::monthly) {
            words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 on day %2")),
                         {words, std::to_string(first->day)});
        } else if (rule.frequency == Frequency::yearly) {
            words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1 on %2")),
                         {words, std::to_string(first->day) + "/" + std::to_string(first->month)});
        }
    }
    // Each position reads like "the last of these", so {1, -1} gives "..., only the first of these
    // and the last of these".
    if (!rule.setPositions.empty()) {
        std::vector<std::string> positions;
        for (int p : rule.setPositions)
            positions.push_back(
                ordinalOf(p, say(FB_TRANSLATE_NOOP("fb::events", "of these")), say));
        words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1, only %2")),
                     {words, listOf(positions, say)});
    }
    // dateWords, when given, writes the end date; otherwise it reads as day/month/year.
    if (rule.until)
        words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1, until %2")),
                     {words, dateWords ? dateWords(*rule.until) : dayText(*rule.until)});
    // A count of 0 adds nothing, 1 adds "once", more add "%2 times".
    if (rule.count == 1)
        words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1, once")), {words});
    else if (rule.count > 1)
        words = fill(say(FB_TRANSLATE_NOOP("fb::events", "%1, %2 times")),
                     {words, std::to_string(rule.count)});
    return words;
}

Repetition repetitionOf(const icalrecurrencetype &rule, const icaltimetype &start) {
    Repetition r;
    // Any frequency not listed, yearly and a missing one alike, becomes yearly; one outside daily
    // to yearly still leaves exact false below.
    switch (rule.freq) {
    case ICAL_SECONDLY_RECURRENCE:
        r.frequency = Frequency::secondly;
        break;
    case ICAL_MINUTELY_RECURRENCE:
        r.frequency = Frequency::minutely;
        break;
    case ICAL_HOURLY_RECURRENCE:
        r.frequency = Frequency::hourly;
        break;
    case ICAL_DAILY_RECURRENCE:
        r.frequency = Frequency::daily;
        break;
    case ICAL_WEEKLY_RECURRENCE:
        r.frequency = Frequency::weekly;
        break;
    case ICAL_MONTHLY_RECURRENCE:
        r.frequency = Frequency::monthly;
        break;
    default:
        r.frequency = Frequency::yearly;
        break;
    }
    // An interval of 0 or less is read as 1.
    r.interval = std::max<int>(1, rule.interval);
    r.count = rule.count;
    // Each list ends at the first ICAL_RECURRENCE_ARRAY_MAX or at its array size, whichever comes
    // first.
    for (int i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        // libical numbers weekdays 1 for Sunday to 7 for Saturday; Sunday becomes 7 and the rest
        // move down one, so Monday's 2 becomes 1.
        const int sundayFirst = icalrecurrencetype_day_day_of_week(rule.by_day[i]);
        // The position is the ordinal of a BYDAY entry: "-1FR" gives Friday with -1, a plain "FR"
        // gives 0.
        r.weekdays.push_back({sundayFirst == 1 ? 7 : sundayFirst - 1,
                              icalrecurrencetype_day_position(rule.by_day[i])});
    }
    for (int i = 0; i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX;
         ++i)
        r.monthDays.push_back(rule.by_month_day[i]);
    for (int i = 0; i < ICAL_BY_MONTH_SIZE && rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        r.months.push_back(rule.by_month[i]);
    for (int i = 0; i < ICAL_BY_SETPOS_SIZE && rule.by_set_pos[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        r.setPositions.push_back(rule.by_set_pos[i]);
    if (!icaltime_is_null_time(rule.until)) {
        icaltimetype until = rule.until;
        // A UTC end time is turned into the local date it falls on: 20260915T020000Z read where
        // local time is five hours behind UTC gives 14 September.
        if (icaltime_is_utc(until) && !until.is_date) {
            // The last instance's local date.
            const std::time_t instant =
                icaltime_as_timet_with_zone(until, icaltimezone_get_utc_timezone());
            std::tm local{};
            localtime_r(&instant, &local);
            r.until = Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
        } else {
            // A date, or a time in a zone or with no zone, keeps its own day, month and year
            // unconverted.
            r.until = Date{until.day, until.month, until.year};
        }
    }
    // A list is empty when its first slot already holds the end mark.
    const auto none = [](const short *parts) { return parts[0] == ICAL_RECURRENCE_ARRAY_MAX; };
    // Exact only for daily to yearly rules with no BYSECOND, BYMINUTE, BYHOUR, BYYEARDAY or
    // BYWEEKNO and no non-empty RSCALE, as Repetition keeps none of these.
    r.exact = rule.freq >= ICAL_DAILY_RECURRENCE && rule.freq <= ICAL_YEARLY_RECURRENCE &&
              none(rule.by_second) && none(rule.by_minute) && none(rule.by_hour) &&
              none(rule.by_year_day) && none(rule.by_week_no) && !(rule.rscale && *rule.rscale);
    (void)start;
    return r;
}

} // namespace fb::events
