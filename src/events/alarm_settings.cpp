// Reading and writing the alarm settings' lines of the program's ini file.
#include "alarm_settings.h"

#include "storage/file_replacement.h"

#include <cstdlib>
#include <sstream>

namespace fb::events {

namespace {

constexpr std::string_view kGroup = "[alarms]";
constexpr std::string_view kKey = "day_files_minutes_before=";

// A missing file reads as empty text: loading gives the defaults, and saving writes a new file.
std::string readAll(const std::string &path, FileSystem &fs) {
    if (!fs.exists(path))
        return {};
    const FileSystem::Handle h = fs.openForReading(path);
    std::string text;
    try {
        // At most 65536 bytes are read; the rest of a longer file is not seen.
        const std::uint64_t n = std::min<std::uint64_t>(fs.size(h, path), 1 << 16);
        text.resize(n);
        // readAt is skipped for an empty file, and a short read shrinks the text to what arrived.
        const std::size_t got =
            n ? fs.readAt(h, path, 0, reinterpret_cast<unsigned char *>(text.data()), n) : 0;
        text.resize(got);
    } catch (...) {
        fs.close(h, path);
        throw;
    }
    fs.close(h, path);
    return text;
}

std::string trimmed(std::string line) {
    // Only trailing carriage returns and spaces go, so CRLF files match; a leading space still
    // keeps a line from matching.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

} // namespace

std::string alarmSettingsPath(const std::string &programFolder) {
    return programFolder + "/.furrowbook.ini";
}

AlarmSettings alarmSettingsOf(const std::string &text) {
    AlarmSettings settings;
    std::istringstream in(text);
    std::string line;
    bool inGroup = false;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (!line.empty() && line.front() == '[') {
            // Each header line switches groups, and a key counts only under "[alarms]".
            inGroup = line == kGroup;
            continue;
        }
        if (!inGroup || !line.starts_with(kKey))
            continue;
        const std::string value = line.substr(kKey.size());
        char *end = nullptr;
        const long n = std::strtol(value.c_str(), &end, 10);
        // The value must be whole digits within the bound: "15" sets 15, while "", "15m", "-5" or
        // "20000" leave the value as it was. Later valid lines win over earlier ones.
        if (!value.empty() && *end == '\0' && n >= 0 && n <= kMostDayFileMinutes)
            settings.dayFileMinutesBefore = static_cast<int>(n);
    }
    return settings;
}

std::string withAlarmSettings(const std::string &text, const AlarmSettings &settings) {
    // Every line kept but the key's; the key written at the top of its group.
    std::istringstream in(text);
    std::string line, out;
    bool inGroup = false, written = false;
    // An empty setting means the key is removed and nothing is written back.
    const std::string setting =
        settings.dayFileMinutesBefore
            ? std::string(kKey) + std::to_string(*settings.dayFileMinutesBefore) + "\n"
            : std::string();
    while (std::getline(in, line)) {
        const std::string plain = trimmed(line);
        if (!plain.empty() && plain.front() == '[')
            inGroup = plain == kGroup;
        // Every key line in the group is dropped, duplicates too, including those in repeated
        // "[alarms]" groups.
        if (inGroup && plain.starts_with(kKey))
            continue;
        // The line goes out as read, with any carriage return; a last line lacking a newline gains
        // one.
        out += line + "\n";
        // The setting goes only under the first "[alarms]" header.
        if (inGroup && plain == kGroup && !written) {
            out += setting;
            written = true;
        }
    }
    if (!written && !setting.empty())
        out += std::string(out.empty() ? "" : "\n") + std::string(kGroup) + "\n" + setting;
    return out;
}

AlarmSettings loadAlarmSettings(const std::string &programFolder, FileSystem &fs) {
    return alarmSettingsOf(readAll(alarmSettingsPath(programFolder), fs));
}

void saveAlarmSettings(const std::string &programFolder, const AlarmSettings &settings,
                       FileSystem &fs) {
    const std::string path = alarmSettingsPath(programFolder);
    const std::string text = withAlarmSettings(readAll(path, fs), settings);
    FileReplacement replacement(fs, path, reinterpret_cast<const unsigned char *>(text.data()),
                                text.size());
    replacement.commit();
}

} // namespace fb::events
