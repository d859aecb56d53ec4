// Keeping imported events whole in the events folder, and reading them back for the export.
#include "kept_in_folder.h"

#include "ics_lines.h"
#include "storage/change_lock.h"
#include "storage/file_replacement.h"
#include "storage/file_system.h"
#include "storage/flushed_together.h"

#include <charconv>
#include <set>

namespace fb::events {

// Every VEVENT of the calendar is compared and the greatest version kept; a calendar with no
// events gives sequence 0 and an empty stamp, which sorts before any other version.
EventVersion versionOf(std::string_view calendar) {
    const IcsLines lines = IcsLines::split(calendar);
    EventVersion newest;
    for (const int event : lines.events()) {
        EventVersion v;
        if (const auto at = lines.property(event, "SEQUENCE")) {
            const std::string &value = lines.lines[*at].value;
            // When the value does not begin with a number, from_chars leaves the sequence at 0;
            // digits followed by other text read as the digits alone, so "3x" counts as 3.
            std::from_chars(value.data(), value.data() + value.size(), v.sequence);
        }
        if (const auto at = lines.property(event, "DTSTAMP"))
            v.stamp = lines.lines[*at].value;
        // The defaulted ordering compares the sequence first and the stamp text only on a tie: {2,
        // "20260101T000000Z"} beats {1, "20270101T000000Z"}.
        newest = std::max(newest, v);
    }
    return newest;
}

ical::KeptEvents::Kept KeptInFolder::keep(std::string_view uid, const std::string &calendar) {
    FileSystem &fs = folder_.fileSystem();
    const std::string name = EventsFolder::fileNameFor(uid);
    // The comparison and the write are one change: a second import cannot slip in between.
    const ChangeLock lock = lockProgramFolder(fs, folder_.programFolder());
    const std::optional<std::string> stored = folder_.read(name);
    // A stored file with the same bytes, or with an equal or newer version, is left as it is, so
    // an equal version with other bytes is not written either.
    if (stored && (*stored == calendar || versionOf(calendar) <= versionOf(*stored)))
        return Kept::AlreadyThere;
    if (!fs.isFolder(folder_.folder()))
        fs.makeFolder(folder_.folder());
    // The new bytes go in through the hidden-copy replace and take the file's name only at commit.
    FileReplacement replacement(fs, joinPath(folder_.folder(), name),
                                reinterpret_cast<const unsigned char *>(calendar.data()),
                                calendar.size());
    replacement.commit();
    // Replaced when any file of that name was read before the write, whatever its version.
    return stored ? Kept::Replaced : Kept::Added;
}

std::vector<ical::KeptEvents::Kept> KeptInFolder::keepAll(const std::vector<Event> &events) {
    FileSystem &fs = folder_.fileSystem();
    std::vector<Kept> kept;
    kept.reserve(events.size());
    const ChangeLock lock = lockProgramFolder(fs, folder_.programFolder());
    // Replacements built on this object have their hidden copies flushed together, not one by one.
    FlushedTogether together(fs);
    std::vector<FileReplacement> written;
    std::set<std::string> pending;
    bool folderThere = false;
    // Puts every pending copy in place and forgets the pending names, so a later read of one of
    // those files sees the new bytes.
    const auto putInPlace = [&] {
        for (FileReplacement &replacement : written)
            replacement.commit();
        written.clear();
        pending.clear();
    };
    for (const Event &event : events) {
        const std::string name = EventsFolder::fileNameFor(event.uid);
        // Two events for one file are compared in turn, the first in place before the second.
        if (pending.contains(name))
            putInPlace();
        const std::optional<std::string> stored = folder_.read(name);
        if (stored &&
            (*stored == event.calendar || versionOf(event.calendar) <= versionOf(*stored))) {
            kept.push_back(Kept::AlreadyThere);
            continue;
        }
        // The folder is checked and made at most once, on the first event that needs writing;
        // events that are already there do not check it.
        if (!folderThere && !fs.isFolder(folder_.folder()))
            fs.makeFolder(folder_.folder());
        folderThere = true;
        written.emplace_back(together, joinPath(folder_.folder(), name),
                             reinterpret_cast<const unsigned char *>(event.calendar.data()),
                             event.calendar.size());
        pending.insert(name);
        kept.push_back(stored ? Kept::Replaced : Kept::Added);
    }
    // Whatever is still pending is committed, and only then are the folders synced once for the
    // whole batch.
    putInPlace();
    together.syncFolders();
    return kept;
}

// Files that read back as none are skipped, so visit sees only the bytes of files that could be
// read.
void KeptInFolder::forEachFile(const std::function<void(const std::string &bytes)> &visit) {
    for (const std::string &name : folder_.fileNames())
        if (const std::optional<std::string> bytes = folder_.read(name))
            visit(*bytes);
}

} // namespace fb::events
