// The forms of one write of a sync run: the intent that announces it and the item it leaves,
// shared by the actions, the grouped transfers and the settling of a killed run.
#pragma once

#include "caldav/projection.h"
#include "caldav/sync_context.h"
#include "caldav/sync_plan.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace fb::caldav {

// A version 4 UUID from the system's random source.
std::string randomUuid();

std::string uidInBody(const std::string &body);

// The bytes of an events file, none when it is not there.
std::optional<std::string> heldOrNone(const std::string &bytes);

// The item linking `slot` (holding `bytes`) with the server's event.
SyncItem linkedTo(SyncItem item, const std::optional<Slot> &slot, const Bytes &bytes,
                  const ServerEvent &event);
// The item keeping `event` whole in the events file `name`, its bytes the event's body.
SyncItem keptInFile(SyncItem item, const std::string &name, const ServerEvent &event);
// The item of an event left on the server, with the reason.
SyncItem leftOutItem(SyncItem item, const ServerEvent &event);

// The item of a record sent as a new event.
SyncItem createdItem(const SyncContext &run, const Intent &intent, const std::string &etag,
                     const std::string &body);
// The item once its slot holds the intent's bytes.
SyncItem slotWritten(const SyncContext &run, const Intent &intent);
// The item once the intent's record is record `n` of its day.
SyncItem appended(const SyncContext &run, const Intent &intent, std::uint64_t n);
// The item once its events file holds the intent's body.
SyncItem fileWritten(const SyncContext &run, const Intent &intent);
// What the item becomes once its slot is blank: gone with the server's event (true), left
// out, kept in its events file, or (moving to another day) slotless with its old ETag until
// the append.
std::pair<std::optional<SyncItem>, bool> slotBlanked(const SyncContext &run, const Intent &intent);

Intent appendIntent(const Action &a);
// The upload of a record as a new event under a fresh UID, not yet announced; none when no
// day view lists the record (a year no calendar file holds, noted in the report).
std::optional<Intent> newEvent(SyncContext &run, const Action &a);

} // namespace fb::caldav
