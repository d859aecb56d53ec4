// The hidden file in the events folder that keeps what the index lists, so a start parses
// only the files changed since.
#pragma once

#include "event_file.h"
#include "simple_series.h"
#include "storage/file_system.h"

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

// A file of the cache as a start takes it: its stamp (and why it is bad) read, its series
// left in the cache's bytes until first needed, with the days it can be listed on.
struct UnreadFile {
    std::string name;
    CachedFile known;       // the stamp and, for a bad file, why
    std::size_t series = 0; // where its series is written; 0 for a bad file
    long firstDay = 0;      // the day numbers its occurrences can fall on,
    long lastDay = -1;      // -1 for no end
};
struct UnreadCache {
    std::shared_ptr<const std::string> bytes;
    std::vector<UnreadFile> files; // in the order of their names
};

// events/.index: one line per file, keyed by the file's stamp (device, inode, size, times),
// and the local zone the series' dates were worked out in. Hidden, so the folder's listing,
// khal and Delete Everything pass it by. Written whole through the hidden-copy replace
// without the change lock (each writer its own copy, one rename), so a reader finds the old
// cache or the new, never half; a cache of another zone, or one that does not read back
// exactly, is not used at all, and the index rebuilds it.
class IndexCache {
public:
    static constexpr const char *kFileName = ".index";

    explicit IndexCache(const EventsFolder &folder);

    // What the cache holds; none when it is missing, cannot be read, is of another zone or
    // does not parse.
    std::optional<CachedFiles> load() const;
    // The cache split into its files without reading their series (readSeries() reads
    // one); none as for load(), though a damaged series is found only when it is read.
    std::optional<UnreadCache> loadUnread() const;
    static std::optional<UnreadCache> split(std::string bytes, std::string_view zone);
    // Reads the series written at `at` for `file`; false when it does not read back.
    static bool readSeries(std::string_view bytes, std::size_t at, const std::string &name,
                           CachedFile &file);
    // Replaces the cache with `files`. Throws StorageError when it cannot be written.
    void save(const CachedFiles &files) const;

    // The bytes of a cache of `files` worked out in `zone`, and back.
    static std::string encode(const CachedFiles &files, std::string_view zone);
    static std::optional<CachedFiles> decode(std::string_view bytes, std::string_view zone);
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
