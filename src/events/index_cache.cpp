// The hidden file in the events folder that keeps what the index lists.
#include "index_cache.h"

#include "events_folder.h"
#include "storage/file_replacement.h"
#include "storage/storage_error.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace fb::events {

// Keeps a reference to the folder's FileSystem, which must outlive this cache.
IndexCache::IndexCache(const EventsFolder &folder)
    : fs_(folder.fileSystem()), folder_(folder.folder()), path_(folder.folder() + "/" + kFileName) {
}

// The result is compared byte for byte with the zone stored in the cache, so any change of TZ, of
// the link, or of either offset drops the cache. A link that cannot be read adds an empty target.
std::string IndexCache::localZone() {
    std::string zone = "TZ=";
    if (const char *tz = std::getenv("TZ"))
        zone += tz;
    else
        zone += "(unset)";
    std::error_code ec;
    zone += " localtime=";
    zone += std::filesystem::read_symlink("/etc/localtime", ec).string();
    // The offsets of this year's January and July tell apart zones a name might hide.
    std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    for (int month : {0, 6}) {
        std::tm probe{};
        probe.tm_year = t.tm_year;
        probe.tm_mon = month;
        probe.tm_mday = 1;
        probe.tm_hour = 12;
        // Noon and tm_isdst of -1 let mktime decide daylight saving itself, so summer and winter
        // offsets both show.
        probe.tm_isdst = -1;
        std::time_t at = std::mktime(&probe);
        std::tm local{};
        localtime_r(&at, &local);
        zone += ' ';
        zone += std::to_string(local.tm_gmtoff);
    }
    return zone;
}

// Reads from offset 0 as many bytes as the size reports, keeping only what was read. A
// StorageError anywhere gives none; other exceptions pass through, with the handle closed first.
std::optional<std::string> IndexCache::bytes() const {
    std::string bytes;
    try {
        if (!fs_.exists(path_))
            return std::nullopt;
        const FileSystem::Handle h = fs_.openForReading(path_);
        try {
            const std::uint64_t n = fs_.size(h, path_);
            bytes.resize(n);
            const std::size_t got =
                n ? fs_.readAt(h, path_, 0, reinterpret_cast<unsigned char *>(bytes.data()), n) : 0;
            bytes.resize(got);
        } catch (...) {
            fs_.close(h, path_);
            throw;
        }
        fs_.close(h, path_);
    } catch (const StorageError &) {
        return std::nullopt; // an unreadable cache is rebuilt like a missing one
    }
    return bytes;
}

// None also when CacheTable::open refuses the bytes (magic, checksum, zone or layout).
std::optional<CacheTable> IndexCache::load() const {
    std::optional<std::string> b = bytes();
    if (!b)
        return std::nullopt;
    return CacheTable::open(std::move(*b), localZone());
}

// The current zone is written in, so only a process under the same clock loads these rows.
void IndexCache::save(const std::vector<CacheRow> &rows) const {
    const std::string bytes = IndexFormat::encode(rows, localZone());
    FileReplacement replacement(fs_, path_, reinterpret_cast<const unsigned char *>(bytes.data()),
                                bytes.size());
    replacement.commit();
}

} // namespace fb::events
