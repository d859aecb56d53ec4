// One file's series as the index's table keeps it: written out as one line of text.
#pragma once

#include "event_file.h"
#include "simple_series.h"
#include "storage/file_system.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace fb::events {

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

// A good file's series (and its simple form) as one line: fields separated by tabs, the
// line ended by a line end, every number bounded when read back.
class SeriesLine {
public:
    // The line of a good file's series.
    static std::string write(const CachedFile &file);
    // Reads the line written at `at` for `file`, keeping its stamp; false (and `file` left
    // as it was) when it does not read back.
    static bool read(std::string_view bytes, std::size_t at, const std::string &name,
                     CachedFile &file);
};

} // namespace fb::events
