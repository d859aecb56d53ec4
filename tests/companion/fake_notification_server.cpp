// A notification server for the tests: org.freedesktop.Notifications on the session bus that
// writes every call it takes as a line on standard output, and that a test drives as the user
// would (a notice closed, expired or one of its actions chosen) through a method of its own.
//
//   fb_fake_notifications [--without-actions]
//
// Each line begins with the real time in milliseconds since 1970 (the server is not on the
// program's fake clock), then "notify ID<TAB>SUMMARY<TAB>BODY<TAB>ACTIONS<TAB>TIMEOUT" (the
// body's line ends as "\n", the actions' keys joined by commas) or "close ID". The test's side, at
// the path /test, interface org.furrowbook.Test: Close(u id, u reason) sends NotificationClosed,
// Invoke(u id, s action) sends ActionInvoked, both as the server does.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

void writeLine(const QString &line) {
    const QString stamped =
        QString::number(QDateTime::currentMSecsSinceEpoch()) + QLatin1Char(' ') + line;
    std::fputs(stamped.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void sendSignal(const QString &name, const QVariantList &arguments) {
    QDBusMessage signal = QDBusMessage::createSignal(kPath, kInterface, name);
    signal.setArguments(arguments);
    QDBusConnection::sessionBus().send(signal);
}

class Server final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit Server(bool actions) : actions_(actions) {}

public slots:
    QStringList GetCapabilities() {
        QStringList capabilities{QStringLiteral("body")};
        if (actions_)
            capabilities << QStringLiteral("actions");
        return capabilities;
    }
    uint Notify(const QString &, uint, const QString &, const QString &summary, const QString &body,
                const QStringList &actions, const QVariantMap &, int timeout) {
        QStringList keys;
        for (qsizetype at = 0; at + 1 < actions.size(); at += 2)
            keys << actions[at];
        QString oneLine = body;
        oneLine.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        writeLine(QStringLiteral("notify %1\t%2\t%3\t%4\t%5")
                      .arg(++lastId_)
                      .arg(summary, oneLine, keys.join(QLatin1Char(',')))
                      .arg(timeout));
        return lastId_;
    }
    void CloseNotification(uint id) {
        writeLine(QStringLiteral("close %1").arg(id));
        sendSignal(QStringLiteral("NotificationClosed"), {id, 3u});
    }
    QString GetServerInformation(QString &vendor, QString &version, QString &specVersion) {
        vendor = QStringLiteral("Furrowbook tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }

private:
    bool actions_;
    uint lastId_ = 0;
};

class Control final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.furrowbook.Test")
public slots:
    void Close(uint id, uint reason) {
        sendSignal(QStringLiteral("NotificationClosed"), {id, reason});
    }
    void Invoke(uint id, const QString &action) {
        sendSignal(QStringLiteral("ActionInvoked"), {id, action});
    }
};

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const bool actions = !app.arguments().contains(QStringLiteral("--without-actions"));
    Server server(actions);
    Control control;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(kPath, &server, QDBusConnection::ExportAllSlots) ||
        !bus.registerObject(QStringLiteral("/test"), &control, QDBusConnection::ExportAllSlots) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "fb_fake_notifications: %s\n",
                     bus.lastError().message().toUtf8().constData());
        return 1;
    }
    return QCoreApplication::exec();
}

#include "fake_notification_server.moc"
