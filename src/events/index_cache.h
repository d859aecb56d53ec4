// The hidden file in the events folder that keeps what the index lists, so a start parses
// only the files changed since and reads only the files of the days it shows.
#pragma once

#include "event_file.h"
#include "simple_series.h"
#include "storage/file_system.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::events {

class EventsFolder;

// What the index knows of one file without parsing it: good (its series, and its simple
// form when it has one) or bad (why).
struct CachedFile {
    FileStamp stamp;
    std::optional<SeriesInfo> info;
    std::optional<SimpleSeries> simple;
    std::optional<BadFile> bad;
    friend bool operator==(const CachedFile &, const CachedFile &) = default;
};
using CachedFiles = std::map<std::string, CachedFile>;

// One file as the cache keeps it: its stamp, the day numbers its occurrences can fall on
// (a last of -1: no end), and its series written out as one line (or, for a bad file, why).
struct CacheRow {
    std::string name;
    FileStamp stamp;
    bool bad = false;
    long firstDay = 0;
    long lastDay = -1;
    std::string payload;
};

// The cache as one read takes it: a table of its files, sorted by name, and lists of the
// files by the days they can fall on, so that a start looks only at the files of the days
// it shows. Nothing is decoded until asked; a series that does not read back is found only
// when it is read (readSeries).
class CacheTable {
public:
    // None when the bytes are not a whole table of this zone.
    static std::optional<CacheTable> open(std::string bytes, std::string_view zone);

    std::uint32_t size() const { return rows_; }
    std::string_view name(std::uint32_t row) const;
    FileStamp stamp(std::uint32_t row) const;
    bool bad(std::uint32_t row) const { return firstDay(row) < 0; }
    long firstDay(std::uint32_t row) const;
    long lastDay(std::uint32_t row) const;
    // The bytes the table was read from, and where a good file's series is written in them.
    const std::shared_ptr<const std::string> &bytes() const { return bytes_; }
    std::size_t seriesAt(std::uint32_t row) const;
    // A good file's series line, or why a bad file is bad.
    std::string_view payload(std::uint32_t row) const;

    // The good files that can list something in the day numbers [from, to], in name order.
    std::vector<std::uint32_t> rowsFor(long from, long to) const;
    // Whether the lists by day name each file exactly where its days put it: what a
    // table taken for a whole folder is checked for, as the lists are read for a start.
    bool listsAgree() const;
    // The bad files, in name order.
    std::vector<std::uint32_t> badRows() const;
    // The row of a file; none when the table has none of that name.
    std::optional<std::uint32_t> find(std::string_view name) const;

private:
    std::uint32_t word(std::size_t at) const;
    std::size_t rowAt(std::uint32_t row) const;
    // The text whose place and length lie at `field` of the row; empty when out of bounds.
    std::string_view text(std::uint32_t row, std::size_t field) const;

    std::shared_ptr<const std::string> bytes_;
    std::uint32_t rows_ = 0;
    std::uint32_t firstBucket_ = 0; // the first stretch of days listed
    std::uint32_t buckets_ = 0;
    std::uint32_t always_ = 0; // files looked at for any days
    std::uint32_t bad_ = 0;
    std::uint32_t text_ = 0; // bytes of names and series
    std::size_t rowsAt_ = 0;
    std::size_t bucketsAt_ = 0; // buckets_ + 1 starts, then the lists, stretch by stretch
    std::size_t alwaysAt_ = 0;
    std::size_t badAt_ = 0;
    std::size_t textAt_ = 0;
};

// events/.index: a table of the folder's files, keyed by each file's stamp (device, inode,
// size, times), with its series written out, and the local zone the series' dates were
// worked out in. Hidden, so the folder's listing, khal and Delete Everything pass it by.
// Written whole through the hidden-copy replace without the change lock (each writer its
// own copy, one rename), so a reader finds the old cache or the new, never half; a cache of
// another zone or layout, one that is not whole, or one whose checksum does not match (a
// flipped bit would hide a series) is not used at all, and the index rebuilds it.
class IndexCache {
public:
    static constexpr const char *kFileName = ".index";

    explicit IndexCache(const EventsFolder &folder);

    // The cache as a table; none when it is missing, cannot be read, is of another zone or
    // layout, or is not whole.
    std::optional<CacheTable> load() const;
    // Replaces the cache with `rows`, sorted by name. Throws StorageError when it cannot be
    // written.
    void save(const std::vector<CacheRow> &rows) const;

    // The row of a file the index read.
    static CacheRow rowOf(const std::string &name, const CachedFile &file);
    // The row of a file as a table holds it, its series copied unread.
    static CacheRow rowOf(const CacheTable &table, std::uint32_t row);
    // Reads the series written at `at` for `file`; false when it does not read back.
    static bool readSeries(std::string_view bytes, std::size_t at, const std::string &name,
                           CachedFile &file);

    // The bytes of a cache of `files` worked out in `zone`, and back, every series read.
    static std::string encode(const std::vector<CacheRow> &rows, std::string_view zone);
    static std::string encode(const CachedFiles &files, std::string_view zone);
    static std::optional<CachedFiles> decode(std::string bytes, std::string_view zone);
    // The checksum a table carries after its first line: of every byte after the checksum.
    static std::uint64_t checksumOf(std::string_view afterSum);
    // What names the process's local zone: TZ, the link of /etc/localtime and this year's
    // offsets, so a cache made under another clock is never used.
    static std::string localZone();

private:
    std::optional<std::string> bytes() const;

    FileSystem &fs_;
    std::string folder_;
    std::string path_;
};

} // namespace fb::events
