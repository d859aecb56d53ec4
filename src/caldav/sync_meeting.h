// The first phase of a sync run: meeting the collection and the state kept for it.
#pragma once

#include "caldav/sync_context.h"

#include <string>

namespace fb::caldav {

// Whether the state belongs to the calendar the run is asked to sync, the collection's state
// as it answers now, and the state taken over by a calendar that moved or another calendar.
class CollectionMeeting {
public:
    explicit CollectionMeeting(SyncContext &run);

    // The state names this URL, or none yet: what it holds is this calendar's.
    bool metBefore() const { return metBefore_; }

    // The collection's state. Nothing at an address this folder synced with before means the
    // calendar was deleted on the server, which no later run can carry on from by itself:
    // DavError with DavFailure::calendarGone.
    CollectionState answer();

    // Once the collection has answered: the state of another calendar is forgotten, and the
    // state follows a calendar that moved (a permanent redirect) to its new URL.
    void takeOver();

private:
    bool sameCollection() const;
    void followMove();

    SyncContext &run_;
    std::string url_;
    std::string known_;
    bool metBefore_;
};

} // namespace fb::caldav
