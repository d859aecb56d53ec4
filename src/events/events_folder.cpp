// The events folder of a program folder: one iCalendar file per event, read and changed here.
#include "events_folder.h"

#include "alarm_text.h"
#include "event_file.h"
#include "ical/ical_event.h"
#include "ics_lines.h"
#include "rule_reading.h"
#include "storage/change_lock.h"
#include "storage/file_replacement.h"
#include "storage/flushed_together.h"
#include "storage/random_seed.h"
#include "storage/storage_error.h"
#include "storage/translatable.h"

#include <libical/ical.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <random>
#include <set>
#include <stdexcept>

namespace fb::events {
namespace {

// Whether a character may stand in a file name built straight from a UID: ASCII letters, digits
// and "@._-" only, so such a name holds no slash and no space; fileNameFor also turns away a
// leading dot.
bool uidCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '@' ||
           c == '.' || c == '_' || c == '-';
}

// 128 random bits as 32 hex digits, then a fixed "@" part. The generator is seeded once per
// thread, so threads never share its state. Every character passes uidCharacter and the length is
// far under 200, so fileNameFor names the file after the UID itself.
std::string newUid() {
    thread_local std::mt19937_64 random{randomSeed()};
    char uid[64];
    std::snprintf(uid, sizeof uid, "%016llx%016llx@furrowbook",
                  static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return uid;
}

// The current time in iCalendar's UTC form: eight date digits, "T", six time digits and "Z", 16
// characters, which fit the 24-byte buffer with its NUL.
std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[24];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return stamp;
}

// Years are kept to 1..9999 because written() prints them with four digits. The day is checked
// against daysInMonth, so the 30th of February is refused.
bool validDate(const Date &d) {
    return d.year >= 1 && d.year <= 9999 && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= daysInMonth(d.month, d.year);
}

// No time at all means an all-day date and passes.
bool validTime(const std::optional<TimeOfDay> &t) {
    return !t || (t->hour >= 0 && t->hour <= 23 && t->minute >= 0 && t->minute <= 59);
}

// One line of text as a summary: line ends and other control characters become spaces.
std::string oneLine(std::string_view text) {
    // Only bytes below 0x20 and DEL are replaced, tab included. Bytes of 0x80 and over stay, so
    // multi-byte UTF-8 text comes through whole.
    std::string out(text);
    for (char &c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = ' ';
    return out;
}

// How the series' start is written, so that new dates of it are written alike.
struct StartForm {
    bool allDay = false;
    bool utc = false;
    std::string tzid; // empty: floating
    icaltimezone *zone = nullptr;
};

// Reads the event's DTSTART. With none, the default form is returned: timed, floating, no zone.
// Parameters are upper-cased so that "value=date" or "tzid=" match as well.
StartForm startFormOf(const IcsLines &lines, int event) {
    StartForm form;
    const auto at = lines.property(event, "DTSTART");
    if (!at)
        return form;
    const ContentLine &l = lines.lines[*at];
    std::string params = l.params;
    std::transform(params.begin(), params.end(), params.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // "VALUE=DATE" is also the start of "VALUE=DATE-TIME", so a date is recognised only when the
    // longer form is absent.
    form.allDay = params.find("VALUE=DATE") != std::string::npos &&
                  params.find("VALUE=DATE-TIME") == std::string::npos;
    // A value of exactly eight characters has no time part, so it is treated as all-day even
    // without VALUE=DATE.
    if (form.allDay || l.value.size() == 8)
        form.allDay = true;
    form.utc = !l.value.empty() && (l.value.back() == 'Z' || l.value.back() == 'z');
    // The offset is found in the upper-cased copy but the zone name is cut from the original
    // parameters. Upper-casing keeps the length, so the offsets match and the name keeps its case.
    // A quoted name loses its quotes.
    const std::size_t tz = params.find("TZID=");
    if (tz != std::string::npos) {
        std::size_t end = l.params.find(';', tz + 5);
        form.tzid =
            l.params.substr(tz + 5, end == std::string::npos ? std::string::npos : end - tz - 5);
        if (!form.tzid.empty() && form.tzid.front() == '"' && form.tzid.back() == '"' &&
            form.tzid.size() >= 2)
            form.tzid = form.tzid.substr(1, form.tzid.size() - 2);
    }
    return form;
}

// The parameters and value of a date or time in the series' form, for the local date and time.
std::pair<std::string, std::string> written(const StartForm &form, const Date &date,
                                            const std::optional<TimeOfDay> &time,
                                            icaltimezone *zone) {
    // With no time, the date alone is written with VALUE=DATE. A UTC or zoned timed start turns
    // the local clock's date and time into an instant through mktime, then writes that instant in
    // UTC (with Z) or in the zone. Anything else is written floating, with seconds always 00.
    char digits[24];
    if (!time) {
        std::snprintf(digits, sizeof digits, "%04d%02d%02d", date.year, date.month, date.day);
        return {";VALUE=DATE", digits};
    }
    if ((form.utc || zone) && !form.allDay) {
        std::tm local{};
        local.tm_year = date.year - 1900;
        local.tm_mon = date.month - 1;
        local.tm_mday = date.day;
        local.tm_hour = time->hour;
        local.tm_min = time->minute;
        // tm_isdst of -1 lets mktime decide whether daylight saving applies to that local date and
        // time.
        local.tm_isdst = -1;
        const std::time_t instant = std::mktime(&local);
        const icaltimetype t = icaltime_from_timet_with_zone(
            instant, 0, form.utc ? icaltimezone_get_utc_timezone() : zone);
        std::snprintf(digits, sizeof digits, "%04d%02d%02dT%02d%02d%02d%s", t.year, t.month, t.day,
                      t.hour, t.minute, t.second, form.utc ? "Z" : "");
        return {form.utc ? "" : ";TZID=" + form.tzid, digits};
    }
    std::snprintf(digits, sizeof digits, "%04d%02d%02dT%02d%02d00", date.year, date.month, date.day,
                  time->hour, time->minute);
    return {"", digits};
}

// The series' zone, from the file's own VTIMEZONE or libical's built-in ones.
icaltimezone *zoneOf(const std::string &text, const StartForm &form, ical::Component &keep) {
    // Floating and UTC starts have no zone. A zone taken from the file's own VTIMEZONE belongs to
    // the parsed component held in `keep`, so the caller must keep `keep` alive for as long as it
    // uses the zone. When the file has no such VTIMEZONE, libical's built-in zone of that name is
    // used; that may be null for an unknown name.
    if (form.tzid.empty() || form.utc)
        return nullptr;
    keep.reset(icalparser_parse_string(text.c_str()));
    if (keep) {
        if (icaltimezone *z = icalcomponent_get_timezone(keep.get(), form.tzid.c_str()))
            return z;
    }
    return icaltimezone_get_builtin_timezone(form.tzid.c_str());
}

// The parameters a RECURRENCE-ID or EXDATE naming an instance of the series carries.
std::string idParams(const StartForm &form) {
    // A UTC id carries its Z in the value and a floating one has no zone, so both take no
    // parameters.
    if (form.allDay)
        return ";VALUE=DATE";
    if (!form.tzid.empty() && !form.utc)
        return ";TZID=" + form.tzid;
    return "";
}

// The events of the UID, in a file that holds several; every event for an empty UID (a file
// of one event).
std::vector<int> eventsOf(const IcsLines &lines, const std::string &uid) {
    // Component indices of the file's VEVENTs, filtered by the exact UID value. Events with no UID
    // are dropped whenever a UID is given.
    std::vector<int> found = lines.events();
    if (!uid.empty())
        std::erase_if(found, [&](int e) {
            const auto at = lines.property(e, "UID");
            return !at || lines.lines[*at].value != uid;
        });
    return found;
}

// The series of the UID: its first event without RECURRENCE-ID.
std::optional<int> masterOf(const IcsLines &lines, const std::string &uid) {
    // Overrides (events with a RECURRENCE-ID) are passed over, so the series' own event is found
    // whichever of its events comes first in the file.
    for (int e : eventsOf(lines, uid))
        if (!lines.property(e, "RECURRENCE-ID"))
            return e;
    return std::nullopt;
}

// The RECURRENCE-ID value is compared as text, so the same instant written differently (another
// zone, a Z, other seconds) is not found.
std::optional<int> overrideOf(const IcsLines &lines, const std::string &id,
                              const std::string &uid) {
    for (int e : eventsOf(lines, uid))
        if (auto at = lines.property(e, "RECURRENCE-ID"); at && lines.lines[*at].value == id)
            return e;
    return std::nullopt;
}

// Replaces every line of `name` in the component by `with` (nothing: removes them), or,
// when it has none, puts `with` before the component's END.
void setProperty(TextPatch &patch, const IcsLines &lines, int component, std::string_view name,
                 const std::string &with) {
    // Only the first matching line takes `with` and the others are emptied, so duplicates of the
    // property collapse into one. An insertion goes at the start of the component's END line,
    // after all its other lines and children.
    const std::vector<std::size_t> found = lines.properties(component, name);
    if (found.empty()) {
        if (!with.empty())
            patch.insert(
                lines.lines[lines.components[static_cast<std::size_t>(component)].endLine].begin,
                with);
        return;
    }
    for (std::size_t i = 0; i < found.size(); ++i)
        patch.replace(lines.lines[found[i]].begin, lines.lines[found[i]].end,
                      i == 0 ? with : std::string());
}

// Date and time of an iCalendar date or time value's digits.
std::optional<std::pair<Date, std::optional<TimeOfDay>>> digitsOf(std::string_view v) {
    // The first eight characters are read as year, month and day. A "T" followed by four digits
    // adds hour and minute; seconds and a trailing Z are ignored. No field is range-checked here.
    int y = 0, mo = 0, d = 0, h = 0, mi = 0;
    if (v.size() >= 8 &&
        std::sscanf(std::string(v.substr(0, 8)).c_str(), "%4d%2d%2d", &y, &mo, &d) == 3) {
        if (v.size() >= 13 && v[8] == 'T' &&
            std::sscanf(std::string(v.substr(9, 4)).c_str(), "%2d%2d", &h, &mi) == 2)
            return std::pair(Date{d, mo, y}, std::optional<TimeOfDay>(TimeOfDay{h, mi}));
        return std::pair(Date{d, mo, y}, std::optional<TimeOfDay>());
    }
    return std::nullopt;
}

// The same instance named after the series' start moved to `time`: its date kept, its time
// the new one, in the form of the new start.
std::string movedId(const std::string &value, const StartForm &newForm,
                    const std::optional<TimeOfDay> &time) {
    // A value that is not date digits is returned unchanged. Otherwise the date digits stay as
    // they are and the new time of day is written with seconds 00. A Z is added only for a UTC
    // form; no zone conversion is made.
    const auto digits = digitsOf(value);
    if (!digits)
        return value;
    char out[24];
    const Date &d = digits->first;
    if (!time) {
        std::snprintf(out, sizeof out, "%04d%02d%02d", d.year, d.month, d.day);
    } else {
        std::snprintf(out, sizeof out, "%04d%02d%02dT%02d%02d00%s", d.year, d.month, d.day,
                      time->hour, time->minute, newForm.utc ? "Z" : "");
    }
    return out;
}

} // namespace

// The events folder is always the "events" folder inside the program folder.
EventsFolder::EventsFolder(std::string programFolder, FileSystem &fs)
    : programFolder_(std::move(programFolder)), folder_(joinPath(programFolder_, "events")),
      fs_(fs) {}

// A UID of up to 200 allowed characters that does not start with a dot is its own file name plus
// ".ics". Any other UID, an empty one included, gets 32 hex digits of two hashes of its bytes. A
// UID always maps to the same name.
std::string EventsFolder::fileNameFor(std::string_view uid) {
    const bool plain = !uid.empty() && uid.size() <= 200 && uid.front() != '.' &&
                       std::all_of(uid.begin(), uid.end(), uidCharacter);
    if (plain)
        return std::string(uid) + ".ics";
    // FNV-1a, twice with different starts: 128 bits, so that UIDs do not meet by chance.
    std::uint64_t a = 1469598103934665603ULL, b = 0x84222325cbf29ce4ULL;
    for (unsigned char c : uid) {
        a = (a ^ c) * 1099511628211ULL;
        b = (b ^ c) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
    }
    char name[48];
    std::snprintf(name, sizeof name, "%016llx%016llx.ics", static_cast<unsigned long long>(a),
                  static_cast<unsigned long long>(b));
    return name;
}

// Names that are empty, start with a dot (hidden files, "." and "..") or hold a slash are refused
// with invalid_argument. Every path built here therefore names a file directly inside the events
// folder.
std::string EventsFolder::path(const std::string &fileName) const {
    if (fileName.empty() || fileName.front() == '.' || fileName.find('/') != std::string::npos)
        throw std::invalid_argument("not a file name of the events folder: " + fileName);
    return joinPath(folder_, fileName);
}

// A missing folder lists nothing and is not created. Only ".ics" names are kept, sorted.
std::vector<std::string> EventsFolder::fileNames() const {
    if (!fs_.isFolder(folder_))
        return {};
    std::vector<std::string> names = fs_.listFiles(folder_);
    std::erase_if(names, [](const std::string &n) { return !n.ends_with(".ics"); });
    std::sort(names.begin(), names.end());
    return names;
}

// `expected` is only the room the listing reserves. The result is sorted by name, as
// EventIndex::refresh needs for its lower_bound lookups and its one walk along the table's rows.
std::vector<std::pair<std::string, FileStamp>>
EventsFolder::stampedFiles(std::size_t expected) const {
    if (!fs_.isFolder(folder_))
        return {};
    std::vector<std::pair<std::string, FileStamp>> files =
        fs_.listStamped(folder_, ".ics", expected);
    std::sort(files.begin(), files.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return files;
}

// Calls `each` in whatever order the file system lists, unsorted, and never for a missing folder.
void EventsFolder::eachStampedFile(const FileSystem::EachStamped &each) const {
    if (fs_.isFolder(folder_))
        fs_.eachStamped(folder_, ".ics", each);
}

// Returns none when the file does not exist. The handle is closed on every path: when size or
// readAt throws, it is closed and the exception passes on. The string is cut to what readAt
// returned, so a file that shrank during the read gives fewer bytes.
std::optional<std::string> EventsFolder::read(const std::string &fileName) const {
    const std::string p = path(fileName);
    if (!fs_.exists(p))
        return std::nullopt;
    const FileSystem::Handle h = fs_.openForReading(p);
    std::string bytes;
    try {
        const std::uint64_t n = fs_.size(h, p);
        bytes.resize(n);
        const std::size_t got =
            n ? fs_.readAt(h, p, 0, reinterpret_cast<unsigned char *>(bytes.data()), n) : 0;
        bytes.resize(got);
    } catch (...) {
        fs_.close(h, p);
        throw;
    }
    fs_.close(h, p);
    return bytes;
}

FileStamp EventsFolder::stamp(const std::string &fileName) const {
    return fs_.stamp(path(fileName));
}

namespace {

// Creates the events folder when it is missing. The whole file's new bytes go to a
// FileReplacement, and commit() puts them in place of any old file.
void writeFile(FileSystem &fs, const std::string &folder, const std::string &path,
               const std::string &bytes) {
    if (!fs.isFolder(folder))
        fs.makeFolder(folder);
    FileReplacement replacement(fs, path, reinterpret_cast<const unsigned char *>(bytes.data()),
                                bytes.size());
    replacement.commit();
}

} // namespace

namespace {

// The file a new series is stored as.
std::string seriesText(const NewSeries &series, const std::string &uid) {
    // Checks come before any text is built: the rule against the first date, then the time, then a
    // summary that is not blank once control characters become spaces. Each failure throws
    // invalid_argument with an English line marked for translation.
    if (auto why = whyRefused(series.rule, series.first))
        throw std::invalid_argument(*why);
    if (!validTime(series.time))
        throw std::invalid_argument(
            FB_TRANSLATE_NOOP("fb::events", "the time is not a time of day"));
    const std::string text = oneLine(series.text);
    if (text.find_first_not_of(' ') == std::string::npos)
        throw std::invalid_argument(FB_TRANSLATE_NOOP("fb::events", "the reminder has no text"));
    // A time of the local clock, as a day file keeps it: floating, no zone.
    const StartForm floating{!series.time, false, {}, nullptr};
    const auto [startParams, startValue] = written(floating, series.first, series.time, nullptr);
    std::string bytes = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Furrowbook//Furrowbook//EN\r\n"
                        "BEGIN:VEVENT\r\n";
    bytes += foldedLine("UID", "", uid);
    bytes += foldedLine("DTSTAMP", "", utcStamp());
    bytes += foldedLine("DTSTART", startParams, startValue);
    // An all-day event ends on the next day, because DTEND of a date is not itself included; the
    // event then covers exactly its one date.
    if (!series.time) {
        const auto [endParams, endValue] = written(floating, nextDay(series.first), {}, nullptr);
        bytes += foldedLine("DTEND", endParams, endValue);
    }
    // A count of one is the first date alone, whatever the rule: such an event is written
    // without one, so that no calendar shows it as repeating.
    if (series.rule.count != 1)
        bytes += foldedLine("RRULE", "", ruleValue(series.rule, !series.time));
    bytes += foldedLine("SUMMARY", "", escapedText(text));
    for (int minutes : series.alarms)
        bytes += alarmBlock(minutes, text);
    bytes += "END:VEVENT\r\nEND:VCALENDAR\r\n";
    return bytes;
}

} // namespace

std::vector<Date> firstDates(const NewSeries &series, int n) {
    const std::string text = seriesText(series, "preview");
    auto parsed = EventFile::parse(text, "preview.ics");
    std::vector<Date> dates;
    if (!std::holds_alternative<EventFile>(parsed))
        return dates;
    const EventFile &file = std::get<EventFile>(parsed);
    Date from = series.first;
    // Each pass covers from..from+365 days, both ends included, and the next pass starts the day
    // after. Passes stop after 30, at n dates, or past year 9999. A series that ends early gives
    // fewer than n dates.
    for (int year = 0; year < 30 && static_cast<int>(dates.size()) < n; ++year) {
        Date to = from;
        for (int day = 0; day < 365; ++day)
            to = nextDay(to);
        std::vector<Occurrence> found;
        file.occurrences(from, to, found);
        std::sort(found.begin(), found.end(), listedBefore);
        for (const Occurrence &o : found) {
            if (static_cast<int>(dates.size()) >= n)
                break;
            // Occurrences are sorted, so several on one date sit together and that date is kept
            // once.
            if (dates.empty() || !(dates.back() == o.date))
                dates.push_back(o.date);
        }
        from = nextDay(to);
        if (from.year > 9999)
            break;
    }
    return dates;
}

EventsFolder::Added EventsFolder::addSeries(const NewSeries &series) {
    Added added;
    added.uid = newUid();
    added.fileName = fileNameFor(added.uid);
    // The text is built and checked before the lock is taken, so a refused series writes nothing.
    const std::string bytes = seriesText(series, added.uid);
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    writeFile(fs_, folder_, path(added.fileName), bytes);
    // A before of none: restore() removes the file again.
    added.undo.files.push_back({added.fileName, std::nullopt});
    return added;
}

namespace {

// The VALARM of the event that "Remind me" showed as `minutes` before the start: a display
// alarm whose TRIGGER is that long before the start.
std::optional<int> shownAlarmOf(const IcsLines &lines, int event, int minutes) {
    // Only a VALARM child of this event counts, with ACTION DISPLAY and a TRIGGER relative to the
    // start (not VALUE=DATE-TIME, not RELATED=END). Its duration must equal minus `minutes`
    // minutes, e.g. 15 gives -900 seconds. The first such alarm is returned.
    for (std::size_t c = 0; c < lines.components.size(); ++c) {
        const ComponentLines &component = lines.components[c];
        if (component.parent != event || component.name != "VALARM")
            continue;
        const int at = static_cast<int>(c);
        const auto action = lines.property(at, "ACTION");
        const auto trigger = lines.property(at, "TRIGGER");
        if (!action || !trigger || lines.lines[*action].value != "DISPLAY")
            continue;
        std::string params = lines.lines[*trigger].params;
        std::transform(params.begin(), params.end(), params.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
        if (params.find("VALUE=DATE-TIME") != std::string::npos ||
            params.find("RELATED=END") != std::string::npos)
            continue;
        if (durationSeconds(lines.lines[*trigger].value) == -60LL * minutes)
            return at;
    }
    return std::nullopt;
}

void changeAlarm(TextPatch &patch, const IcsLines &lines, int master, const SeriesChange &change,
                 const std::string &text) {
    // An unset change.alarm leaves alarms alone, and so does one equal to alarmWas. An inner none
    // removes the shown alarm.
    if (!change.alarm || *change.alarm == change.alarmWas)
        return;
    // When alarmWas names an alarm the file no longer holds, no alarm is found and a new one is
    // added below; no other alarm is changed.
    const std::optional<int> shown =
        change.alarmWas ? shownAlarmOf(lines, master, *change.alarmWas) : std::nullopt;
    if (*change.alarm) {
        if (shown)
            setProperty(patch, lines, *shown, "TRIGGER",
                        foldedLine("TRIGGER", "", triggerBefore(**change.alarm)));
        else
            patch.insert(
                lines.lines[lines.components[static_cast<std::size_t>(master)].endLine].begin,
                alarmBlock(**change.alarm, text));
    } else if (shown) {
        const ComponentLines &c = lines.components[static_cast<std::size_t>(*shown)];
        // Removes the whole VALARM, from its BEGIN line to its END line.
        patch.replace(lines.lines[c.beginLine].begin, lines.lines[c.endLine].end, "");
    }
}

} // namespace

// Returns none when the file is gone, does not parse, or holds no series of the UID. Edits go
// through a TextPatch on the file's own text, so lines not touched keep their bytes. Each undo
// holds the whole file as it was.
std::optional<EventsUndo> EventsFolder::changeSeries(const std::string &fileName,
                                                     const SeriesChange &change) {
    if (change.time && !validTime(*change.time))
        throw std::invalid_argument(
            FB_TRANSLATE_NOOP("fb::events", "the time is not a time of day"));
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    const std::optional<std::string> before = read(fileName);
    if (!before)
        return std::nullopt;
    auto parsed = EventFile::parse(*before, fileName);
    if (!std::holds_alternative<EventFile>(parsed))
        return std::nullopt;
    const std::optional<SeriesInfo> found = std::get<EventFile>(parsed).series(change.uid);
    if (!found)
        return std::nullopt;
    const SeriesInfo &info = *found;
    // The new rule is checked against the series' first date, which a change never moves.
    if (change.rule) {
        if (auto why = whyRefused(*change.rule, info.first))
            throw std::invalid_argument(*why);
    }
    const IcsLines lines = IcsLines::split(*before);
    const std::optional<int> master = masterOf(lines, change.uid);
    if (!master)
        return std::nullopt;
    const StartForm form = startFormOf(lines, *master);
    TextPatch patch;
    if (change.text)
        setProperty(patch, lines, *master, "SUMMARY",
                    foldedLine("SUMMARY", "", escapedText(oneLine(*change.text))));
    const std::optional<TimeOfDay> newTime = change.time ? *change.time : info.time;
    const bool timeChanged = change.time && *change.time != info.time;
    if (timeChanged) {
        ical::Component keep;
        icaltimezone *zone = zoneOf(*before, form, keep);
        StartForm newForm = form;
        newForm.allDay = !newTime;
        // An all-day series given a time gets a floating start: it has no zone to keep.
        if (form.allDay && newTime) {
            newForm.tzid.clear();
            zone = nullptr;
        }
        const auto [params, value] = written(newForm, info.first, newTime, zone);
        setProperty(patch, lines, *master, "DTSTART", foldedLine("DTSTART", params, value));
        // The length stays when the kind of start stays; a change of kind drops it.
        if (auto end = lines.property(*master, "DTEND")) {
            if (form.allDay != newForm.allDay) {
                if (!newTime) {
                    const auto [ep, ev] = written(newForm, nextDay(info.first), {}, nullptr);
                    setProperty(patch, lines, *master, "DTEND", foldedLine("DTEND", ep, ev));
                } else {
                    setProperty(patch, lines, *master, "DTEND", "");
                }
            } else if (info.time && newTime) {
                const auto oldEnd = digitsOf(lines.lines[*end].value);
                const auto oldStart =
                    digitsOf(lines.lines[*lines.property(*master, "DTSTART")].value);
                if (oldEnd && oldStart && oldEnd->second && oldStart->second) {
                    // For example 09:00 to 10:30 is 90 minutes; with a new start of 23:00 the
                    // total is 1470, which passes midnight once and gives 00:30 on the next day. A
                    // negative total, from an end earlier in the day than the start, leaves DTEND
                    // as it was.
                    const int minutes = (oldEnd->second->hour * 60 + oldEnd->second->minute) -
                                        (oldStart->second->hour * 60 + oldStart->second->minute);
                    int total = newTime->hour * 60 + newTime->minute + minutes;
                    Date endDate = info.first;
                    while (total >= 24 * 60) {
                        total -= 24 * 60;
                        endDate = nextDay(endDate);
                    }
                    if (total >= 0) {
                        const auto [ep, ev] =
                            written(newForm, endDate, TimeOfDay{total / 60, total % 60}, zone);
                        setProperty(patch, lines, *master, "DTEND", foldedLine("DTEND", ep, ev));
                    }
                }
            }
        }
        // Skipped and changed dates keep naming the same days, at the new start's time of
        // day in the series' own zone.
        const std::string newParams = idParams(newForm);
        // The ids take their time from the DTSTART value just written. For a zoned or UTC start
        // that is the time in that zone or in UTC, not the local clock's.
        const auto newDigits = digitsOf(value);
        const std::optional<TimeOfDay> idTime = newDigits ? newDigits->second : newTime;
        // A line may hold several dates separated by commas. Each is moved on its own, and the
        // line is written again with the new form's parameters.
        const auto retime = [&](const ContentLine &l, const char *name) {
            std::string values;
            std::size_t at = 0;
            while (at <= l.value.size()) {
                const std::size_t comma = l.value.find(',', at);
                const std::string one =
                    l.value.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
                if (!values.empty())
                    values += ',';
                values += movedId(one, newForm, idTime);
                if (comma == std::string::npos)
                    break;
                at = comma + 1;
            }
            patch.replace(l.begin, l.end, foldedLine(name, newParams, values));
        };
        for (std::size_t i : lines.properties(*master, "EXDATE"))
            retime(lines.lines[i], "EXDATE");
        for (int e : eventsOf(lines, change.uid))
            if (auto id = lines.property(e, "RECURRENCE-ID"))
                retime(lines.lines[*id], "RECURRENCE-ID");
    }
    // The rule is written for all-day or timed according to the start as it will be after this
    // change.
    if (change.rule)
        setProperty(patch, lines, *master, "RRULE",
                    foldedLine("RRULE", "", ruleValue(*change.rule, !newTime)));
    changeAlarm(patch, lines, *master, change, oneLine(change.text ? *change.text : info.text));
    // A change that alters nothing writes nothing and returns an empty undo, unlike the none that
    // means nothing was found.
    if (patch.empty())
        return EventsUndo{};
    writeFile(fs_, folder_, path(fileName), patch.applyTo(*before));
    EventsUndo undo;
    undo.files.push_back({fileName, before});
    return undo;
}

// The date and time are checked before the lock. `ref.recurrenceId` both finds an existing changed
// date and names a new one. A changed date that already exists is moved in place. Otherwise a new
// override event is added after the series' END.
std::optional<EventsUndo> EventsFolder::changeOneDate(const OccurrenceRef &ref,
                                                      const DateChange &change) {
    if (!validDate(change.date) || !validTime(change.time))
        throw std::invalid_argument(FB_TRANSLATE_NOOP("fb::events", "the date or time is not one"));
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    const std::optional<std::string> before = read(ref.fileName);
    if (!before)
        return std::nullopt;
    auto parsed = EventFile::parse(*before, ref.fileName);
    if (!std::holds_alternative<EventFile>(parsed))
        return std::nullopt;
    const EventFile &file = std::get<EventFile>(parsed);
    const IcsLines lines = IcsLines::split(*before);
    const std::optional<int> master = masterOf(lines, ref.uid);
    if (!master)
        return std::nullopt;
    const StartForm form = startFormOf(lines, *master);
    ical::Component keep;
    icaltimezone *zone = zoneOf(*before, form, keep);
    StartForm newForm = form;
    // An all-day series whose one date gets a time is written as a timed floating start.
    if (form.allDay && change.time)
        newForm = StartForm{};
    const auto [params, value] = written(newForm, change.date, change.time, zone);
    const std::string text = escapedText(oneLine(change.text));
    TextPatch patch;
    if (const std::optional<int> existing = overrideOf(lines, ref.recurrenceId, ref.uid)) {
        setProperty(patch, lines, *existing, "DTSTART", foldedLine("DTSTART", params, value));
        // The changed date loses any length of its own.
        setProperty(patch, lines, *existing, "DTEND", "");
        setProperty(patch, lines, *existing, "DURATION", "");
        setProperty(patch, lines, *existing, "SUMMARY", foldedLine("SUMMARY", "", text));
    } else {
        // Only a date the series lists now can be changed.
        const auto id = digitsOf(ref.recurrenceId);
        if (!id)
            return std::nullopt;
        std::vector<Occurrence> near;
        const long span = 3;
        Date from = id->first;
        // Steps back one day at a time by hand, across the start of a month or a year.
        for (long i = 0; i < span; ++i) {
            if (from.day > 1)
                --from.day;
            else if (from.month > 1)
                from = {daysInMonth(from.month - 1, from.year), from.month - 1, from.year};
            else
                from = {31, 12, from.year - 1};
        }
        Date to = id->first;
        for (long i = 0; i < span; ++i)
            to = nextDay(to);
        file.occurrences(from, to, near);
        if (std::none_of(near.begin(), near.end(),
                         [&](const Occurrence &o) { return o.ref == ref && !o.changed; }))
            return std::nullopt;
        // The series' other properties (description, alarms, ...) come along; what says
        // when, and what repeats, does not.
        static constexpr const char *kLeftOut[] = {"DTSTART",       "DTEND",  "DURATION", "RRULE",
                                                   "RDATE",         "EXDATE", "EXRULE",   "SUMMARY",
                                                   "RECURRENCE-ID", "DTSTAMP"};
        const ComponentLines &m = lines.components[static_cast<std::size_t>(*master)];
        std::string block = "BEGIN:VEVENT\r\n";
        bool wroteOwn = false;
        for (std::size_t i = m.beginLine + 1; i < m.endLine; ++i) {
            const ContentLine &l = lines.lines[i];
            // The series' own lines come first and its children (alarms) follow. The override's
            // own lines are written before the first child line, so they stay ahead of the copied
            // alarms.
            const bool own = l.component == *master;
            if (own && std::any_of(std::begin(kLeftOut), std::end(kLeftOut),
                                   [&](const char *n) { return l.name == n; }))
                continue;
            if (!own && !wroteOwn) {
                block += foldedLine("DTSTAMP", "", utcStamp());
                // The id keeps the series' original form, not the new one, so it still names the
                // instance the rule produces.
                block += foldedLine("RECURRENCE-ID", idParams(form), ref.recurrenceId);
                block += foldedLine("DTSTART", params, value);
                block += foldedLine("SUMMARY", "", text);
                wroteOwn = true;
            }
            // Lines are copied as they stand in the file, folding included. A last line with no
            // line end gets CRLF.
            std::string raw = before->substr(l.begin, l.end - l.begin);
            if (!raw.ends_with("\n"))
                raw += "\r\n";
            block += raw;
        }
        // A series with no child components gets the override's own lines here instead.
        if (!wroteOwn) {
            block += foldedLine("DTSTAMP", "", utcStamp());
            block += foldedLine("RECURRENCE-ID", idParams(form), ref.recurrenceId);
            block += foldedLine("DTSTART", params, value);
            block += foldedLine("SUMMARY", "", text);
        }
        block += "END:VEVENT\r\n";
        patch.insert(lines.lines[m.endLine].end, block);
    }
    writeFile(fs_, folder_, path(ref.fileName), patch.applyTo(*before));
    EventsUndo undo;
    undo.files.push_back({ref.fileName, before});
    return undo;
}

// A series with no rule and no extra dates has only one date, so deleting that date deletes the
// series, as does a UID with no series event.
std::optional<EventsUndo> EventsFolder::deleteOneDate(const OccurrenceRef &ref) {
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    const std::optional<std::string> before = read(ref.fileName);
    if (!before)
        return std::nullopt;
    auto parsed = EventFile::parse(*before, ref.fileName);
    if (!std::holds_alternative<EventFile>(parsed))
        return std::nullopt;
    const std::optional<SeriesInfo> info = std::get<EventFile>(parsed).series(ref.uid);
    if (!info)
        return std::nullopt;
    const IcsLines lines = IcsLines::split(*before);
    const std::optional<int> master = masterOf(lines, ref.uid);
    if (!master || (!info->rule && !info->hasExtraDates))
        return deleteSeries(ref.fileName, ref.uid);
    TextPatch patch;
    // An existing changed date of that instance is removed whole. The EXDATE below then skips the
    // instance itself.
    if (const std::optional<int> existing = overrideOf(lines, ref.recurrenceId, ref.uid)) {
        const ComponentLines &c = lines.components[static_cast<std::size_t>(*existing)];
        patch.replace(lines.lines[c.beginLine].begin, lines.lines[c.endLine].end, "");
    }
    const StartForm form = startFormOf(lines, *master);
    // After the series' last own property, before its alarms and its END.
    const ComponentLines &m = lines.components[static_cast<std::size_t>(*master)];
    // The EXDATE goes before the series' first child component, or before its END when it has
    // none.
    std::size_t at = lines.lines[m.endLine].begin;
    for (std::size_t i = m.beginLine + 1; i < m.endLine; ++i)
        if (lines.lines[i].component != *master) {
            at = lines.lines[i].begin;
            break;
        }
    patch.insert(at, foldedLine("EXDATE", idParams(form), ref.recurrenceId));
    writeFile(fs_, folder_, path(ref.fileName), patch.applyTo(*before));
    EventsUndo undo;
    undo.files.push_back({ref.fileName, before});
    return undo;
}

// Marks the alarm in the changed date's own event when one exists, else in the series.
// `alarmIndex` counts that event's VALARMs in file order from 0. Returns false when the file,
// event or alarm is not found. No undo is made.
bool EventsFolder::acknowledgeAlarm(const OccurrenceRef &ref, int alarmIndex,
                                    long long utcSeconds) {
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    const std::optional<std::string> before = read(ref.fileName);
    if (!before || !std::holds_alternative<EventFile>(EventFile::parse(*before, ref.fileName)))
        return false;
    const IcsLines lines = IcsLines::split(*before);
    std::optional<int> event = overrideOf(lines, ref.recurrenceId, ref.uid);
    if (!event)
        event = masterOf(lines, ref.uid);
    if (!event)
        return false;
    int seen = 0;
    for (std::size_t c = 0; c < lines.components.size(); ++c) {
        const ComponentLines &component = lines.components[c];
        // Because the test stops early, `seen` only counts VALARMs of this event.
        if (component.parent != *event || component.name != "VALARM" || seen++ != alarmIndex)
            continue;
        const std::time_t t = static_cast<std::time_t>(utcSeconds);
        std::tm utc{};
        gmtime_r(&t, &utc);
        char stamp[24];
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
        TextPatch patch;
        setProperty(patch, lines, static_cast<int>(c), "ACKNOWLEDGED",
                    foldedLine("ACKNOWLEDGED", "", stamp));
        writeFile(fs_, folder_, path(ref.fileName), patch.applyTo(*before));
        return true;
    }
    return false;
}

std::optional<EventsUndo> EventsFolder::deleteSeries(const std::string &fileName,
                                                     const std::string &uid) {
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    const std::optional<std::string> before = read(fileName);
    if (!before || !std::holds_alternative<EventFile>(EventFile::parse(*before, fileName)))
        return std::nullopt;
    const IcsLines lines = IcsLines::split(*before);
    // An empty UID stands for the whole file.
    const std::vector<int> itsEvents = uid.empty() ? std::vector<int>{} : eventsOf(lines, uid);
    if (!uid.empty() && itsEvents.empty())
        return std::nullopt;
    // When the UID's events are only part of the file, just they are cut out. Otherwise the file
    // is removed and the folder synced.
    if (!uid.empty() && itsEvents.size() < lines.events().size()) {
        // The other events of the file stay: only this UID's events go.
        TextPatch patch;
        for (int e : itsEvents) {
            const ComponentLines &c = lines.components[static_cast<std::size_t>(e)];
            patch.replace(lines.lines[c.beginLine].begin, lines.lines[c.endLine].end, "");
        }
        writeFile(fs_, folder_, path(fileName), patch.applyTo(*before));
    } else {
        fs_.removeFile(path(fileName));
        fs_.syncFolder(folder_);
    }
    EventsUndo undo;
    undo.files.push_back({fileName, before});
    return undo;
}

// Each file is read before it is removed, so that restore() can write it back. A file that is gone
// by then is skipped. Entries are appended to the caller's undo.
void EventsFolder::removeAll(EventsUndo &undo) {
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    if (!fs_.isFolder(folder_))
        return;
    for (const std::string &name : fs_.listFiles(folder_)) {
        const std::optional<std::string> before = read(name);
        if (!before)
            continue;
        fs_.removeFile(path(name));
        undo.files.push_back({name, before});
    }
    fs_.syncFolder(folder_);
}

// Applies the entries in order: bytes are written back, and a none removes a file that exists.
void EventsFolder::restore(const EventsUndo &undo) {
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    for (const EventsUndo::FileBefore &f : undo.files) {
        const std::string p = path(f.fileName);
        if (f.bytes)
            writeFile(fs_, folder_, p, *f.bytes);
        else if (fs_.exists(p))
            fs_.removeFile(p);
    }
    fs_.syncFolder(folder_);
}

// Writes only when the file is exactly as `expected`, where none means absent, and returns false
// otherwise. When the file already holds the wanted bytes it returns true without writing. For
// example, an expected none and a file that is missing lets new bytes be written.
bool EventsFolder::replaceIf(const std::string &fileName,
                             const std::optional<std::string> &expected,
                             const std::optional<std::string> &bytes) {
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    const std::optional<std::string> now = read(fileName);
    if (now == bytes)
        return true;
    if (now != expected)
        return false;
    if (bytes)
        writeFile(fs_, folder_, path(fileName), *bytes);
    else
        fs_.removeFile(path(fileName));
    fs_.syncFolder(folder_);
    return true;
}

// Each change is checked against the file as it is. Every write is collected, all are committed
// together at the end, and the folder is synced once. done[i] is true when the file already had
// the new bytes or matched `expected`.
std::vector<bool> EventsFolder::replaceAllIf(const std::vector<FileChange> &changes) {
    std::vector<bool> done;
    done.reserve(changes.size());
    ChangeLock lock = lockProgramFolder(fs_, programFolder_);
    FlushedTogether together(fs_);
    std::vector<FileReplacement> written;
    std::set<std::string> pending;
    // Commits the writes collected so far, so that reads that follow see them.
    const auto putInPlace = [&] {
        for (FileReplacement &replacement : written)
            replacement.commit();
        written.clear();
        pending.clear();
    };
    bool folderThere = false;
    // A file met twice has its first write committed before it is read again.
    for (const FileChange &change : changes) {
        // A second change of one file compares with the first one's bytes, in place.
        if (pending.contains(change.fileName))
            putInPlace();
        const std::optional<std::string> now = read(change.fileName);
        done.push_back(now == change.bytes || now == change.expected);
        if (!done.back() || now == change.bytes)
            continue;
        // The folder is made at most once per call, and only when something is to be written.
        if (!folderThere && !fs_.isFolder(folder_))
            fs_.makeFolder(folder_);
        folderThere = true;
        written.emplace_back(together, path(change.fileName),
                             reinterpret_cast<const unsigned char *>(change.bytes.data()),
                             change.bytes.size());
        pending.insert(change.fileName);
    }
    putInPlace();
    together.syncFolders();
    return done;
}

} // namespace fb::events
