// What the events folder lists, kept in memory and refreshed by the files' stamps.
#include "event_index.h"

#include "storage/storage_error.h"
#include "storage/translatable.h"

#include <algorithm>
#include <chrono>

namespace fb::events {

EventIndex::EventIndex(EventsFolder &folder) : folder_(folder), cache_(folder) {}

namespace {

// Two seconds: more than the ticks of any file system's times (FAT keeps two).
constexpr std::int64_t kUnsureNs = 2'000'000'000;

std::int64_t nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Sorts out[first...] by listedBefore. A year's agenda sorts tens of thousands: their
// dates and times are compared as numbers worked out once, and each occurrence is moved
// once, to its place.
void sortListed(std::vector<Occurrence> &out, std::size_t first) {
    const std::size_t n = out.size() - first;
    if (n < 2)
        return;
    struct Key {
        long day;
        long time; // -1 for none: an all-day occurrence comes first
        std::size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Occurrence &o = out[first + i];
        keys.push_back({dayNumberOf(o.date),
                        o.time ? static_cast<long>(o.time->hour) * 65536 + o.time->minute : -1,
                        first + i});
    }
    std::sort(keys.begin(), keys.end(), [&](const Key &a, const Key &b) {
        if (a.day != b.day)
            return a.day < b.day;
        if (a.time != b.time)
            return a.time < b.time;
        return listedBefore(out[a.at], out[b.at]);
    });
    std::vector<Occurrence> sorted;
    sorted.reserve(n);
    for (const Key &k : keys)
        sorted.push_back(std::move(out[k.at]));
    std::move(sorted.begin(), sorted.end(), out.begin() + static_cast<std::ptrdiff_t>(first));
}

} // namespace

bool EventIndex::refresh() {
    newlyBad_.clear();
    // Taken before the look, so that what changes during it is seen by the next.
    FileStamp folderNow;
    bool known = true;
    try {
        folderNow = folder_.fileSystem().stamp(folder_.folder());
    } catch (const StorageError &) {
        known = false;
    }
    if (known && !lookAgain_ && lookedAtNs_ >= 0 && folderNow == folderStamp_ &&
        std::max(folderNow.modifiedNs, folderNow.changedNs) + kUnsureNs < lookedAtNs_)
        return false;
    lookAgain_ = false;
    folderStamp_ = folderNow;
    lookedAtNs_ = known ? nowNs() : -1;
    bool changed = false;
    // The table takeCache listed, or on a first refresh the cache: each file whose stamp it
    // still has is taken from it, its series unread.
    const bool shown = table_.has_value();
    std::optional<CacheTable> table = std::move(table_);
    table_.reset();
    auto decoded = std::move(tableEntries_);
    tableEntries_.clear();
    const bool firstLook = !cacheLoaded_;
    if (firstLook) {
        cacheLoaded_ = true;
        table = cache_.load();
    }
    // A folder just as the table has it goes on being listed from the table, nothing made
    // per file: the usual start, and every look until a file changes.
    bool listsDisagree = false;
    std::vector<std::pair<std::string, FileStamp>> files;
    const bool looked = table && entries_.empty();
    if (looked && sameFiles(*table, decoded, files)) {
        if (table->listsAgree()) {
            cacheStale_ = false;
            if (!shown) {
                for (std::uint32_t r : table->badRows())
                    newlyBad_.push_back(
                        BadFile{std::string(table->name(r)), std::string(table->payload(r))});
                changed = true;
                marks_.clear();
            }
            table_ = std::move(table);
            tableEntries_ = std::move(decoded);
            return changed;
        }
        listsDisagree = true;
        for (std::uint32_t row = 0; row < table->size(); ++row)
            files.emplace_back(table->name(row), table->stamp(row));
    } else if (!looked) {
        try {
            // About as many files as the index lists: the listing takes its room at once
            // rather than doubling it as it goes (ten thousand files, 2 MB at the step).
            files = folder_.stampedFiles(table ? table->size() : entries_.size());
        } catch (const StorageError &) {
            // A folder that cannot be listed lists nothing until it can.
        }
    }
    if (firstLook)
        cacheStale_ = !table || table->size() != files.size();
    else if (shown)
        cacheStale_ = table->size() != files.size();
    cacheStale_ = cacheStale_ || listsDisagree;
    // The files come sorted by name: a file gone is one the listing has not.
    const auto listed = [&files](const std::string &name) {
        auto at =
            std::lower_bound(files.begin(), files.end(), name,
                             [](const auto &file, const std::string &n) { return file.first < n; });
        return at != files.end() && at->first == name;
    };
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!listed(it->first)) {
            it = entries_.erase(it);
            changed = true;
            cacheStale_ = true;
        } else {
            ++it;
        }
    }
    // The table is sorted by name too: one walk finds each file's row.
    std::uint32_t row = 0;
    std::uint32_t rowsFound = 0;
    for (const auto &[name, stamp] : files) {
        auto at = entries_.find(name);
        if (at != entries_.end() && at->second.known.stamp == stamp)
            continue;
        bool wasBad = at != entries_.end() && at->second.known.bad;
        Entry entry;
        bool taken = false;
        if (table) {
            while (row < table->size() && table->name(row) < name)
                ++row;
            if (row < table->size() && table->name(row) == name) {
                ++rowsFound;
                wasBad = wasBad || (shown && table->bad(row));
                if (table->stamp(row) == stamp) {
                    RowEntry *d = row < decoded.size() ? decoded[row].get() : nullptr;
                    if (!d) {
                        entry = entryOf(*table, row, name);
                        taken = true;
                    } else if (d->second.known.stamp == stamp) {
                        // Read while listed from the table, and read back whole.
                        entry = std::move(d->second);
                        taken = true;
                    }
                }
            }
        }
        if (taken && shown) {
            // Listed by takeCache already, as it is now.
            entries_.emplace_hint(entries_.end(), name, std::move(entry));
            continue;
        }
        if (!taken) {
            cacheStale_ = true;
            entry.known.stamp = stamp;
            try {
                // A file over the cap is named as too large without being read at all.
                const std::optional<std::string> bytes =
                    stamp.size > kMaxFileBytes ? std::optional<std::string>(std::string())
                                               : folder_.read(name);
                if (!bytes)
                    continue;
                auto parsedFile = stamp.size > kMaxFileBytes
                                      ? std::variant<EventFile, BadFile>(BadFile{name, kTooLarge})
                                      : EventFile::parse(*bytes, name);
                if (auto *file = std::get_if<EventFile>(&parsedFile)) {
                    entry.known.info = file->series();
                    entry.known.simple = file->simpleForm();
                    if (!entry.known.simple)
                        entry.file = std::move(*file);
                } else {
                    entry.known.bad = std::get<BadFile>(parsedFile);
                }
            } catch (const StorageError &e) {
                // A file taken away between the listing and the reading is simply gone.
                if (!folder_.stamp(name).exists) {
                    entries_.erase(name);
                    changed = true;
                    continue;
                }
                entry.known.bad = BadFile{name, e.what()};
                entry.cacheable = false;
            }
        }
        if (entry.known.bad && !wasBad)
            newlyBad_.push_back(*entry.known.bad);
        if (at != entries_.end())
            at->second = std::move(entry);
        else
            entries_.emplace_hint(entries_.end(), name, std::move(entry));
        changed = true;
    }
    // Files takeCache listed that are gone.
    if (shown && rowsFound != table->size())
        changed = true;
    if (changed)
        marks_.clear();
    if (cacheStale_)
        saveCache();
    return changed;
}

bool EventIndex::takeCache() {
    if (cacheLoaded_)
        return false;
    std::optional<CacheTable> table = cache_.load();
    if (!table)
        return refresh();
    cacheLoaded_ = true;
    newlyBad_.clear();
    // Nothing is read per file: the months and days asked for read their own files.
    for (std::uint32_t row : table->badRows())
        newlyBad_.push_back(
            BadFile{std::string(table->name(row)), std::string(table->payload(row))});
    table_ = std::move(table);
    // lookedAtNs_ stays unset, so the next refresh looks at every file.
    marks_.clear();
    return true;
}

EventIndex::Entry EventIndex::entryOf(const CacheTable &table, std::uint32_t row,
                                      const std::string &name) {
    Entry entry;
    entry.known.stamp = table.stamp(row);
    if (table.bad(row)) {
        entry.known.bad = BadFile{name, std::string(table.payload(row))};
    } else {
        entry.unread = table.bytes();
        entry.at = table.seriesAt(row);
        entry.firstDay = table.firstDay(row);
        entry.lastDay = table.lastDay(row);
    }
    return entry;
}

bool EventIndex::sameFiles(const CacheTable &table,
                           const std::vector<std::unique_ptr<RowEntry>> &decoded,
                           std::vector<std::pair<std::string, FileStamp>> &files) const {
    files.clear();
    bool same = true;
    for (std::uint32_t row = 0; same && row < decoded.size(); ++row)
        same = !decoded[row] ||
               (row < table.size() && decoded[row]->second.known.stamp == table.stamp(row));
    // Each file is found in the table as the folder lists it, once, with its stamp; then
    // the folder holds just the table's files when it listed as many. From the first that
    // differs on, the files are kept as listed, and those found before as the table has
    // them: the folder is looked at once either way.
    std::vector<bool> seen(table.size());
    std::uint32_t found = 0;
    const auto keepFound = [&] {
        files.reserve(table.size());
        for (std::uint32_t row = 0; row < table.size(); ++row)
            if (seen[row])
                files.emplace_back(table.name(row), table.stamp(row));
    };
    try {
        folder_.eachStampedFile([&](std::string_view name, const FileStamp &stamp) {
            if (same) {
                const std::optional<std::uint32_t> row = table.find(name);
                if (row && !seen[*row] && table.stamp(*row) == stamp) {
                    seen[*row] = true;
                    ++found;
                    return;
                }
                same = false;
                keepFound();
            }
            files.emplace_back(std::string(name), stamp);
        });
    } catch (const StorageError &) {
        // A folder that cannot be listed lists nothing until it can.
        files.clear();
        return false;
    }
    if (same && found == table.size())
        return true;
    if (same)
        keepFound();
    std::sort(files.begin(), files.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    return false;
}

const EventIndex::RowEntry &EventIndex::tableEntry(std::uint32_t row) const {
    if (tableEntries_.size() != table_->size())
        tableEntries_.resize(table_->size());
    std::unique_ptr<RowEntry> &slot = tableEntries_[row];
    if (!slot) {
        std::string name(table_->name(row));
        Entry entry = entryOf(*table_, row, name);
        slot = std::make_unique<RowEntry>(std::move(name), std::move(entry));
    }
    return *slot;
}

void EventIndex::eachListable(
    long from, long to, const std::function<void(const std::string &, const Entry &)> &f) const {
    if (table_) {
        for (std::uint32_t row : table_->rowsFor(from, to)) {
            const auto &[name, entry] = tableEntry(row);
            if (mayList(entry, from, to))
                f(name, entry);
        }
        return;
    }
    for (const auto &[name, entry] : entries_)
        if (mayList(entry, from, to))
            f(name, entry);
}

const CachedFile &EventIndex::known(const std::string &name, const Entry &entry) const {
    if (!entry.unread)
        return entry.known;
    const std::shared_ptr<const std::string> bytes = std::move(entry.unread);
    entry.unread.reset();
    if (SeriesLine::read(*bytes, entry.at, name, entry.known))
        return entry.known;
    // A damaged cache: the file is read as it is now, and the next refresh reads it again
    // by a stamp that matches none and writes the cache anew.
    entry.known.stamp = FileStamp{};
    lookAgain_ = true;
    try {
        if (const std::optional<std::string> read = folder_.read(name)) {
            auto parsedFile = EventFile::parse(*read, name);
            if (auto *file = std::get_if<EventFile>(&parsedFile)) {
                entry.known.info = file->series();
                entry.known.simple = file->simpleForm();
                if (!entry.known.simple)
                    entry.file = std::move(*file);
            }
        }
    } catch (const StorageError &) {
        // Listed once the next refresh can read it.
    }
    return entry.known;
}

bool EventIndex::mayList(const Entry &entry, long from, long to) {
    return !entry.unread || (entry.firstDay <= to && (entry.lastDay < 0 || entry.lastDay >= from));
}

void EventIndex::saveCache() {
    // Tried once per change: a folder that cannot take the cache (read-only, missing, full)
    // is read in full by each start, as before there was one.
    cacheStale_ = false;
    std::vector<CacheRow> rows;
    rows.reserve(entries_.size());
    for (const auto &[name, entry] : entries_) {
        if (!entry.cacheable)
            continue;
        // A series still unread is copied as the old cache holds it.
        if (entry.unread) {
            const std::string &bytes = *entry.unread;
            const std::size_t end = bytes.find('\n', entry.at);
            if (end != std::string::npos) {
                CacheRow row;
                row.name = name;
                row.stamp = entry.known.stamp;
                row.firstDay = entry.firstDay;
                row.lastDay = entry.lastDay;
                row.payload = bytes.substr(entry.at, end + 1 - entry.at);
                rows.push_back(std::move(row));
                continue;
            }
        }
        if (known(name, entry).stamp.exists)
            rows.push_back(IndexFormat::rowOf(name, entry.known));
    }
    try {
        if (folder_.fileSystem().isFolder(folder_.folder()))
            cache_.save(rows);
    } catch (const StorageError &) {
    }
}

const EventFile *EventIndex::parsed(const std::string &name, const Entry &entry) const {
    if (!entry.file) {
        try {
            if (const std::optional<std::string> bytes = folder_.read(name)) {
                auto parsedFile = EventFile::parse(*bytes, name);
                if (auto *file = std::get_if<EventFile>(&parsedFile))
                    entry.file = std::move(*file);
            }
        } catch (const StorageError &) {
            // Listed again once the next refresh finds the file as it is.
        }
    }
    return entry.file ? &*entry.file : nullptr;
}

void EventIndex::occurrences(const Date &from, const Date &to, std::vector<Occurrence> &out) const {
    const std::size_t first = out.size();
    const long fromDay = dayNumberOf(from);
    const long toDay = dayNumberOf(to);
    eachListable(fromDay, toDay, [&](const std::string &name, const Entry &entry) {
        if (known(name, entry).simple)
            entry.known.simple->occurrences(from, to, name, out);
        else if (entry.known.info)
            if (const EventFile *file = parsed(name, entry))
                file->occurrences(from, to, out);
    });
    sortListed(out, first);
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
    // Marks need no occurrence built: a simple series sets its days directly.
    const int length = daysInMonth(month, year);
    const long firstDay = dayNumberOf({1, month, year});
    std::vector<bool> marked(static_cast<std::size_t>(length), false);
    std::vector<Occurrence> found;
    eachListable(firstDay, firstDay + length - 1, [&](const std::string &name, const Entry &entry) {
        if (known(name, entry).simple) {
            entry.known.simple->markDays(firstDay, firstDay + length - 1, marked);
        } else if (entry.known.info) {
            if (const EventFile *file = parsed(name, entry)) {
                found.clear();
                file->occurrences({1, month, year}, {length, month, year}, found);
                for (const Occurrence &o : found)
                    marked[static_cast<std::size_t>(o.date.day - 1)] = true;
            }
        }
    });
    std::vector<int> days;
    for (int day = 1; day <= length; ++day)
        if (marked[static_cast<std::size_t>(day - 1)])
            days.push_back(day);
    marks_[key] = days;
    return days;
}

const SeriesInfo *EventIndex::series(const std::string &fileName) const {
    if (table_) {
        const std::optional<std::uint32_t> row = table_->find(fileName);
        if (!row)
            return nullptr;
        const auto &[name, entry] = tableEntry(*row);
        const CachedFile &file = known(name, entry);
        return file.info ? &*file.info : nullptr;
    }
    auto at = entries_.find(fileName);
    if (at == entries_.end())
        return nullptr;
    const CachedFile &file = known(at->first, at->second);
    return file.info ? &*file.info : nullptr;
}

std::vector<const SeriesInfo *> EventIndex::allSeries() const {
    std::vector<const SeriesInfo *> all;
    if (table_) {
        for (std::uint32_t row = 0; row < table_->size(); ++row)
            if (const auto &[name, entry] = tableEntry(row); !entry.known.bad)
                if (const CachedFile &file = known(name, entry); file.info)
                    all.push_back(&*file.info);
        return all;
    }
    for (const auto &[name, entry] : entries_)
        if (const CachedFile &file = known(name, entry); file.info)
            all.push_back(&*file.info);
    return all;
}

std::vector<BadFile> EventIndex::badFiles() const {
    std::vector<BadFile> bad;
    if (table_) {
        for (std::uint32_t row : table_->badRows())
            bad.push_back(
                BadFile{std::string(table_->name(row)), std::string(table_->payload(row))});
        return bad;
    }
    for (const auto &[name, entry] : entries_)
        if (entry.known.bad)
            bad.push_back(*entry.known.bad);
    return bad;
}

} // namespace fb::events
