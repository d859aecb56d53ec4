// The main window's side of CalDAV sync: its menu items and the sync at start.
#include "frmcal.h"

#include "sync/sync_command.h"

namespace fb {

void frmCal::SyncNow() {
    sync_->SyncNow();
}

void frmCal::OpenSyncSettings() {
    sync_->OpenSettings();
}

void frmCal::StartSync() {
    sync_->Start();
}

} // namespace fb
