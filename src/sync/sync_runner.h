// What runs one sync for the window: the seam between the window and the network.
#pragma once

#include "caldav/net/sync_module.h"
#include "caldav/net/sync_settings.h"

#include <QString>

#include <string>

namespace fb {

// Called on the sync thread, one run at a time; tests put a fake here, so no window test
// touches the network.
class SyncRunner {
public:
    virtual ~SyncRunner() = default;
    // One run of `programFolder` against the collection `settings` name. `password` is the
    // one the user typed for this program run or the one the window read from the keyring;
    // empty with a password command: run the command.
    // Throws what the password source and the sync job throw (PasswordUnavailable, DavError,
    // MassDeleteRefused, SyncBusy, StorageError...).
    virtual caldav::SyncJobResult run(const std::string &programFolder,
                                      const caldav::SyncSettings &settings, const QString &password,
                                      caldav::SyncOptions options) = 0;
    // Loads what a run needs, on the window's thread before the run is asked for, so that a
    // missing part is told before anything else. Throws ModuleMissing.
    virtual void load() {}
    // Makes the calendar at the settings' URL again after it was deleted on the server.
    // Throws DavError.
    virtual void remakeCalendar(const caldav::SyncSettings &settings, const QString &password) = 0;
};

// The real one: the password command the settings name when no password is given, then the
// sync job over the network. A collection that moved for good is written back into the
// settings; the window copies a keyring password to the new address.
class NetworkSyncRunner final : public SyncRunner {
public:
    caldav::SyncJobResult run(const std::string &programFolder,
                              const caldav::SyncSettings &settings, const QString &password,
                              caldav::SyncOptions options) override;
    void load() override;
    void remakeCalendar(const caldav::SyncSettings &settings, const QString &password) override;
};

} // namespace fb
