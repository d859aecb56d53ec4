// `furrow agenda`.
#include "agenda.h"

#include "program_location.h"
#include "storage/code_page.h"
#include "storage/day_order.h"
#include "storage/fields.h"
#include "storage/number_text.h"
#include "storage/reminder_store.h"

#include <QCommandLineParser>

#include <cstdio>

namespace fb {

Date nextDay(Date date) {
    if (++date.day > daysInMonth(date.month, date.year)) {
        date.day = 1;
        if (++date.month > 12) {
            date.month = 1;
            ++date.year;
        }
    }
    return date;
}

namespace {

// "YYYY-MM-DD  ", the start of each of the day's lines.
std::string dateStamp(const Date &date) {
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d  ", date.year, date.month, date.day);
    return stamp;
}

} // namespace

void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out) {
    std::string line;
    std::vector<ReminderEntry> entries;
    Date date = first;
    for (int i = 0; i < days; ++i, date = nextDay(date)) {
        const std::string stamp = dateStamp(date);
        listByTime(store, date, entries);
        for (const ReminderEntry &entry : entries) {
            // A stored text is shown as text: an escape sequence in it would retitle or
            // clear the terminal.
            line.assign(stamp);
            appendWithoutControls(line, trimSpaces(entry.time));
            const std::size_t shownTime = line.size() - stamp.size();
            if (shownTime < 5)
                line.append(5 - shownTime, ' ');
            line.append("  ");
            appendWithoutControls(line, trimSpaces(entry.text));
            line.push_back('\n');
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
        }
    }
}

int runAgenda(Invocation &invocation) {
    QCommandLineParser parser;
    const QCommandLineOption daysOption(QStringLiteral("days"),
                                        Furrow::tr("How many days from today, 1 to 366 (1)."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(daysOption);
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    if (!parser.positionalArguments().isEmpty())
        throw UsageError(Furrow::tr("agenda: unexpected argument '%1'")
                             .arg(parser.positionalArguments().first())
                             .toStdString());
    const std::string daysText = parser.value(daysOption).toStdString();
    const std::optional<int> days = readWholeNumber(daysText);
    if (!days || *days < 1 || *days > kMaxAgendaDays)
        throw UsageError(Furrow::tr("agenda: --days takes a number from 1 to 366, not '%1'")
                             .arg(parser.value(daysOption))
                             .toStdString());

    CompanionServices &services = invocation.services;
    const ProgramLocation location = locateProgram(invocation);
    ReminderStore store(location.folder, services.fs);
    const QDate today = services.clock.now().date();
    printAgenda(store, {today.day(), today.month(), today.year()}, *days, services.out);
    return 0;
}

} // namespace fb
