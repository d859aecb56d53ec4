// The program's own settings of alarms, beside the preferences record it must keep as it is:
// "<program folder>/.furrowbook.ini", an ini file of plain keys.
#pragma once

#include "storage/file_system.h"

#include <optional>
#include <string>

namespace fb::events {

struct AlarmSettings {
    // The alarm every timed reminder of a day file gets, minutes before its time; none (the
    // default) rings it at its time, as the day files say nothing of alarms.
    std::optional<int> dayFileMinutesBefore;
    friend bool operator==(const AlarmSettings &, const AlarmSettings &) = default;
};

// The most a day file's reminder may ring before its time: a week.
constexpr int kMostDayFileMinutes = 7 * 24 * 60;

// "<program folder>/.furrowbook.ini"
std::string alarmSettingsPath(const std::string &programFolder);

// The settings; the defaults when the file is missing or a value is not one. Throws
// StorageError when the file cannot be read.
AlarmSettings loadAlarmSettings(const std::string &programFolder, FileSystem &fs);
// Writes the file through the hidden-copy replace, keeping its other lines. Throws
// StorageError.
void saveAlarmSettings(const std::string &programFolder, const AlarmSettings &settings,
                       FileSystem &fs);

// The text of the file with the settings written into `text` (which may hold other lines).
std::string withAlarmSettings(const std::string &text, const AlarmSettings &settings);
AlarmSettings alarmSettingsOf(const std::string &text);

} // namespace fb::events
