// Which phase carries out each kind of planned action.
#include "caldav/sync_actions.h"

namespace fb::caldav {

// Both handlers are built on each call over the same run, and each case returns at once, so
// exactly one handler method runs; `retryOn412` reaches only put and remove, the two writes that
// send an existing event's ETag.
void carryOutAction(SyncContext &run, const Action &a, bool retryOn412) {
    DayActions day(run);
    EventFileActions file(run);
    switch (a.kind) {
    case ActionKind::writeSlot:
        return day.writeSlot(a);
    case ActionKind::blankSlot:
        return day.blankSlot(a);
    case ActionKind::dropItem:
        // Only the state changes here: no intent is announced and neither the day file nor the
        // server is written.
        run.state.removeItem(a.itemId);
        return;
    case ActionKind::append:
        return day.append(a);
    case ActionKind::keepLeftOut:
        return day.keepLeftOut(a);
    case ActionKind::adopt:
        return day.adopt(a);
    case ActionKind::refresh:
        return day.refresh(a);
    case ActionKind::revive:
        return day.revive(a);
    case ActionKind::put:
        return day.put(a, retryOn412);
    case ActionKind::conflict:
        return day.conflict(a);
    case ActionKind::putNew:
        return day.putNew(a);
    case ActionKind::remove:
        return day.remove(a, retryOn412);
    case ActionKind::link:
        return day.link(a);
    case ActionKind::writeFile:
        return file.writeFile(a);
    case ActionKind::fileGone:
        return file.fileGone(a);
    case ActionKind::putFile:
        return file.putFile(a);
    case ActionKind::fileConflict:
        return file.fileConflict(a);
    case ActionKind::sameEventFile:
        // Only the report learns of the pair; nothing is written on either side.
        run.report.sameEventFiles.emplace_back(a.fileName, a.keptFile);
        return;
    }
}

} // namespace fb::caldav
