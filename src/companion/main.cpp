// The entry of `furrow`: builds the real services and runs the command line.
#include "companion/companion.h"
#include "i18n/language.h"
#include "storage/file_system.h"

#include <QCoreApplication>
#include <QDir>

#include <iostream>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("furrow"));
    QCoreApplication::setApplicationVersion(QStringLiteral(FURROWBOOK_VERSION));
    const fb::Translations translations;
    fb::SystemClock clock;
    fb::CompanionServices services{
        QDir::homePath().toStdString(),
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString(),
        fb::realFileSystem(),
        clock,
        std::cout,
        std::cerr,
        fb::startProgramDetached};
    return fb::runCompanion(app.arguments(), services);
}
