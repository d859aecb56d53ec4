// `furrow agenda`.
#include "agenda.h"

#include "events/event_index.h"
#include "program_location.h"
#include "storage/number_text.h"
#include "storage/reminder_store.h"

#include <QCommandLineParser>

namespace fb {

// The index is wrapped in a callback for the stretch printer; with no index the callback stays
// empty and no occurrences are asked for.
void printAgenda(ReminderStore &store, const Date &first, int days, std::ostream &out,
                 const events::EventIndex *events) {
    OccurrencesOf occurrencesOf;
    if (events)
        occurrencesOf = [events](const Date &from, const Date &to,
                                 std::vector<events::Occurrence> &listed) {
            events->occurrences(from, to, listed);
        };
    printAgenda(store, first, days, out, occurrencesOf);
}

// One line per bad file on the error stream, each prefixed "furrow: " and flushed.
void tellBadEventFiles(const events::EventIndex &events, std::ostream &err) {
    for (const events::BadFile &bad : events.badFiles())
        err << "furrow: " << events::badFileLine(bad) << std::endl;
}

int runAgenda(Invocation &invocation) {
    QCommandLineParser parser;
    // The default of "1" means the value is always there, so only its reading and range are
    // checked.
    const QCommandLineOption daysOption(QStringLiteral("days"),
                                        Furrow::tr("How many days from today, 1 to 366 (1)."),
                                        QStringLiteral("N"), QStringLiteral("1"));
    parser.addOption(daysOption);
    const QCommandLineOption fromOption(QStringLiteral("from"),
                                        Furrow::tr("The first day, YYYY-MM-DD (today)."),
                                        QStringLiteral("DATE"));
    parser.addOption(fromOption);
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
    // Today comes from the services' clock, as a date only; --from replaces it.
    const QDate today = services.clock.now().date();
    Date first{today.day(), today.month(), today.year()};
    if (parser.isSet(fromOption)) {
        const std::string fromText = parser.value(fromOption).toStdString();
        const std::optional<Date> from = readIsoDate(fromText);
        // As with `add`, a well-formed date that is no real day gets its own message naming the
        // year.
        if (const std::optional<int> year = yearWithoutSuchDay(fromText); !from && year)
            throw UsageError(Furrow::tr("agenda: --from '%1' is not a day of %2")
                                 .arg(parser.value(fromOption))
                                 .arg(*year)
                                 .toStdString());
        if (!from)
            throw UsageError(Furrow::tr("agenda: --from takes a date as YYYY-MM-DD, not '%1'")
                                 .arg(parser.value(fromOption))
                                 .toStdString());
        first = *from;
    }
    const ProgramLocation location = locateProgram(invocation);
    ReminderStore store(location.folder, services.fs);
    events::EventsFolder folder(location.folder, services.fs);
    // The index is refreshed before the bad files are reported and before the agenda reads it.
    events::EventIndex events(folder);
    events.refresh();
    // Bad files go to the error stream before any agenda line goes to the output.
    tellBadEventFiles(events, services.err);
    printAgenda(store, first, *days, services.out, &events);
    return 0;
}

} // namespace fb
