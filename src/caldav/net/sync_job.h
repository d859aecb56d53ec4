// One sync run from the saved settings: builds the connection, runs the engine, blocks.
#pragma once

#include "caldav/net/sync_settings.h"
#include "caldav/sync_run.h"

#include <QString>

#include <string>

namespace fb::caldav {

struct SyncJobResult {
    SyncReport report;
    // The collection answered a permanent redirect: its new URL, for the caller to save in
    // the settings. Empty otherwise.
    QString movedTo;
};

// Runs runSync over a QtDavServer built from `settings` and `password`. Blocks until done;
// call it off the GUI thread (the network objects are made in the calling thread, which needs
// no running event loop of its own). The collection URL in `options` is filled from the
// settings. Throws UnusableConnection (no URL, a bad one, plain http:// to another machine, the
// CA file) before anything is sent; DavError (network, TLS, server, hostile answer), after
// which the next run resumes; MassDeleteRefused, SyncBusy or StorageError.
SyncJobResult runSyncJob(const std::string &programFolder, const SyncSettings &settings,
                         const QString &password, SyncOptions options);

} // namespace fb::caldav
