// `furrow add`.
#include "add_reminder.h"

#include "agenda.h"
#include "ical/ical_import.h"
#include "program_location.h"
#include "storage/code_page.h"
#include "storage/number_text.h"
#include "storage/reminder_store.h"

#include <QCommandLineParser>

#include <algorithm>
#include <string_view>

namespace fb {
namespace {

// Every refusal in this file goes through here, so each reads as one line starting with "add: ";
// being noreturn, callers may dereference an optional right after the check that calls it.
[[noreturn]] void refuse(const QString &why) {
    throw UsageError(("add: " + why).toStdString());
}

// `what` names the argument as the user knows it: translated words, or the option itself.
Date dateOf(const std::string &text, const QString &what) {
    // Text laid out as YYYY-MM-DD that names no real day ("2027-02-29") is told apart from
    // malformed text, so the refusal can name the year; only when neither applies does the general
    // message follow.
    const std::optional<Date> d = readIsoDate(text);
    if (const std::optional<int> year = yearWithoutSuchDay(text); !d && year)
        refuse(Furrow::tr("%1 '%2' is not a day of %3")
                   .arg(what, QString::fromStdString(text))
                   .arg(*year));
    if (!d)
        refuse(Furrow::tr("%1 '%2' is not a date written YYYY-MM-DD")
                   .arg(what, QString::fromStdString(text)));
    return *d;
}

// Both bounds are included: with 1 and 999, "0" and "1000" are refused and "999" is kept; text
// that is no number at all gets the same message.
int wholeNumber(const std::string &text, const char *option, int lowest, int highest) {
    const std::optional<int> n = readWholeNumber(text);
    if (!n || *n < lowest || *n > highest)
        refuse(Furrow::tr("%1 takes a number from %2 to %3, not '%4'")
                   .arg(QString::fromUtf8(option))
                   .arg(lowest)
                   .arg(highest)
                   .arg(QString::fromStdString(text)));
    return *n;
}

// Weekdays as people type them: "MO,TH", "mon,wed", "Monday, Thursday", or with the nth
// weekday of a month: "1TU", "-1FR", "-1fri". A name is two letters or more of an English
// weekday's name, in any case.
std::vector<events::WeekdayPick> weekdaysOf(const std::string &text) {
    // A match's index plus one is the weekday's number: MONDAY at index 0 gives 1, SUNDAY at index
    // 6 gives 7.
    static constexpr std::string_view kNames[] = {"MONDAY", "TUESDAY",  "WEDNESDAY", "THURSDAY",
                                                  "FRIDAY", "SATURDAY", "SUNDAY"};
    std::vector<events::WeekdayPick> picks;
    // Each pass reads the comma-separated piece starting at `at`; the piece is trimmed and
    // upper-cased before it is split.
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = text.find(',', at);
        std::string one(trimSpaces(
            text.substr(at, comma == std::string::npos ? std::string::npos : comma - at)));
        std::transform(one.begin(), one.end(), one.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        // The sign and digits in front are the ordinal, the rest the name: "-1FRI" splits into
        // "-1" and "FRI", "TH" into nothing and "TH".
        const std::size_t nameAt = one.find_first_not_of("+-0123456789");
        const std::string name = nameAt == std::string::npos ? "" : one.substr(nameAt);
        // The first name that begins with the typed letters wins, so "TU" gives TUESDAY and "TH"
        // THURSDAY; an empty name matches MONDAY and a lone "S" SATURDAY, which is why the size
        // check below refuses any name under two letters.
        const auto found = std::find_if(std::begin(kNames), std::end(kNames),
                                        [&](std::string_view n) { return n.starts_with(name); });
        // With no digits in front the ordinal is 0, meaning every such weekday; otherwise it must
        // read as a number from -5 to 5, so "6MO" is refused.
        const std::optional<int> ordinal = nameAt == 0 ? 0 : readWholeNumber(one.substr(0, nameAt));
        if (name.size() < 2 || found == std::end(kNames) || !ordinal || *ordinal < -5 ||
            *ordinal > 5)
            refuse(Furrow::tr("--on takes weekdays such as MO,TH or mon,thu or 1TU,-1FR, not '%1'")
                       .arg(QString::fromStdString(text)));
        picks.push_back({static_cast<int>(found - std::begin(kNames)) + 1, *ordinal});
        // The last piece has no comma after it; an empty piece, as in "MO,,TH", has no name and is
        // refused above.
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    return picks;
}

// Calendar files hold no date after this year: the export and the sync leave such a
// reminder out, so it is refused here rather than stored where only this program sees it.
void refuseAfterLastYear(const Date &date, const QString &what) {
    // Checked for the date, for --until and again for the first date a rule gives, since a rule
    // can move the start past the last year.
    if (date.year > ical::kLastCalendarYear)
        refuse(Furrow::tr("%1 lies after the year %2, which calendar files cannot hold")
                   .arg(what)
                   .arg(ical::kLastCalendarYear));
}

// The alarms asked for, in the order given, each once.
std::vector<int> alarmsOf(const std::vector<std::string> &texts) {
    // Text giving the same minutes as an earlier alarm is dropped, so "1h" and "60m" leave one
    // alarm of 60, in the place of the first.
    std::vector<int> minutes;
    for (const std::string &text : texts) {
        const int m = alarmMinutesOf(text);
        if (std::find(minutes.begin(), minutes.end(), m) == minutes.end())
            minutes.push_back(m);
    }
    return minutes;
}

// With no --alarm the plan is returned untouched; a series takes the alarms as they are; a day
// record is rebuilt as a series, because only the events folder can hold them.
ReminderToAdd withAlarms(ReminderToAdd planned, const Date &date,
                         const std::optional<events::TimeOfDay> &time, const AddArguments &a) {
    const std::vector<int> alarms = alarmsOf(a.alarms);
    if (alarms.empty())
        return planned;
    if (auto *series = std::get_if<events::NewSeries>(&planned)) {
        series->alarms = alarms;
        return planned;
    }
    // A day file has no room for an alarm: the same reminder is kept in the events folder,
    // once or every year on its date, as a record would list it.
    const DayRecordToAdd &day = std::get<DayRecordToAdd>(planned);
    events::NewSeries series{date, time, a.text, {}};
    // A yearly record becomes a yearly series; any other record becomes a daily rule counted once,
    // which gives its single date.
    if (day.record.yearly == toFlag(true)) {
        series.rule.frequency = events::Frequency::yearly;
    } else {
        series.rule.frequency = events::Frequency::daily;
        series.rule.count = 1;
    }
    series.alarms = alarms;
    return series;
}

} // namespace

// The reminder as the command line asks for it, alarms aside.
ReminderToAdd planAddWithoutAlarms(const AddArguments &a);

// Returns minutes: "15m" gives 15, "2h" 120, "2d" 2880, "1w" 10080; the unit may be upper or lower
// case, and "0m" is allowed as well as a bare "0".
int alarmMinutesOf(const std::string &text) {
    const std::string t(trimSpaces(text));
    constexpr int kMost = 4 * 7 * 24 * 60; // four weeks
    const auto bad = [&] {
        refuse(Furrow::tr("--alarm takes 0 or a number and m, h, d or w (15m, 1h, 2d), not '%1'")
                   .arg(QString::fromStdString(text)));
    };
    if (t == "0")
        return 0;
    if (t.size() < 2)
        bad();
    const char unit = static_cast<char>(std::tolower(static_cast<unsigned char>(t.back())));
    const std::string digits = t.substr(0, t.size() - 1);
    // At most six digits keep the number within an int, and the product is taken in long long, so
    // "999999w" is refused as too long rather than overflowing.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 6)
        bad();
    const std::optional<int> n = readWholeNumber(digits);
    const int scale = unit == 'm'   ? 1
                      : unit == 'h' ? 60
                      : unit == 'd' ? 1440
                      : unit == 'w' ? 10080
                                    : 0;
    // Anything past four weeks (40320 minutes) is refused: "4w" passes, "5w" (50400) does not; an
    // unknown unit leaves the scale at 0 and is refused too.
    if (!n || scale == 0 || static_cast<long long>(*n) * scale > kMost)
        bad();
    return *n * scale;
}

ReminderToAdd planAdd(const AddArguments &a) {
    ReminderToAdd planned = planAddWithoutAlarms(a);
    // The date already passed every check inside planAddWithoutAlarms, so it cannot be refused
    // here.
    const Date date = dateOf(a.date, Furrow::tr("the date"));
    std::optional<events::TimeOfDay> time;
    // A day record keeps its time only as typed text: it is read back into minutes, 570 giving
    // 9:30, and only when --time was given.
    if (auto *series = std::get_if<events::NewSeries>(&planned))
        time = series->time;
    else if (const std::optional<int> m =
                 minuteOfDay(std::get<DayRecordToAdd>(planned).record.time);
             m && a.time)
        time = events::TimeOfDay{*m / 60, *m % 60};
    return withAlarms(std::move(planned), date, time, a);
}

ReminderToAdd planAddWithoutAlarms(const AddArguments &a) {
    // Checks run in order: the date, its year, the time, the text, then the option combinations,
    // so the first fault found is the one reported.
    const Date date = dateOf(a.date, Furrow::tr("the date"));
    refuseAfterLastYear(date, Furrow::tr("the date"));
    std::optional<events::TimeOfDay> time;
    std::string typedTime;
    if (a.time) {
        const std::string t(trimSpaces(*a.time));
        // Hour and minute are read on either side of the colon: "9:05" gives 9 and 5; text without
        // a colon, or longer than a record's time field, is refused.
        const std::size_t colon = t.find(':');
        const std::optional<int> hour =
            colon == std::string::npos ? std::nullopt : readWholeNumber(t.substr(0, colon));
        const std::optional<int> minute =
            colon == std::string::npos ? std::nullopt : readWholeNumber(t.substr(colon + 1));
        if (!hour || !minute || *hour < 0 || *hour > 23 || *minute < 0 || *minute > 59 ||
            t.size() > ReminderRecord::kTimeWidth)
            refuse(Furrow::tr("--time takes a time of day as HH:MM, not '%1'")
                       .arg(QString::fromStdString(*a.time)));
        time = events::TimeOfDay{*hour, *minute};
        // The trimmed text is what a day record stores, so "9:05" stays as typed.
        typedTime = t;
    }
    if (trimSpaces(a.text).empty())
        refuse(Furrow::tr("the reminder has no text"));
    // Any of these needs --every, and none of them may go with --yearly.
    const bool ruleParts = a.interval || a.on || a.until || a.count;
    if (a.yearly && (a.every || ruleParts))
        refuse(Furrow::tr("--yearly cannot go with --every, --interval, --on, --until or --count"));
    if (!a.every && ruleParts)
        refuse(Furrow::tr("--interval, --on, --until and --count need --every"));
    if (a.until && a.count)
        refuse(Furrow::tr("give --until or --count, not both"));

    // A day file holds a text Windows-1252 can write within one record; any other text is
    // kept whole, as a series of one date (or every year on it) in the events folder.
    const std::string inCodePage = utf8ToCp1252(a.text);
    // The text fits a record only if it comes back unchanged through Windows-1252 (no character is
    // lost) and its bytes fit the text field.
    const bool recordHoldsText =
        cp1252ToUtf8(inCodePage) == a.text && inCodePage.size() <= ReminderRecord::kTextWidth;
    // Text that fits no record, with no --every or with a bare --every year, becomes a one-date or
    // yearly series; with any other rule it takes the general path below.
    if (!recordHoldsText && (!a.every || (*a.every == "year" && !ruleParts))) {
        events::NewSeries series{date, time, a.text, {}};
        if (a.yearly || a.every) {
            series.rule.frequency = events::Frequency::yearly;
        } else {
            series.rule.frequency = events::Frequency::daily;
            series.rule.count = 1;
        }
        return series;
    }
    // Here the text fits a record, and the only rule asked for is none or a bare --every year.
    if (!a.every || (*a.every == "year" && !ruleParts)) {
        // What Set Reminder stores for the same text, kind and time.
        ReminderRecord r;
        r.text = a.text;
        r.year = static_cast<std::int16_t>(date.year);
        // Here --every can only be "year", so either option makes the record yearly.
        r.yearly = toFlag(a.yearly || a.every);
        r.includeTime = toFlag(a.time.has_value());
        if (a.time)
            r.time = typedTime;
        return DayRecordToAdd{date, r};
    }
    events::NewSeries series;
    series.first = date;
    series.time = time;
    series.text = a.text;
    events::Repetition &rule = series.rule;
    // A value other than these four is refused only here, as it never takes the record branches.
    if (*a.every == "day")
        rule.frequency = events::Frequency::daily;
    else if (*a.every == "week")
        rule.frequency = events::Frequency::weekly;
    else if (*a.every == "month")
        rule.frequency = events::Frequency::monthly;
    else if (*a.every == "year")
        rule.frequency = events::Frequency::yearly;
    else
        refuse(Furrow::tr("--every takes day, week, month or year, not '%1'")
                   .arg(QString::fromStdString(*a.every)));
    if (a.interval)
        rule.interval = wholeNumber(*a.interval, "--interval", 1, 999);
    if (a.count)
        rule.count = wholeNumber(*a.count, "--count", 1, 9999);
    // Refusals name "--until" itself, while the positional date is called "the date" in translated
    // words.
    if (a.until)
        rule.until = dateOf(*a.until, QStringLiteral("--until"));
    if (rule.until)
        refuseAfterLastYear(*rule.until, QStringLiteral("--until"));
    if (a.on) {
        rule.weekdays = weekdaysOf(*a.on);
        // For a yearly rule, an ordinal weekday such as 2SU is taken within the first date's
        // month: a start in May sets months to {5}.
        if (rule.frequency == events::Frequency::yearly &&
            std::any_of(rule.weekdays.begin(), rule.weekdays.end(),
                        [](const events::WeekdayPick &w) { return w.ordinal != 0; }))
            // "The second Sunday of May" is a weekday of the first date's month.
            rule.months = {date.month};
    }
    // The reason comes untranslated and is translated here in the "fb::events" context.
    if (const std::optional<std::string> why = events::whyRefused(rule, date))
        refuse(QCoreApplication::translate("fb::events", why->c_str()));
    // The series starts on the first date its rule gives: a start the rule does not give is
    // listed by some calendars and not by others ("--on -1FR" from a Thursday).
    const std::vector<Date> first = events::firstDates(series, 1);
    if (first.empty())
        refuse(Furrow::tr("the rule gives no date from %1 on").arg(QString::fromStdString(a.date)));
    series.first = first.front();
    refuseAfterLastYear(series.first, Furrow::tr("the first date the rule gives"));
    return series;
}

// All reading and checking of the arguments happens in planAdd before the program folder is
// located, so a refused command writes nothing.
int runAdd(Invocation &invocation) {
    QCommandLineParser parser;
    const QCommandLineOption timeOption(QStringLiteral("time"), Furrow::tr("The time, HH:MM."),
                                        QStringLiteral("HH:MM"));
    const QCommandLineOption yearlyOption(QStringLiteral("yearly"),
                                          Furrow::tr("Every year on the date."));
    const QCommandLineOption everyOption(QStringLiteral("every"),
                                         Furrow::tr("Repeats every day, week, month or year."),
                                         QStringLiteral("PERIOD"));
    const QCommandLineOption intervalOption(
        QStringLiteral("interval"), Furrow::tr("Every N periods (1)."), QStringLiteral("N"));
    const QCommandLineOption onOption(QStringLiteral("on"),
                                      Furrow::tr("On these weekdays: MO,TH; 1TU or -1FR for the "
                                                 "first Tuesday or last Friday of a month."),
                                      QStringLiteral("DAYS"));
    const QCommandLineOption untilOption(
        QStringLiteral("until"), Furrow::tr("The last date, YYYY-MM-DD."), QStringLiteral("DATE"));
    const QCommandLineOption countOption(QStringLiteral("count"), Furrow::tr("How many times."),
                                         QStringLiteral("N"));
    const QCommandLineOption alarmOption(
        QStringLiteral("alarm"),
        Furrow::tr("Remind this long before: 15m, 1h, 2d, or 0 at the start (repeatable)."),
        QStringLiteral("BEFORE"));
    parser.addOptions({timeOption, yearlyOption, everyOption, intervalOption, onOption, untilOption,
                       countOption, alarmOption});
    parser.addPositionalArgument(QStringLiteral("DATE"), Furrow::tr("The date, YYYY-MM-DD."));
    parser.addPositionalArgument(QStringLiteral("TEXT"), Furrow::tr("The reminder's text."),
                                 QStringLiteral("TEXT..."));
    // When this gives a value, the command is over and the run ends with it.
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < 2)
        refuse(Furrow::tr("give a date and the reminder's text"));
    AddArguments a;
    a.date = positional.first().toStdString();
    // The words after the date are joined with single spaces; a quoted text arrives as one
    // argument and keeps its own spacing.
    a.text = positional.mid(1).join(QLatin1Char(' ')).toStdString();
    // An option that is not given stays empty, so it can be told apart from one given with an
    // empty value.
    const auto optional = [&parser](const QCommandLineOption &o) -> std::optional<std::string> {
        if (!parser.isSet(o))
            return std::nullopt;
        return parser.value(o).toStdString();
    };
    a.time = optional(timeOption);
    a.yearly = parser.isSet(yearlyOption);
    a.every = optional(everyOption);
    a.interval = optional(intervalOption);
    a.on = optional(onOption);
    a.until = optional(untilOption);
    a.count = optional(countOption);
    // Each repeat of --alarm is kept, in order; duplicates are dropped later in alarmsOf.
    for (const QString &alarm : parser.values(alarmOption))
        a.alarms.push_back(alarm.toStdString());
    const ReminderToAdd planned = planAdd(a);

    CompanionServices &services = invocation.services;
    const ProgramLocation location = locateProgram(invocation);
    // A day record is appended to the file of its day and month, the year travelling inside the
    // record; a series goes to the events folder.
    if (const auto *day = std::get_if<DayRecordToAdd>(&planned)) {
        ReminderStore store(location.folder, services.fs);
        store.append(day->date.day, day->date.month, day->record);
    } else {
        events::EventsFolder folder(location.folder, services.fs);
        folder.addSeries(std::get<events::NewSeries>(planned));
    }
    return 0;
}

} // namespace fb
