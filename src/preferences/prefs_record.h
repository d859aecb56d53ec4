// The preferences file: one 6-byte record holding the start-up digest choices.
#pragma once

#include "storage/fields.h"
#include "storage/file_system.h"

#include <cstdint>
#include <string>

namespace fb {

struct PrefsRecord {
    static constexpr std::size_t kLength = 6;

    std::int16_t warnAhead = kFalse; // -1: start-up shows the look-ahead digest
    std::int16_t warnOnDay = kFalse; // -1: start-up shows today's digest
    std::int16_t daysPrior = 0;      // days ahead of the look-ahead; 0 before any choice
    friend bool operator==(const PrefsRecord &, const PrefsRecord &) = default;
};

Bytes encodePrefs(const PrefsRecord &record);
PrefsRecord decodePrefs(const unsigned char *at);

// "Preferences.rmx" in the program folder.
class PrefsFile {
public:
    explicit PrefsFile(const std::string &programFolder, FileSystem &fs = realFileSystem());

    // Record 1; a missing or short file reads as all zero. Opening creates a missing file.
    PrefsRecord read();
    // Writes the record whole as record 1, under the program folder's change lock (throws
    // its busy error as the store's changes do).
    void save(const PrefsRecord &record);

    const std::string &path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
    FileSystem &fs_;
};

} // namespace fb
