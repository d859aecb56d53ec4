// Requests from other programs: a date to show, and coming to the front.
#include "frmcal.h"

#include "handoff/handoff_file.h"
#include "month_calendar.h"
#include "preferences/frmpref.h"
#include "ui/clock.h"

#include <QApplication>
#include <QTimer>

namespace fb {

bool frmCal::ShowRequestedDate(int day, int month) {
    const int year = clock_.now().date().year();
    if (month < 1 || month > 12 || day < 1 || day > daysInMonth(month, year))
        return false;
    pendingDate_ = Date{day, month, year};
    runEntry(&frmCal::ShowPendingDate);
    return true;
}

bool frmCal::BusyWithDialog() const {
    // A confirmation acts on the day shown when it was asked; the preferences window drives
    // the calendar while it is open.
    return !loaded_ || QApplication::activeModalWidget() != nullptr || !isEnabled();
}

void frmCal::ShowPendingDate() {
    if (!pendingDate_)
        return;
    if (BusyWithDialog()) {
        tmrPendingDate_->start();
        return;
    }
    const Date date = *pendingDate_;
    pendingDate_.reset();
    cal_->setDate(date);
    RefreshDay();
    BringToFront();
}

void frmCal::ComeForward() {
    runEntry(&frmCal::TakeHandoffRequest);
}

void frmCal::TakeHandoffRequest() {
    HandoffFile handoff(handoffFilePath(paths_.programFolder, paths_.homeFolder), fs_);
    if (const std::optional<DayMonth> request = handoff.CheckReminder(clock_.now().date().year()))
        pendingDate_ = Date{request->day, request->month, clock_.now().date().year()};
    ShowPendingDate();
    BringToFront();
}

void frmCal::BringToFront() {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // The preferences window stays above the window it has disabled.
    if (pref_ && pref_->isVisible()) {
        pref_->raise();
        pref_->activateWindow();
    }
}

} // namespace fb
