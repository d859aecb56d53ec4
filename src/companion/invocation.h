// What a verb of `furrow` is given: its own arguments and the outside world it may use.
#pragma once

#include "ui/clock.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

class QCommandLineParser;

namespace fb {

class FileSystem;

// The outside world of one run; tests give a temporary home, a fixed clock, string streams
// and a starter that only records what it was asked to start.
struct CompanionServices {
    std::string homeFolder;
    // This executable's absolute path, for entries that start it again.
    std::string executablePath;
    FileSystem &fs;
    const Clock &clock;
    std::ostream &out;
    std::ostream &err;
    // Starts a program with no arguments and does not wait for it; throws CompanionError
    // when it cannot be started.
    std::function<void(const std::string &program)> startDetached;
    // Asks the calendar window of the program folder, when one runs, to show the day and
    // month: true when it did, false when none runs; throws CompanionError when one runs
    // and could not.
    std::function<bool(const std::string &programFolder, int day, int month)> showInRunning;
    // Whether `err` is a terminal, where long jobs show how far they are.
    bool errIsTerminal = false;
    // The command line's arguments as bytes, when the process has them: a folder's name need
    // not be UTF-8, and Qt's reading of the command line replaces what is not.
    std::vector<std::string> argumentBytes = {};
};

struct Invocation {
    CompanionServices &services;
    // The verb's name, then every argument that followed it.
    QStringList arguments;
    // --folder given before the verb; the verb's own --folder replaces it.
    std::optional<std::string> folder;
    // The verb's line of help, which heads its --help.
    std::string help;
};

// furrow's texts in the user's language: Furrow::tr("...").
class Furrow {
    Q_DECLARE_TR_FUNCTIONS(Furrow)
};

// A failure of the run: exit status 1, the message on one line of standard error.
class CompanionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A command line that asks for something impossible: exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `run` and returns its status, wording what stops it as every run of furrow does: one
// line told through `tell` (without its end of line), and status 2 for a usage error, 1 for
// any other failure.
int runReporting(const std::function<int()> &run,
                 const std::function<void(const std::string &line)> &tell);

// The parser's help with the command the user types ("furrow sync") on its usage line.
QString helpNaming(const QCommandLineParser &parser, const QString &command);

// Parses the verb's arguments with `parser`, to which --folder and --help are added. Returns
// the exit status when the run ends here (0 after printing the verb's help); throws
// UsageError for an argument the verb does not know.
std::optional<int> parseVerbArguments(Invocation &invocation, QCommandLineParser &parser);

// The --folder value the parser read as `value`, as the bytes the command line gave.
std::string folderBytes(const CompanionServices &services, const QString &value);

// Asks over the session bus, as showInRunning does; with no session bus, none runs.
bool showInRunningCalendar(const std::string &programFolder, int day, int month);

// Starts a program detached, with no shell and no arguments, so that no character of its
// path can become a command. Throws CompanionError with the system's reason.
void startProgramDetached(const std::string &program);

} // namespace fb
