// The program's entry: builds the real services, loads the main window and runs the event loop.
#include "bus/calendar_bus.h"
#include "i18n/language.h"
#include "mainwindow/frmcal.h"
#include "ui/clock.h"
#include "ui/messages.h"

#include <QApplication>
#include <QDir>

int main(int, char *argv[]) {
    // The program takes no command line: Qt sees only the program's own name.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // Desktops group the window under the installed furrowbook.desktop entry.
    QApplication::setApplicationName(QStringLiteral("Furrowbook"));
    QApplication::setApplicationVersion(QStringLiteral(FURROWBOOK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("furrowbook"));
    // The language LANGUAGE, LC_ALL, LC_MESSAGES or LANG names, before any text is made.
    const fb::Translations translations;
    fb::SystemClock clock;
    fb::MessageBoxes messages;
    fb::ProgramPaths paths{
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString(),
        QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString(),
        QDir::homePath().toStdString()};
    // One window per program folder: a later start brings the running one forward and ends.
    fb::CalendarService bus(QDBusConnection::sessionBus());
    if (bus.claim(paths.programFolder) == fb::CalendarService::Start::handedOver)
        return 0;
    fb::frmCal window(paths, clock, messages);
    messages.setMainWindow(&window);
    bus.serve({[&window](int day, int month) { return window.ShowRequestedDate(day, month); },
               [&window] { window.ComeForward(); }});
    if (!window.Load())
        return 1;
    window.show();
    return app.exec();
}
