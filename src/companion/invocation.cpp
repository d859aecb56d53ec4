// The pieces every verb shares: its command line and starting another program.
#include "invocation.h"

#include <QCommandLineParser>
#include <QProcess>

namespace fb {

std::optional<int> parseVerbArguments(Invocation &invocation, QCommandLineParser &parser) {
    parser.setApplicationDescription(
        QStringLiteral("furrow %1: %2")
            .arg(invocation.arguments.first(), QString::fromStdString(invocation.help)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    Furrow::tr("Reminders of the program folder DIR."),
                                    QStringLiteral("DIR"));
    parser.addOption(folder);
    // The parser takes the first argument for the program's name: here, the verb's.
    if (!parser.parse(invocation.arguments))
        throw UsageError(invocation.arguments.first().toStdString() + ": " +
                         parser.errorText().toStdString());
    if (parser.isSet(help)) {
        invocation.services.out << parser.helpText().toStdString();
        return 0;
    }
    if (parser.isSet(folder))
        invocation.folder = parser.value(folder).toStdString();
    return std::nullopt;
}

void startProgramDetached(const std::string &program) {
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    process.setArguments({});
    if (!process.startDetached())
        throw CompanionError(Furrow::tr("cannot start '%1': %2")
                                 .arg(QString::fromStdString(program), process.errorString())
                                 .toStdString());
}

} // namespace fb
