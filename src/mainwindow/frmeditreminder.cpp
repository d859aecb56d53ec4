// The window that changes one stored reminder: its text, kind and time.
#include "frmeditreminder.h"

#include "reminder_form.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fb {
namespace {

// The text box shows this many letters of a reminder before it scrolls.
constexpr int kLettersShown = 56;

// Only trailing spaces are cut, so leading spaces stay: "Dentist   " becomes "Dentist", and a
// field of nothing but spaces becomes empty.
QString withoutPadding(const std::string &field) {
    QString text = QString::fromStdString(field);
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    return text.left(end);
}

} // namespace

// With WA_DeleteOnClose, closing the dialog also deletes it, so a caller must not use its pointer
// after that. Window modality blocks only the parent's window.
frmEditReminder::frmEditReminder(Messages &messages, QWidget *parent)
    : QDialog(parent), messages_(messages) {
    setObjectName(QStringLiteral("frmEditReminder"));
    setWindowTitle(tr("Edit Reminder"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    buildControls();
    connectSignals();
}

void frmEditReminder::buildControls() {
    txtReminder_ = makeLaidOut<QLineEdit>(this, "txtReminder", tr("Reminder text"));
    // The box is at least 56 average letters wide, matching the repeating-reminder dialog's text
    // box.
    txtReminder_->setMinimumWidth(txtReminder_->fontMetrics().averageCharWidth() * kLettersShown);
    optDay_ = makeLaidOutCaptioned<QRadioButton>(this, "optDay", tr("One Day Event"));
    optDay_->setChecked(true);
    optYearly_ = makeLaidOutCaptioned<QRadioButton>(this, "optYearly", tr("Yearly Event"));
    chkIncTime_ =
        makeLaidOutCaptioned<QCheckBox>(this, "chkIncTime", tr("Include Time of Reminder"));
    QLabel *label1 = makeLaidOutCaptioned<QLabel>(this, "Label1", tr("Reminder Time:"));
    txtHour_ = makeLaidOut<QLineEdit>(this, "txtHour", tr("Hour"));
    txtHour_->setAccessibleDescription(tr("Hour of the reminder, 0 to 23"));
    label1->setBuddy(txtHour_);
    QLabel *colon = makeLaidOutCaptioned<QLabel>(this, "lblRemTime", QStringLiteral(":"));
    QFont bold = colon->font();
    bold.setBold(true);
    colon->setFont(bold);
    colon->setAlignment(Qt::AlignCenter);
    txtMinute_ = makeLaidOut<QLineEdit>(this, "txtMinute", tr("Minute"));
    txtMinute_->setAccessibleDescription(tr("Minute of the reminder, 0 to 59"));
    // Two digits and the frame around them.
    const int timeWidth = txtHour_->fontMetrics().horizontalAdvance(QStringLiteral("0000"));
    txtHour_->setFixedWidth(timeWidth);
    txtMinute_->setFixedWidth(timeWidth);

    auto *buttons = new QDialogButtonBox(this);
    cmdOK_ = makeLaidOutCaptioned<QPushButton>(this, "cmdOK", tr("OK"));
    // Enter in the text box means OK, as it means Set Reminder in the main window.
    cmdOK_->setDefault(true);
    cmdCancel_ = makeLaidOutCaptioned<QPushButton>(this, "cmdCancel", tr("Cancel"));
    // Cancel takes Enter only while it has the focus; elsewhere Enter goes to the default OK
    // button.
    cmdCancel_->setAutoDefault(true);
    // Each button runs its own procedure: the box's accepted/rejected stay unconnected.
    buttons->addButton(cmdOK_, QDialogButtonBox::AcceptRole);
    buttons->addButton(cmdCancel_, QDialogButtonBox::RejectRole);

    auto *kind = new QVBoxLayout;
    kind->addWidget(optDay_);
    kind->addWidget(optYearly_);
    auto *time = new QHBoxLayout;
    time->setSpacing(2);
    time->addWidget(txtHour_);
    time->addWidget(colon);
    time->addWidget(txtMinute_);
    auto *row = new QHBoxLayout;
    row->addLayout(kind);
    row->addSpacing(fontMetrics().averageCharWidth() * 2);
    row->addWidget(chkIncTime_, 0, Qt::AlignTop);
    row->addStretch();
    row->addWidget(label1, 0, Qt::AlignTop);
    row->addLayout(time);
    time->setAlignment(Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtReminder_);
    layout->addLayout(row);
    // Extra height goes above the buttons, which stay at the bottom.
    layout->addStretch(1);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    // The controls start from a default record. Going through ShowReminder also sets the time
    // boxes' enabled state before the window first shows.
    ShowReminder(ReminderRecord{});
    txtReminder_->setFocus();
}

void frmEditReminder::connectSignals() {
    connect(chkIncTime_, &QCheckBox::toggled, this, &frmEditReminder::ToggleIncludeTime);
    connect(cmdOK_, &QPushButton::clicked, this, &frmEditReminder::OnOKClicked);
    connect(cmdCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// Example: a timed record whose time reads "09:30" gives hour "09" and minute "30". A time with no
// colon, such as "9", puts all of it in the hour and leaves the minute empty. An untimed record
// shows "00" and "00", whatever its time field holds.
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
    // Called directly because setChecked emits toggled only when the state changes. When the box
    // already had this state, nothing else would update the time boxes.
    ToggleIncludeTime();
    // The whole text is selected, so typing replaces it.
    txtReminder_->selectAll();
}

// Reads the controls as they stand now. Nothing here checks the time; SaveReminder does that
// before the signal.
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

// The time is checked only while Include Time is ticked. On a refusal it returns with no signal,
// and the window stays open for a correction.
void frmEditReminder::SaveReminder() {
    if (chkIncTime_->isChecked() && !TimeAccepted(messages_, *txtHour_, *txtMinute_))
        return;
    // The signal does not close the dialog. The receiver must accept or close it after storing.
    emit saveRequested();
}

} // namespace fb
