// `furrow export`.
#include "calendar_export.h"

#include "events/events_folder.h"
#include "events/kept_in_folder.h"
#include "i18n/plain_text.h"
#include "ical/ical_export.h"
#include "ical/ical_text_file.h"
#include "program_location.h"
#include "storage/code_page.h"
#include "storage/reminder_store.h"
#include "terminal_progress.h"

#include <QCommandLineParser>

namespace fb {

int runExport(Invocation &invocation) {
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 Furrow::tr("The iCalendar file to write, - for standard output."));
    if (const std::optional<int> done = parseVerbArguments(invocation, parser))
        return *done;
    const QStringList args = parser.positionalArguments();
    if (args.size() != 1)
        throw UsageError(
            Furrow::tr("export: give one FILE, or - for standard output").toStdString());
    const std::string file = args[0].toStdString();

    CompanionServices &services = invocation.services;
    const ProgramLocation location = locateProgram(invocation);
    ReminderStore store(location.folder, services.fs);
    const events::EventsFolder folder(location.folder, services.fs);
    events::KeptInFolder kept(folder);
    const ical::ExportedCalendar calendar = [&] {
        const TerminalProgress shown(services.err, services.errIsTerminal,
                                     Furrow::tr("Exporting").toStdString());
        return ical::exportCalendar(store, services.clock.now().toSecsSinceEpoch(), &kept,
                                    shown.progress());
    }();
    bool reported = false;
    if (file == "-") {
        // Standard output carries the calendar alone, so it can be piped on.
        services.out << calendar.text;
    } else if (ical::writeTextFile(services.fs, file, calendar.text) == OutputTarget::file) {
        // A pipe, terminal or device may be standard output itself (/dev/stdout), which
        // then carries the calendar alone as well. Otherwise it gets the report in the
        // import's words.
        services.out << exportReport(calendar).toStdString() << '\n';
        reported = true;
    }
    // On the error stream, so that a calendar on standard output stays whole.
    if (!reported)
        for (const ical::LeftOut &left : calendar.leftOut)
            services.err << Furrow::tr("export: left out %1: %2")
                                .arg(QString::fromStdString(withoutControls(left.summary)),
                                     translatedPlain("fb::ical", left.reason))
                                .toStdString()
                         << '\n';
    return 0;
}

} // namespace fb
