// The hidden file in the events folder that keeps what the index lists, so a start parses
// only the files changed since and reads only the files of the days it shows.
#pragma once

#include "index_format.h"
#include "storage/file_system.h"

#include <optional>
#include <string>
#include <vector>

namespace fb::events {

class EventsFolder;

// events/.index: a table of the folder's files, keyed by each file's stamp (device, inode,
// size, times), with its series written out, and the local zone the series' dates were
// worked out in. Hidden, so the folder's listing, khal and Delete Everything pass it by.
// Written whole through the hidden-copy replace without the change lock (each writer its
// own copy, one rename), so a reader finds the old cache or the new, never half; a cache of
// another zone or layout, one that is not whole, or one whose checksum does not match (a
// flipped bit would hide a series) is not used at all, and the index rebuilds it.
class IndexCache {
public:
    static constexpr const char *kFileName = IndexFormat::kFileName;

    explicit IndexCache(const EventsFolder &folder);

    // The cache as a table; none when it is missing, cannot be read, is of another zone or
    // layout, or is not whole.
    std::optional<CacheTable> load() const;
    // Replaces the cache with `rows`, sorted by name. Throws StorageError when it cannot be
    // written.
    void save(const std::vector<CacheRow> &rows) const;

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
