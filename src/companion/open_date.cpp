// `furrow open`.
#include "open_date.h"

#include "program_location.h"
#include "storage/date.h"
#include "storage/file_system.h"
#include "storage/number_text.h"

#include <QCommandLineParser>

namespace fb {
namespace {

std::string notADay(const QString &day, const QString &month) {
    return Furrow::tr("open: %1 %2 is not a day of a month (DAY MONTH)")
        .arg(day, month)
        .toStdString();
}

} // namespace

bool isDayOfSomeYear(DayMonth date) {
    constexpr int kLeapYear = 2000;
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= daysInMonth(date.month, kLeapYear);
}

void openCalendarOn(const ProgramLocation &location, DayMonth date, FileSystem &fs,
                    const std::function<void(const std::string &program)> &startDetached) {
    if (!isDayOfSomeYear(date))
        throw UsageError(notADay(QString::number(date.day), QString::number(date.month)));
    // A request the calendar cannot start to consume would surprise its next start.
    if (!fs.exists(location.calendar))
        throw CompanionError(
            Furrow::tr("no calendar at '%1': start the calendar once, or pass --folder DIR")
                .arg(QString::fromStdString(location.calendar))
                .toStdString());
    HandoffFile(location.handoffFile, fs).requestDate(date);
    startDetached(location.calendar);
}

int runOpen(Invocation &invocation) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("DAY"), Furrow::tr("Day of the month."));
    parser.addPositionalArgument(QStringLiteral("MONTH"), Furrow::tr("Month, 1 to 12."));
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    const QStringList args = parser.positionalArguments();
    if (args.size() != 2)
        throw UsageError(Furrow::tr("open: give DAY MONTH, such as 'furrow open 5 3' for 5 March")
                             .toStdString());
    const std::optional<int> day = readWholeNumber(args[0].toStdString());
    const std::optional<int> month = readWholeNumber(args[1].toStdString());
    if (!day || !month)
        throw UsageError(Furrow::tr("open: DAY and MONTH must be numbers, not '%1' '%2'")
                             .arg(args[0], args[1])
                             .toStdString());

    CompanionServices &services = invocation.services;
    if (!isDayOfSomeYear({*day, *month}))
        throw UsageError(notADay(args[0], args[1]));
    const ProgramLocation location =
        locateProgram(invocation.folder, services.homeFolder, services.fs);
    openCalendarOn(location, {*day, *month}, services.fs, services.startDetached);
    return 0;
}

} // namespace fb
