// The progress window of a long import, export or sync.
#include "frmprogress.h"

#include "controls.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace fb {
namespace {

// Wide enough for a bar that shows its progress at a glance, in the window's own letters.
constexpr int kLettersWide = 64;

} // namespace

frmProgress::frmProgress(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmProgress"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildControls();
}

void frmProgress::buildControls() {
    lblDoing_ = makeLaidOut<QLabel>(this, "lblDoing", tr("What is done"));
    lblDoing_->setTextFormat(Qt::PlainText);
    lblDoing_->setWordWrap(true);
    prgProgress_ = makeLaidOut<QProgressBar>(this, "prgProgress", tr("Progress"));
    prgProgress_->setTextVisible(false);
    lblProgress_ = makeLaidOut<QLabel>(this, "lblProgress", tr("How far it is"));
    lblProgress_->setTextFormat(Qt::PlainText);
    lblProgress_->setWordWrap(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    cmdCancel_ = buttons->button(QDialogButtonBox::Cancel);
    cmdCancel_->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel_->setText(tr("Cancel"));
    cmdCancel_->setAccessibleName(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &frmProgress::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblDoing_);
    layout->addWidget(prgProgress_);
    layout->addWidget(lblProgress_);
    layout->addWidget(buttons);
    setMinimumWidth(fontMetrics().averageCharWidth() * kLettersWide);
}

void frmProgress::FitTexts() {
    // The labels wrap: a longer text needs more lines, which the window makes room for at
    // once instead of cutting them. Before it shows, showing sizes it to its texts.
    if (!isVisible())
        return;
    layout()->activate();
    const int wide = std::max(width(), layout()->totalMinimumSize().width());
    const int high = std::max(height(), layout()->totalHeightForWidth(wide));
    if (wide != width() || high != height())
        resize(wide, high);
}

void frmProgress::Start(const QString &title, const QString &doing) {
    finishing_ = false;
    setWindowTitle(title);
    lblDoing_->setText(doing);
    prgProgress_->setAccessibleDescription(doing);
    prgProgress_->setRange(0, 0);
    cmdCancel_->setEnabled(true);
    ShowLine({});
    cmdCancel_->setText(tr("Cancel"));
    cmdCancel_->setFocus();
}

void frmProgress::ShowProgress(int thousandths) {
    prgProgress_->setRange(0, 1000);
    prgProgress_->setValue(std::clamp(thousandths, 0, 1000));
}

void frmProgress::ShowCount(qint64 done, qint64 total) {
    if (total <= 0)
        return;
    // A bar counts in int; a job of more items than that is shown in proportion.
    const qint64 scale = std::max<qint64>(1, total / std::numeric_limits<int>::max() + 1);
    prgProgress_->setRange(0, static_cast<int>(total / scale));
    prgProgress_->setValue(static_cast<int>(std::clamp<qint64>(done, 0, total) / scale));
    const QLocale locale;
    ShowLine(tr("%1 of %2").arg(locale.toString(done), locale.toString(total)));
}

void frmProgress::ShowNote(const QString &note) {
    ShowLine(note);
}

void frmProgress::ShowLine(const QString &line) {
    line_ = line;
    QString shown = line;
    if (stopping())
        shown = line.isEmpty() ? tr("Stopping after the current item...")
                               : tr("%1 (stopping after the current item)").arg(line);
    lblProgress_->setText(shown);
    lblProgress_->setVisible(!shown.isEmpty());
    FitTexts();
}

bool frmProgress::stopping() const {
    return !cmdCancel_->isEnabled();
}

void frmProgress::reject() {
    if (stopping() || finishing_)
        return;
    cmdCancel_->setEnabled(false);
    cmdCancel_->setText(tr("Stopping..."));
    ShowLine(line_);
    emit cancelRequested();
}

void frmProgress::Finish() {
    finishing_ = true;
    done(QDialog::Accepted);
}

void frmProgress::closeEvent(QCloseEvent *event) {
    // The close box stops the job as Cancel does; the window goes when the job has stopped.
    if (!finishing_) {
        reject();
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace fb
