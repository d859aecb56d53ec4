// Import: libical reads the file; each VEVENT becomes a reminder as a typed one would be.
#include "ical_import.h"

#include "calendar_pieces.h"
#include "ical_event.h"
#include "libical_handle.h"
#include "placement.h"
#include "shared_zones.h"
#include "storage/change_lock.h"
#include "storage/code_page.h"
#include "zone_lookup.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <numeric>
#include <utility>
#include <variant>

namespace fb::ical {
namespace {

bool startsWithWord(std::string_view text, std::string_view word) {
    return text.size() >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin(), [](char w, char t) {
               return std::toupper(static_cast<unsigned char>(t)) == w;
           });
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

// One day file: the reminders it holds and those the import adds to it.
struct Day {
    std::vector<Likeness> known;
    std::vector<ReminderRecord> added;
};

// The shares of an import's time its stages take, as measured on files of a million events:
// libical's reading of the file the most, then checking the events, then writing the days.
constexpr double kParsed = 0.6;
constexpr double kExamined = 0.85;
// Between two questions whether to stop, so that asking costs nothing next to the work.
constexpr std::size_t kStepsBetweenChecks = 1024;
// Events kept whole written as one change: one flush for so many files, and a hold of the
// program folder's lock well within the wait another writer gives it.
constexpr std::size_t kKeptTogether = 1000;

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
        settleEarliestOffsets(root);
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

// An event kept whole: the key its file is named by, and the file.
struct Whole {
    std::string key;
    std::string calendar;
};

// The name an event without UID is kept under: the same event imported again finds itself.
std::string keyOf(const std::string &uid, const std::string &calendar) {
    if (!uid.empty())
        return uid;
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : calendar)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char key[48];
    std::snprintf(key, sizeof key, "%016llx@no-uid", static_cast<unsigned long long>(hash));
    return key;
}

// The file an event is kept whole in: its VEVENTs as the calendar wrote them, in file order,
// and the time zones they name that the calendar defines. The same text every time, so an
// export of the file imports into the same bytes.
class WholeWriter {
public:
    WholeWriter(std::string_view text, const std::vector<icalcomponent *> &entries)
        : pieces_(text) {
        std::size_t n = 0;
        for (icalcomponent *c : entries)
            if (icalcomponent_isa(c) == ICAL_VEVENT_COMPONENT)
                ordinal_.emplace(c, n++);
        // Where libical read the file otherwise than its lines stand, its own text serves.
        asWritten_ = n == pieces_.events().size();
    }

    std::string calendarOf(const EventGroup &group) const {
        std::vector<icalcomponent *> parts = group.components();
        std::sort(parts.begin(), parts.end(), [&](icalcomponent *a, icalcomponent *b) {
            return ordinal_.at(a) < ordinal_.at(b);
        });
        // Each piece must be the event libical read, or libical's text serves for the group.
        const bool asWritten =
            asWritten_ && std::all_of(parts.begin(), parts.end(), [&](icalcomponent *c) {
                return isPieceOf(pieces_.events()[ordinal_.at(c)], c);
            });
        std::string events;
        for (icalcomponent *c : parts)
            events += asWritten ? pieces_.events()[ordinal_.at(c)] : crlf(textOf(c));
        std::string text =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Furrowbook//Furrowbook//EN\r\n";
        const std::vector<std::string> named = zonesNamedIn(events);
        for (const CalendarPieces::Zone &zone : pieces_.zones())
            if (std::find(named.begin(), named.end(), zone.tzid) != named.end() &&
                text.find(zone.text) == std::string::npos)
                text += zone.text;
        return text + events + "END:VCALENDAR\r\n";
    }

private:
    static bool isPieceOf(const std::string &piece, icalcomponent *c) {
        if (!startsWithWord(piece, "BEGIN:VEVENT\r\n"))
            return false;
        const char *uid = icalcomponent_get_uid(c);
        if (!uid)
            return true;
        return anyPropertyValue(piece, "UID",
                                [uid](std::string_view value) { return value == uid; });
    }

    static std::string crlf(const std::string &text) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
                out += '\r';
            out += text[i];
        }
        return out;
    }

    CalendarPieces pieces_;
    std::map<icalcomponent *, std::size_t> ordinal_;
    bool asWritten_ = false;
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
    return importCalendar(text, store, nullptr, progress);
}

ImportCounts importCalendar(std::string_view text, ReminderStore &store, KeptEvents &kept) {
    return importCalendar(text, store, &kept, Progress{});
}

ImportCounts importCalendar(std::string_view text, ReminderStore &store, KeptEvents *kept,
                            const Progress &progress) {
    requireWholeCalendar(text);
    ProgressMeter meter(progress);
    meter.stage(0, kParsed);
    LineSource source(text, meter);
    const Component root(source.parse());
    if (source.cancelled())
        return cancelledBeforeWriting();
    if (!root)
        throw NotImportable(FB_TRANSLATE_NOOP(
            "fb::ical", "The iCalendar file is cut off: it ends inside its calendar."));

    const ZonesSharedWithin zones(root.get());
    ImportCounts counts;
    std::vector<icalcomponent *> events;
    if (!collectEntries(root.get(), events))
        throw NotImportable(FB_TRANSLATE_NOOP("fb::ical", "The file is not an iCalendar file."));

    meter.stage(kParsed, kExamined);
    // The events by month and day, in file order within each day: the files in order.
    std::map<std::pair<int, int>, std::vector<Planned>> days;
    std::vector<Whole> wholes;
    if (kept) {
        const WholeWriter writer(text, events);
        const std::vector<EventGroup> groups = groupByUid(events);
        for (std::size_t i = 0; i < groups.size(); ++i) {
            if (i % kStepsBetweenChecks == 0 && meter.cancelRequested())
                return cancelledBeforeWriting();
            meter.at(i, groups.size());
            const EventGroup &group = groups[i];
            Placement placed = place(group, Beside::nothing);
            if (auto *why = std::get_if<std::string>(&placed))
                counts.leftOut.push_back({summaryOf(group.components().front()), std::move(*why)});
            else if (std::holds_alternative<KeptWhole>(placed))
                wholes.push_back({"", writer.calendarOf(group)});
            else if (auto *p = std::get_if<Planned>(&placed))
                days[{p->date.month, p->date.day}].push_back(std::move(*p));
            if (std::holds_alternative<KeptWhole>(placed))
                wholes.back().key = keyOf(group.uid, wholes.back().calendar);
            // Freed as the import moves on, not all at once at its end.
            for (icalcomponent *c : group.components()) {
                if (icalcomponent *parent = icalcomponent_get_parent(c))
                    icalcomponent_remove_component(parent, c);
                icalcomponent_free(c);
            }
        }
    } else {
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (i % kStepsBetweenChecks == 0 && meter.cancelRequested())
                return cancelledBeforeWriting();
            meter.at(i, events.size());
            icalcomponent *event = events[i];
            const ExaminedEvent freed(event);
            Examined examined = examine(event);
            if (auto *why = std::get_if<std::string>(&examined)) {
                counts.leftOut.push_back({summaryOf(event), std::move(*why)});
                continue;
            }
            Planned &p = std::get<Planned>(examined);
            days[{p.date.month, p.date.day}].push_back(std::move(p));
        }
    }

    // Each day's new reminders are written whole, so a stop between two days leaves whole
    // days behind.
    meter.stage(kExamined, 1);
    const int inDays = static_cast<int>(
        std::accumulate(days.begin(), days.end(), std::size_t{0},
                        [](std::size_t sum, const auto &d) { return sum + d.second.size(); }));
    const int planned = static_cast<int>(wholes.size()) + inDays;
    int checked = 0;
    // Each event kept whole is one file, written whole; a group of them is one change under
    // the program folder's lock, pushed to the device by one flush.
    for (std::size_t first = 0; first < wholes.size(); first += kKeptTogether) {
        if (meter.cancelRequested()) {
            counts.cancelled = true;
            counts.notImported = planned - checked;
            return counts;
        }
        std::vector<KeptEvents::Event> group;
        for (std::size_t i = first; i < std::min(wholes.size(), first + kKeptTogether); ++i)
            group.push_back({wholes[i].key, wholes[i].calendar});
        for (const KeptEvents::Kept outcome : kept->keepAll(group)) {
            switch (outcome) {
            case KeptEvents::Kept::AlreadyThere:
                ++counts.alreadyThere;
                break;
            case KeptEvents::Kept::Added:
            case KeptEvents::Kept::Replaced:
                ++counts.imported;
                ++counts.keptWhole;
                break;
            }
            ++checked;
        }
        meter.at(static_cast<std::uint64_t>(checked), static_cast<std::uint64_t>(planned));
    }
    for (auto &[key, plannedOfDay] : days) {
        if (meter.cancelRequested()) {
            counts.cancelled = true;
            counts.notImported = planned - checked;
            return counts;
        }
        // What is there and what is added are one change: another program's import of the
        // same file cannot slip its copy in between.
        const ChangeLock section = store.lockForChange();
        Day day;
        store.forEachRecord(key.second, key.first, [&](std::uint64_t, const unsigned char *record) {
            day.known.push_back(likenessOf(decodeReminder(record)));
        });
        for (Planned &p : plannedOfDay) {
            const Likeness like = likenessOf(p.record);
            const bool there =
                std::any_of(day.known.begin(), day.known.end(), [&](const Likeness &k) {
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
        }
        store.appendAll(key.second, key.first, day.added);
        counts.imported += static_cast<int>(day.added.size());
        checked += static_cast<int>(plannedOfDay.size());
        meter.at(static_cast<std::uint64_t>(checked), static_cast<std::uint64_t>(planned));
    }
    meter.finish();
    return counts;
}

std::string describeLeftOut(const std::vector<LeftOut> &leftOut) {
    std::string text = "\nLeft out: " + std::to_string(leftOut.size());
    constexpr std::size_t kReasonsShown = 20;
    std::vector<std::string> lines;
    for (const LeftOut &l : leftOut)
        lines.push_back(withoutControls(l.summary) + ": " + l.reason);
    describeList(text, lines, kReasonsShown);
    return text;
}

std::string describeImport(const ImportCounts &counts) {
    if (counts.cancelled && counts.imported == 0)
        return "The import was cancelled before any reminder was written.";
    std::string text;
    if (counts.cancelled)
        text = "The import was cancelled; the days written before it keep their new "
               "reminders.\nNot imported: " +
               std::to_string(counts.notImported) + "\n";
    text += "Imported: " + std::to_string(counts.imported);
    if (counts.keptWhole > 0)
        text += " (" + std::to_string(counts.keptWhole) + " of them into the events folder)";
    text +=
        "\nAlready there: " + std::to_string(counts.alreadyThere) + describeLeftOut(counts.leftOut);
    // A long list would not fit a message box; the first ones show the pattern.
    constexpr std::size_t kTextsShown = 36;
    std::vector<std::string> lines;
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
