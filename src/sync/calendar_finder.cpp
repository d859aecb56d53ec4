// The real calendar finder: the network layer's discovery and MKCALENDAR.
#include "calendar_finder.h"

#include "caldav/net/sync_job.h"

namespace fb {

std::vector<caldav::FoundCalendar> NetworkCalendarFinder::find(const caldav::SyncSettings &settings,
                                                               const QString &password) {
    return caldav::findCalendars(settings, password);
}

QUrl NetworkCalendarFinder::make(const caldav::SyncSettings &settings, const QString &password,
                                 const QString &name) {
    return caldav::makeCalendar(settings, password, name);
}

} // namespace fb
