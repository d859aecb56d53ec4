// New events moved in groups: downloads written a day at a time, uploads recorded a group at
// a time, instead of two commits for each event.
#pragma once

#include "caldav/sync_context.h"
#include "caldav/sync_plan.h"

#include <cstddef>
#include <vector>

namespace fb::caldav {

class Transfers {
public:
    // A group's most events: downloads cost no request each, so a larger group saves more
    // commits and day-file writes.
    static constexpr std::size_t kUploadGroup = 50;
    static constexpr std::size_t kDownloadGroup = 500;

    // A new event from the server to append to its day, and a new reminder to send.
    static bool isPlainDownload(const Action &a);
    static bool isPlainUpload(const Action &a);
    // A new event to keep whole in a file of its own in the events folder.
    static bool isNewFile(const Action &a);

    explicit Transfers(SyncContext &run) : run_(run) {}

    // Carries out the plain downloads, or uploads, actions[begin, end).
    void downloadGroup(const std::vector<Action> &actions, std::size_t begin, std::size_t end);
    void uploadGroup(const std::vector<Action> &actions, std::size_t begin, std::size_t end);
    void newFileGroup(const std::vector<Action> &actions, std::size_t begin, std::size_t end);

private:
    SyncContext &run_;
};

} // namespace fb::caldav
