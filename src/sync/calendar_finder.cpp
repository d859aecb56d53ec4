// The real calendar finder: the network layer's discovery and MKCALENDAR.
#include "calendar_finder.h"

#include "caldav/net/sync_module.h"

namespace fb {

// Hands the request to the network module's discovery, unchanged.
std::vector<caldav::FoundCalendar> NetworkCalendarFinder::find(const caldav::SyncSettings &settings,
                                                               const QString &password) {
    return caldav::syncModule().findCalendars(settings, password);
}

QUrl NetworkCalendarFinder::make(const caldav::SyncSettings &settings, const QString &password,
                                 const QString &name) {
    return caldav::syncModule().makeCalendar(settings, password, name);
}

// Calls syncModule() only for its effect and drops the result, so a failure to load surfaces
// before any password is read.
void NetworkCalendarFinder::load() {
    caldav::syncModule();
}

} // namespace fb
