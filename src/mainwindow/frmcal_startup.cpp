// The start-up sequence run when the main window loads.
#include "frmcal.h"

namespace fb {

void frmCal::StartUp() {
    GetDayMonthYear();
}

} // namespace fb
