// How long the first sync and the first print wait for their module: loads each module once,
// as the window does at its first Sync Now and Print Preview, and prints the milliseconds
// (scripts/measure-modules.sh). A second use finds the module loaded and waits for nothing.
#include "modules/module_loader.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

// Milliseconds to load `fileName` from the folder given, and again once it is loaded.
void measure(const char *name, const QString &fileName) {
    QElapsedTimer timer;
    timer.start();
    fb::loadModule(fileName, QStringLiteral("%1: %2"));
    const double first = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    fb::loadModule(fileName, QStringLiteral("%1: %2"));
    const double next = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%s %.3f %.3f\n", name, first, next);
}

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: module_load PROGRAM_FOLDER\n");
        return 2;
    }
    fb::setModuleFolder(QString::fromLocal8Bit(argv[1]));
    try {
        measure("sync", QStringLiteral("furrowbook-sync.so"));
        measure("print", QStringLiteral("furrowbook-print.so"));
    } catch (const fb::ModuleMissing &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
