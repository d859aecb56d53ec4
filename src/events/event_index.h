// What the events folder lists, kept in memory and refreshed by the files' stamps.
#pragma once

#include "event_file.h"
#include "events_folder.h"
#include "index_cache.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fb::events {

// Build one per process (the window's, furrow's run) and call refresh() before each use:
// only files whose stamps changed since the last refresh are read and parsed again, files
// gone are forgotten. The first refresh takes what the folder's hidden cache (IndexCache)
// holds for every file whose stamp it still has, so a start parses only the files changed
// since, and reads a file's series from the cache only when days it can fall on are asked
// for; a file of a simple series is then listed from its SimpleSeries, any other parsed
// when first listed. Never creates the folder; writes only the cache, when what it holds
// differs from what a refresh found (a cache that cannot be written is simply not kept).
class EventIndex {
public:
    explicit EventIndex(EventsFolder &folder);
    EventsFolder &folder() const { return folder_; }

    // Re-reads what changed; returns whether anything listed may differ since the last call.
    // A file that cannot be read (StorageError) is treated as bad until it can. After the
    // first, a refresh that finds the folder's own stamp as before, and older than the last
    // look by a margin the clock's ticks cannot hide a change in, looks no further: files
    // are replaced whole (here, by khal, by vdirsyncer), which the folder's times tell of.
    // The first refresh of a process looks at every file's stamp.
    bool refresh();
    // A first refresh that looks at no file: what the folder's cache holds is listed as it
    // is, so a window paints before it has looked at hundreds of files; the refresh() that
    // follows looks at every file's stamp and reads what changed. Without a cache it is a
    // refresh(); after any refresh it does nothing and returns false.
    bool takeCache();

    // Appends the occurrences of every good file in [from, to] to `out`, in listing order
    // (listedBefore).
    void occurrences(const Date &from, const Date &to, std::vector<Occurrence> &out) const;
    std::vector<Occurrence> occurrences(const Date &from, const Date &to) const;
    // The days of the month on which at least one occurrence is listed, in order. Kept
    // until a refresh finds a change, so the marks of a month shown again cost nothing.
    std::vector<int> daysWithOccurrences(int month, int year) const;

    // The series of a good file; nullptr when there is none.
    const SeriesInfo *series(const std::string &fileName) const;
    // Every good file's series, by file name.
    std::vector<const SeriesInfo *> allSeries() const;

    // The files shown nowhere and why, by name.
    std::vector<BadFile> badFiles() const;
    // The bad files found by the last refresh that were not bad before it: what a log
    // names once.
    const std::vector<BadFile> &newlyBad() const { return newlyBad_; }

private:
    struct Entry {
        // What is known of the file; of one taken from the cache unread, its stamp (and why
        // it is bad) until known() reads the rest.
        mutable CachedFile known;
        // The parse of a good file without a simple form, made when first listed.
        mutable std::optional<EventFile> file;
        bool cacheable = true; // false for a file that could not be read just now
        // Of a file taken from the cache unread: the cache's bytes, where its series is
        // written there, and the day numbers it can be listed on (a last of -1: no end).
        mutable std::shared_ptr<const std::string> unread;
        std::size_t at = 0;
        long firstDay = 0;
        long lastDay = -1;
    };
    using RowEntry = std::pair<const std::string, Entry>;
    // The entry's file, its series read from the cache when it has not been yet.
    const CachedFile &known(const std::string &name, const Entry &entry) const;
    // Whether an entry may list something in the day numbers [from, to].
    static bool mayList(const Entry &entry, long from, long to);
    const EventFile *parsed(const std::string &name, const Entry &entry) const;
    // A file of the table as an entry, its series unread.
    static Entry entryOf(const CacheTable &table, std::uint32_t row, const std::string &name);
    // The entry of a row of the table takeCache took, made when first asked.
    const RowEntry &tableEntry(std::uint32_t row) const;
    // Whether the folder holds just the files of the table, each with its stamp, and what
    // was read from the table read back whole. Compared as the folder lists its files, with
    // no list of them: ten thousand names and stamps held beside the table were a third of
    // what a start takes over an empty folder. When it does not, `files` holds the folder's
    // files with their stamps, sorted by name (none when it cannot be listed).
    bool sameFiles(const CacheTable &table, const std::vector<std::unique_ptr<RowEntry>> &decoded,
                   std::vector<std::pair<std::string, FileStamp>> &files) const;
    // Calls `f` with each entry that may list something in the day numbers [from, to].
    void eachListable(long from, long to,
                      const std::function<void(const std::string &, const Entry &)> &f) const;
    void saveCache();

    EventsFolder &folder_;
    IndexCache cache_;
    bool cacheLoaded_ = false;
    FileStamp folderStamp_;        // the folder's stamp when last looked into
    std::int64_t lookedAtNs_ = -1; // when that was (the clock's ns); -1: never
    bool cacheStale_ = false;
    mutable bool lookAgain_ = false; // a series in the cache did not read back
    std::map<std::string, Entry> entries_;
    // The cache's table while it is what is listed (taken by takeCache, or kept by a refresh
    // that found just its files with their stamps), instead of an entry per file; entries
    // are made, by row, as the days asked for need them.
    std::optional<CacheTable> table_;
    // By row, each in its place: a month's listing looks up hundreds of rows, and a tree of
    // thousands of them, scattered in memory, cost more in waits for memory than all the
    // listing's own work.
    mutable std::vector<std::unique_ptr<RowEntry>> tableEntries_;
    std::vector<BadFile> newlyBad_;
    mutable std::map<int, std::vector<int>> marks_; // by year * 12 + month - 1
};

} // namespace fb::events
