// Whole iCalendar files through the file-system seam.
#include "ical_text_file.h"

#include "storage/record_file.h"

namespace fb::ical {

// The bytes are copied into the string unchanged, with no decoding, so a byte-order mark or CR LF
// line ends reach the caller as the file has them.
std::string readTextFile(FileSystem &fs, const std::string &path) {
    const Bytes bytes = readWholeFile(fs, path);
    return std::string(bytes.begin(), bytes.end());
}

// Every byte of `text` is written, including any NUL inside it, because the length comes from its
// size rather than a terminator.
OutputTarget writeTextFile(FileSystem &fs, const std::string &path, std::string_view text) {
    return writeWholeOutput(fs, path, reinterpret_cast<const unsigned char *>(text.data()),
                            text.size());
}

} // namespace fb::ical
