// Opening the preferences window from the main window and mirroring the stored switches.
#include "frmcal.h"

namespace fb {

void frmCal::OpenPreferences() {}

void frmCal::MirrorPreferences(const PrefsRecord &) {}

} // namespace fb
