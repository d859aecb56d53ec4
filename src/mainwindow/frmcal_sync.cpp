// The main window's side of CalDAV sync: its menu items and the sync at start; the alarms'
// settings beside them.
#include "frmcal.h"

#include "frmalarmsettings.h"
#include "sync/sync_command.h"

namespace fb {

void frmCal::SyncNow() {
    sync_->SyncNow();
}

void frmCal::OpenSyncSettings() {
    sync_->OpenSettings();
}

void frmCal::OpenAlarmSettings() {
    (new frmAlarmSettings(paths_.programFolder, fs_, messages_, this))->open();
}

void frmCal::StartSync() {
    sync_->Start();
}

} // namespace fb
