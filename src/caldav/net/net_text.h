// The network layer's messages, made in the user's language where they are made.
#pragma once

#include <QCoreApplication>

namespace fb::caldav {

// What DavError, PasswordUnavailable and SyncSettingsError say is shown as it is, by the
// window and by furrow alike, so the text is translated when it is made: NetText::tr("...").
class NetText {
    Q_DECLARE_TR_FUNCTIONS(fb::caldav::NetText)
};

} // namespace fb::caldav
