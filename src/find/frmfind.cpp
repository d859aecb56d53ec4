// The find window: its controls, the requests to the search thread and the chosen result.
#include "frmfind.h"

#include "found_model.h"
#include "i18n/language.h"
#include "ui/controls.h"
#include "ui/guard.h"
#include "ui/messages.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace fb {
namespace {

// The window's first size, in letters and lines of its font; the user may resize it.
constexpr int kLettersWide = 72;
constexpr int kLinesHigh = 20;
// Room beside a column's widest text for the gap the view leaves.
constexpr int kColumnGapLetters = 3;

// Requests are numbered from 1, so that 0 never names one.
constexpr quint64 kNoRequest = 0;

} // namespace

// The order of steps matters. The controls exist before connectSignals wires txtFind_ and
// lstFound_. The worker is moved to thread_ before its connections, so Search runs queued on the
// search thread. The thread starts only once everything is connected.
frmFind::frmFind(const std::string &programFolder, FileSystem &fs, Messages &messages,
                 QWidget *parent)
    : QWidget(parent), messages_(messages) {
    // Registering the type lets a FoundReminders value travel through a queued connection from the
    // search thread.
    qRegisterMetaType<fb::FoundReminders>();
    setObjectName(QStringLiteral("frmFind"));
    setWindowTitle(tr("Find Reminders"));
    // A window of its own, kept above the main window that owns it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    buildControls();
    // The first size comes from the font, for example 72 average letter widths by 20 line heights.
    resize(fontMetrics().averageCharWidth() * kLettersWide, fontMetrics().height() * kLinesHigh);

    // The worker gets no parent, since an object with a parent cannot be moved to another thread.
    // The destructor deletes it instead.
    worker_ = new FindWorker(programFolder, fs, latest_);
    worker_->moveToThread(&thread_);
    thread_.setObjectName(QStringLiteral("find"));
    connectSignals();
    thread_.start();
}

frmFind::~frmFind() {
    // A search under way stops at its next day file.
    latest_ = kNoRequest;
    // The thread is stopped and waited for before the worker is deleted, so the worker is never
    // destroyed while the search thread is still using it.
    thread_.quit();
    thread_.wait();
    delete worker_;
}

void frmFind::buildControls() {
    lblFind_ = makeLaidOutCaptioned<QLabel>(this, "lblFind", tr("&Find:"));
    txtFind_ = makeLaidOut<QLineEdit>(this, "txtFind", tr("Words to find"));
    txtFind_->setAccessibleDescription(
        tr("Lists the reminders whose text holds every word typed here"));
    lblFind_->setBuddy(txtFind_);

    model_ = new FoundModel(this);
    lstFound_ = makeLaidOut<QTreeView>(this, "lstFound", tr("Reminders found"));
    lstFound_->setModel(model_);
    lstFound_->setRootIsDecorated(false);
    lstFound_->setItemsExpandable(false);
    lstFound_->setUniformRowHeights(true);
    lstFound_->setSelectionMode(QAbstractItemView::SingleSelection);
    lstFound_->setAllColumnsShowFocus(true);
    // Wide enough for the longest date and time and their headings, in the user's language.
    const QFontMetrics metrics = lstFound_->fontMetrics();
    // The gap is three average letter widths, added to whichever is wider: the sample text or the
    // column's heading.
    const int gap = metrics.averageCharWidth() * kColumnGapLetters;
    const auto widthOf = [&](int column, const QString &widest) {
        return std::max(metrics.horizontalAdvance(widest),
                        metrics.horizontalAdvance(
                            model_->headerData(column, Qt::Horizontal).toString())) +
               gap;
    };
    // The date column is measured on a sample date run through captionDate, so its width follows
    // the user's locale.
    lstFound_->setColumnWidth(FoundModel::DateColumn,
                              widthOf(FoundModel::DateColumn, captionDate({28, 12, 2009})));
    lstFound_->setColumnWidth(FoundModel::TimeColumn,
                              widthOf(FoundModel::TimeColumn, QStringLiteral("00:00")));

    lblFound_ = makeLaidOut<QLabel>(this, "lblFound", tr("Search result"));
    lblFound_->setWordWrap(true);
    // The same prompt that FindReminders shows whenever the query is too short.
    lblFound_->setText(tr("Type at least %1 characters of a reminder.").arg(kShortestQuery));

    auto *findRow = new QHBoxLayout;
    findRow->addWidget(lblFind_);
    findRow->addWidget(txtFind_, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(findRow);
    layout->addWidget(lstFound_, 1);
    layout->addWidget(lblFound_);

    auto *closeAction = new QAction(this);
    closeAction->setObjectName(QStringLiteral("actCloseFind"));
    closeAction->setShortcut(Qt::Key_Escape);
    // Escape closes the window only while focus is inside it, not when it is pressed in the main
    // window.
    closeAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(closeAction);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);

    setTabOrder(txtFind_, lstFound_);
    txtFind_->setFocus();
}

void frmFind::connectSignals() {
    // The worker lives on thread_, so these connections are queued. Search runs on the search
    // thread, and found and failed are handled back on this window's thread.
    connect(this, &frmFind::searchRequested, worker_, &FindWorker::Search);
    connect(worker_, &FindWorker::found, this, &frmFind::ShowFound);
    connect(worker_, &FindWorker::failed, this, &frmFind::SearchFailed);
    // Each change of the text, including each keystroke, numbers a new request.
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
    // Only the trimmed length is checked; the query is sent untrimmed. For example, " a " trims to
    // one character and empties the list.
    if (query.trimmed().size() < kShortestQuery) {
        // Whatever is still on its way answers a question nobody asks any more.
        latest_ = kNoRequest;
        model_->setFound({});
        lblFound_->setText(tr("Type at least %1 characters of a reminder.").arg(kShortestQuery));
        return;
    }
    // Pre-incrementing makes the first request 1, so kNoRequest is never used. latest_ is set
    // before the emit, so the worker already sees the new number when the request arrives.
    latest_ = ++requestCount_;
    emit searchRequested(requestCount_, query);
}

void frmFind::ShowFound(quint64 request, const fb::FoundReminders &reminders) {
    // Any answer to an older request, or one that arrives after latest_ went back to 0, is
    // dropped.
    if (request != latest_)
        return;
    // The old current row is matched in the new answer by month, day and record number only, not
    // by year or text. When there is no match, the first row becomes current.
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
    // The answer arrives by const reference, so setFound receives a copy of it.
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
    // With no current index the row is -1, and nothing is chosen.
    const int row = lstFound_->currentIndex().row();
    if (row < 0 || row >= model_->rowCount())
        return;
    emit reminderChosen(model_->found()[static_cast<std::size_t>(row)]);
}

void frmFind::SearchFailed(quint64 request, const QString &description) {
    if (request != latest_)
        return;
    // The description is kept in failure_ because Guarded runs a procedure that takes no
    // arguments.
    failure_ = description;
    Guarded<&frmFind::ReportSearchFailure>();
}

void frmFind::ReportSearchFailure() {
    // Throwing inside the guard hands the failure to runWindowEntry, which takes the place of
    // reporting it here.
    throw std::runtime_error(failure_.toStdString());
}

} // namespace fb
