// `furrow open`.
#include "open_date.h"

#include "program_location.h"
#include "storage/date.h"
#include "storage/file_system.h"
#include "storage/number_text.h"

#include <QCommandLineParser>

namespace fb {
void openCalendarOn(const ProgramLocation &location, DayMonth date, CompanionServices &services) {
    // Forwards only the services the second overload uses.
    openCalendarOn(location, date, services.clock, services.fs, services.showInRunning,
                   services.startDetached);
}

void openCalendarOn(const ProgramLocation &location, DayMonth date, const Clock &clock,
                    FileSystem &fs,
                    const std::function<bool(const std::string &, int, int)> &showInRunning,
                    const std::function<void(const std::string &)> &startDetached) {
    // The calendar reads a request as that day and month of the current year, so a date
    // this year lacks would open some other day.
    const int year = clock.now().date().year();
    // Out-of-range months and days are refused before anything else runs. For example, day 31 of
    // month 4 is refused whenever daysInMonth gives 30 for it.
    if (date.month < 1 || date.month > 12 || date.day < 1 ||
        date.day > daysInMonth(date.month, year))
        throw UsageError(
            Furrow::tr("open: %1 %2 is not a day of %3 (DAY MONTH of the current year)")
                .arg(date.day)
                .arg(date.month)
                .arg(year)
                .toStdString());
    // When a running window takes the date, the call ends with nothing written. An empty
    // showInRunning goes straight on to the hand-off path.
    if (showInRunning && showInRunning(location.folder, date.day, date.month))
        return;
    // A request the calendar cannot start to consume would surprise its next start.
    if (!fs.exists(location.calendar))
        throw CompanionError(
            Furrow::tr("no calendar at '%1': start the calendar once, or pass --folder DIR")
                .arg(QString::fromStdString(location.calendar))
                .toStdString());
    // The request is written before the start, so the started calendar finds it. If the write
    // throws, nothing is started.
    HandoffFile(location.handoffFile, fs).requestDate(date);
    startDetached(location.calendar);
}

int runOpen(Invocation &invocation) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DAY"), Furrow::tr("Day of the month."));
    parser.addPositionalArgument(QStringLiteral("MONTH"), Furrow::tr("Month, 1 to 12."));
    // A value here means the parser already finished the run, for example with help, and it is
    // returned as the status.
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    const QStringList args = parser.positionalArguments();
    // Exactly two positional arguments are accepted.
    if (args.size() != 2)
        throw UsageError(Furrow::tr("open: give DAY MONTH, such as 'furrow open 5 3' for 5 March")
                             .toStdString());
    // Text that is not a whole number gives none. Range checks are left to openCalendarOn, which
    // knows the year.
    const std::optional<int> day = readWholeNumber(args[0].toStdString());
    const std::optional<int> month = readWholeNumber(args[1].toStdString());
    if (!day || !month)
        throw UsageError(Furrow::tr("open: DAY and MONTH must be numbers, not '%1' '%2'")
                             .arg(args[0], args[1])
                             .toStdString());
    openCalendarOn(locateProgram(invocation), {*day, *month}, invocation.services);
    return 0;
}

} // namespace fb
