// The dialog that makes or changes a repeating reminder: its text, time, first date and rule.
#pragma once

#include "events/events_folder.h"
#include "events/repetition.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTimeEdit;
class QWidget;

namespace fb {

class AlarmChooser;

// Opens window modal and tells `saveRequested` when OK is pressed on something that can be
// stored; whoever stores it closes the dialog. OK stays disabled, with the reason in the
// summary line, while the text is empty or the rule cannot be stored.
class frmRepeatingReminder : public QDialog {
    Q_OBJECT
public:
    enum class Kind {
        newSeries, // every control
        series,    // a stored series: its first date stays, the rule may change
        oneDate,   // one date of a series: its text, time and date, no rule
        event,     // an event that does not repeat: its text and time
    };

    frmRepeatingReminder(Kind kind, QWidget *parent = nullptr);

    // Fills the controls. A stored rule stays as stored, byte for byte, until the user
    // chooses another repetition in the controls; one they cannot show as it is (the last day
    // of the month, the first and third Monday) is said in words meanwhile. A rule with parts
    // no words say (not exact) stays as stored, and its controls are shown disabled.
    void ShowReminder(const QString &text, const std::optional<events::TimeOfDay> &time,
                      const Date &date, const std::optional<events::Repetition> &rule);

    QString text() const;
    std::optional<events::TimeOfDay> time() const;
    Date date() const;
    // The rule the controls describe, or the stored rule while the user has not chosen
    // another; none in oneDate, and for a stored rule that is not exact.
    std::optional<events::Repetition> rule() const;
    // The summary line: the rule in words and the next three dates, or why it cannot be.
    QString summary() const;
    // "Remind me": minutes before the start, none for no alarm; always none for one date.
    std::optional<int> alarm() const;
    void ShowAlarm(const std::optional<int> &minutesBefore);

signals:
    void saveRequested();

private:
    void buildControls();
    void connectSignals();
    // Rebuilds the weekday, monthly and yearly choices for the first date.
    void FollowDate();
    // Shows the rows the chosen repetition and end use, and says what the rule will do.
    void Describe();
    // A rule control changed: from a user's choice on, the controls' rule replaces the stored.
    void ChooseRule();
    void OnOKClicked();
    // The rule the controls say.
    events::Repetition ControlsRule() const;
    // Makes the dialog at least as tall as its content at its present width.
    void FitContent();
    bool hasRule() const { return kind_ == Kind::newSeries || kind_ == Kind::series; }
    // The first three dates the rule gives, from the first date on.
    std::vector<Date> FirstDates(const events::Repetition &rule) const;

    Kind kind_;
    AlarmChooser *alarmChooser_ = nullptr;
    bool ruleExact_ = true;
    // The stored rule (none: the series repeats by extra dates only), kept while no other
    // repetition has been chosen.
    std::optional<events::Repetition> storedRule_;
    bool ruleChosen_ = false;
    bool filling_ = false;
    QLineEdit *txtText_ = nullptr;
    QCheckBox *chkTime_ = nullptr;
    QTimeEdit *timTime_ = nullptr;
    QDateEdit *datFirst_ = nullptr;
    QComboBox *cboRepeats_ = nullptr;
    QSpinBox *spnInterval_ = nullptr;
    QWidget *weekdays_ = nullptr;
    std::array<QCheckBox *, 7> chkWeekday_{};
    QComboBox *cboMonthly_ = nullptr;
    QComboBox *cboYearly_ = nullptr;
    QComboBox *cboEnds_ = nullptr;
    QDateEdit *datUntil_ = nullptr;
    QSpinBox *spnCount_ = nullptr;
    QLabel *lblSummary_ = nullptr;
    QDialogButtonBox *buttons_ = nullptr;
    QFormLayout *form_ = nullptr;
};

// The English texts of the events folder ("Every week on Tuesday") in the user's language.
std::string translatedEventsText(const char *english);

// What the day view puts before the text of a repeating reminder.
inline const QString kRepeatSign = QStringLiteral("\u21BB ");

// A date as the reminders' dialogs write it: day/month/year.
QString shortDate(const Date &date);
// The same for the rule in words, which plain C++ makes.
std::string dateInWords(const Date &date);
// A time as the day view lists it ("09:30"); empty for none.
QString shownTime(const std::optional<events::TimeOfDay> &time);

} // namespace fb
