// The entry of the notify module: `furrow notify`, which waits all day, with nothing of the
// other verbs (libical, the sync settings, the iCalendar files, the command-line parser)
// mapped beside it, and without a C++ stream, whose first would map the C++ library's
// locales for good. furrow hands it only the command lines readPlainNotifyLine accepts.
#include "companion/invocation.h"
#include "companion/notifier.h"
#include "companion/open_date.h"
#include "companion/plain_options.h"
#include "companion/program_location.h"
#include "i18n/language.h"
#include "storage/code_page.h"
#include "storage/file_system.h"
#include "storage/output_file.h"

#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

namespace {

void tellOnStandardError(const std::string &line) {
    const std::string text = line + '\n';
    // Nothing is left to tell a failure to.
    (void)fb::writeAllTo(STDERR_FILENO, text.data(), text.size());
}

int runNotifyAlone(int &argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("furrow"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FURROWBOOK_VERSION));
    const fb::Translations translations;
    fb::SystemClock clock;
    // As the full companion reads them.
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> texts;
    for (qsizetype at = 1; at < arguments.size(); ++at)
        texts.push_back(arguments[at].toStdString());
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    return fb::runReporting(
        [&] {
            const std::optional<fb::PlainNotify> line = fb::readPlainNotifyLine(views);
            if (!line)
                throw fb::UsageError(
                    fb::Furrow::tr("the notify module runs `furrow notify` only").toStdString());
            const std::string home = QDir::homePath().toStdString();
            // The executable furrow, which loaded this module.
            const std::string self =
                QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
            fb::FileSystem &fs = fb::realFileSystem();
            const fb::ProgramLocation location = fb::locateProgram(line->folder, home, self, fs);
            return fb::notifyUntilStopped(
                location, self, fs, clock, tellOnStandardError,
                [&location, &clock, &fs](const fb::Date &day) {
                    fb::openCalendarOn(location, {day.day, day.month}, clock, fs,
                                       fb::showInRunningCalendar, fb::startProgramDetached);
                });
        },
        tellOnStandardError);
}

} // namespace

// Called by `furrow` with its own arguments; the one symbol the module shows.
extern "C" __attribute__((visibility("default"))) int furrow_notify_main(int argc, char **argv) {
    // No exception may leave the module into a program that knows nothing of it.
    try {
        return runNotifyAlone(argc, argv);
    } catch (const std::exception &e) {
        tellOnStandardError("furrow: " + fb::withoutControls(e.what()));
    } catch (...) {
        tellOnStandardError("furrow: an unexpected failure");
    }
    return 1;
}
