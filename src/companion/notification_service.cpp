// Notices shown through org.freedesktop.Notifications on the session bus.
#include "notification_service.h"

#include "i18n/plain_text.h"
#include "invocation.h"
#include "storage/storage_error.h"

#include <QDBusMessage>
#include <QStringList>
#include <QVariantMap>
#include <exception>

namespace fb {

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
// A service that does not answer within this long counts as absent until the next minute.
constexpr int kCallTimeoutMs = 10000;

QDBusMessage call(QDBusConnection &bus, const QString &method, const QVariantList &arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, kCallTimeoutMs);
}

std::string reasonOf(const QDBusMessage &reply) {
    return reply.errorMessage().isEmpty() ? reply.errorName().toStdString()
                                          : reply.errorMessage().toStdString();
}

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QString icon, OpenDay open,
                                           TellLine tell)
    : bus_(std::move(bus)), icon_(std::move(icon)), open_(std::move(open)), tell_(std::move(tell)) {
    // Any sender: the service may start, stop and start again while we run.
    bus_.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                 SLOT(actionInvoked(uint, QString)));
    bus_.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                 SLOT(notificationClosed(uint, uint)));
}

bool DesktopNotifications::askCapabilities(std::string &reason) {
    // Asking also starts a service the bus starts on demand.
    const QDBusMessage reply = call(bus_, QStringLiteral("GetCapabilities"), {});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        reason = reasonOf(reply);
        return false;
    }
    markup_ = reply.arguments().constFirst().toStringList().contains(QStringLiteral("body-markup"));
    askedServer_ = reply.service();
    return true;
}

bool DesktopNotifications::post(const Notice &notice, std::string &reason) {
    if (!bus_.isConnected()) {
        reason = bus_.lastError().message().toStdString();
        if (reason.empty())
            reason = Furrow::tr("no session bus").toStdString();
        return false;
    }
    if (askedServer_.isEmpty() && !askCapabilities(reason))
        return false;
    // A service that reads markup would take a '<' or '&' in a reminder's text for a tag.
    QString body = QString::fromStdString(bodyOf(notice));
    if (markup_)
        body = body.toHtmlEscaped();

    QStringList actions{QStringLiteral("default"), Furrow::tr("Open")};
    if (notice.kind != Notice::Kind::Missed)
        actions << QStringLiteral("snooze-5") << Furrow::tr("Snooze 5 minutes")
                << QStringLiteral("snooze-10") << Furrow::tr("Snooze 10 minutes")
                << QStringLiteral("snooze-15") << Furrow::tr("Snooze 15 minutes")
                << QStringLiteral("snooze-60") << Furrow::tr("Snooze 1 hour");
    actions << QStringLiteral("dismiss") << Furrow::tr("Dismiss");
    const QDBusMessage reply =
        call(bus_, QStringLiteral("Notify"),
             {QStringLiteral("Furrowbook"), 0u, icon_,
              translatedPlain("fb::Notice", summaryOf(notice)), body, actions, QVariantMap(), -1});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        reason = reasonOf(reply);
        askedServer_.clear();
        return false;
    }
    // Another server took the name since it was asked: ask the new one before the next post.
    if (reply.service() != askedServer_)
        askedServer_.clear();
    lastShown_ = reply.arguments().constFirst().toUInt();
    shown_[lastShown_] = notice;
    return true;
}

void DesktopNotifications::actionInvoked(uint id, const QString &action) {
    const auto shown = shown_.find(id);
    if (shown == shown_.end())
        return;
    const Notice notice = shown->second;
    // The slot is an entry point from the event loop: a failure to open is told and the
    // notifier goes on.
    try {
        if (action == QStringLiteral("default")) {
            open_(notice.day);
        } else if (action.startsWith(QStringLiteral("snooze-")) ||
                   action == QStringLiteral("dismiss")) {
            // Answered once: the server may keep the notice on screen after an action.
            shown_.erase(shown);
            const int minutes = action == QStringLiteral("dismiss") ? 0 : action.mid(7).toInt();
            if (respond_ && minutes >= 0 && minutes <= 60 &&
                (minutes > 0 || action == QStringLiteral("dismiss")))
                respond_(notice, minutes);
        }
    } catch (const StorageError &error) {
        cannotOpen(failureText(error));
    } catch (const std::exception &error) {
        cannotOpen(QString::fromUtf8(error.what()));
    }
}

void DesktopNotifications::cannotOpen(const QString &why) {
    tell_("furrow: " + Furrow::tr("cannot open the calendar: %1").arg(why).toStdString());
}

void DesktopNotifications::notificationClosed(uint id, uint) {
    shown_.erase(id);
}

} // namespace fb
