// The one table through which `furrow` finds its verbs.
#include "verbs.h"

#include "add_reminder.h"
#include "agenda.h"
#include "calendar_export.h"
#include "calendar_import.h"
#include "calendar_sync.h"
#include "notifier.h"
#include "open_date.h"

namespace fb {
namespace {

// HOW TO ADD A VERB
// 1. Write `int runYourVerb(Invocation &)` in a file pair of its own in this folder (list
//    the .cpp in CMakeLists.txt). Parse its arguments with parseVerbArguments, find the
//    reminders with locateProgram(invocation), print through
//    invocation.services.out, and return 0.
// 2. Failures: throw UsageError for a bad command line (exit status 2) and CompanionError
//    for anything else (exit status 1); a StorageError may pass through as it is. The
//    dispatcher prints each as one line on standard error.
// 3. Include its header above and add one row below: name, one line of help (marked for
//    translation), function.
constexpr Verb kVerbs[] = {
    {"agenda",
     QT_TRANSLATE_NOOP("Furrow", "Prints the reminders of today, or of --from DATE, and the "
                                 "following days (--days N)."),
     runAgenda},
    {"add",
     QT_TRANSLATE_NOOP("Furrow", "Adds a reminder on DATE: one-day, --yearly, or repeating "
                                 "(--every day|week|month|year)."),
     runAdd},
    {"open", QT_TRANSLATE_NOOP("Furrow", "Opens the calendar on DAY MONTH."), runOpen},
    {"notify",
     QT_TRANSLATE_NOOP("Furrow",
                       "Shows each of today's reminders when it falls due, until stopped."),
     runNotify},
    {"export",
     QT_TRANSLATE_NOOP("Furrow",
                       "Writes every reminder to an iCalendar FILE (- for standard output)."),
     runExport},
    {"import", QT_TRANSLATE_NOOP("Furrow", "Adds the events of an iCalendar FILE as reminders."),
     runImport},
    {"sync",
     QT_TRANSLATE_NOOP(
         "Furrow",
         "Syncs the reminders both ways with their CalDAV calendar (--url, --user, ...)."),
     runSyncVerb},
};

} // namespace

std::span<const Verb> companionVerbs() {
    return kVerbs;
}

QString verbHelp(const Verb &verb) {
    return Furrow::tr(verb.help);
}

} // namespace fb
