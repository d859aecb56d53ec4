// Settling what a killed run left: each intent it announced but did not record.
#pragma once

#include "caldav/sync_context.h"

namespace fb::caldav {

// Each intent is found done (and recorded) or not (and dropped, for planning to meet both
// sides again); a creation cut short is sent again to the same href under the same UID, so
// nothing is made twice.
class KilledRunSettling {
public:
    explicit KilledRunSettling(SyncContext &run) : run_(run) {}

    // Settles every intent left; returns whether there was none.
    bool settleAll();

private:
    void settle(const Intent &intent);
    void settleFileWrite(const Intent &intent);
    void settleCreation(const Intent &intent);
    bool slotHolds(const Intent &intent, const Bytes &bytes) const;

    SyncContext &run_;
};

} // namespace fb::caldav
