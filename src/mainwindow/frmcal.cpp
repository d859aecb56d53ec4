// The main window's controls, menus and wiring.
#include "frmcal.h"

#include "calendar_transfer.h"
#include "day_view_model.h"
#include "entry_tips.h"
#include "file_watch.h"
#include "find/frmfind.h"
#include "month_calendar.h"
#include "paired_scrolling.h"
#include "print/print_module.h"
#include "storage/kept_files.h"
#include "sync/sync_command.h"
#include "ui/clock.h"
#include "ui/controls.h"
#include "ui/file_chooser.h"
#include "ui/guard.h"
#include "ui/icon_read_on_use.h"
#include "ui/messages.h"
#include "ui/twips.h"
#include "ui/wrapped_check_box.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>

namespace fb {
namespace {

// The window's places and sizes in twips, relative to the enclosing frame or client area.
constexpr int kClientWidth = 8670;
constexpr int kClientHeight = 6255;
constexpr TwipRect kFrame1{120, 120, 4695, 4095};
constexpr TwipRect kCal{120, 120, 4455, 3855};
constexpr TwipRect kFrame3{4920, 120, 3615, 4095};
constexpr TwipRect kRemindTime{120, 240, 615, 3180};
constexpr TwipRect kReminders{720, 240, 2775, 3180};
constexpr TwipRect kDelReminder{720, 3600, 2775, 375};
constexpr TwipRect kDelToday{720, 3600, 2535, 375};
constexpr TwipRect kDelMonth{720, 3600, 2535, 375};
constexpr TwipRect kDelAll{720, 3600, 2775, 375};
constexpr TwipRect kFraReminder{120, 4200, 8415, 1935};
constexpr TwipRect kLabel1{240, 240, 1215, 255};
constexpr TwipRect kHour{1440, 240, 375, 285};
constexpr TwipRect kRemTime{1800, 240, 135, 255};
constexpr TwipRect kMinute{1920, 240, 375, 285};
constexpr TwipRect kLabel2{3120, 240, 855, 255};
constexpr TwipRect kTime{3960, 240, 1095, 255};
constexpr TwipRect kLabel3{6000, 240, 975, 255};
constexpr TwipRect kDate{7080, 240, 1095, 255};
constexpr TwipRect kReminder{240, 720, 7935, 375};
constexpr TwipRect kOptDay{240, 1200, 1455, 255};
constexpr TwipRect kOptYearly{240, 1560, 1455, 255};
constexpr TwipRect kIncTime{5400, 1200, 1335, 495};
constexpr TwipRect kSetReminder{6840, 1320, 1335, 375};

QListView *makeList(QWidget *parent, const char *name, const TwipRect &place,
                    const QString &accessibleName, DayViewModel *model,
                    DayViewModel::Column column) {
    auto *list = makeControl<QListView>(parent, name, place, accessibleName);
    list->setModel(new DayViewColumn(*model, column, list));
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    return list;
}

// The platform's keys for a standard command, or `fallback` where the platform has none.
QList<QKeySequence> standardKeys(QKeySequence::StandardKey key, const QKeySequence &fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty())
        keys.append(fallback);
    return keys;
}

QAction *makeAction(QMenu *menu, const char *name, const QString &text) {
    QAction *action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

frmCal::frmCal(ProgramPaths paths, Clock &clock, Messages &messages, FileSystem &fs,
               QWidget *parent)
    : QMainWindow(parent), paths_(std::move(paths)), clock_(clock), messages_(messages), fs_(fs),
      startFs_(fs), recorder_(fs), importRecorder_(fs), files_(&fileDialogs()),
      prints_(&printDialogBoxes()), store_(paths_.programFolder, recorder_),
      events_(paths_.programFolder, recorder_), eventIndex_(events_) {
    setObjectName(QStringLiteral("frmCal"));
    setWindowTitle(tr("Furrowbook from the Tilthwise"));
    // Parsed when first drawn: the offscreen and some desktops never draw it.
    setWindowIcon(IconReadOnUse::icon(QStringLiteral(":/furrowbook/furrowbook.svg")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // A small sans-serif face keeps every caption inside the place the layout gives it.
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPointSize(8);
    setFont(small);
    buildControls();
    orderTabs();
    buildMenus();
    // Exactly the menu bar over the client area, at every DPI: no strip of a size the
    // window manager or a rounding gave it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    sync_ = new SyncCommand(paths_.programFolder, messages_, *files_, *this);
    connectSignals();
}

// Out of line, where the kept files' type is complete.
frmCal::~frmCal() {
    // The stack, a child, goes after this class's part of the window: what it says as it
    // goes must not reach the menu anymore.
    disconnect(undoStack_, nullptr, this, nullptr);
    UnloadPreferences();
}

void frmCal::buildControls() {
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    const qreal dpi = client->logicalDpiY();
    client->setFixedSize(twipsToPixels(kClientWidth, dpi), twipsToPixels(kClientHeight, dpi));

    Frame1_ = makeControl<QGroupBox>(client, "Frame1", kFrame1, tr("Month calendar"));
    cal_ = makeControl<MonthCalendar>(Frame1_, "cal", kCal, tr("Calendar"));
    cal_->setDate(
        {clock_.now().date().day(), clock_.now().date().month(), clock_.now().date().year()});
    cal_->setToday(clock_.now().date());

    Frame3_ = makeControl<QGroupBox>(client, "Frame3", kFrame3, tr("Reminders of the day"));
    dayView_ = new DayViewModel(this);
    lstRemindTime_ = makeList(Frame3_, "lstRemindTime", kRemindTime, tr("Reminder times"), dayView_,
                              DayViewModel::timeColumn);
    lstReminders_ = makeList(Frame3_, "lstReminders", kReminders, tr("Reminders"), dayView_,
                             DayViewModel::textColumn);
    // Each entry read whole in its tool tip.
    auto *tips = new EntryTips(*dayView_, this);
    lstRemindTime_->setItemDelegate(tips);
    lstReminders_->setItemDelegate(tips);
    // A time always stands beside its own text, and the bar beside the texts serves both.
    new PairedScrolling(*lstRemindTime_, *lstReminders_, this);
    cmdDelAllReminders_ =
        makeButton(Frame3_, "cmdDelAllReminders", kDelAll, tr("Delete All Reminders"));
    cmdDelRemindersMonth_ = makeButton(Frame3_, "cmdDelRemindersMonth", kDelMonth,
                                       tr("Delete All Reminders This Month"));
    cmdDelAllRemindersToday_ =
        makeButton(Frame3_, "cmdDelAllRemindersToday", kDelToday, tr("Delete All Reminders Today"));
    // Covered by cmdDelReminder: Tab must not land on a button nobody can see.
    for (QPushButton *covered :
         {cmdDelAllReminders_, cmdDelRemindersMonth_, cmdDelAllRemindersToday_})
        covered->setFocusPolicy(Qt::NoFocus);
    // Stacked last, so it covers the other three, which the menu reaches.
    cmdDelReminder_ = makeButton(Frame3_, "cmdDelReminder", kDelReminder, tr("Delete Reminder"));

    fraReminder_ = makeControl<QGroupBox>(client, "fraReminder", kFraReminder, tr("New reminder"));
    QLabel *label1 = makeCaptioned<QLabel>(fraReminder_, "Label1", kLabel1, tr("Reminder Time:"));
    txtHour_ = makeControl<QLineEdit>(fraReminder_, "txtHour", kHour, tr("Hour"));
    txtHour_->setText(QStringLiteral("00"));
    txtHour_->setEnabled(false);
    txtHour_->setAccessibleDescription(tr("Hour of the reminder, 0 to 23"));
    label1->setBuddy(txtHour_);
    QLabel *colon =
        makeCaptioned<QLabel>(fraReminder_, "lblRemTime", kRemTime, QStringLiteral(":"));
    QFont bold = colon->font();
    bold.setBold(true);
    colon->setFont(bold);
    colon->setAlignment(Qt::AlignCenter);
    txtMinute_ = makeControl<QLineEdit>(fraReminder_, "txtMinute", kMinute, tr("Minute"));
    txtMinute_->setText(QStringLiteral("00"));
    txtMinute_->setEnabled(false);
    txtMinute_->setAccessibleDescription(tr("Minute of the reminder, 0 to 59"));
    makeCaptioned<QLabel>(fraReminder_, "Label2", kLabel2, tr("Time Now:"));
    lblTime_ = makeControl<QLabel>(fraReminder_, "lblTime", kTime, tr("Time now"));
    lblTime_->setFrameStyle(QFrame::Box | QFrame::Plain);
    makeCaptioned<QLabel>(fraReminder_, "Label3", kLabel3, tr("Todays Date:"));
    lblDate_ = makeControl<QLabel>(fraReminder_, "lblDate", kDate, tr("Today's date"));
    lblDate_->setFrameStyle(QFrame::Box | QFrame::Plain);
    txtReminder_ =
        makeControl<QLineEdit>(fraReminder_, "txtReminder", kReminder, tr("Reminder text"));
    optDay_ = makeCaptioned<QRadioButton>(fraReminder_, "optDay", kOptDay, tr("One Day Event"));
    optDay_->setChecked(true);
    optYearly_ =
        makeCaptioned<QRadioButton>(fraReminder_, "optYearly", kOptYearly, tr("Yearly Event"));
    chkIncTime_ = makeCaptioned<WrappedCheckBox>(fraReminder_, "chkIncTime", kIncTime,
                                                 tr("Include Time of Reminder"));
    cmdSetReminder_ = makeButton(fraReminder_, "cmdSetReminder", kSetReminder, tr("Set Reminder"));

    tmrToday_ = new QTimer(this);
    tmrToday_->setObjectName(QStringLiteral("tmrToday"));
    tmrToday_->setInterval(1000);
    tmrPendingDate_ = new QTimer(this);
    tmrPendingDate_->setObjectName(QStringLiteral("tmrPendingDate"));
    tmrPendingDate_->setSingleShot(true);
    tmrPendingDate_->setInterval(250);

    watch_ = new FileWatch(this);

    cal_->setFocus();
}

void frmCal::orderTabs() {
    QWidget *const order[] = {cal_,           txtReminder_,  optDay_,        optYearly_,
                              chkIncTime_,    txtHour_,      txtMinute_,     cmdSetReminder_,
                              lstRemindTime_, lstReminders_, cmdDelReminder_};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
}

void frmCal::buildMenus() {
    // Access keys underline one letter of each caption; the captions read as before.
    QMenu *mnuFile = menuBar()->addMenu(tr("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    QMenu *mnuDelete = mnuFile->addMenu(tr("&Delete"));
    mnuDelete->setObjectName(QStringLiteral("mnuDelete"));
    mnuReminder_ = makeAction(mnuDelete, "mnuReminder", tr("&Reminder"));
    mnuDelete->addSeparator()->setObjectName(QStringLiteral("Seperator1"));
    mnuRemindersToday_ = makeAction(mnuDelete, "mnuRemindersToday", tr("All Reminders &Today"));
    mnuRemindersMonth_ =
        makeAction(mnuDelete, "mnuRemindersMonth", tr("All Reminders This &Month"));
    mnuAllReminders_ = makeAction(mnuDelete, "mnuAllReminders", tr("&All Reminders"));
    mnuExport_ = makeAction(mnuFile, "mnuExport", tr("&Export to iCalendar..."));
    mnuImport_ = makeAction(mnuFile, "mnuImport", tr("&Import iCalendar..."));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Seperator3"));
    mnuSyncNow_ = makeAction(mnuFile, "mnuSyncNow", tr("&Sync Now"));
    mnuSyncNow_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("SeperatorPrint"));
    mnuPrintPreview_ = makeAction(mnuFile, "mnuPrintPreview", tr("Print Pre&view..."));
    mnuPrint_ = makeAction(mnuFile, "mnuPrint", tr("&Print Month..."));
    mnuPrint_->setShortcuts(standardKeys(QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P)));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("Seperator2"));
    mnuExit_ = makeAction(mnuFile, "mnuExit", tr("E&xit"));
    mnuExit_->setShortcuts(standardKeys(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));

    QMenu *mnuEdit = menuBar()->addMenu(tr("&Edit"));
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    // Name the step they would take; nothing to take at start.
    undoStack_ = new QUndoStack(this);
    // Deleting everything keeps every file's bytes; a hundred steps bound what is kept.
    undoStack_->setUndoLimit(100);
    mnuUndo_ = makeAction(mnuEdit, "mnuUndo", tr("&Undo"));
    mnuUndo_->setShortcut(QKeySequence::Undo);
    mnuRedo_ = makeAction(mnuEdit, "mnuRedo", tr("&Redo"));
    mnuRedo_->setShortcuts(QKeySequence::Redo);
    ShowUndoSteps();
    mnuEdit->addSeparator();
    mnuEditReminder_ = makeAction(mnuEdit, "mnuEditReminder", tr("Edit &Reminder..."));
    mnuEditReminder_->setShortcut(QKeySequence(Qt::Key_F2));
    mnuNewRepeating_ = makeAction(mnuEdit, "mnuNewRepeating", tr("&New Repeating Reminder..."));
    mnuNewRepeating_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    mnuEdit->addSeparator();
    mnuFind_ = makeAction(mnuEdit, "mnuFind", tr("&Find..."));
    mnuFind_->setShortcut(QKeySequence::Find);

    QMenu *mnuTools = menuBar()->addMenu(tr("&Tools"));
    mnuTools->setObjectName(QStringLiteral("mnuTools"));
    mnuPref_ = makeAction(mnuTools, "mnuPref", tr("&Preferences"));
    mnuPref_->setShortcuts(
        standardKeys(QKeySequence::Preferences, QKeySequence(Qt::CTRL | Qt::Key_Comma)));
    mnuSyncSettings_ = makeAction(mnuTools, "mnuSyncSettings", tr("&Sync Settings..."));
    mnuAlarmSettings_ = makeAction(mnuTools, "mnuAlarmSettings", tr("Reminder &Alarms..."));

    QMenu *mnuHelp = menuBar()->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuAbout_ = makeAction(mnuHelp, "mnuAbout", tr("&About Furrowbook"));

    // F10 opens the first menu, as on most desktops, whatever the style makes of Alt.
    menuKey_ = new QAction(this);
    menuKey_->setObjectName(QStringLiteral("menuKey"));
    menuKey_->setShortcut(QKeySequence(Qt::Key_F10));
    addAction(menuKey_);
    // The Delete key deletes the selected reminder while the day view has the focus.
    deleteKey_ = new QAction(this);
    deleteKey_->setObjectName(QStringLiteral("deleteKey"));
    deleteKey_->setShortcut(QKeySequence(QKeySequence::Delete));
    deleteKey_->setShortcutContext(Qt::WidgetShortcut);
    lstReminders_->addAction(deleteKey_);
    lstRemindTime_->addAction(deleteKey_);
}

void frmCal::OpenMenuBar() {
    if (!menuBar()->actions().isEmpty())
        menuBar()->setActiveAction(menuBar()->actions().constFirst());
}

void frmCal::connectSignals() {
    connect(cal_, &MonthCalendar::dateChangedByUser, this, &frmCal::Guarded<&frmCal::RefreshDay>);
    // A page the user turns refreshes the day, which marks the month once.
    connect(cal_, &MonthCalendar::pageChangedByProgram, this, &frmCal::Guarded<&frmCal::MarkDays>);
    connect(lstReminders_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmCal::PairReminderSelection);
    connect(lstRemindTime_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &frmCal::PairTimeSelection);
    connect(tmrToday_, &QTimer::timeout, this, &frmCal::UpdateClock);
    connect(chkIncTime_, &QCheckBox::toggled, this, &frmCal::ToggleIncludeTime);
    connect(cmdSetReminder_, &QPushButton::clicked, this, &frmCal::OnSetReminderClicked);
    connect(txtReminder_, &QLineEdit::returnPressed, this, &frmCal::OnSetReminderClicked);
    for (QLineEdit *box : {txtReminder_, txtHour_, txtMinute_})
        box->installEventFilter(this);

    connect(cmdDelReminder_, &QPushButton::clicked, this,
            &frmCal::Guarded<&frmCal::DeleteReminder>);
    connect(mnuReminder_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::DeleteReminder>);
    connect(cmdDelAllRemindersToday_, &QPushButton::clicked, this,
            &frmCal::Guarded<&frmCal::DeleteRemindersToday>);
    connect(mnuRemindersToday_, &QAction::triggered, this,
            &frmCal::Guarded<&frmCal::DeleteRemindersToday>);
    connect(cmdDelRemindersMonth_, &QPushButton::clicked, this,
            &frmCal::Guarded<&frmCal::DeleteRemindersMonth>);
    connect(mnuRemindersMonth_, &QAction::triggered, this,
            &frmCal::Guarded<&frmCal::DeleteRemindersMonth>);
    connect(cmdDelAllReminders_, &QPushButton::clicked, this,
            &frmCal::Guarded<&frmCal::DeleteAllReminders>);
    connect(mnuAllReminders_, &QAction::triggered, this,
            &frmCal::Guarded<&frmCal::DeleteAllReminders>);
    connect(mnuExport_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::ExportCalendar>);
    connect(mnuImport_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::ImportCalendar>);
    connect(mnuSyncNow_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::SyncNow>);
    connect(mnuSyncSettings_, &QAction::triggered, this,
            &frmCal::Guarded<&frmCal::OpenSyncSettings>);
    connect(mnuAlarmSettings_, &QAction::triggered, this,
            &frmCal::Guarded<&frmCal::OpenAlarmSettings>);
    // Whatever a sync wrote shows at once, on the day shown and in the marks.
    connect(sync_, &SyncCommand::daysChanged, this, &frmCal::Guarded<&frmCal::RefreshDay>);
    connect(mnuPrint_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::PrintMonth>);
    connect(mnuPrintPreview_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::PreviewMonth>);
    connect(mnuUndo_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::Undo>);
    connect(mnuRedo_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::Redo>);
    connect(undoStack_, &QUndoStack::indexChanged, this, &frmCal::ShowUndoSteps);
    connect(mnuEditReminder_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::EditReminder>);
    connect(mnuNewRepeating_, &QAction::triggered, this,
            &frmCal::Guarded<&frmCal::NewRepeatingReminder>);
    connect(lstReminders_, &QListView::doubleClicked, this,
            &frmCal::Guarded<&frmCal::EditReminder>);
    connect(lstRemindTime_, &QListView::doubleClicked, this,
            &frmCal::Guarded<&frmCal::EditReminder>);
    connect(deleteKey_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::DeleteReminder>);
    connect(mnuExit_, &QAction::triggered, this, &QWidget::close);
    connect(menuKey_, &QAction::triggered, this, &frmCal::OpenMenuBar);
    connect(mnuPref_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::OpenPreferences>);
    connect(mnuFind_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::OpenFind>);
    connect(mnuAbout_, &QAction::triggered, this, &frmCal::Guarded<&frmCal::ShowAbout>);
    connect(watch_, &FileWatch::changed, this, &frmCal::Guarded<&frmCal::FollowOutsideChanges>);
    connect(tmrPendingDate_, &QTimer::timeout, this, &frmCal::Guarded<&frmCal::ShowPendingDate>);
}

bool frmCal::runEntry(void (frmCal::*procedure)()) {
    return runWindowEntry(*this, messages_, procedure);
}

void frmCal::LoadSteps() {
    store_.ensureMonthFolders();
    startingUp_ = true;
    startLookedAtEvents_ = false;
    try {
        StartUp();
    } catch (...) {
        startingUp_ = false;
        throw;
    }
    startingUp_ = false;
    // Taken now, with the preferences just read: a change made before the watches start
    // differs from it and is followed.
    prefsStamp_ = fs_.stamp(PrefsFile(paths_.programFolder, fs_).path());
}

bool frmCal::Load() {
    const bool ok = runEntry(&frmCal::LoadSteps);
    if (ok) {
        tmrToday_->start();
        loaded_ = true;
        // A request that came while the start-up sequence ran is shown in a moment.
        if (pendingDate_)
            tmrPendingDate_->start();
        // After the start-up digests: a sync at start says nothing unless it fails.
        runEntry(&frmCal::StartSync);
        // Nobody sees a change before the window shows: the watches start in the event
        // loop's next turn, and tell of anything written in between.
        QTimer::singleShot(0, this, &frmCal::Guarded<&frmCal::WatchFromNowOn>);
        QTimer::singleShot(0, this, &frmCal::Guarded<&frmCal::SyncStartWrites>);
    }
    return ok;
}

void frmCal::SyncStartWrites() {
    startFs_.syncNow();
}

void frmCal::closeEvent(QCloseEvent *event) {
    // An import under way stops after the day it is writing, an export writes nothing, and
    // the window waits for that before it goes.
    if (const std::unique_ptr<CalendarTransfer> stopped = EndTransfer())
        stopped->Cancel();
    ClosePreferences();
    if (find_)
        find_->close();
    tmrToday_->stop();
    sync_->Stop();
    event->accept();
}

} // namespace fb
