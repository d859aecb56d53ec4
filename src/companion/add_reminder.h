// `furrow add`: a reminder typed on the command line, into a day file or the events folder.
#pragma once

#include "events/events_folder.h"
#include "invocation.h"
#include "storage/date.h"
#include "storage/reminder_record.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace fb {

// What an `add` command line asks to store: a day file's record for a one-day or plain
// yearly reminder (as Set Reminder stores the same text, kind and time), or a series.
struct DayRecordToAdd {
    Date date;
    ReminderRecord record;
};
using ReminderToAdd = std::variant<DayRecordToAdd, events::NewSeries>;

// Reads the arguments after `add` (options already taken apart by the caller); throws
// UsageError with one clear line for a bad date, time or rule. Stores nothing.
struct AddArguments {
    std::string date;                // YYYY-MM-DD
    std::optional<std::string> time; // H:MM or HH:MM
    bool yearly = false;
    std::optional<std::string> every; // day, week, month, year
    std::optional<std::string> interval;
    std::optional<std::string> on;    // MO,TH or 1TU,-1FR
    std::optional<std::string> until; // YYYY-MM-DD
    std::optional<std::string> count;
    std::string text;                // the words after the date, joined by spaces
    std::vector<std::string> alarms; // each --alarm: 15m, 1h, 2d, or 0 for the start
};

// An --alarm's minutes before the start: "0", or a number and m, h, d or w ("15m", "2d").
// Throws UsageError.
int alarmMinutesOf(const std::string &text);
ReminderToAdd planAdd(const AddArguments &arguments);

int runAdd(Invocation &invocation);

} // namespace fb
