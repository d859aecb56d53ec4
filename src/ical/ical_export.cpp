// Export: a VEVENT per listed record, built with libical and turned into text by it.
#include "ical_export.h"

#include "calendar_builder.h"
#include "calendar_pieces.h"
#include "storage/date.h"
#include "storage/reminder_record.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <string_view>
#include <vector>

namespace fb::ical {
namespace {

// Stays the same while the reminder lives, whatever edits change its text, kind or time:
// its place (day file and record number) and how often that day file was removed before,
// which sets it apart from a later reminder in the same place of a day made afresh.
std::string uidOf(int day, int month, std::uint64_t n, int removals) {
    char uid[96];
    std::snprintf(uid, sizeof uid, "%d-%d-%llu-%d@furrowbook", month, day,
                  static_cast<unsigned long long>(n), removals);
    return uid;
}

// The UID an event's text names on a line of its own, or empty when it names none.
std::string uidNamedIn(const std::string &event) {
    std::string uid;
    anyPropertyValue(event, "UID", [&uid](std::string_view value) {
        uid = value;
        return true;
    });
    return uid;
}

// The lines of a text, unfolded, without their line ends.
std::vector<std::string> unfoldedLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(at, end - at);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!lines.empty() && !line.empty() && (line.front() == ' ' || line.front() == '\t'))
            lines.back().append(line.substr(1));
        else
            lines.emplace_back(line);
        at = end + 1;
    }
    return lines;
}

bool startsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size())
        return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != word[i])
            return false;
    return true;
}

// What a zone's clocks are: its lines but the name and those that only say where or when it
// was written, so that the same zone from two files is kept once.
std::string clocksOf(std::string_view zoneText) {
    std::string clocks;
    for (const std::string &line : unfoldedLines(zoneText)) {
        if (startsWithWord(line, "TZID") || startsWithWord(line, "LAST-MODIFIED") ||
            startsWithWord(line, "TZURL") || startsWithWord(line, "X-"))
            continue;
        clocks += line;
        clocks += '\n';
    }
    return clocks;
}

// A content line folded at 75 octets, never inside a UTF-8 character, ended with CR LF.
std::string folded(std::string_view line) {
    std::string out;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c >= 0xF0)
            n = 4;
        else if (c >= 0xE0)
            n = 3;
        else if (c >= 0xC0)
            n = 2;
        n = std::min(n, line.size() - i);
        if (width + n > 75) {
            out += "\r\n ";
            width = 1;
        }
        out.append(line.substr(i, n));
        width += n;
        i += n;
    }
    return out + "\r\n";
}

// The TZID parameter value as written: quoted when it holds what a parameter cannot.
std::string tzidParameter(const std::string &tzid) {
    return tzid.find_first_of(",;:") == std::string::npos ? tzid : "\"" + tzid + "\"";
}

// The text with each TZID parameter naming `from` made to name `to`, and a VTIMEZONE's own
// TZID named `from` likewise; other lines stay byte for byte.
std::string renamedZone(const std::string &text, const std::string &from, const std::string &to) {
    std::string out;
    std::size_t at = 0;
    std::string lineText;
    // Walks the text line by line, keeping the folded form of every line that does not change.
    while (at < text.size()) {
        std::size_t end = at;
        do {
            end = text.find('\n', end);
            end = end == std::string::npos ? text.size() : end + 1;
        } while (end < text.size() && (text[end] == ' ' || text[end] == '\t'));
        const std::string_view physical = std::string_view(text).substr(at, end - at);
        at = end;
        const std::vector<std::string> one = unfoldedLines(physical);
        if (one.size() != 1) {
            out.append(physical);
            continue;
        }
        const std::string &line = one.front();
        if (startsWithWord(line, "TZID:") || startsWithWord(line, "TZID;")) {
            const std::size_t colon = line.find(':');
            std::string value;
            for (std::size_t i = colon + 1; i < line.size(); ++i) {
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                value += line[i];
            }
            if (value == from) {
                std::string escaped;
                for (char c : to) {
                    if (c == ',' || c == ';' || c == '\\')
                        escaped += '\\';
                    escaped += c;
                }
                out += folded(line.substr(0, colon + 1) + escaped);
                continue;
            }
            out.append(physical);
            continue;
        }
        // The parameters lie before the first ':' outside quotes.
        const std::size_t colon = valueColonOf(line);
        std::string params = line.substr(0, colon);
        bool changed = false;
        for (std::size_t p = params.find(';'); p != std::string::npos;
             p = params.find(';', p + 1)) {
            if (!startsWithWord(std::string_view(params).substr(p + 1), "TZID="))
                continue;
            const std::size_t valueAt = p + 6;
            std::size_t valueEnd = valueAt;
            std::string value;
            if (valueAt < params.size() && params[valueAt] == '"') {
                valueEnd = params.find('"', valueAt + 1);
                valueEnd = valueEnd == std::string::npos ? params.size() : valueEnd + 1;
                value = params.substr(valueAt + 1, valueEnd - valueAt - 2);
            } else {
                valueEnd = std::min(params.find(';', valueAt), params.size());
                value = params.substr(valueAt, valueEnd - valueAt);
            }
            if (value != from)
                continue;
            params.replace(valueAt, valueEnd - valueAt, tzidParameter(to));
            changed = true;
        }
        if (changed)
            out += folded(params + line.substr(colon));
        else
            out.append(physical);
    }
    return out;
}

// The VEVENTs of every kept file as stored, and each time zone they bring once. A file that
// defines a zone under a name another file already gave other clocks (Outlook names many
// "Customized Time Zone") has its zone and its events renamed to a name of their own, so
// that no reader shifts one file's events by the other's clocks.
struct KeptWritten {
    std::string zones;
    std::string events;
    int count = 0;
    std::vector<std::string> tzids;
    std::map<std::pair<std::string, std::string>, std::string> named; // (tzid, clocks) -> name

    void add(const std::string &bytes) {
        const CalendarPieces pieces(bytes);
        std::vector<std::pair<std::string, std::string>> renames;
        for (const CalendarPieces::Zone &zone : pieces.zones()) {
            const std::pair<std::string, std::string> key{zone.tzid, clocksOf(zone.text)};
            auto at = named.find(key);
            if (at != named.end()) {
                if (at->second != zone.tzid)
                    renames.emplace_back(zone.tzid, at->second);
                continue;
            }
            std::string name = zone.tzid;
            for (int n = 2; std::find(tzids.begin(), tzids.end(), name) != tzids.end(); ++n)
                name = zone.tzid + " (" + std::to_string(n) + ")";
            named.emplace(key, name);
            tzids.push_back(name);
            if (name == zone.tzid) {
                zones += zone.text;
            } else {
                renames.emplace_back(zone.tzid, name);
                zones += renamedZone(zone.text, zone.tzid, name);
            }
        }
        // A series and its changed dates (one UID, several VEVENTs) count as one event, as the
        // import counts them.
        std::vector<std::string> uids;
        for (const std::string &event : pieces.events()) {
            std::string text = event;
            for (const auto &[from, to] : renames)
                text = renamedZone(text, from, to);
            events += text;
            const std::string uid = uidNamedIn(event);
            if (uid.empty() || std::find(uids.begin(), uids.end(), uid) == uids.end()) {
                ++count;
                uids.push_back(uid);
            }
        }
    }
};

} // namespace

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, KeptEvents &kept) {
    return exportCalendar(store, stamp, &kept, Progress{});
}

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp) {
    return exportCalendar(store, stamp, Progress{});
}

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, const Progress &progress) {
    return exportCalendar(store, stamp, nullptr, progress);
}

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, KeptEvents *kept,
                                const Progress &progress) {
    // A long day file is asked about now and then too, so a cancel need not wait for it.
    constexpr std::uint64_t kRecordsBetweenChecks = 4096;
    constexpr int kDayFiles = 366;
    ProgressMeter meter(progress);
    meter.stage(0, 1);
    CalendarBuilder builder(stamp);
    const std::map<std::pair<int, int>, int> removals = store.dayFileRemovals();
    int daysDone = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(month, 2000); ++day) {
            if (meter.cancelRequested())
                throw Cancelled();
            const auto removed = removals.find({month, day});
            const int lifetime = removed == removals.end() ? 0 : removed->second;
            store.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
                if (n % kRecordsBetweenChecks == 0 && meter.cancelRequested())
                    throw Cancelled();
                builder.add(day, month, record, uidOf(day, month, n, lifetime));
            });
            meter.at(++daysDone, kDayFiles);
        }
    ExportedCalendar calendar = builder.finish();
    if (kept) {
        if (meter.cancelRequested())
            throw Cancelled();
        KeptWritten written;
        kept->forEachFile([&](const std::string &bytes) { written.add(bytes); });
        const std::size_t end = calendar.text.rfind("END:VCALENDAR");
        calendar.text.insert(end, written.zones + written.events);
        calendar.events += written.count;
        calendar.fromEventsFolder = written.count;
    }
    meter.finish();
    return calendar;
}

std::string describeExport(const ExportedCalendar &calendar) {
    std::string text = "Exported: " + std::to_string(calendar.events);
    if (calendar.fromEventsFolder > 0)
        text +=
            " (" + std::to_string(calendar.fromEventsFolder) + " of them from the events folder)";
    return text + describeLeftOut(calendar.leftOut);
}

} // namespace fb::ical
