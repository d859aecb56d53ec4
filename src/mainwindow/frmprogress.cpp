// The progress window of a long export or import.
#include "frmprogress.h"

#include "ui/controls.h"
#include "ui/twips.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace fb {
namespace {

// The window's places and sizes in twips, relative to the client area.
constexpr int kClientWidth = 5040;
constexpr int kClientHeight = 1455;
constexpr TwipRect kLblProgress{120, 120, 4800, 255};
constexpr TwipRect kPrgProgress{120, 480, 4800, 285};
constexpr TwipRect kCancel{3705, 960, 1215, 375};

} // namespace

frmProgress::frmProgress(const QString &title, const QString &doing, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowTitle(title);
    // These flags keep the title, system menu and close button but leave out minimise and
    // maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    // The main window's face, so the caption fits its place.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSize(8);
    setFont(small);
    const qreal dpi = logicalDpiY();
    // The twip sizes are turned into pixels with the vertical logical DPI. The fixed size stops
    // the user from resizing.
    setFixedSize(twipsToPixels(kClientWidth, dpi), twipsToPixels(kClientHeight, dpi));

    lblProgress_ = makeControl<QLabel>(this, "lblProgress", kLblProgress, tr("What is done"));
    lblProgress_->setText(doing);
    prgProgress_ = makeControl<QProgressBar>(this, "prgProgress", kPrgProgress, doing);
    // The range matches ShowProgress's thousandths: a value of 250 fills a quarter of the bar.
    prgProgress_->setRange(0, 1000);
    prgProgress_->setValue(0);
    cmdCancel_ = makeButton(this, "cmdCancel", kCancel, tr("Cancel"));
    connect(cmdCancel_, &QPushButton::clicked, this, &frmProgress::reject);
    // Cancel starts with the focus, so Space presses it straight away.
    cmdCancel_->setFocus();
}

void frmProgress::ShowProgress(int thousandths) {
    prgProgress_->setValue(thousandths);
}

// A disabled Cancel button means a stop was already asked for. Later presses, Escape or close
// return here, so cancelRequested is emitted at most once. QDialog::reject is never called, so the
// window does not close.
void frmProgress::reject() {
    if (!cmdCancel_->isEnabled())
        return;
    cmdCancel_->setEnabled(false);
    lblProgress_->setText(tr("Cancelling..."));
    emit cancelRequested();
}

} // namespace fb
