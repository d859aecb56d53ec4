// Which calendar addresses may be synced with: decided without the network.
#include "caldav/net/net_text.h"
#include "caldav/net/sync_settings.h"

#include <arpa/inet.h>

namespace fb::caldav {
namespace {

// The host as QUrl gives it (IPv4 in dotted decimal, IPv6 without brackets) names this
// machine. Nothing is looked up: a name other than localhost is never taken for it.
bool isLoopback(const QString &host) {
    if (host.compare(u"localhost", Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray text = host.toLatin1();
    in_addr v4{};
    if (inet_pton(AF_INET, text.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (inet_pton(AF_INET6, text.constData(), &v6) != 1)
        return false;
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
}

} // namespace

QString collectionUrlProblem(const QUrl &url) {
    if (!url.isValid() || url.host().isEmpty())
        return NetText::tr("the calendar URL is not a valid http:// or https:// address");
    if (url.scheme() != u"https" && url.scheme() != u"http")
        return NetText::tr("the calendar URL must begin with https://");
    if (!url.password().isEmpty())
        return NetText::tr("the calendar URL must not hold a password; use the keyring or a "
                           "password command");
    if (url.scheme() == u"http" && !isLoopback(url.host()))
        return NetText::tr("plain http:// is only accepted for this machine (127.0.0.1, ::1, "
                           "localhost): the password and the calendar would cross the network "
                           "unencrypted; use https://");
    return {};
}

} // namespace fb::caldav
