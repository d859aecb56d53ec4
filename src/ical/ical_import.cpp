// Import: libical reads the file; each VEVENT becomes a reminder as a typed one would be.
#include "ical_import.h"

#include "ical_event.h"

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

bool startsWithWord(std::string_view text, std::string_view word) {
    return text.size() >= word.size() &&
           std::equal(word.begin(), word.end(), text.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

// Refuses, before libical sees it, what is not an iCalendar file or is cut off; libical
// would read a calendar cut after a whole event as if it ended there.
void requireWholeCalendar(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    text = trimWhite(text);
    if (text.find('\0') != std::string_view::npos || !startsWithWord(text, "BEGIN:VCALENDAR"))
        throw NotImportable("The file is not an iCalendar file.");
    const std::string_view end = "END:VCALENDAR";
    if (text.size() < end.size() || !startsWithWord(text.substr(text.size() - end.size()), end))
        throw NotImportable("The iCalendar file is cut off: it ends inside its calendar.");
}

// One day file: the reminders it holds and those the import adds to it.
struct Day {
    std::vector<Likeness> known;
    std::vector<ReminderRecord> added;
};

} // namespace

ImportCounts importCalendar(std::string_view text, ReminderStore &store) {
    requireWholeCalendar(text);
    const Component root(icalparser_parse_string(std::string(text).c_str()));
    if (!root)
        throw NotImportable("The iCalendar file is cut off: it ends inside its calendar.");

    ImportCounts counts;
    std::vector<icalcomponent *> events;
    if (!collectEntries(root.get(), events))
        throw NotImportable("The file is not an iCalendar file.");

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

std::string describeImport(const ImportCounts &counts) {
    std::string text = "Imported: " + std::to_string(counts.imported) +
                       "\nAlready there: " + std::to_string(counts.alreadyThere) +
                       "\nLeft out: " + std::to_string(counts.leftOut.size());
    // A long list of reasons would not fit a message box; the first ones show the pattern.
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < counts.leftOut.size() && i < kShown; ++i)
        text += "\n  " + counts.leftOut[i].summary + ": " + counts.leftOut[i].reason;
    if (counts.leftOut.size() > kShown)
        text += "\n  and " + std::to_string(counts.leftOut.size() - kShown) + " more";
    return text;
}

} // namespace fb::ical
