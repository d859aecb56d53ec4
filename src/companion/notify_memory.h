// What `furrow notify` keeps between its runs, in a private file of the program folder: when it
// last looked, the notices put off (snoozed) and the alarms dismissed.
#pragma once

#include "notify_schedule.h"
#include "storage/file_system.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fb {

struct SnoozedNotice {
    long long due = 0; // seconds since 1970, UTC
    Notice notice;
    friend bool operator==(const SnoozedNotice &, const SnoozedNotice &) = default;
};

// Snoozes stay here and nowhere else: a peer syncing the events folder never sees a snooze
// it could read as a dismissal or as a changed alarm. The file is the notifier's own; one
// that cannot be read is taken as empty (and replaced at the next save).
class NotifyMemory {
public:
    // "<program folder>/.furrow-notify": hidden, so no listing of the folder shows it.
    NotifyMemory(const std::string &programFolder, FileSystem &fs);
    // Kept for the run only: load and save do nothing.
    NotifyMemory() = default;

    void load();
    // Throws StorageError.
    void save() const;

    std::optional<long long> lastCheck; // UTC seconds of the last check that was told
    std::vector<SnoozedNotice> snoozed;
    // Alarms dismissed here (DueReminder::ref), with when they may be forgotten: every ring
    // of that alarm of that occurrence stays silent, repetitions too.
    std::map<std::string, long long> dismissed;

    static std::string encode(const NotifyMemory &memory);
    static void decode(const std::string &text, NotifyMemory &memory);

private:
    std::string path_;
    FileSystem *fs_ = nullptr;
};

} // namespace fb
