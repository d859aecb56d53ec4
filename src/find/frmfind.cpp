// The find window: its controls, the requests to the search thread and the chosen result.
#include "frmfind.h"

#include "found_model.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/messages.h"
#include "ui/twips.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <algorithm>
#include <stdexcept>

namespace fb {
namespace {

// The window's places and sizes in twips, relative to the client area.
constexpr int kClientWidth = 6480;
constexpr int kClientHeight = 3720;
constexpr TwipRect kLblFind{120, 150, 600, 255};
constexpr TwipRect kTxtFind{720, 120, 5640, 315};
constexpr TwipRect kLstFound{120, 555, 6240, 2640};
constexpr TwipRect kLblFound{120, 3315, 6240, 255};
constexpr int kDateColumn = 1500;
constexpr int kTimeColumn = 600;

// Requests are numbered from 1, so that 0 never names one.
constexpr quint64 kNoRequest = 0;

} // namespace

frmFind::frmFind(const std::string &programFolder, FileSystem &fs, Messages &messages,
                 QWidget *parent)
    : QWidget(parent), messages_(messages) {
    qRegisterMetaType<fb::FoundReminders>();
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find Reminders"));
    // A window of its own, kept above the main window that owns it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSize(8);
    setFont(small);
    const qreal dpi = logicalDpiY();
    setFixedSize(twipsToPixels(kClientWidth, dpi), twipsToPixels(kClientHeight, dpi));
    buildControls();

    worker_ = new FindWorker(programFolder, fs, latest_);
    worker_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("find"));
    connectSignals();
    thread_.start();
}

frmFind::~frmFind() {
    // A search under way stops at its next day file.
    latest_ = kNoRequest;
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void frmFind::buildControls() {
    lblFind_ = makeCaptioned<QLabel>(this, "lblFind", kLblFind, tr("&Find:"));
    txtFind_ = makeControl<QLineEdit>(this, "txtFind", kTxtFind, tr("Words to find"));
    txtFind_->setAccessibleDescription(
        tr("Lists the reminders whose text holds every word typed here"));
    lblFind_->setBuddy(txtFind_);

    model_ = new FoundModel(this);
    lstFound_ = makeControl<QTreeView>(this, "lstFound", kLstFound, tr("Reminders found"));
    lstFound_->setModel(model_);
    lstFound_->setRootIsDecorated(false);
    lstFound_->setItemsExpandable(false);
    lstFound_->setUniformRowHeights(true);
    lstFound_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFound_->setAllColumnsShowFocus(true);
    const qreal dpi = logicalDpiY();
    lstFound_->setColumnWidth(FoundModel::DateColumn, twipsToPixels(kDateColumn, dpi));
    lstFound_->setColumnWidth(FoundModel::TimeColumn, twipsToPixels(kTimeColumn, dpi));

    lblFound_ = makeControl<QLabel>(this, "lblFound", kLblFound, tr("Search result"));
    lblFound_->setText(tr("Type at least %1 characters of a reminder.").arg(kShortestQuery));

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actCloseFind"));
    closeAction->setShortcut(Qt::Key_Escape);
    closeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    setTabOrder(txtFind_, lstFound_);
    txtFind_->setFocus();
}

void frmFind::connectSignals() {
    connect(this, &frmFind::searchRequested, worker_, &FindWorker::Search);
    connect(worker_, &FindWorker::found, this, &frmFind::ShowFound);
    connect(worker_, &FindWorker::failed, this, &frmFind::SearchFailed);
    connect(txtFind_, &QLineEdit::textChanged, this, &frmFind::FindReminders);
    connect(txtFind_, &QLineEdit::returnPressed, this, &frmFind::ChooseReminder);
    connect(lstFound_, &QTreeView::activated, this, &frmFind::ChooseReminder);
}

bool frmFind::runEntry(void (frmFind::*procedure)()) {
    return runWindowEntry(*this, messages_, procedure);
}

bool frmFind::event(QEvent *event) {
    // Coming back from the main window, where reminders may have changed since.
    if (event->type() == QEvent::WindowActivate && latest_ != kNoRequest)
        FindReminders();
    return QWidget::event(event);
}

void frmFind::FindReminders() {
    const QString query = txtFind_->text();
    if (query.trimmed().size() < kShortestQuery) {
        // Whatever is still on its way answers a question nobody asks any more.
        latest_ = kNoRequest;
        model_->setFound({});
        lblFound_->setText(tr("Type at least %1 characters of a reminder.").arg(kShortestQuery));
        return;
    }
    latest_ = ++requestCount_;
    emit searchRequested(requestCount_, query);
}

void frmFind::ShowFound(quint64 request, const fb::FoundReminders &reminders) {
    if (request != latest_)
        return;
    const int row = lstFound_->currentIndex().row();
    const FoundReminders &was = model_->found();
    int current = 0;
    if (row >= 0 && row < static_cast<int>(was.size())) {
        const FoundReminder &old = was[static_cast<std::size_t>(row)];
        const auto same = std::find_if(reminders.begin(), reminders.end(), [&](const auto &r) {
            return r.month == old.month && r.day == old.day && r.recordNumber == old.recordNumber;
        });
        if (same != reminders.end())
            current = static_cast<int>(same - reminders.begin());
    }
    model_->setFound(reminders);
    const int count = model_->rowCount();
    if (count > 0)
        lstFound_->setCurrentIndex(model_->index(current, FoundModel::DateColumn));
    lblFound_->setText(count == 0   ? tr("No reminder holds these words.")
                       : count == 1 ? tr("1 reminder found.")
                                    : tr("%1 reminders found.").arg(count));
}

const FoundReminders &frmFind::found() const {
    return model_->found();
}

void frmFind::ChooseReminder() {
    const int row = lstFound_->currentIndex().row();
    if (row < 0 || row >= model_->rowCount())
        return;
    emit reminderChosen(model_->found()[static_cast<std::size_t>(row)]);
}

void frmFind::SearchFailed(quint64 request, const QString &description) {
    if (request != latest_)
        return;
    failure_ = description;
    Guarded<&frmFind::ReportSearchFailure>();
}

void frmFind::ReportSearchFailure() {
    throw std::runtime_error(failure_.toStdString());
}

} // namespace fb
