// Whole iCalendar files through the file-system seam.
#include "ical_text_file.h"

#include "storage/record_file.h"
#include "storage/storage_error.h"

namespace fb::ical {

std::string readTextFile(FileSystem &fs, const std::string &path) {
    const FileSystem::Handle h = fs.openForReading(path);
    std::string text;
    try {
        text.resize(fs.size(h, path));
        const std::size_t got =
            fs.readAt(h, path, 0, reinterpret_cast<unsigned char *>(text.data()), text.size());
        text.resize(got);
    } catch (...) {
        try {
            fs.close(h, path);
        } catch (...) {
        }
        throw;
    }
    fs.close(h, path);
    return text;
}

void writeTextFile(FileSystem &fs, const std::string &path, std::string_view text) {
    const std::string copy = rewriteCopyPath(path);
    // A copy left behind by an earlier failure could be longer than the new text.
    if (fs.exists(copy))
        fs.removeFile(copy);
    try {
        const FileSystem::Handle h = fs.openOrCreate(copy);
        try {
            fs.writeAt(h, copy, 0, reinterpret_cast<const unsigned char *>(text.data()),
                       text.size());
            fs.sync(h, copy);
        } catch (...) {
            try {
                fs.close(h, copy);
            } catch (...) {
            }
            throw;
        }
        fs.close(h, copy);
        fs.replaceFile(copy, path);
    } catch (const StorageError &e) {
        try {
            fs.removeFile(copy);
        } catch (...) {
            // The copy is hidden and the next export removes it first.
        }
        throw StorageError(e.code(), e.operation(), path);
    }
}

} // namespace fb::ical
