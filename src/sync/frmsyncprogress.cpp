// The sync progress window: its controls, the count and the Cancel.
#include "frmsyncprogress.h"

#include "ui/controls.h"
#include "ui/twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <limits>

namespace fb {
namespace {

// The window's places and sizes in twips, relative to the client area.
constexpr int kClientWidth = 5400;
constexpr int kClientHeight = 1800;
constexpr TwipRect kLblSync{120, 120, 5160, 255};
constexpr TwipRect kPrgSync{120, 480, 5160, 315};
constexpr TwipRect kLblProgress{120, 900, 5160, 255};
constexpr TwipRect kCmdCancel{4065, 1305, 1215, 375};

} // namespace

frmSyncProgress::frmSyncProgress(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSyncProgress"));
    setWindowTitle(tr("Sync Now"));
    // A window of its own, kept above the main window that owns it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSize(8);
    setFont(small);
    const qreal dpi = logicalDpiY();
    setFixedSize(twipsToPixels(kClientWidth, dpi), twipsToPixels(kClientHeight, dpi));
    buildControls();
}

void frmSyncProgress::buildControls() {
    lblSync_ = makeControl<QLabel>(this, "lblSync", kLblSync, tr("Calendar"));
    lblSync_->setTextFormat(Qt::PlainText);
    prgSync_ = makeControl<QProgressBar>(this, "prgSync", kPrgSync, tr("Sync progress"));
    prgSync_->setTextVisible(false);
    lblProgress_ = makeControl<QLabel>(this, "lblProgress", kLblProgress, tr("Items done"));
    cmdCancel_ = makeButton(this, "cmdCancel", kCmdCancel, tr("Cancel"));
    connect(cmdCancel_, &QPushButton::clicked, this, &frmSyncProgress::CancelSync);

    auto *escape = new QAction(this);
    escape->setObjectName(QStringLiteral("actCancelSync"));
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &frmSyncProgress::CancelSync);
}

void frmSyncProgress::ShowStarting(const QString &url) {
    finishing_ = false;
    lblSync_->setText(tr("Syncing with %1").arg(url));
    // Nothing counted yet: the bar says "busy" until the first item is done.
    prgSync_->setRange(0, 0);
    lblProgress_->setText(tr("Comparing the reminders with the calendar..."));
    cmdCancel_->setEnabled(true);
    cmdCancel_->setText(tr("Cancel"));
    cmdCancel_->setFocus();
}

void frmSyncProgress::ShowProgress(qint64 done, qint64 total) {
    if (total <= 0)
        return;
    // A bar counts in int; a calendar of more items than that is shown in proportion.
    const qint64 scale = std::max<qint64>(1, total / std::numeric_limits<int>::max() + 1);
    prgSync_->setRange(0, static_cast<int>(total / scale));
    prgSync_->setValue(static_cast<int>(std::clamp<qint64>(done, 0, total) / scale));
    const QLocale locale;
    QString text = tr("%1 of %2").arg(locale.toString(done), locale.toString(total));
    if (!cmdCancel_->isEnabled())
        text += StoppingNote();
    lblProgress_->setText(text);
}

QString frmSyncProgress::StoppingNote() const {
    return tr(" (stopping after the current item)");
}

void frmSyncProgress::ShowStopping() {
    cmdCancel_->setEnabled(false);
    cmdCancel_->setText(tr("Stopping..."));
    lblProgress_->setText(lblProgress_->text() + StoppingNote());
}

void frmSyncProgress::CancelSync() {
    if (!cmdCancel_->isEnabled())
        return;
    ShowStopping();
    emit cancelRequested();
}

void frmSyncProgress::Finish() {
    finishing_ = true;
    close();
}

void frmSyncProgress::closeEvent(QCloseEvent *event) {
    // The close box stops the run as Cancel does; the window goes when the run has stopped.
    if (!finishing_) {
        CancelSync();
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace fb
