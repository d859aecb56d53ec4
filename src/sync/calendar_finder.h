// Finding an account's calendars for the settings window, and making a new one.
#pragma once

#include "caldav/net/sync_module.h"
#include "caldav/net/sync_settings.h"

#include <QString>
#include <QUrl>

#include <vector>

namespace fb {

// Tests put a fake here, so no window test touches the network. Both block; both throw
// caldav::DavError.
class CalendarFinder {
public:
    virtual ~CalendarFinder() = default;
    virtual std::vector<caldav::FoundCalendar> find(const caldav::SyncSettings &settings,
                                                    const QString &password) = 0;
    virtual QUrl make(const caldav::SyncSettings &settings, const QString &password,
                      const QString &name) = 0;
    // Loads what finding needs, before a password is read. Throws ModuleMissing.
    virtual void load() {}
};

// Over the network, on the window's thread, each request on a local event loop.
class NetworkCalendarFinder final : public CalendarFinder {
public:
    std::vector<caldav::FoundCalendar> find(const caldav::SyncSettings &settings,
                                            const QString &password) override;
    QUrl make(const caldav::SyncSettings &settings, const QString &password,
              const QString &name) override;
    void load() override;
};

} // namespace fb
