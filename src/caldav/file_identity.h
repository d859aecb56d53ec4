// Which file of the events folder holds which event: files are known by the UID inside them.
#pragma once

#include "caldav/sync_item.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fb::caldav {

// A file's name says nothing: the user renames files, other programs name them as they like,
// and a copy ("Gym (copy).ics") holds the same UID under another name. Each event is met in
// one file only; every other file holding its UID is a duplicate, named in the report and
// never sent, so that no event is doubled on either side.
class FileIdentity {
public:
    // `files`: the events folder's files by name with their bytes.
    FileIdentity(const std::vector<SyncItem> &items,
                 const std::map<std::string, std::string> &files);

    // The file an item of the events folder keeps: its own name while that file is there,
    // else the file that now holds its UID (renamed); none when no file holds it.
    std::optional<std::string> fileOf(std::int64_t itemId) const;
    // Takes the one file that holds `uid` and no item keeps (the one named after the UID
    // first); none when there is none. Every other such file becomes a duplicate of it.
    std::optional<std::string> takeFileOf(const std::string &uid);
    // Whether a file is kept by an item or was taken, or holds the UID of an item.
    bool claimed(const std::string &name) const { return claimed_.contains(name); }
    // Claims a name an event is about to be written under.
    void claim(const std::string &name) { claimed_.insert(name); }
    // The files no item keeps, one for each UID (the others become duplicates), in name order.
    std::vector<std::string> newFiles();
    // Files holding the UID of another file that is synced: name, and the name of that file.
    const std::vector<std::pair<std::string, std::string>> &duplicates() const {
        return duplicates_;
    }

    // The UID a file holds; empty when it holds none that can be read.
    static std::string uidOf(const std::string &bytes);

private:
    // Files holding `uid` that nothing keeps yet, the one named after the UID first.
    std::vector<std::string> freeFilesOf(const std::string &uid) const;
    void markDuplicates(const std::string &uid, const std::string &kept);

    const std::map<std::string, std::string> &files_;
    std::map<std::string, std::vector<std::string>> byUid_;
    std::map<std::int64_t, std::string> itemFile_;
    std::set<std::string> claimed_;
    std::vector<std::pair<std::string, std::string>> duplicates_;
};

} // namespace fb::caldav
