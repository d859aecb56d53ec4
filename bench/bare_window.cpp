// A bare Qt window holding a month calendar: the baseline the program's start-up is
// measured against in a real window.
#include <QApplication>
#include <QCalendarWidget>
#include <QMainWindow>

int main(int, char *argv[]) {
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare calendar"));
    window.setCentralWidget(new QCalendarWidget);
    window.show();
    return app.exec();
}
