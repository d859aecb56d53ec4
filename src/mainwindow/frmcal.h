// The main window: month calendar, day view, entry panel, clock and menus.
#pragma once

#include "events/event_index.h"
#include "frmrepeating.h"
#include "handoff/handoff_file.h"
#include "preferences/frmpref.h"
#include "preferences/prefs_record.h"
#include "preferences/reminder_entry_panel.h"
#include "program_paths.h"
#include "storage/change_record.h"
#include "storage/date.h"
#include "storage/file_system.h"
#include "storage/folder_syncs_later.h"
#include "storage/kept_files.h"
#include "storage/reminder_search.h"
#include "storage/reminder_store.h"

#include <QDate>
#include <QLocale>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QModelIndex;
class QPushButton;
class QRadioButton;
class QTimer;
class QUndoStack;

namespace fb {

class CalendarTransfer;
class DayViewModel;
class Clock;
class FileChooser;
class FileWatch;
class MonthPrinter;
class PrintDialogs;
class Messages;
class MonthCalendar;
class frmFind;
class frmEditReminder;
class frmProgress;
class SyncCommand;

class frmCal : public QMainWindow, public ReminderEntryPanel {
    Q_OBJECT
public:
    frmCal(ProgramPaths paths, Clock &clock, Messages &messages, FileSystem &fs = realFileSystem(),
           QWidget *parent = nullptr);
    ~frmCal() override;

    // What loading the window does: the month folders, then the start-up sequence.
    // Returns false when a failure ended the program.
    bool Load();

    // Rebuilds the day view for the displayed date.
    void RefreshDay();
    // Draws bold the days of the shown month that list at least one reminder.
    void MarkDays();

    // From now on, follows what other programs write: a day file of the shown month
    // appended to, rewritten or removed, or the preferences file changed. Load starts it.
    void WatchFiles();
    // Shows again what changed since the window last read it, and only that: the day view
    // (keeping the selected reminder when it is still listed) and the marks of the changed
    // days; a shown preferences window reads its file again. Reads nothing when nothing
    // changed, so the window's own writes cost nothing here. Writes nothing.
    void FollowOutsideChanges();

    // Requests from other programs (a later start, furrow, a notice's "Open"). Shows `day`
    // and `month` of the current year, as a request left in the hand-off file is read at
    // start, and comes to the front; false, and nothing moves, for a date that year lacks.
    // While a dialog of the window is open, or the window is still starting, the move waits
    // for it: a confirmation must never end up acting on another day.
    bool ShowRequestedDate(int day, int month);
    // Comes to the front, first showing the date a request in the hand-off file asks for
    // (and resetting that request, as a start does).
    void ComeForward();
    // Moves the calendar to today and refreshes.
    void GetDayMonthYear() override;

    // Entry panel.
    void SetReminder() override;
    void DailyReminder();
    void YearlyReminder();

    // Deletion commands.
    void DeleteReminder();
    void DeleteRemindersToday();
    void DeleteRemindersMonth();
    void DeleteAllReminders();

    // iCalendar files, through a file dialog. The work runs beside the window, which shows
    // its progress with Cancel; then the counts or the failure in a message box.
    void ExportCalendar();
    void ImportCalendar();
    // Whether an export or import started by those commands is still at work.
    bool transferRunning() const;
    // The file dialogs those commands show; the real ones unless a test answers them.
    void setFileChooser(FileChooser &files);
    // The shown month on one page, through the print dialog (a printer, or a PDF file), or
    // in the print preview first.
    void PrintMonth();
    void PreviewMonth();
    // The print dialogs; the real ones unless a test answers them.
    void setPrintDialogs(PrintDialogs &prints);
    // Edit menu. Undo takes back the latest change made in the window that is not taken
    // back yet, Redo makes again the latest one taken back, each step in turn. A step whose
    // files another program changed since is refused with a message and changes nothing,
    // except that a delete's reminders go back beside those added since; a failure leaves
    // the files as they were and is shown, and the program goes on.
    void Undo();
    void Redo();
    // Opens the edit window on the selected entry of the day view.
    void EditReminder();
    // Stores what the edit window holds in the record it was opened on.
    void SaveEditedReminder();
    // Edit > New Repeating Reminder...: the dialog, with the entry panel's text and time and
    // the shown date as its first date.
    void NewRepeatingReminder();
    // Stores what the repeating reminder's dialog holds: a new series, the series it was
    // opened on, or the one date of it.
    void SaveRepeatingReminder();
    // File > Sync Now: keeps the reminders and the CalDAV calendar in step beside the
    // window, with its progress and then its counts; a failure is shown and the window goes
    // on. Tools > Sync Settings... sets the calendar up.
    void SyncNow();
    void OpenSyncSettings();
    // Tools > Reminder Alarms: the alarm the day files' timed reminders get.
    void OpenAlarmSettings();
    // The sync the window runs: at start and on its timer, when one is set, and on demand.
    SyncCommand &sync() const { return *sync_; }

    // Says which program this is and where it keeps its data: the version, the program
    // folder, the hand-off file and the version of Qt.
    void ShowAbout();

    // Shows the preferences window, loading it first when it is not loaded, and disables
    // this window until the preferences window closes.
    void OpenPreferences();
    // Loads the preferences window hidden and sets its two check boxes from the stored
    // switches, saving nothing.
    void MirrorPreferences(const PrefsRecord &prefs);
    // The preferences window while it is loaded, else null.
    frmPref *preferencesWindow() const { return pref_; }

    // The entry panel as the preferences window's default-reminders command drives it.
    void BeginChangeGroup(const QString &name) override;
    void EndChangeGroup() override;
    void SelectYearlyEvent() override;
    void SetIncludeTime(bool include) override;
    void SetCalendarDay(int day) override;
    void SetCalendarMonth(int month) override;
    void SetReminderText(const QString &text) override;

    // Shows the find window, loading it first when it is not loaded; this window stays
    // usable beside it.
    void OpenFind();
    // Moves the calendar to the found reminder's date (a yearly one in the displayed year),
    // refreshes the day view and selects that very record, even among equal texts.
    void ShowFoundReminder(const FoundReminder &found);
    // The find window while it is loaded, else null.
    frmFind *findWindow() const;

    // The look-ahead: moves the date `daysPrior` days on, refreshes, shows its digest.
    void CheckReminders(int &day, int &month, int &year);
    // Records where the program is in the hand-off file and takes its pending request.
    std::optional<DayMonth> TakeHandoff();

    MonthCalendar *calendar() const { return cal_; }
    QUndoStack *undoStack() const { return undoStack_; }
    ReminderStore &store() { return store_; }
    events::EventsFolder &eventsFolder() { return events_; }
    // The repeating reminder's dialog while it is open, else null.
    frmRepeatingReminder *repeatingDialog() const { return repeating_; }

signals:
    // Something another program changed was read and shown again.
    void followedOutsideChange();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void buildMenus();
    // Opens the first menu of the menu bar for the keyboard.
    void OpenMenuBar();
    // Tab follows the window: calendar, entry panel top to bottom, then the day view.
    void orderTabs();
    // Fills the two lists of the day view with the entries listed for `date` and selects
    // their first entries; returns whether anything was listed.
    bool ShowEntries(const Date &date);
    // Lists the occurrences of `date` after the records, repeating ones with the sign and
    // their rule in words as tool tip.
    void ShowOccurrences(const Date &date);
    // How the events file's series repeats, in words.
    QString RepetitionInWords(const std::string &fileName) const;
    void connectSignals();
    // Runs an entry point from the event loop through the error guard; a failure it
    // cannot handle ends the program.
    bool runEntry(void (frmCal::*procedure)());
    template <void (frmCal::*Procedure)()> void Guarded() { runEntry(Procedure); }

    void LoadSteps();
    // Reads again whether these days of the marked month list anything, and draws them so.
    void ReadMarks(const std::vector<int> &days);
    // Lists the shown day again, keeping the selected record selected where it still is.
    void ShowDayAgain();
    // A shown preferences window reads its file again when the file changed; returns
    // whether it did.
    bool FollowPreferences();
    // Watches the files the window shows now.
    void WatchShownFiles();
    // What Load leaves until the window has shown: following other programs' changes, from
    // the stamps of the start's reads.
    void WatchFromNowOn();
    // Pushes to the device the folder entries of the files the start-up replaced.
    void SyncStartWrites();
    // Shows the requested date once no dialog stands in the way.
    void ShowPendingDate();
    void TakeHandoffRequest();
    bool BusyWithDialog() const;
    void BringToFront();
    void StartSync();
    void StartUp();
    // A digest of the day view: the header, then one line per listed entry with a text.
    QString DigestText(const QString &header) const;
    void UpdateClock();
    void PairTimeSelection(const QModelIndex &current);
    // Reads again the files of the events folder that changed, naming each newly bad one
    // once in the log; returns whether anything listed may differ.
    bool RefreshEvents();
    // Looks at every file of the events folder once the first paint listed what its cache
    // holds, and shows what changed while the window was closed.
    void CheckEventFiles();
    // The occurrences of a month in listing order, expanded again only when the folder
    // changed or another month is asked for: the day view, the marks and the month's delete
    // of one month share one expansion.
    const std::vector<events::Occurrence> &MonthOccurrences(int month, int year);
    // The occurrence listed in row `row` of the day view, or null for a record's row.
    const events::Occurrence *ListedOccurrence(int row) const;
    // The row of the occurrence of `ref` on the shown day, or -1.
    int ListedOccurrenceRow(const events::OccurrenceRef &ref) const;
    void EditOccurrence(const events::Occurrence &occurrence);
    // The series an occurrence belongs to, as its file holds it now; none when it is gone.
    std::optional<events::SeriesInfo> SeriesOf(const events::OccurrenceRef &ref) const;
    void DeleteOccurrence(const events::Occurrence &occurrence);
    // The note the day and month deletes add when they leave repeating reminders.
    QString KeptRepeatingNote(bool shown) const;
    // The day view's row of record `record` of the shown day's file, or -1 when it is not
    // listed.
    int ListedRow(std::uint64_t record) const;
    // The row selected in the day view, or -1: the current row alone is not enough, since
    // the user can clear the selection while the current row stays.
    int SelectedRow() const;
    // Makes `row` the current and selected entry of both lists.
    void SelectRow(int row);
    void PairReminderSelection(const QModelIndex &current);
    void ToggleIncludeTime();
    void OnSetReminderClicked();
    // What DailyReminder and YearlyReminder share: the panel's record for the displayed date.
    void AppendEnteredReminder(bool yearly);
    void LoadPreferencesWindow();
    void PreferencesClosed();
    void ClosePreferences();
    void UnloadPreferences();
    void ChooseFoundReminder(const FoundReminder &found);
    // Notes what the files hold before and after the window's next change, then makes it
    // a step of the undo stack named `name`, unless it changed nothing. A delete hands over
    // what it kept. Inside a group, the group's step takes the change.
    void BeginChange();
    void EndChange(const QString &name, std::unique_ptr<KeptFiles> kept = {});
    void PushChange(const QString &name, std::optional<ChangeRecord> record,
                    std::unique_ptr<KeptFiles> kept);
    // The Edit menu names the steps Undo and Redo would take.
    void ShowUndoSteps();
    // Ctrl+Z in a text box is the box's own undo while it has something to undo; after
    // that, the window's. Likewise Redo.
    bool LeaveUndoKeyToWindow(QObject *watched, QEvent *event);
    // Says in one message which files a delete of many could not remove, and why.
    void ReportRemovalFailures(const std::vector<RemovalFailure> &failures);
    std::unique_ptr<KeptFiles> NewKeptFiles() const;
    // Runs `transfer` beside the window under a progress window titled `title`.
    void StartTransfer(std::unique_ptr<CalendarTransfer> transfer, const QString &title,
                       const QString &doing);
    // Closes the progress window and hands over the finished transfer.
    std::unique_ptr<CalendarTransfer> EndTransfer();
    void FinishExport();
    void FinishImport();
    // The shown month as it is printed, read from the store.
    MonthPrinter ShownMonth();
    // The print dialog or its preview for the shown month; a missing print module is told in
    // a box.
    void ShowPrint(bool preview);
    // The title of the questions the delete commands ask.
    static QString DeleteTitle();

    ProgramPaths paths_;
    Clock &clock_;
    Messages &messages_;
    FileSystem &fs_;
    // The start-up's writes through fs_, their folder syncs left until the window has shown.
    FolderSyncsLater startFs_;
    // Every change the window makes goes through this, which notes it for Undo; an import
    // through the second, on the import's own thread.
    RecordingFileSystem recorder_;
    RecordingFileSystem importRecorder_;
    FileChooser *files_;
    PrintDialogs *prints_;
    ReminderStore store_;
    events::EventsFolder events_;
    // One per window; refreshed by the files' stamps before each use.
    events::EventIndex eventIndex_;

    QGroupBox *Frame1_ = nullptr;
    MonthCalendar *cal_ = nullptr;
    QGroupBox *Frame3_ = nullptr;
    // Both lists show one model: times in the first, texts in the second.
    DayViewModel *dayView_ = nullptr;
    QListView *lstRemindTime_ = nullptr;
    QListView *lstReminders_ = nullptr;
    QPushButton *cmdDelReminder_ = nullptr;
    QPushButton *cmdDelAllRemindersToday_ = nullptr;
    QPushButton *cmdDelRemindersMonth_ = nullptr;
    QPushButton *cmdDelAllReminders_ = nullptr;
    QGroupBox *fraReminder_ = nullptr;
    QLineEdit *txtHour_ = nullptr;
    QLineEdit *txtMinute_ = nullptr;
    QLabel *lblTime_ = nullptr;
    QLabel *lblDate_ = nullptr;
    QLineEdit *txtReminder_ = nullptr;
    QRadioButton *optDay_ = nullptr;
    QRadioButton *optYearly_ = nullptr;
    QCheckBox *chkIncTime_ = nullptr;
    QPushButton *cmdSetReminder_ = nullptr;
    QTimer *tmrToday_ = nullptr;

    QAction *mnuReminder_ = nullptr;
    QAction *mnuRemindersToday_ = nullptr;
    QAction *mnuRemindersMonth_ = nullptr;
    QAction *mnuAllReminders_ = nullptr;
    QAction *mnuExport_ = nullptr;
    QAction *mnuImport_ = nullptr;
    QAction *mnuSyncNow_ = nullptr;
    QAction *mnuPrintPreview_ = nullptr;
    QAction *mnuPrint_ = nullptr;
    QAction *mnuExit_ = nullptr;
    QAction *mnuUndo_ = nullptr;
    QAction *mnuRedo_ = nullptr;
    QUndoStack *undoStack_ = nullptr;
    // Open groups of changes (the default reminders), one step in all, and the name.
    int changeGroups_ = 0;
    QString changeGroupName_;
    QAction *mnuEditReminder_ = nullptr;
    QAction *mnuNewRepeating_ = nullptr;
    QAction *mnuPref_ = nullptr;
    QAction *mnuSyncSettings_ = nullptr;
    QAction *mnuAlarmSettings_ = nullptr;
    QAction *mnuAbout_ = nullptr;
    QAction *menuKey_ = nullptr;
    QAction *deleteKey_ = nullptr;
    // Deletes itself when closed.
    QPointer<frmPref> pref_;
    QAction *mnuFind_ = nullptr;
    // Owned by this window; hidden, not unloaded, when closed.
    QPointer<frmFind> find_;
    QPointer<frmEditReminder> editor_;
    // A child of this window.
    SyncCommand *sync_ = nullptr;

    // The record number of each listed entry, in list order.
    std::vector<std::uint64_t> listedRecords_;
    // The record the edit window was opened on, and its bytes as they were then.
    Date editedDate_{};
    std::uint64_t editedRecord_ = 0;
    Bytes editedBytes_;
    // The occurrences listed after the records, in list order.
    std::vector<events::Occurrence> listedOccurrences_;
    // The repeating reminder's dialog, what it was opened on, and the occurrence edited.
    QPointer<frmRepeatingReminder> repeating_;
    frmRepeatingReminder::Kind repeatingKind_ = frmRepeatingReminder::Kind::newSeries;
    events::Occurrence editedOccurrence_;
    std::optional<events::SeriesInfo> editedSeries_;
    // The occurrences of one month, and which month; stale once the folder changed.
    std::vector<events::Occurrence> monthOccurrences_;
    int occurrencesMonth_ = 0;
    int occurrencesYear_ = 0;
    bool occurrencesStale_ = true;
    // The export or import at work, its progress window and its file as the user chose it.
    std::unique_ptr<CalendarTransfer> transfer_;
    QPointer<frmProgress> transferProgress_;
    QString transferFile_;

    // What the window last read, by the stamps the files had then: the day view's day file,
    // the marked month's day files (index: day) and the preferences file.
    FileWatch *watch_ = nullptr;
    bool watching_ = false;
    Date dayViewDate_{};
    FileStamp dayViewStamp_;
    int marksMonth_ = 0;
    int marksYear_ = 0;
    std::array<FileStamp, 32> markStamps_{};
    std::array<bool, 32> marked_{};
    FileStamp prefsStamp_;

    // A date another program asked for, waiting for a dialog to close.
    std::optional<Date> pendingDate_;
    QTimer *tmrPendingDate_ = nullptr;
    bool loaded_ = false;

    // The clock's day as last shown, and the locale's time format without its zone.
    QDate clockDay_;
    QLocale clockLocale_;
    QString clockFormat_;

    // Run-time values of the start-up sequence.
    int daysPrior_ = 0;
    bool requestHonoured_ = false;
    // Until CheckEventFiles runs, the events listed are what events/.index holds.
    bool eventsUnchecked_ = false;
    // While the start's steps run, and whether they have looked at the events folder yet:
    // one look serves them all (RefreshEvents).
    bool startingUp_ = false;
    bool startLookedAtEvents_ = false;
};

} // namespace fb
