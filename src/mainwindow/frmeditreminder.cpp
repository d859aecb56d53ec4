// The window that changes one stored reminder: its text, kind and time.
#include "frmeditreminder.h"

#include "reminder_form.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/wrapped_check_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace fb {
namespace {

// The window's places and sizes in twips, relative to the client area.
constexpr int kClientWidth = 6015;
constexpr int kClientHeight = 1935;
constexpr TwipRect kReminder{120, 120, 5775, 375};
constexpr TwipRect kOptDay{120, 600, 1455, 255};
constexpr TwipRect kOptYearly{120, 960, 1455, 255};
constexpr TwipRect kIncTime{1800, 600, 1335, 495};
constexpr TwipRect kLabel1{3240, 600, 1215, 255};
constexpr TwipRect kHour{4440, 600, 375, 285};
constexpr TwipRect kRemTime{4800, 600, 135, 255};
constexpr TwipRect kMinute{4920, 600, 375, 285};
constexpr TwipRect kOK{3360, 1440, 1215, 375};
constexpr TwipRect kCancel{4680, 1440, 1215, 375};

QString withoutPadding(const std::string &field) {
    QString text = QString::fromStdString(field);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

frmEditReminder::frmEditReminder(Messages &messages, QWidget *parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("frmEditReminder"));
    setWindowTitle(tr("Edit Reminder"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    // The main window's face, so the captions fit the same places.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSize(8);
    setFont(small);
    const qreal dpi = logicalDpiY();
    setFixedSize(twipsToPixels(kClientWidth, dpi), twipsToPixels(kClientHeight, dpi));
    buildControls();
    connectSignals();
}

void frmEditReminder::buildControls() {
    txtReminder_ = makeControl<QLineEdit>(this, "txtReminder", kReminder, tr("Reminder text"));
    optDay_ = makeCaptioned<QRadioButton>(this, "optDay", kOptDay, tr("One Day Event"));
    optDay_->setChecked(true);
    optYearly_ = makeCaptioned<QRadioButton>(this, "optYearly", kOptYearly, tr("Yearly Event"));
    chkIncTime_ = makeCaptioned<WrappedCheckBox>(this, "chkIncTime", kIncTime,
                                                 tr("Include Time of Reminder"));
    QLabel *label1 = makeCaptioned<QLabel>(this, "Label1", kLabel1, tr("Reminder Time:"));
    txtHour_ = makeControl<QLineEdit>(this, "txtHour", kHour, tr("Hour"));
    txtHour_->setAccessibleDescription(tr("Hour of the reminder, 0 to 23"));
    label1->setBuddy(txtHour_);
    QLabel *colon = makeCaptioned<QLabel>(this, "lblRemTime", kRemTime, QStringLiteral(":"));
    QFont bold = colon->font();
    bold.setBold(true);
    colon->setFont(bold);
    colon->setAlignment(Qt::AlignCenter);
    txtMinute_ = makeControl<QLineEdit>(this, "txtMinute", kMinute, tr("Minute"));
    txtMinute_->setAccessibleDescription(tr("Minute of the reminder, 0 to 59"));
    cmdOK_ = makeCaptioned<QPushButton>(this, "cmdOK", kOK, tr("OK"));
    // Enter in the text box means OK, as it means Set Reminder in the main window.
    cmdOK_->setDefault(true);
    cmdCancel_ = makeButton(this, "cmdCancel", kCancel, tr("Cancel"));
    ShowReminder(ReminderRecord{});
    txtReminder_->setFocus();
}

void frmEditReminder::connectSignals() {
    connect(chkIncTime_, &QCheckBox::toggled, this, &frmEditReminder::ToggleIncludeTime);
    connect(cmdOK_, &QPushButton::clicked, this, &frmEditReminder::OnOKClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmEditReminder::ShowReminder(const ReminderRecord &record) {
    txtReminder_->setText(withoutPadding(record.text));
    (record.isYearly() ? optYearly_ : optDay_)->setChecked(true);
    const bool timed = isTrue(record.includeTime);
    chkIncTime_->setChecked(timed);
    const QString time = withoutPadding(record.time);
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    txtHour_->setText(!timed ? QStringLiteral("00") : colon < 0 ? time : time.left(colon));
    txtMinute_->setText(!timed      ? QStringLiteral("00")
                        : colon < 0 ? QString()
                                    : time.mid(colon + 1));
    ToggleIncludeTime();
    txtReminder_->selectAll();
}

ReminderRecord frmEditReminder::EditedReminder(int year) const {
    return TypedReminder(txtReminder_->text(), optYearly_->isChecked(), chkIncTime_->isChecked(),
                         txtHour_->text(), txtMinute_->text(), year);
}

void frmEditReminder::ToggleIncludeTime() {
    txtHour_->setEnabled(chkIncTime_->isChecked());
    txtMinute_->setEnabled(chkIncTime_->isChecked());
}

void frmEditReminder::OnOKClicked() {
    runWindowEntry(*this, messages_, &frmEditReminder::SaveReminder);
}

void frmEditReminder::SaveReminder() {
    if (chkIncTime_->isChecked() && !TimeAccepted(messages_, *txtHour_, *txtMinute_))
        return;
    emit saveRequested();
}

} // namespace fb
