// One sync run from the saved settings: builds the connection, runs the engine, blocks.
#pragma once

#include "caldav/net/qt_dav_server.h"
#include "caldav/net/sync_module.h"
#include "caldav/net/sync_settings.h"
#include "caldav/sync_run.h"

#include <QString>

#include <string>

namespace fb::caldav {

// Runs runSync over a QtDavServer built from `settings` and `password`. Blocks until done;
// call it off the GUI thread (the network objects are made in the calling thread, which needs
// no running event loop of its own). The collection URL in `options` is filled from the
// settings. Throws UnusableConnection (no URL, a bad one, plain http:// to another machine, the
// CA file) before anything is sent; DavError (network, TLS, server, hostile answer), after
// which the next run resumes; MassDeleteRefused, SyncBusy or StorageError.
SyncJobResult runSyncJob(const std::string &programFolder, const SyncSettings &settings,
                         const QString &password, SyncOptions options);

// The calendars of the account at the settings' URL (QtDavServer::findCalendars). Blocks;
// throws DavError.
std::vector<FoundCalendar> findCalendars(const SyncSettings &settings, const QString &password);

// A new calendar for events named `name` in that account's calendar home; its URL. Blocks;
// throws DavError.
QUrl makeCalendar(const SyncSettings &settings, const QString &password, const QString &name);

// Makes the calendar at the settings' URL again (MKCALENDAR there), after it was deleted on
// the server. Blocks; throws DavError when the server will not make it there.
void remakeCalendar(const SyncSettings &settings, const QString &password);

} // namespace fb::caldav
