// The password box.
#include "password_prompt.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace fb {

// Shows a modal box in password mode over whichever window is active, with `why` above a line
// naming the user and the address. The box starts empty, and an empty entry that is accepted comes
// back as an empty string.
std::optional<QString> PasswordDialog::askPassword(const QString &why, const QString &user,
                                                   const QString &url) {
    bool ok = false;
    const QString password = QInputDialog::getText(
        QApplication::activeWindow(),
        QCoreApplication::translate("fb::PasswordDialog", "Sync Password"),
        QCoreApplication::translate("fb::PasswordDialog",
                                    "%1\n\nPassword of %2 at %3 (kept until Furrowbook ends):")
            .arg(why, user, url),
        QLineEdit::Password, QString(), &ok);
    // ok stays false when the box is cancelled or closed, which callers can tell apart from an
    // accepted empty password.
    if (!ok)
        return std::nullopt;
    return password;
}

} // namespace fb
