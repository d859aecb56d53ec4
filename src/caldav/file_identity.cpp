// Files of the events folder met by the UID they hold, one file an event.
#include "caldav/file_identity.h"

#include "caldav/projection.h"
#include "events/events_folder.h"

#include <algorithm>

namespace fb::caldav {

// The passes run in order: own names first, then renames, then duplicates and reserved names. A
// renamed item can therefore never take a file that another item still keeps under its own name.
// files_ is a reference, so the map passed in must outlive this object.
FileIdentity::FileIdentity(const std::vector<SyncItem> &items,
                           const std::map<std::string, std::string> &files)
    : files_(files) {
    // Files without a readable UID are left out of byUid_, so only newFiles() reaches them.
    for (const auto &[name, bytes] : files_)
        if (std::string uid = uidOf(bytes); !uid.empty())
            byUid_[std::move(uid)].push_back(name);
    for (const SyncItem &item : items)
        if (item.kind == ItemKind::file && files_.contains(item.fileName)) {
            itemFile_[item.id] = item.fileName;
            claimed_.insert(item.fileName);
        }
    // Renamed since the last run: the file that holds the UID now.
    for (const SyncItem &item : items)
        if (item.kind == ItemKind::file && !itemFile_.contains(item.id) && !item.uid.empty())
            if (const auto free = freeFilesOf(item.uid); !free.empty()) {
                // Takes the first free file, which is the one named after the UID when that one is
                // free.
                itemFile_[item.id] = free.front();
                claimed_.insert(free.front());
            }
    // An item with a kept file turns every other free file of its UID into a duplicate. An item
    // without a file reserves its UID's names so that newFiles() skips them.
    for (const SyncItem &item : items) {
        if (item.uid.empty())
            continue;
        if (const auto kept = itemFile_.find(item.id); kept != itemFile_.end()) {
            markDuplicates(item.uid, kept->second);
            continue;
        }
        // A reminder or a left-out event: a file of its UID is its own, on its way to or from
        // the events folder, and never a new event.
        claimed_.insert(events::EventsFolder::fileNameFor(item.uid));
        for (const std::string &name : freeFilesOf(item.uid))
            claimed_.insert(name);
    }
}

std::string FileIdentity::uidOf(const std::string &bytes) {
    // Parses the bytes as an event and keeps only its UID.
    return projectEvent({"", "", bytes}).uid;
}

std::optional<std::string> FileIdentity::fileOf(std::int64_t itemId) const {
    const auto at = itemFile_.find(itemId);
    if (at == itemFile_.end())
        return std::nullopt;
    return at->second;
}

std::vector<std::string> FileIdentity::freeFilesOf(const std::string &uid) const {
    std::vector<std::string> free;
    const auto at = byUid_.find(uid);
    if (at == byUid_.end())
        return free;
    for (const std::string &name : at->second)
        if (!claimed_.contains(name))
            free.push_back(name);
    const std::string own = events::EventsFolder::fileNameFor(uid);
    // Moves the file named after the UID to the front. The others keep the name order of files_,
    // since byUid_ was filled in map order.
    std::stable_partition(free.begin(), free.end(),
                          [&](const std::string &name) { return name == own; });
    return free;
}

void FileIdentity::markDuplicates(const std::string &uid, const std::string &kept) {
    for (const std::string &name : freeFilesOf(uid)) {
        claimed_.insert(name);
        duplicates_.emplace_back(name, kept);
    }
}

std::optional<std::string> FileIdentity::takeFileOf(const std::string &uid) {
    const auto free = freeFilesOf(uid);
    if (free.empty())
        return std::nullopt;
    // The file is claimed before markDuplicates(), so freeFilesOf() there leaves it out and it is
    // never made a duplicate of itself.
    claimed_.insert(free.front());
    markDuplicates(uid, free.front());
    return free.front();
}

std::vector<std::string> FileIdentity::newFiles() {
    std::vector<std::string> fresh;
    // takeFileOf() claims every file of a UID. Later files of the same UID are then skipped by the
    // claimed_ test.
    for (const auto &[name, bytes] : files_) {
        if (claimed_.contains(name))
            continue;
        const std::string uid = uidOf(bytes);
        if (uid.empty()) {
            fresh.push_back(name); // never sent: it cannot be read
            continue;
        }
        if (const auto taken = takeFileOf(uid))
            fresh.push_back(*taken);
    }
    // The taken file may not be the one being looked at, so the list is sorted again.
    std::sort(fresh.begin(), fresh.end());
    return fresh;
}

} // namespace fb::caldav
