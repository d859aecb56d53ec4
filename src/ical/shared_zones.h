// One expansion per zone definition in a process, shared by every file that carries it.
#pragma once

#include <libical/ical.h>

namespace fb::ical {

// The zone a time read from a file of `root` should be converted in. A zone the file defines
// itself (its VTIMEZONE) is replaced by the process's copy of the same definition (same TZID,
// same text), so that libical works out its changes of offset once per process instead of
// once per file, which phones that send the zone with every event would otherwise cost. A
// zone of libical's own, UTC, a floating time or a date comes back as it is. The copies live
// as long as the process; a process that meets unusually many definitions stops keeping new
// ones and converts in each file's own.
icaltimetype inSharedZone(icaltimetype t, icalcomponent *root);

// While one lives on this thread, inSharedZone leaves the times of `calendar` in its own
// zones: one calendar's events share its zones already, and finding the process's copy
// would cost each event the definition's text (an imported file of thousands).
class ZonesSharedWithin {
public:
    explicit ZonesSharedWithin(icalcomponent *calendar);
    ~ZonesSharedWithin();
    ZonesSharedWithin(const ZonesSharedWithin &) = delete;
    ZonesSharedWithin &operator=(const ZonesSharedWithin &) = delete;

private:
    icalcomponent *previous_;
};

} // namespace fb::ical
