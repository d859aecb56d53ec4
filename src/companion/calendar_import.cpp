// `furrow import`.
#include "calendar_import.h"

#include "events/events_folder.h"
#include "events/kept_in_folder.h"
#include "events_index_update.h"
#include "i18n/plain_text.h"
#include "ical/ical_import.h"
#include "ical/ical_text_file.h"
#include "program_location.h"
#include "storage/reminder_store.h"
#include "terminal_progress.h"

#include <QCommandLineParser>

namespace fb {

// Parses only a single FILE; the text is read in full before the reminder store and the events
// folder are opened, and the counts go to standard output.
int runImport(Invocation &invocation) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"), Furrow::tr("The iCalendar file to read."));
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1)
        throw UsageError(Furrow::tr("import: give one FILE").toStdString());

    CompanionServices &services = invocation.services;
    const ProgramLocation location = locateProgram(invocation);
    const std::string text = ical::readTextFile(services.fs, args[0].toStdString());
    ReminderStore store(location.folder, services.fs);
    const events::EventsFolder folder(location.folder, services.fs);
    events::KeptInFolder kept(folder);
    try {
        // The progress display is scoped to this lambda, so it is destroyed before the report is
        // printed.
        const ical::ImportCounts counts = [&] {
            const TerminalProgress shown(services.err, services.errIsTerminal,
                                         Furrow::tr("Importing").toStdString());
            return ical::importCalendar(text, store, &kept, shown.progress());
        }();
        // The events index is rebuilt only when at least one event was kept whole; a run that kept
        // none leaves it as it was.
        if (counts.keptWhole > 0)
            updateEventsIndex(location.folder, services.fs);
        services.out << importReport(counts).toStdString() << '\n';
    } catch (const ical::NotImportable &e) {
        throw CompanionError(Furrow::tr("import: %1").arg(notImportableText(e)).toStdString());
    }
    return 0;
}

} // namespace fb
