// The pieces every verb shares: its command line and starting another program.
#include "invocation.h"

#include "bus/calendar_bus.h"
#include "i18n/plain_text.h"
#include "storage/code_page.h"
#include "storage/storage_error.h"

#include <QCommandLineParser>
#include <QProcess>

namespace fb {

// Only an occurrence of argv[0] on the first line of the help is replaced, the first one found.
// With "Usage: /usr/bin/furrow [options]" and command "furrow sync", the line becomes "Usage:
// furrow sync [options]". An empty argv[0] is skipped, since searching for it would match at
// position 0. A program name that appears only in later lines leaves the text as it is.
QString helpNaming(const QCommandLineParser &parser, const QString &command) {
    // The parser names the program as it was started ("/usr/bin/furrow"), on the usage line.
    QString text = parser.helpText();
    const QString started = QCoreApplication::arguments().value(0);
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started);
    if (at >= 0 && (lineEnd < 0 || at < lineEnd))
        text.replace(at, started.size(), command);
    return text;
}

// Positional arguments are left to the caller, which reads them from `parser` after this returns
// nullopt.
std::optional<int> parseVerbArguments(Invocation &invocation, QCommandLineParser &parser) {
    parser.setApplicationDescription(
        QStringLiteral("furrow %1: %2")
            .arg(invocation.arguments.first(), QString::fromStdString(invocation.help)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption folder(QStringLiteral("folder"),
                                    Furrow::tr("Reminders of the program folder DIR."),
                                    Furrow::tr("DIR"));
    parser.addOption(folder);
    // The parser takes the first argument for the program's name: here, the verb's.
    if (!parser.parse(invocation.arguments))
        throw UsageError(invocation.arguments.first().toStdString() + ": " +
                         parser.errorText().toStdString());
    if (parser.isSet(help)) {
        invocation.services.out << helpNaming(parser, QStringLiteral("furrow ") +
                                                          invocation.arguments.first())
                                       .toStdString();
        return 0;
    }
    // A --folder after the verb overwrites the one given before it, as bytes rather than Qt's
    // decoding.
    if (parser.isSet(folder))
        invocation.folder = folderBytes(invocation.services, parser.value(folder));
    return std::nullopt;
}

// The byte arguments are scanned from the last one back. A "--folder=X" whose X decodes to `value`
// gives X's bytes. Any other argument that decodes to `value` is taken whole, which is the
// "--folder X" form. With "--folder=a --folder=b" and value "b", the scan meets "--folder=b" first
// and returns "b". With no byte arguments at all, the value's UTF-8 is used.
std::string folderBytes(const CompanionServices &services, const QString &value) {
    const std::string_view option = "--folder=";
    const auto reads = [&value](std::string_view bytes) {
        return QString::fromLocal8Bit(QByteArrayView(bytes.data(), bytes.size())) == value;
    };
    // The parser takes the last of repeated options: the last argument that reads as the value.
    for (auto it = services.argumentBytes.rbegin(); it != services.argumentBytes.rend(); ++it) {
        std::string_view bytes = *it;
        if (bytes.starts_with(option) && reads(bytes.substr(option.size())))
            bytes.remove_prefix(option.size());
        else if (!reads(bytes))
            continue;
        return std::string(bytes);
    }
    return value.toStdString();
}

// done gives true and noCalendar gives false. refused throws with the day and month that were
// asked. failed, or any answer not listed, leaves the switch for the final throw, which carries
// the bus error.
bool showInRunningCalendar(const std::string &programFolder, int day, int month) {
    CalendarRemote calendar(QDBusConnection::sessionBus(), programFolder);
    switch (calendar.showDate(day, month)) {
    case CalendarRemote::Answer::done:
        return true;
    case CalendarRemote::Answer::noCalendar:
        return false;
    case CalendarRemote::Answer::refused:
        throw CompanionError(Furrow::tr("the calendar of '%1' has no day %2 %3 this year")
                                 .arg(QString::fromStdString(programFolder))
                                 .arg(day)
                                 .arg(month)
                                 .toStdString());
    case CalendarRemote::Answer::failed:
        break;
    }
    throw CompanionError(Furrow::tr("the calendar of '%1' runs but did not answer: %2")
                             .arg(QString::fromStdString(programFolder), calendar.error())
                             .toStdString());
}

void startProgramDetached(const std::string &program) {
    QProcess process;
    process.setProgram(QString::fromStdString(program));
    // An empty argument list, so the program is run alone and not through a shell.
    process.setArguments({});
    if (!process.startDetached())
        throw CompanionError(Furrow::tr("cannot start '%1': %2")
                                 .arg(QString::fromStdString(program), process.errorString())
                                 .toStdString());
}

// UsageError derives from std::runtime_error, so its catch must stay before std::exception, or a
// usage error would get status 1. Each line goes through withoutControls, so escape sequences in a
// quoted path reach the terminal as plain text.
int runReporting(const std::function<int()> &run,
                 const std::function<void(const std::string &line)> &tell) {
    // A message may quote a path or a text from a file: the terminal gets it as text only.
    try {
        return run();
    } catch (const UsageError &e) {
        tell("furrow: " + withoutControls(e.what()));
        return 2;
    } catch (const StorageError &e) {
        tell("furrow: " + withoutControls(failureLine(e).toStdString()));
        return 1;
    } catch (const std::exception &e) {
        // CompanionError and whatever else stops a verb.
        tell("furrow: " + withoutControls(e.what()));
        return 1;
    }
}

} // namespace fb
