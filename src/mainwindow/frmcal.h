// The main window: month calendar, day view, entry panel, clock and menus.
#pragma once

#include "preferences/frmpref.h"
#include "preferences/prefs_record.h"
#include "preferences/reminder_entry_panel.h"
#include "program_paths.h"
#include "storage/date.h"
#include "storage/file_system.h"
#include "storage/reminder_search.h"
#include "storage/reminder_store.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;

namespace fb {

class Clock;
class FileChooser;
class MonthPrinter;
class PrintDialogs;
class Messages;
class MonthCalendar;
class frmFind;
class KeptFiles;
class frmEditReminder;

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

    // iCalendar files, through a file dialog; the counts or the failure in a message box.
    void ExportCalendar();
    void ImportCalendar();
    // The file dialogs those commands show; the real ones unless a test answers them.
    void setFileChooser(FileChooser &files);
    // The shown month on one page, through the print dialog (a printer, or a PDF file), or
    // in the print preview first.
    void PrintMonth();
    void PreviewMonth();
    // The print dialogs; the real ones unless a test answers them.
    void setPrintDialogs(PrintDialogs &prints);
    // Edit menu. Undo puts back what the last delete of this run removed or blanked,
    // without overwriting anything added since; a failure leaves the files as they were
    // and is shown, and the program goes on.
    void Undo();
    // Opens the edit window on the selected entry of the day view.
    void EditReminder();
    // Stores what the edit window holds in the record it was opened on.
    void SaveEditedReminder();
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

    MonthCalendar *calendar() const { return cal_; }
    ReminderStore &store() { return store_; }

protected:
    void closeEvent(QCloseEvent *event) override;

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
    void connectSignals();
    // Runs an entry point from the event loop through the error guard; a failure it
    // cannot handle ends the program.
    bool runEntry(void (frmCal::*procedure)());
    template <void (frmCal::*Procedure)()> void Guarded() { runEntry(Procedure); }

    void LoadSteps();
    void StartUp();
    // A digest of the day view: the header, then one line per listed entry with a text.
    QString DigestText(const QString &header) const;
    void UpdateClock();
    void PairTimeSelection(int row);
    // The day view's row of record `record` of the shown day's file, or -1 when it is not
    // listed.
    int ListedRow(std::uint64_t record) const;
    // Gives entry `row` of both lists its whole text and time as accessible description.
    void DescribeEntry(int row);
    void PairReminderSelection(int row);
    void ToggleIncludeTime();
    void OnSetReminderClicked();
    // What DailyReminder and YearlyReminder share: the panel's record for the displayed date.
    void AppendEnteredReminder(bool yearly);
    void LoadPreferencesWindow();
    void PreferencesClosed();
    void ClosePreferences();
    void UnloadPreferences();
    void ChooseFoundReminder(const FoundReminder &found);
    // Makes `kept` what Undo takes back, named `undoText`, unless the delete changed nothing.
    void KeepForUndo(std::unique_ptr<KeptFiles> kept, const QString &undoText);
    std::unique_ptr<KeptFiles> NewKeptFiles() const;
    // The shown month as it is printed, read from the store.
    MonthPrinter ShownMonth();
    // The title of the questions the delete commands ask.
    static QString DeleteTitle();

    ProgramPaths paths_;
    Clock &clock_;
    Messages &messages_;
    FileSystem &fs_;
    FileChooser *files_;
    PrintDialogs *prints_;
    ReminderStore store_;

    QGroupBox *Frame1_ = nullptr;
    MonthCalendar *cal_ = nullptr;
    QGroupBox *Frame3_ = nullptr;
    QListWidget *lstRemindTime_ = nullptr;
    QListWidget *lstReminders_ = nullptr;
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
    QAction *mnuPrintPreview_ = nullptr;
    QAction *mnuPrint_ = nullptr;
    QAction *mnuExit_ = nullptr;
    QAction *mnuUndo_ = nullptr;
    QAction *mnuEditReminder_ = nullptr;
    QAction *mnuPref_ = nullptr;
    QAction *mnuAbout_ = nullptr;
    QAction *menuKey_ = nullptr;
    QAction *deleteKey_ = nullptr;
    // Deletes itself when closed.
    QPointer<frmPref> pref_;
    QAction *mnuFind_ = nullptr;
    // Owned by this window; hidden, not unloaded, when closed.
    QPointer<frmFind> find_;
    QPointer<frmEditReminder> editor_;

    // The record number of each listed entry, in list order.
    std::vector<std::uint64_t> listedRecords_;
    // The record the edit window was opened on.
    Date editedDate_{};
    std::uint64_t editedRecord_ = 0;
    // What the last delete removed or blanked, until Undo puts it back.
    std::unique_ptr<KeptFiles> undo_;

    // Run-time values of the start-up sequence.
    int daysPrior_ = 0;
    bool requestHonoured_ = false;
};

} // namespace fb
