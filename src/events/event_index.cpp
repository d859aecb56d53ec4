// What the events folder lists, kept in memory and refreshed by the files' stamps.
#include "event_index.h"

#include "storage/storage_error.h"
#include "storage/translatable.h"

#include <algorithm>
#include <set>

namespace fb::events {

EventIndex::EventIndex(EventsFolder &folder) : folder_(folder) {}

bool EventIndex::refresh() {
    newlyBad_.clear();
    bool changed = false;
    std::vector<std::string> names;
    try {
        names = folder_.fileNames();
    } catch (const StorageError &) {
        // A folder that cannot be listed lists nothing until it can.
    }
    const std::set<std::string> present(names.begin(), names.end());
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!present.contains(it->first)) {
            it = entries_.erase(it);
            changed = true;
        } else {
            ++it;
        }
    }
    for (const std::string &name : names) {
        const FileStamp stamp = folder_.stamp(name);
        auto at = entries_.find(name);
        if (at != entries_.end() && at->second.stamp == stamp)
            continue;
        const bool wasBad = at != entries_.end() && at->second.bad;
        Entry entry;
        entry.stamp = stamp;
        try {
            const std::optional<std::string> bytes = folder_.read(name);
            if (!bytes)
                continue;
            auto parsed = EventFile::parse(*bytes, name);
            if (auto *file = std::get_if<EventFile>(&parsed))
                entry.file = std::move(*file);
            else
                entry.bad = std::get<BadFile>(parsed);
        } catch (const StorageError &e) {
            // A file taken away between the listing and the reading is simply gone.
            if (!folder_.stamp(name).exists) {
                entries_.erase(name);
                changed = true;
                continue;
            }
            entry.bad = BadFile{name, e.what()};
        }
        if (entry.bad && !wasBad)
            newlyBad_.push_back(*entry.bad);
        entries_[name] = std::move(entry);
        changed = true;
    }
    if (changed)
        marks_.clear();
    return changed;
}

void EventIndex::occurrences(const Date &from, const Date &to, std::vector<Occurrence> &out) const {
    const std::size_t first = out.size();
    for (const auto &[name, entry] : entries_)
        if (entry.file)
            entry.file->occurrences(from, to, out);
    std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(), listedBefore);
}

std::vector<Occurrence> EventIndex::occurrences(const Date &from, const Date &to) const {
    std::vector<Occurrence> out;
    occurrences(from, to, out);
    return out;
}

std::vector<int> EventIndex::daysWithOccurrences(int month, int year) const {
    const int key = year * 12 + month - 1;
    if (auto at = marks_.find(key); at != marks_.end())
        return at->second;
    std::vector<Occurrence> found;
    occurrences({1, month, year}, {daysInMonth(month, year), month, year}, found);
    std::vector<int> days;
    for (const Occurrence &o : found)
        if (days.empty() || days.back() != o.date.day)
            days.push_back(o.date.day);
    marks_[key] = days;
    return days;
}

const SeriesInfo *EventIndex::series(const std::string &fileName) const {
    auto at = entries_.find(fileName);
    return at != entries_.end() && at->second.file ? &at->second.file->series() : nullptr;
}

std::vector<const SeriesInfo *> EventIndex::allSeries() const {
    std::vector<const SeriesInfo *> all;
    for (const auto &[name, entry] : entries_)
        if (entry.file)
            all.push_back(&entry.file->series());
    return all;
}

std::vector<BadFile> EventIndex::badFiles() const {
    std::vector<BadFile> bad;
    for (const auto &[name, entry] : entries_)
        if (entry.bad)
            bad.push_back(*entry.bad);
    return bad;
}

} // namespace fb::events
