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
