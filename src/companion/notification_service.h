// Showing a notice on the desktop: the interface the notifier posts through, and the
// freedesktop notification service on the session bus behind it.
#pragma once

#include "notify_schedule.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace fb {

// Where a long run tells its problems: one line each, without its end of line.
using TellLine = std::function<void(const std::string &line)>;

class NotificationPoster {
public:
    virtual ~NotificationPoster() = default;
    // Shows the notice; false, with the service's reason in `reason`, when nothing was shown.
    virtual bool post(const Notice &notice, std::string &reason) = 0;
};

// org.freedesktop.Notifications: each notice carries an "Open" action that calls `open` with
// the notice's day when the user chooses it, "Snooze" actions (5, 10, 15 minutes, 1 hour) and
// "Dismiss", answered through `respond`.
//
// A server without actions shows each notice but a list of missed ones with a second notice
// that offers the snooze: closing it (the server's "dismissed by the user") snoozes the
// reminders for kOfferedSnooze minutes. It goes by itself after kOfferShownMinutes, withdrawn
// here should the server keep it, and its going by itself (expired, or withdrawn) does nothing.
class DesktopNotifications final : public QObject, public NotificationPoster {
    Q_OBJECT
public:
    using OpenDay = std::function<void(const Date &day)>;
    // The user put the notice off by `snoozeMinutes`, or dismissed it (0).
    using Respond = std::function<void(const Notice &notice, int snoozeMinutes)>;

    // `icon` is an image file's URL or an icon name; a failure to open is told through `tell`.
    DesktopNotifications(QDBusConnection bus, QString icon, OpenDay open, TellLine tell);
    bool post(const Notice &notice, std::string &reason) override;
    void setRespond(Respond respond) { respond_ = std::move(respond); }
    // The service's id of the notice posted last; 0 before any.
    uint lastShown() const { return lastShown_; }

    static constexpr int kOfferedSnooze = 10;
    static constexpr int kOfferShownMinutes = 5;

private slots:
    void actionInvoked(uint id, const QString &action);
    void notificationClosed(uint id, uint why);

private:
    // Learns whether the server reads the body as markup; false with the reason when no
    // server answers.
    bool askCapabilities(std::string &reason);
    void cannotOpen(const QString &why);
    // Shows, beside a notice the server cannot give actions, the notice that offers its snooze.
    void offerSnooze(const Notice &notice);
    // Shows one notice; its id, or none with the reason.
    std::optional<uint> show(const QString &summary, const QString &body,
                             const QStringList &actions, int timeoutMs, std::string &reason);
    void withdrawOffer(uint id);

    QDBusConnection bus_;
    QString icon_;
    OpenDay open_;
    TellLine tell_;
    QString askedServer_; // the unique bus name of the server asked; empty: ask before posting
    bool markup_ = false;
    bool actions_ = false;
    Respond respond_;
    uint lastShown_ = 0;
    std::map<uint, Notice> shown_;  // the notices of ours still on screen, by the service's id
    std::map<uint, Notice> offers_; // the snooze offers on screen, with the notice they snooze
};

} // namespace fb
