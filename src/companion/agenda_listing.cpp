// The lines `furrow agenda` prints.
#include "agenda_listing.h"

#include "events/occurrence.h"
#include "storage/code_page.h"
#include "storage/day_order.h"
#include "storage/fields.h"
#include "storage/number_text.h"
#include "storage/reminder_store.h"

#include <algorithm>
#include <cstdio>

namespace fb {

namespace {

// "YYYY-MM-DD  ", the start of each of the day's lines.
std::string dateStamp(const Date &date) {
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d  ", date.year, date.month, date.day);
    return stamp;
}

// The minute of the day a time as typed names ("9:5", " 12:00"): -1 for none, which stands
// before every time, and past the last minute for one that names no time, which comes after
// them all, as the day's order has it.
int minuteOf(std::string_view time) {
    time = trimSpaces(time);
    if (time.empty())
        return -1;
    constexpr int kNoTimeOfDay = 24 * 60;
    const std::size_t colon = time.find(':');
    if (colon == std::string_view::npos)
        return kNoTimeOfDay;
    const std::optional<int> hour = readWholeNumber(std::string(time.substr(0, colon)));
    const std::optional<int> minute = readWholeNumber(std::string(time.substr(colon + 1)));
    if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59)
        return kNoTimeOfDay;
    return *hour * 60 + *minute;
}

int minuteOf(const events::Occurrence &occurrence) {
    return occurrence.time ? occurrence.time->hour * 60 + occurrence.time->minute : -1;
}

// One line: the date, the time in five columns, the text. A stored text is shown as text:
// an escape sequence in it would retitle or clear the terminal.
void writeLine(std::string &line, const std::string &stamp, std::string_view time,
               std::string_view text, std::ostream &out) {
    line.assign(stamp);
    appendWithoutControls(line, time);
    const std::size_t shownTime = line.size() - stamp.size();
    if (shownTime < 5)
        line.append(5 - shownTime, ' ');
    line.append("  ");
    appendWithoutControls(line, text);
    line.push_back('\n');
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

} // namespace

Date lastDay(const Date &first, int days) {
    Date last = first;
    for (int i = 1; i < days; ++i)
        last = nextDay(last);
    return last;
}

void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out,
                 const std::vector<events::Occurrence> &occurrences) {
    auto next = occurrences.begin();
    std::string line;
    std::vector<ReminderEntry> entries;
    Date date = first;
    for (int i = 0; i < days; ++i, date = nextDay(date)) {
        const std::string stamp = dateStamp(date);
        listByTime(store, date, entries);
        // Both lists are in time order: merged by time, the day file's first among equal times.
        auto entry = entries.begin();
        while (entry != entries.end() || (next != occurrences.end() && next->date == date)) {
            const bool occurrenceFirst =
                next != occurrences.end() && next->date == date &&
                (entry == entries.end() || minuteOf(*next) < minuteOf(entry->time));
            if (occurrenceFirst) {
                // "%02d:%02d" without a format: a year of series lists tens of thousands.
                char time[5];
                std::size_t shown = 0;
                if (next->time) {
                    const int h = next->time->hour, m = next->time->minute;
                    time[0] = static_cast<char>('0' + h / 10 % 10);
                    time[1] = static_cast<char>('0' + h % 10);
                    time[2] = ':';
                    time[3] = static_cast<char>('0' + m / 10 % 10);
                    time[4] = static_cast<char>('0' + m % 10);
                    shown = 5;
                }
                writeLine(line, stamp, std::string_view(time, shown), trimSpaces(next->text), out);
                ++next;
            } else {
                writeLine(line, stamp, trimSpaces(entry->time), trimSpaces(entry->text), out);
                ++entry;
            }
        }
    }
}

void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out,
                 const OccurrencesOf &occurrencesOf) {
    std::vector<events::Occurrence> occurrences;
    Date from = first;
    for (int left = days; left > 0; left -= kAgendaStretch) {
        const int stretch = std::min(left, kAgendaStretch);
        const Date to = lastDay(from, stretch);
        occurrences.clear();
        if (occurrencesOf)
            occurrencesOf(from, to, occurrences);
        printAgenda(store, from, stretch, out, occurrences);
        from = nextDay(to);
    }
}

namespace {

bool writtenAsIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9')
            return false;
    return true;
}

} // namespace

std::optional<int> yearWithoutSuchDay(std::string_view text) {
    if (!writtenAsIsoDate(text) || readIsoDate(text))
        return std::nullopt;
    int year = 0;
    for (std::size_t i = 0; i < 4; ++i)
        year = year * 10 + (text[i] - '0');
    return year;
}

std::optional<Date> readIsoDate(std::string_view text) {
    if (!writtenAsIsoDate(text))
        return std::nullopt;
    const auto number = [&](std::size_t at, std::size_t n) {
        int v = 0;
        for (std::size_t i = at; i < at + n; ++i)
            v = v * 10 + (text[i] - '0');
        return v;
    };
    const Date d{number(8, 2), number(5, 2), number(0, 4)};
    if (d.year < 1 || d.month < 1 || d.month > 12 || d.day < 1 ||
        d.day > daysInMonth(d.month, d.year))
        return std::nullopt;
    return d;
}

} // namespace fb
