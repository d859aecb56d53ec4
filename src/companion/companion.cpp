// The global command line of `furrow` and the dispatch to its verbs.
#include "companion.h"

#include "autostart.h"
#include "standard_output.h"
#include "verbs.h"

#include <QCommandLineParser>

namespace fb {
namespace {

// Builds the help's description: each verb on its own line, indented two spaces, its name padded
// to eight columns and then its help; a longer name is not cut but pushes its help to the right.
QString verbList() {
    QString text = Furrow::tr("Reminders of the Furrowbook calendar, outside its window.") +
                   QStringLiteral("\n\n") + Furrow::tr("Commands:") + QLatin1Char('\n');
    for (const Verb &verb : companionVerbs())
        text += QStringLiteral("  %1  %2\n")
                    .arg(QString::fromUtf8(verb.name).leftJustified(8), verbHelp(verb));
    return text;
}

// An exact, case-sensitive match on the verb's name; null when none matches, which dispatch
// reports as a usage error. The pointer refers into the collection companionVerbs returns.
const Verb *findVerb(const QString &name) {
    for (const Verb &verb : companionVerbs())
        if (name == QString::fromUtf8(verb.name))
            return &verb;
    return nullptr;
}

// The global options are settled in order: help, then version, then autostart, each ending the run
// with status 0 before any verb is looked up. Only then does the first positional argument pick
// the verb.
int dispatch(const QStringList &arguments, CompanionServices &services) {
    QCommandLineParser parser;
    parser.setApplicationDescription(verbList());
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    Furrow::tr("Reminders of the program folder DIR."),
                                    Furrow::tr("DIR"));
    const QCommandLineOption autostart(
        QStringLiteral("install-autostart"),
        Furrow::tr("Start `furrow notify` at every login, then exit."));
    parser.addOptions({folder, autostart});
    parser.addPositionalArgument(Furrow::tr("command"), Furrow::tr("What to do."),
                                 Furrow::tr("command [arguments]"));
    // What follows the verb is the verb's own.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    // An unknown global option, or an option missing its value, becomes a usage error.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText().toStdString());
    if (parser.isSet(help)) {
        services.out << helpNaming(parser, QStringLiteral("furrow")).toStdString();
        return 0;
    }
    if (parser.isSet(version)) {
        services.out << "furrow " << FURROWBOOK_VERSION << '\n';
        return 0;
    }
    if (parser.isSet(autostart)) {
        const std::string entry =
            installAutostart(services.homeFolder, services.executablePath, services.fs);
        services.out << Furrow::tr("furrow notify starts at every login: %1")
                            .arg(QString::fromStdString(entry))
                            .toStdString()
                     << '\n';
        return 0;
    }
    // Because of the mode set above, this holds the verb's name first and then every argument
    // after it, options included, untouched by the global parser.
    const QStringList rest = parser.positionalArguments();
    if (rest.isEmpty())
        throw UsageError(Furrow::tr("no command given (see furrow --help)").toStdString());
    const Verb *verb = findVerb(rest.first());
    if (!verb)
        throw UsageError(
            Furrow::tr("unknown command '%1' (see furrow --help)").arg(rest.first()).toStdString());
    // The verb receives its own name as the first of its arguments; the folder stays unset unless
    // --folder was given.
    Invocation invocation{services, rest, std::nullopt, verbHelp(*verb).toStdString()};
    if (parser.isSet(folder))
        invocation.folder = folderBytes(services, parser.value(folder));
    return verb->run(invocation);
}

} // namespace

int runCompanion(const QStringList &arguments, CompanionServices &services) {
    // Each failure line that runReporting passes back is written to the error stream, one per
    // line.
    return runReporting(
        [&] {
            const int status = dispatch(arguments, services);
            // Output that never arrived (a full disk, a closed pipe) is no success.
            requireWritten(services.out);
            return status;
        },
        [&services](const std::string &line) { services.err << line << '\n'; });
}

} // namespace fb
