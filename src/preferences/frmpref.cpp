// The preferences window: its controls, the saves at every change and the default reminders.
#include "frmpref.h"

#include "reminder_entry_panel.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/wrapped_push_button.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStringList>

namespace fb {
namespace {

// The window's places and sizes in twips, relative to the client area.
constexpr int kClientWidth = 4575;
constexpr int kClientHeight = 1815;
constexpr TwipRect kWarning{120, 120, 2655, 255};
constexpr TwipRect kWarningPrior{120, 480, 1455, 255};
constexpr TwipRect kWarningDays{1560, 480, 735, 315};
constexpr TwipRect kLabel2{2280, 480, 2655, 255};
constexpr TwipRect kDefaults{1920, 1200, 1215, 495};
constexpr TwipRect kOK{3240, 1200, 1215, 495};

constexpr int kMostDaysPrior = 25;

// The reminders keep their English texts in any language, as stored; the report names them so.
QString defaultsReport() {
    return QStringList{
        frmPref::tr("Defaults loaded:"),
        QString(),
        QStringLiteral("     - Christmas Eve"),
        QStringLiteral("     - Christmas Day"),
        QStringLiteral("     - Boxing Day"),
        QStringLiteral("     - New Years Eve"),
        QStringLiteral("     - New Years Day"),
        QString(),
        frmPref::tr("Please do not click this again unless you delete all reminders"),
        frmPref::tr("as otherwise you will have these events repeated on the days."),
    }
        .join(QStringLiteral("\r\n"));
}

} // namespace

frmPref::frmPref(const std::string &programFolder, FileSystem &fs, Messages &messages,
                 ReminderEntryPanel &panel, QWidget *parent)
    : QWidget(parent), file_(programFolder, fs), messages_(messages), panel_(panel) {
    setObjectName(QStringLiteral("frmPref"));
    setWindowTitle(tr("Calendar Preferences"));
    // A dialog-type window that the main window owns stays out of the task bar on X11 and
    // still gets an ordinary title bar; the hints ask for a sizable frame with minimise
    // and maximise boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The main window's face, a little smaller, so that "Display warning on reminder day"
    // fits the width the layout gives its check box.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSizeF(7.5);
    setFont(small);
    const qreal dpi = logicalDpiY();
    resize(twipsToPixels(kClientWidth, dpi), twipsToPixels(kClientHeight, dpi));
    buildControls();
    connectSignals();
}

frmPref::~frmPref() = default;

void frmPref::buildControls() {
    chkWarning_ = makeCaptioned<QCheckBox>(this, "chkWarning", kWarning,
                                           tr("Display warning on reminder day"));
    chkWarning_->setChecked(true);
    chkWarningPrior_ =
        makeCaptioned<QCheckBox>(this, "chkWarningPrior", kWarningPrior, tr("Display warning"));
    chkWarningPrior_->setChecked(true);
    // Made before the days list, which overlaps its left edge and must stay on top.
    auto *label =
        makeCaptioned<QLabel>(this, "Label2", kLabel2, tr("days prior to the reminder day"));

    cmbWarning_ = makeControl<QComboBox>(this, "cmbWarning", kWarningDays,
                                         tr("Days prior to the reminder day"));
    cmbWarning_->setEditable(false);
    // Added in ascending order, which is the list's sorted order.
    for (int days = 1; days <= kMostDaysPrior; ++days)
        cmbWarning_->addItem(QStringLiteral("%1").arg(days, 2, 10, QLatin1Char('0')));
    cmbWarning_->setCurrentIndex(-1);
    label->setBuddy(cmbWarning_);

    cmdDefaults_ =
        makeButton<WrappedPushButton>(this, "cmdDefaults", kDefaults, tr("Load Default Reminders"));
    cmdOK_ = makeButton<WrappedPushButton>(this, "cmdOK", kOK, tr("OK"));

    cmbWarning_->setFocus();
}

void frmPref::connectSignals() {
    connect(chkWarning_, &QCheckBox::clicked, this,
            &frmPref::Guarded<&frmPref::ChangeWarningOnDay>);
    connect(chkWarningPrior_, &QCheckBox::clicked, this,
            &frmPref::Guarded<&frmPref::ChangeWarningAhead>);
    connect(cmbWarning_, &QComboBox::activated, this, &frmPref::Guarded<&frmPref::ChooseDaysPrior>);
    connect(cmdDefaults_, &QPushButton::clicked, this,
            &frmPref::Guarded<&frmPref::LoadDefaultReminders>);
    connect(cmdOK_, &QPushButton::clicked, this, &QWidget::close);
}

bool frmPref::runEntry(void (frmPref::*procedure)()) {
    return runWindowEntry(*this, messages_, procedure);
}

bool frmPref::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate)
        Guarded<&frmPref::ReadPreferences>();
    return QWidget::event(event);
}

void frmPref::showEvent(QShowEvent *event) {
    // Read before the window appears as well, so it never shows the boxes as designed,
    // even where the window system is slow to activate it.
    if (!event->spontaneous())
        Guarded<&frmPref::ReadPreferences>();
    QWidget::showEvent(event);
}

void frmPref::closeEvent(QCloseEvent *event) {
    QWidget::closeEvent(event);
    emit closed();
}

void frmPref::keyPressEvent(QKeyEvent *event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmPref::ReadPreferences() {
    prefs_ = file_.read();
    ShowSwitches(prefs_);
}

void frmPref::MirrorSwitches(const PrefsRecord &prefs) {
    ShowSwitches(prefs);
}

void frmPref::ShowSwitches(const PrefsRecord &prefs) {
    const QSignalBlocker blockWarning(chkWarning_);
    const QSignalBlocker blockWarningPrior(chkWarningPrior_);
    chkWarning_->setChecked(isTrue(prefs.warnOnDay));
    chkWarningPrior_->setChecked(isTrue(prefs.warnAhead));
}

void frmPref::ChangeWarningOnDay() {
    prefs_.warnOnDay = toFlag(chkWarning_->isChecked());
    SavePreferences();
}

void frmPref::ChangeWarningAhead() {
    prefs_.warnAhead = toFlag(chkWarningPrior_->isChecked());
    SavePreferences();
}

void frmPref::ChooseDaysPrior() {
    prefs_.daysPrior = static_cast<std::int16_t>(cmbWarning_->currentText().toInt());
    SavePreferences();
}

void frmPref::SavePreferences() {
    file_.save(prefs_);
}

void frmPref::LoadDefaultReminders() {
    panel_.SelectYearlyEvent();
    panel_.SetIncludeTime(false);
    panel_.BeginChangeGroup(tr("Load Default Reminders"));
    // Ended however the reminders went, so that later changes get their own steps.
    struct GroupEnd {
        ReminderEntryPanel &panel;
        ~GroupEnd() { panel.EndChangeGroup(); }
    } groupEnd{panel_};
    SetChristmas();
    SetChristmasEve();
    SetBoxingDay();
    SetNewYearsDay();
    SetNewYearsEve();
    panel_.GetDayMonthYear();
    messages_.inform(defaultsReport());
    close();
}

// The day is set before the month, so that in this order the calendar never passes through
// a date that does not exist (1 January, then 31 January, then 31 December).
void frmPref::AddDefault(int day, int month, const QString &text) {
    panel_.SetCalendarDay(day);
    panel_.SetCalendarMonth(month);
    panel_.SetReminderText(text);
    panel_.SetReminder();
}

void frmPref::SetChristmas() {
    AddDefault(25, 12, QStringLiteral("Christmas Day"));
}
void frmPref::SetChristmasEve() {
    AddDefault(24, 12, QStringLiteral("Christmas Eve"));
}
void frmPref::SetBoxingDay() {
    AddDefault(26, 12, QStringLiteral("Boxing Day"));
}
void frmPref::SetNewYearsDay() {
    AddDefault(1, 1, QStringLiteral("New Years Day"));
}
void frmPref::SetNewYearsEve() {
    AddDefault(31, 12, QStringLiteral("New Years Eve"));
}

} // namespace fb
