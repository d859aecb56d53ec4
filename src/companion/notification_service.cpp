// Notices shown through org.freedesktop.Notifications on the session bus.
#include "notification_service.h"

#include "i18n/plain_text.h"
#include "invocation.h"
#include "storage/storage_error.h"

#include <QDBusMessage>
#include <QStringList>
#include <QTimer>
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
    const QStringList capabilities = reply.arguments().constFirst().toStringList();
    markup_ = capabilities.contains(QStringLiteral("body-markup"));
    actions_ = capabilities.contains(QStringLiteral("actions"));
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

    QStringList actions;
    if (actions_) {
        actions << QStringLiteral("default") << Furrow::tr("Open");
        if (notice.kind != Notice::Kind::Missed)
            actions << QStringLiteral("snooze-5") << Furrow::tr("Snooze 5 minutes")
                    << QStringLiteral("snooze-10") << Furrow::tr("Snooze 10 minutes")
                    << QStringLiteral("snooze-15") << Furrow::tr("Snooze 15 minutes")
                    << QStringLiteral("snooze-60") << Furrow::tr("Snooze 1 hour");
        actions << QStringLiteral("dismiss") << Furrow::tr("Dismiss");
    }
    const bool offer = !actions_ && notice.kind != Notice::Kind::Missed;
    const std::optional<uint> id =
        show(translatedPlain("fb::Notice", summaryOf(notice)), body, actions, -1, reason);
    if (!id)
        return false;
    lastShown_ = *id;
    shown_[lastShown_] = notice;
    if (offer)
        offerSnooze(notice);
    return true;
}

std::optional<uint> DesktopNotifications::show(const QString &summary, const QString &body,
                                               const QStringList &actions, int timeoutMs,
                                               std::string &reason) {
    const QDBusMessage reply = call(bus_, QStringLiteral("Notify"),
                                    {QStringLiteral("Furrowbook"), 0u, icon_, summary, body,
                                     actions, QVariantMap(), timeoutMs});
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        reason = reasonOf(reply);
        askedServer_.clear();
        return std::nullopt;
    }
    // Another server took the name since it was asked: ask the new one before the next post.
    if (reply.service() != askedServer_)
        askedServer_.clear();
    return reply.arguments().constFirst().toUInt();
}

void DesktopNotifications::offerSnooze(const Notice &notice) {
    const QString what = notice.reminders.size() == 1
                             ? QString::fromStdString(notice.reminders.front().text)
                             : translatedPlain("fb::Notice", summaryOf(notice));
    QString body = Furrow::tr("Close this notice to see “%1” again in %2 minutes. Left alone, "
                              "it goes away by itself after %3 minutes and nothing more is shown.")
                       .arg(what)
                       .arg(kOfferedSnooze)
                       .arg(kOfferShownMinutes);
    if (markup_)
        body = body.toHtmlEscaped();
    // The reminder itself is on screen: an offer that cannot be shown only leaves it without
    // its snooze, and the next post asks the server again.
    std::string reason;
    const std::optional<uint> id =
        show(Furrow::tr("Remind me again in %1 minutes").arg(kOfferedSnooze), body, {},
             kOfferShownMinutes * 60000, reason);
    if (!id)
        return;
    offers_[*id] = notice;
    // A server may keep every notice until it is closed: the offer is withdrawn when its time
    // is up, so that closing it later, to clear the screen, snoozes nothing.
    const uint offered = *id;
    QTimer::singleShot(kOfferShownMinutes * 60000, this,
                       [this, offered] { withdrawOffer(offered); });
}

void DesktopNotifications::withdrawOffer(uint id) {
    if (offers_.erase(id) == 0)
        return;
    QDBusMessage close = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                        QStringLiteral("CloseNotification"));
    close << id;
    bus_.send(close);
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

void DesktopNotifications::notificationClosed(uint id, uint why) {
    shown_.erase(id);
    const auto offer = offers_.find(id);
    if (offer == offers_.end())
        return;
    const Notice notice = offer->second;
    offers_.erase(offer);
    // Only the user's closing snoozes: its expiry, or its withdrawal, says nothing.
    constexpr uint kDismissedByTheUser = 2;
    if (why != kDismissedByTheUser || !respond_)
        return;
    // An entry point from the event loop, as an action is.
    try {
        respond_(notice, kOfferedSnooze);
    } catch (const StorageError &error) {
        tell_("furrow: " + failureText(error).toStdString());
    } catch (const std::exception &error) {
        tell_(std::string("furrow: ") + error.what());
    }
}

} // namespace fb
