// Messages of the layers below, as a box that starts with them shows them.
#pragma once

#include <QString>

namespace fb {

// The network layer and the keyring write their reasons to follow a colon ("the keyring gave
// no password: ..."); a box that starts with one starts with a capital.
inline QString sentence(QString text) {
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace fb
