// The entry of `furrow`: builds the real services and runs the command line.
#include "companion/companion.h"
#include "companion/standard_output.h"
#include "i18n/language.h"
#include "storage/file_system.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>
#include <unistd.h>

int main(int argc, char *argv[]) {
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
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString(),
        fb::realFileSystem(),
        clock,
        out,
        std::cerr,
        fb::startProgramDetached,
        fb::showInRunningCalendar,
        isatty(STDERR_FILENO) == 1};
    return fb::runCompanion(app.arguments(), services);
}
