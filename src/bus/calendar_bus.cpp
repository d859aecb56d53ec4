// The calendar window's name, object and callers on the session bus.
#include "calendar_bus.h"

#include <QCryptographicHash>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>

namespace fb {
namespace {

// Long enough for a window that is busy painting; a hung window must not hang its caller.
constexpr int kCallTimeoutMs = 5000;

QString canonicalFolder(const std::string &programFolder) {
    const QString folder = QString::fromStdString(programFolder);
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) : canonical;
}

} // namespace

QString calendarBusName(const std::string &programFolder) {
    const QByteArray hash = QCryptographicHash::hash(canonicalFolder(programFolder).toUtf8(),
                                                     QCryptographicHash::Sha256);
    return QStringLiteral("org.tilthwise.Furrowbook.Folder_") +
           QString::fromLatin1(hash.toHex().left(32));
}

CalendarService::CalendarService(QDBusConnection bus, QObject *parent)
    : QObject(parent), bus_(std::move(bus)) {}

CalendarService::Start CalendarService::claim(const std::string &programFolder) {
    if (!bus_.isConnected())
        return Start::alone;
    const QString name = calendarBusName(programFolder);
    // The object first: whoever sees the name must find it.
    bus_.registerObject(kCalendarObjectPath, this, QDBusConnection::ExportAllSlots);
    // The bus gives the name to one of two starts racing for it; neither waits in a queue.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
            bus_.interface()->registerService(name, QDBusConnectionInterface::DontQueueService,
                                              QDBusConnectionInterface::DontAllowReplacement);
        if (reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered)
            return Start::first;
        // The holder may end between the two calls: then the name is free for the next try.
        if (CalendarRemote(bus_, programFolder).raise() == CalendarRemote::Answer::done)
            return Start::handedOver;
    }
    bus_.unregisterObject(kCalendarObjectPath);
    return Start::alone;
}

void CalendarService::serve(CalendarActions actions) {
    actions_ = std::move(actions);
}

bool CalendarService::ShowDate(int day, int month) {
    return actions_.showDate && actions_.showDate(day, month);
}

void CalendarService::Raise() {
    if (actions_.raise)
        actions_.raise();
}

CalendarRemote::CalendarRemote(QDBusConnection bus, const std::string &programFolder)
    : bus_(std::move(bus)), name_(calendarBusName(programFolder)) {}

CalendarRemote::Answer CalendarRemote::showDate(int day, int month) {
    return call(QStringLiteral("ShowDate"), {day, month});
}

CalendarRemote::Answer CalendarRemote::raise() {
    return call(QStringLiteral("Raise"), {});
}

CalendarRemote::Answer CalendarRemote::call(const QString &method, const QVariantList &arguments) {
    error_.clear();
    if (!bus_.isConnected())
        return Answer::noCalendar;
    QDBusMessage message =
        QDBusMessage::createMethodCall(name_, kCalendarObjectPath, kCalendarInterface, method);
    message.setArguments(arguments);
    // No calendar is started by the bus: starting one is the caller's choice.
    message.setAutoStartService(false);
    const QDBusMessage reply = bus_.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage) {
        const QVariantList values = reply.arguments();
        const bool refused = !values.isEmpty() && !values.first().toBool();
        return refused ? Answer::refused : Answer::done;
    }
    const QString errorName = reply.errorName();
    if (errorName == QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") ||
        errorName == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"))
        return Answer::noCalendar;
    error_ = reply.errorMessage().isEmpty() ? errorName : reply.errorMessage();
    return Answer::failed;
}

} // namespace fb
