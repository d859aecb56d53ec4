// The lines of `furrow agenda`: the reminders the day view lists and the events folder's
// occurrences, for a run of days (plain C++).
#pragma once

#include "storage/date.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

namespace fb {

class ReminderStore;
namespace events {
struct Occurrence;
}

constexpr int kMaxAgendaDays = 366;

// Prints one line per entry listed for `days` dates from `first`, and per occurrence of the
// events folder in `occurrences` (those of these dates, in listing order): "YYYY-MM-DD  TIME
// TEXT", the time trimmed and padded to 5 characters, the text trimmed; control characters
// in either are shown as spaces. Ordered by date, then time (entries without a time first),
// then the day file's order, occurrences after the day file's records of the same time.
// Reads only: no file is created or removed.
void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out,
                 const std::vector<events::Occurrence> &occurrences);

// Fills `out` with the occurrences in [from, to] (both included), in listing order.
using OccurrencesOf =
    std::function<void(const Date &from, const Date &to, std::vector<events::Occurrence> &out)>;

// printAgenda with the occurrences `occurrencesOf` gives (none when it is empty), asked for a
// stretch of kAgendaStretch days at a time and printed before the next is asked for: a
// year's agenda of a big calendar never holds all its occurrences at once.
constexpr int kAgendaStretch = 31;
void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out,
                 const OccurrencesOf &occurrencesOf);

// The last of `days` dates from `first`.
Date lastDay(const Date &first, int days);

// A date written YYYY-MM-DD that is a day of the calendar; none otherwise.
std::optional<Date> readIsoDate(std::string_view text);
// The year of text written YYYY-MM-DD that names no day of it ("2027-02-29"), so that a
// refusal can say which; none for any other text.
std::optional<int> yearWithoutSuchDay(std::string_view text);

} // namespace fb
