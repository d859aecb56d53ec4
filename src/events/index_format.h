// The bytes of the index's table: its header, checksum, rows, lists by day and texts. What
// it holds, and when it is read or written, is the cache's (IndexCache) to say.
#pragma once

#include "series_line.h"
#include "storage/file_system.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::events {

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

// Encoding and decoding of whole tables: the header names the layout, the local zone the
// series' dates were worked out in and a checksum of every byte after it, so a table of
// another zone or layout, one that is not whole, or one with a flipped bit is not read.
class IndexFormat {
public:
    // The name the table goes by in the events folder, and in the errors that name it.
    static constexpr const char *kFileName = ".index";

    // The row of a file the index read.
    static CacheRow rowOf(const std::string &name, const CachedFile &file);
    // The row of a file as a table holds it, its series copied unread.
    static CacheRow rowOf(const CacheTable &table, std::uint32_t row);

    // The bytes of a table of `rows` (sorted by name) worked out in `zone`. Throws
    // StorageError when a count does not fit the layout.
    static std::string encode(const std::vector<CacheRow> &rows, std::string_view zone);
    // The same of `files`, and back, every series read.
    static std::string encode(const CachedFiles &files, std::string_view zone);
    static std::optional<CachedFiles> decode(std::string bytes, std::string_view zone);
    // The checksum a table carries after its first line: of every byte after the checksum.
    static std::uint64_t checksumOf(std::string_view afterSum);
};

} // namespace fb::events
