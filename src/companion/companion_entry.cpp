// The entry of the full companion module: builds the real services and runs the command
// line, for every run of `furrow` that its quick answers do not serve.
#include "companion/companion.h"
#include "companion/standard_output.h"
#include "i18n/language.h"
#include "storage/code_page.h"
#include "storage/file_system.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>
#include <unistd.h>

namespace {

int runFurrow(int &argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("furrow"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FURROWBOOK_VERSION));
    const fb::Translations translations;
    fb::SystemClock clock;
    // Keeps the reason when standard output cannot be written, which std::cout loses.
    fb::DescriptorBuffer output(STDOUT_FILENO);
    std::ostream out(&output);
    fb::CompanionServices services{
        QDir::homePath().toStdString(),
        // The executable furrow, which loaded this module.
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString(),
        fb::realFileSystem(), clock, out, std::cerr, fb::startProgramDetached,
        fb::showInRunningCalendar, isatty(STDERR_FILENO) == 1,
        std::vector<std::string>(argv, argv + argc)};
    return fb::runCompanion(app.arguments(), services);
}

} // namespace

// Called by `furrow` with its own arguments; the one symbol the module shows.
extern "C" __attribute__((visibility("default"))) int furrow_main(int argc, char **argv) {
    // No exception may leave the module into a program that knows nothing of it.
    try {
        return runFurrow(argc, argv);
    } catch (const std::exception &e) {
        std::cerr << "furrow: " << fb::withoutControls(e.what()) << '\n';
    } catch (...) {
        std::cerr << "furrow: an unexpected failure\n";
    }
    return 1;
}
