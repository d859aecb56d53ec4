// The find window's search on its own thread.
#include "find_worker.h"

#include "i18n/plain_text.h"
#include "storage/storage_error.h"

namespace fb {

FindWorker::FindWorker(std::string programFolder, FileSystem &fs,
                       const std::atomic<quint64> &latest)
    : search_(std::move(programFolder), fs), latest_(latest) {}

bool FindWorker::Outdated(quint64 request) const {
    return latest_.load() != request;
}

void FindWorker::Search(quint64 request, const QString &query) {
    if (Outdated(request))
        return;
    // Nothing may leave this thread's event loop by an exception: a failure goes to the
    // window, which reports it as every other failure to read a day file is reported.
    QString failure;
    try {
        FoundReminders reminders =
            search_.find(query.toStdString(), [this, request] { return Outdated(request); });
        if (!Outdated(request))
            emit found(request, reminders);
        return;
    } catch (const StorageError &e) {
        failure = failureText(e);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    } catch (...) {
        failure = tr("Unknown error");
    }
    emit failed(request, failure);
}

} // namespace fb
