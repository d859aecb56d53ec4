// The dialog that makes or changes a repeating reminder: its text, time, first date and rule.
#include "frmrepeating.h"

#include "alarm_chooser.h"
#include "i18n/language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace fb {
namespace {

// The text box shows as many letters as the Edit Reminder window's, even where no rule widens the
// dialog (one date of a series, an event that does not repeat).
constexpr int kLettersShown = 56;

using events::Frequency;
using events::Repetition;
using events::WeekdayPick;

// The rows of the repetition box, in order.
constexpr Frequency kRepeats[] = {Frequency::daily, Frequency::weekly, Frequency::monthly,
                                  Frequency::yearly};
// The choices of the month and year boxes.
enum Pick { onDay, onNthWeekday, onLastWeekday };
// The choices of the end box.
enum End { never, onDate, afterCount };

// Fields are passed through as they are; a day or month out of range gives an invalid QDate.
QDate qdate(const Date &d) {
    return QDate(d.year, d.month, d.day);
}

Date dateOf(const QDate &d) {
    return {d.day(), d.month(), d.year()};
}

// Any n other than 1 to 3 gives "fourth". FollowDate offers the nth choice only when n is at most
// 4.
QString ordinalWord(int n) {
    switch (n) {
    case 1:
        return frmRepeatingReminder::tr("first");
    case 2:
        return frmRepeatingReminder::tr("second");
    case 3:
        return frmRepeatingReminder::tr("third");
    default:
        return frmRepeatingReminder::tr("fourth");
    }
}

// The week of the month the date falls in (1-5), and whether it is that weekday's last.
int nthOfMonth(const QDate &d) {
    // Example: day 15 gives (14 / 7) + 1 = 3, the third. Days 29 to 31 give 5.
    return (d.day() - 1) / 7 + 1;
}

bool lastOfMonth(const QDate &d) {
    // True when no later date in this month falls on the same weekday. In a 31-day month, day 25
    // gives 32 > 31, so true; day 24 gives 31 > 31, so false.
    return d.day() + 7 > d.daysInMonth();
}

} // namespace

// Uses the same translation context as the refusal text in Describe, so the events code's English
// strings are looked up in one place.
std::string translatedEventsText(const char *english) {
    return QCoreApplication::translate("fb::events", english).toStdString();
}

QString shortDate(const Date &date) {
    return captionDate(date);
}

std::string dateInWords(const Date &date) {
    return captionDate(date).toStdString();
}

// Hours and minutes are zero-padded to two digits: 9 and 5 give "09:05". No time gives an empty
// string.
QString shownTime(const std::optional<events::TimeOfDay> &time) {
    if (!time)
        return {};
    return QStringLiteral("%1:%2")
        .arg(time->hour, 2, 10, QLatin1Char('0'))
        .arg(time->minute, 2, 10, QLatin1Char('0'));
}

// ruleChosen_ starts false only for Kind::series. An edited series therefore hands back its stored
// rule until the user touches a rule control.
frmRepeatingReminder::frmRepeatingReminder(Kind kind, QWidget *parent)
    : QDialog(parent), kind_(kind), ruleChosen_(kind != Kind::series) {
    setObjectName(QStringLiteral("frmRepeatingReminder"));
    setWindowTitle(kind == Kind::newSeries ? tr("New Repeating Reminder")
                   : kind == Kind::series  ? tr("Edit Every Date")
                   : kind == Kind::oneDate ? tr("Edit This Date")
                                           : tr("Edit Reminder"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::WindowModal);
    buildControls();
    connectSignals();
}

void frmRepeatingReminder::buildControls() {
    // The rows in a form; the summary under them at its full width; the buttons at the
    // bottom, where extra height leaves them.
    auto *whole = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form_ = form;
    whole->addLayout(form);
    const auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };

    txtText_ = new QLineEdit(this);
    named(txtText_, "txtText");
    txtText_->setMinimumWidth(txtText_->fontMetrics().averageCharWidth() * kLettersShown);
    form->addRow(tr("&Text:"), txtText_);

    auto *timeRow = new QHBoxLayout;
    chkTime_ = new QCheckBox(tr("At a &time"), this);
    named(chkTime_, "chkTime");
    timTime_ = new QTimeEdit(this);
    named(timTime_, "timTime");
    timTime_->setDisplayFormat(QStringLiteral("HH:mm"));
    timTime_->setAccessibleName(tr("Time"));
    timTime_->setEnabled(false);
    timeRow->addWidget(chkTime_);
    timeRow->addWidget(timTime_);
    timeRow->addStretch();
    auto *timeLabel = new QLabel(tr("Time:"), this);
    timeLabel->setBuddy(chkTime_);
    form->addRow(timeLabel, timeRow);

    datFirst_ = new QDateEdit(this);
    named(datFirst_, "datFirst");
    datFirst_->setDisplayFormat(editDateFormat());
    datFirst_->setCalendarPopup(true);
    datFirst_->setMinimumDate(QDate(1753, 1, 1));
    form->addRow(hasRule() ? tr("&First date:") : tr("&Date:"), datFirst_);
    // A series keeps its first date: its changed and skipped dates are counted from it.
    datFirst_->setEnabled(kind_ == Kind::newSeries || kind_ == Kind::oneDate);

    // One date of a series rings with the series' alarms.
    if (kind_ != Kind::oneDate) {
        // For one date of a series, alarmChooser_ stays null; alarm and ShowAlarm check for that.
        alarmChooser_ = new AlarmChooser(this);
        named(alarmChooser_, "alarmChooser");
        form->addRow(tr("Remind &me:"), alarmChooser_);
    }

    cboRepeats_ = new QComboBox(this);
    named(cboRepeats_, "cboRepeats");
    cboRepeats_->addItems({tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Yearly")});
    // Index 1 is weekly in kRepeats' order.
    cboRepeats_->setCurrentIndex(1);
    spnInterval_ = new QSpinBox(this);
    named(spnInterval_, "spnInterval");
    spnInterval_->setRange(1, 999);
    spnInterval_->setAccessibleName(tr("Every"));
    weekdays_ = new QWidget(this);
    named(weekdays_, "weekdays");
    auto *weekdayRow = new QHBoxLayout(weekdays_);
    weekdayRow->setContentsMargins(0, 0, 0, 0);
    const QLocale locale;
    // QLocale numbers weekdays from Monday = 1 to Sunday = 7, as QDate::dayOfWeek does. So
    // chkWeekday_[0] is Monday, and index + 1 is the weekday number used in FollowDate and
    // ControlsRule.
    for (int wd = 1; wd <= 7; ++wd) {
        QCheckBox *box = new QCheckBox(locale.dayName(wd, QLocale::ShortFormat), weekdays_);
        box->setObjectName(QStringLiteral("chkWeekday%1").arg(wd));
        box->setAccessibleName(locale.dayName(wd));
        chkWeekday_[static_cast<std::size_t>(wd - 1)] = box;
        weekdayRow->addWidget(box);
    }
    cboMonthly_ = new QComboBox(this);
    named(cboMonthly_, "cboMonthly");
    cboYearly_ = new QComboBox(this);
    named(cboYearly_, "cboYearly");
    cboEnds_ = new QComboBox(this);
    named(cboEnds_, "cboEnds");
    cboEnds_->addItems({tr("Never"), tr("On a date"), tr("After a number of times")});
    datUntil_ = new QDateEdit(this);
    named(datUntil_, "datUntil");
    datUntil_->setDisplayFormat(editDateFormat());
    datUntil_->setCalendarPopup(true);
    datUntil_->setAccessibleName(tr("Last date"));
    spnCount_ = new QSpinBox(this);
    named(spnCount_, "spnCount");
    spnCount_->setRange(1, 9999);
    spnCount_->setValue(10);
    spnCount_->setSuffix(tr(" times"));
    spnCount_->setAccessibleName(tr("Number of times"));
    auto *endRow = new QHBoxLayout;
    endRow->addWidget(cboEnds_);
    endRow->addWidget(datUntil_);
    endRow->addWidget(spnCount_);
    endRow->addStretch();
    lblSummary_ = new QLabel(this);
    named(lblSummary_, "lblSummary");
    lblSummary_->setWordWrap(true);
    lblSummary_->setMinimumWidth(320);
    // The rule widgets are built in both branches, so Describe and ControlsRule can read them
    // without null checks.
    if (hasRule()) {
        form->addRow(tr("&Repeats:"), cboRepeats_);
        form->addRow(tr("&Every:"), spnInterval_);
        form->addRow(tr("On:"), weekdays_);
        form->addRow(tr("In the month:"), cboMonthly_);
        form->addRow(tr("In the year:"), cboYearly_);
        // A row of several controls takes its access key to the first of them.
        auto *ends = new QLabel(tr("E&nds:"), this);
        ends->setBuddy(cboEnds_);
        form->addRow(ends, endRow);
        whole->addWidget(lblSummary_);
    } else {
        for (QWidget *w : std::initializer_list<QWidget *>{cboRepeats_, spnInterval_, weekdays_,
                                                           cboMonthly_, cboYearly_, cboEnds_,
                                                           datUntil_, spnCount_, lblSummary_})
            w->hide();
        // The ends row belongs to no form here; its widgets stay children of the dialog.
        delete endRow;
    }

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    named(buttons_, "buttons");
    // Enter in any field means OK; the summary says why when OK cannot be pressed yet.
    buttons_->button(QDialogButtonBox::Ok)->setDefault(true);
    whole->addStretch(1);
    whole->addWidget(buttons_);
    // Never smaller than its content: a summary that wraps to more lines makes it taller.
    whole->setSizeConstraint(QLayout::SetMinimumSize);
    txtText_->setFocus();
}

void frmRepeatingReminder::connectSignals() {
    connect(chkTime_, &QCheckBox::toggled, timTime_, &QWidget::setEnabled);
    // The text is not part of the rule: it only updates the summary and the OK state, without
    // marking a rule as chosen.
    connect(txtText_, &QLineEdit::textChanged, this, &frmRepeatingReminder::Describe);
    connect(datFirst_, &QDateEdit::dateChanged, this, &frmRepeatingReminder::FollowDate);
    // Every rule control goes through ChooseRule. Once the user touches one, the rule comes from
    // the controls instead of the stored rule.
    connect(cboRepeats_, &QComboBox::currentIndexChanged, this, &frmRepeatingReminder::ChooseRule);
    connect(spnInterval_, &QSpinBox::valueChanged, this, &frmRepeatingReminder::ChooseRule);
    for (QCheckBox *box : chkWeekday_)
        connect(box, &QCheckBox::toggled, this, &frmRepeatingReminder::ChooseRule);
    connect(cboMonthly_, &QComboBox::currentIndexChanged, this, &frmRepeatingReminder::ChooseRule);
    connect(cboYearly_, &QComboBox::currentIndexChanged, this, &frmRepeatingReminder::ChooseRule);
    connect(cboEnds_, &QComboBox::currentIndexChanged, this, &frmRepeatingReminder::ChooseRule);
    connect(datUntil_, &QDateEdit::dateChanged, this, &frmRepeatingReminder::ChooseRule);
    connect(spnCount_, &QSpinBox::valueChanged, this, &frmRepeatingReminder::ChooseRule);
    // OK runs OnOKClicked instead of accept: the dialog stays open until whoever handles
    // saveRequested closes it.
    connect(buttons_, &QDialogButtonBox::accepted, this, &frmRepeatingReminder::OnOKClicked);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// filling_ keeps the signals raised by the setters below from marking the rule as chosen.
// storedRule_ is kept, so rule() can return it unchanged.
void frmRepeatingReminder::ShowReminder(const QString &text,
                                        const std::optional<events::TimeOfDay> &time,
                                        const Date &date,
                                        const std::optional<events::Repetition> &rule) {
    // What the controls are set to here is the stored rule's look, not the user's choice.
    filling_ = true;
    storedRule_ = rule;
    txtText_->setText(text);
    chkTime_->setChecked(time.has_value());
    timTime_->setEnabled(time.has_value());
    timTime_->setTime(time ? QTime(time->hour, time->minute) : QTime(0, 0));
    datFirst_->setDate(qdate(date));
    // The weekday of the date is preset; a stored rule says its own below.
    FollowDate();
    // Without a stored rule, ruleExact_ and the enabled state keep their earlier values. A
    // frequency outside the four rows also counts as not exact.
    if (rule) {
        ruleExact_ = rule->exact;
        const auto at = std::find(std::begin(kRepeats), std::end(kRepeats), rule->frequency);
        if (at != std::end(kRepeats))
            cboRepeats_->setCurrentIndex(static_cast<int>(at - std::begin(kRepeats)));
        else
            ruleExact_ = false;
        spnInterval_->setValue(rule->interval);
        // Only a weekly rule with weekdays replaces the ticks. Otherwise the date's own weekday,
        // ticked by FollowDate, stays.
        if (rule->frequency == Frequency::weekly && !rule->weekdays.empty())
            for (std::size_t i = 0; i < chkWeekday_.size(); ++i)
                chkWeekday_[i]->setChecked(std::any_of(
                    rule->weekdays.begin(), rule->weekdays.end(),
                    [i](const WeekdayPick &w) { return w.weekday == static_cast<int>(i) + 1; }));
        // Only a single weekday with an ordinal picks a weekday choice. For example, one weekday
        // with ordinal -1 picks the last one, and anything else falls back to the day of the
        // month.
        const Pick pick =
            rule->weekdays.size() == 1 && rule->weekdays.front().ordinal < 0   ? onLastWeekday
            : rule->weekdays.size() == 1 && rule->weekdays.front().ordinal > 0 ? onNthWeekday
                                                                               : onDay;
        // findData returns -1 when FollowDate did not offer that choice for this date, such as a
        // fifth weekday. The box then keeps its present item.
        for (QComboBox *box : {cboMonthly_, cboYearly_})
            if (const int i = box->findData(pick); i >= 0)
                box->setCurrentIndex(i);
        if (rule->until) {
            cboEnds_->setCurrentIndex(onDate);
            datUntil_->setDate(qdate(*rule->until));
        } else if (rule->count > 0) {
            cboEnds_->setCurrentIndex(afterCount);
            spnCount_->setValue(rule->count);
        } else {
            cboEnds_->setCurrentIndex(never);
        }
        // What the controls cannot say is kept as stored, not cut down to what they can.
        for (QWidget *w :
             std::initializer_list<QWidget *>{cboRepeats_, spnInterval_, weekdays_, cboMonthly_,
                                              cboYearly_, cboEnds_, datUntil_, spnCount_})
            w->setEnabled(ruleExact_);
    }
    filling_ = false;
    // Called once after filling_ is cleared, because the Describe calls made during filling ran
    // with half-set controls.
    Describe();
    txtText_->selectAll();
}

void frmRepeatingReminder::ChooseRule() {
    if (!filling_)
        ruleChosen_ = true;
    Describe();
}

// Each date change ticks only the new date's weekday, dropping earlier ticks. The toggles reach
// ChooseRule, so outside ShowReminder this marks the rule as chosen.
void frmRepeatingReminder::FollowDate() {
    const QDate first = datFirst_->date();
    const QLocale locale;
    for (std::size_t i = 0; i < chkWeekday_.size(); ++i)
        chkWeekday_[i]->setChecked(static_cast<int>(i) + 1 == first.dayOfWeek());
    const QString weekday = locale.dayName(first.dayOfWeek());
    const int nth = nthOfMonth(first);
    // clear and addItem also emit currentIndexChanged. The earlier choice is restored only if it
    // is still offered; otherwise the first added item, the day of the month, stays current.
    const auto fill = [&](QComboBox *box, const QString &onDate, const QString &nthText,
                          const QString &lastText) {
        const QVariant was = box->currentData();
        box->clear();
        box->addItem(onDate, onDay);
        // A fifth weekday, on days 29 to 31, gets no nth item. It is always the last of its month,
        // so it gets the last item instead.
        if (nth <= 4)
            box->addItem(nthText, onNthWeekday);
        if (lastOfMonth(first))
            box->addItem(lastText, onLastWeekday);
        if (const int i = box->findData(was); i >= 0)
            box->setCurrentIndex(i);
    };
    const QString month = locale.monthName(first.month());
    fill(cboMonthly_, tr("On day %1").arg(first.day()),
         tr("On the %1 %2").arg(ordinalWord(nth), weekday), tr("On the last %1").arg(weekday));
    fill(cboYearly_, tr("On %1/%2").arg(first.day()).arg(first.month()),
         tr("On the %1 %2 of %3").arg(ordinalWord(nth), weekday, month),
         tr("On the last %1 of %2").arg(weekday, month));
    // An end date before the first date is moved to three months after it. QDate::addMonths clamps
    // the day, so the 31st can land on a shorter month's last day.
    if (datUntil_->date() < first)
        datUntil_->setDate(first.addMonths(3));
    Describe();
}

QString frmRepeatingReminder::text() const {
    return txtText_->text();
}

std::optional<events::TimeOfDay> frmRepeatingReminder::time() const {
    if (!chkTime_->isChecked())
        return std::nullopt;
    return events::TimeOfDay{timTime_->time().hour(), timTime_->time().minute()};
}

Date frmRepeatingReminder::date() const {
    return dateOf(datFirst_->date());
}

// Three cases: no rule or a rule the controls cannot show gives nothing; an untouched stored rule
// is returned as stored; otherwise the rule is read from the controls.
std::optional<Repetition> frmRepeatingReminder::rule() const {
    if (!hasRule() || !ruleExact_)
        return std::nullopt;
    if (!ruleChosen_)
        return storedRule_;
    return ControlsRule();
}

Repetition frmRepeatingReminder::ControlsRule() const {
    const QDate first = datFirst_->date();
    Repetition rule;
    // The clamp turns an index of -1 into daily, so kRepeats is never read outside its four
    // entries.
    rule.frequency = kRepeats[std::clamp(cboRepeats_->currentIndex(), 0, 3)];
    rule.interval = spnInterval_->value();
    // The nth and last picks both use the first date's weekday. A Tuesday on day 15 gives weekday
    // 2 with ordinal 3, or ordinal -1 for the last.
    const WeekdayPick nth{first.dayOfWeek(), nthOfMonth(first)};
    const WeekdayPick last{first.dayOfWeek(), -1};
    switch (rule.frequency) {
    case Frequency::weekly:
        for (std::size_t i = 0; i < chkWeekday_.size(); ++i)
            if (chkWeekday_[i]->isChecked())
                rule.weekdays.push_back({static_cast<int>(i) + 1, 0});
        break;
    case Frequency::monthly:
        if (cboMonthly_->currentData() == onNthWeekday)
            rule.weekdays.push_back(nth);
        else if (cboMonthly_->currentData() == onLastWeekday)
            rule.weekdays.push_back(last);
        else
            rule.monthDays.push_back(first.day());
        break;
    case Frequency::yearly:
        // A yearly rule on the day itself adds nothing here, so its day and month come from the
        // first date.
        if (cboYearly_->currentData() != onDay) {
            rule.months.push_back(first.month());
            rule.weekdays.push_back(cboYearly_->currentData() == onNthWeekday ? nth : last);
        }
        break;
    default:
        break;
    }
    // "Never" sets neither until nor count, so both keep Repetition's defaults.
    if (cboEnds_->currentIndex() == onDate)
        rule.until = dateOf(datUntil_->date());
    else if (cboEnds_->currentIndex() == afterCount)
        rule.count = spnCount_->value();
    return rule;
}

// Asks for at most three dates. A rule the events code refuses gives an empty list, and the
// summary then says it gives no date.
std::vector<Date> frmRepeatingReminder::FirstDates(const Repetition &rule) const {
    try {
        // Only the dates matter here; the text is checked on its own.
        return events::firstDates({date(), time(), "preview", rule}, 3);
    } catch (const std::invalid_argument &) {
        return {};
    }
}

QString frmRepeatingReminder::summary() const {
    return lblSummary_->text();
}

void frmRepeatingReminder::Describe() {
    const int repeats = cboRepeats_->currentIndex();
    const bool rules = hasRule();
    QFormLayout *form = form_;
    if (rules && form) {
        // Indexes 1, 2 and 3 are weekly, monthly and yearly. Daily shows none of the three rows.
        form->setRowVisible(weekdays_, repeats == 1);
        form->setRowVisible(cboMonthly_, repeats == 2);
        form->setRowVisible(cboYearly_, repeats == 3);
    }
    datUntil_->setVisible(rules && cboEnds_->currentIndex() == onDate);
    spnCount_->setVisible(rules && cboEnds_->currentIndex() == afterCount);

    // Refusals are checked in a fixed order: empty text first, then the events code's refusal,
    // then a weekly rule with no weekday. The first one found is shown.
    QString why;
    if (txtText_->text().trimmed().isEmpty())
        why = tr("Type the reminder's text.");
    const std::optional<Repetition> shown = rule();
    // A stored rule is checked by whoever stored it; only a chosen one is checked here.
    if (shown && ruleChosen_ && why.isEmpty()) {
        if (const std::optional<std::string> refused = events::whyRefused(*shown, date()))
            why = QCoreApplication::translate("fb::events", refused->c_str());
        else if (shown->frequency == Frequency::weekly && shown->weekdays.empty())
            why = tr("Tick at least one weekday.");
    }
    // The OK state is set even without a rule, where only the text check applies.
    if (QPushButton *ok = buttons_->button(QDialogButtonBox::Ok))
        ok->setEnabled(why.isEmpty());
    if (!rules)
        return;
    if (!why.isEmpty()) {
        lblSummary_->setText(why);
        FitContent();
        return;
    }
    if (!shown) {
        lblSummary_->setText(tr("The rule stays as stored."));
        FitContent();
        return;
    }
    QStringList next;
    for (const Date &d : FirstDates(*shown))
        next.append(shortDate(d));
    const QString words = QString::fromStdString(
        events::ruleInWords(*shown, date(), translatedEventsText, dateInWords));
    QString summary =
        next.isEmpty() ? tr("%1. It gives no date.").arg(words)
                       : tr("%1. The first dates: %2.").arg(words, next.join(QStringLiteral(", ")));
    // The controls show another rule than the stored one: the words say which one stays.
    if (!ruleChosen_ && ControlsRule() != *storedRule_)
        summary += QLatin1Char(' ') + tr("The rule stays so until you choose another repetition.");
    lblSummary_->setText(summary);
    FitContent();
}

void frmRepeatingReminder::FitContent() {
    // A wrapped label's height depends on its width, which a dialog's minimum size does not
    // follow by itself: the height for the present width is asked for here.
    QLayout *whole = layout();
    whole->activate();
    // Without height-for-width, the plain minimum size is the best available.
    const int needed = whole->hasHeightForWidth() ? whole->totalHeightForWidth(width())
                                                  : whole->totalMinimumSize().height();
    setMinimumHeight(needed);
    // Only grows the dialog; a taller dialog is left as it is.
    if (height() < needed)
        resize(width(), needed);
}

void frmRepeatingReminder::OnOKClicked() {
    // Describe is run again so the OK check matches the present controls even when Enter triggered
    // the default button.
    Describe();
    if (QPushButton *ok = buttons_->button(QDialogButtonBox::Ok); ok && !ok->isEnabled())
        return;
    emit saveRequested();
}

} // namespace fb

namespace fb {

// Always nothing for one date of a series, which has no chooser.
std::optional<int> frmRepeatingReminder::alarm() const {
    return alarmChooser_ ? alarmChooser_->minutesBefore() : std::nullopt;
}

// Ignored for one date of a series, which rings with the series' alarms.
void frmRepeatingReminder::ShowAlarm(const std::optional<int> &minutesBefore) {
    if (alarmChooser_)
        alarmChooser_->setMinutesBefore(minutesBefore);
}

} // namespace fb
