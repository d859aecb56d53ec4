// The main window's side of the preferences window: opening it, mirroring the stored
// switches into it, giving the window back when it closes, and the entry panel it drives.
#include "frmcal.h"

#include "month_calendar.h"
#include "preferences/frmpref.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QWindow>

namespace fb {

void frmCal::OpenPreferences() {
    LoadPreferencesWindow();
    // Owned by this window on screen, so the window system keeps it out of the task bar
    // and above this window.
    if (QWindow *own = windowHandle()) {
        pref_->winId();
        pref_->windowHandle()->setTransientParent(own);
    }
    pref_->show();
    // A window that could not read its file has closed again and given this one back.
    if (!pref_ || !pref_->isVisible())
        return;
    pref_->raise();
    pref_->activateWindow();
    setEnabled(false);
}

void frmCal::MirrorPreferences(const PrefsRecord &prefs) {
    LoadPreferencesWindow();
    pref_->MirrorSwitches(prefs);
}

void frmCal::LoadPreferencesWindow() {
    if (pref_)
        return;
    pref_ = new frmPref(paths_.programFolder, fs_, messages_, *this);
    connect(pref_, &frmPref::closed, this, &frmCal::PreferencesClosed);
}

void frmCal::PreferencesClosed() {
    setEnabled(true);
    show();
}

// Closing this window unloads the preferences window, shown or hidden, so that the program
// ends; it must not give this window back while it closes.
void frmCal::ClosePreferences() {
    if (!pref_)
        return;
    disconnect(pref_, &frmPref::closed, this, &frmCal::PreferencesClosed);
    pref_->close();
}

void frmCal::UnloadPreferences() {
    if (!pref_)
        return;
    disconnect(pref_, &frmPref::closed, this, &frmCal::PreferencesClosed);
    delete pref_.data();
}

void frmCal::SelectYearlyEvent() {
    optYearly_->setChecked(true);
}

void frmCal::SetIncludeTime(bool include) {
    chkIncTime_->setChecked(include);
}

void frmCal::SetCalendarDay(int day) {
    cal_->setDay(day);
}

void frmCal::SetCalendarMonth(int month) {
    cal_->setMonth(month);
}

void frmCal::SetReminderText(const QString &text) {
    txtReminder_->setText(text);
}

} // namespace fb
