// The one guard every entry point from the event loop runs through.
#include "guard.h"

#include "i18n/plain_text.h"
#include "storage/storage_error.h"

#include <QCoreApplication>

namespace fb {

bool runGuarded(Messages &messages, const std::function<void()> &work) {
    QString description;
    try {
        work();
        return true;
    } catch (const StorageError &e) {
        description = failureText(e);
        // Another program writing the reminders is a moment's wait, not a broken store:
        // nothing was written, the user is told, and the window keeps what was typed.
        if (isBusy(e)) {
            try {
                messages.fatal(description);
            } catch (...) {
            }
            return false;
        }
    } catch (const std::exception &e) {
        description = QString::fromUtf8(e.what());
    } catch (...) {
        description = QCoreApplication::translate("fb::Guard", "Unknown error");
    }
    try {
        messages.fatal(description);
    } catch (...) {
    }
    QCoreApplication::exit(1);
    return false;
}

} // namespace fb
