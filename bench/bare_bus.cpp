// The baseline of `furrow notify`'s memory: a bare Qt program holding a session-bus
// connection and waiting in its event loop.
#include <QCoreApplication>
#include <QDBusConnection>

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (!QDBusConnection::sessionBus().isConnected())
        return 1;
    return QCoreApplication::exec();
}
