// Asking the user for the sync password when no keyring gives it.
#pragma once

#include <QString>

#include <optional>

namespace fb {

// Tests answer it from a script.
class PasswordPrompt {
public:
    virtual ~PasswordPrompt() = default;
    // The password typed, or nothing when the user cancels. `why` says what went wrong.
    virtual std::optional<QString> askPassword(const QString &why, const QString &user,
                                               const QString &url) = 0;
};

// A password box over the active window.
class PasswordDialog final : public PasswordPrompt {
public:
    std::optional<QString> askPassword(const QString &why, const QString &user,
                                       const QString &url) override;
};

} // namespace fb
