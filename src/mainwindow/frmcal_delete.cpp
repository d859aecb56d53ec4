// Deleting reminders: one, the day, the month or everything.
#include "frmcal.h"

namespace fb {

void frmCal::DeleteReminder() {}
void frmCal::DeleteRemindersToday() {}
void frmCal::DeleteRemindersMonth() {}
void frmCal::DeleteAllReminders() {}

} // namespace fb
