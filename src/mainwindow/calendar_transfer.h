// An export or import of an iCalendar file, run on a thread of its own beside the window.
#pragma once

#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "ical/progress.h"
#include "storage/file_system.h"

#include <QObject>
#include <atomic>
#include <ctime>
#include <exception>
#include <memory>
#include <string>

class QThread;

namespace fb {

// The window keeps painting and answering while the work runs; it hears how far the work
// has come through progressed() and may ask it to stop. The work builds its own store over
// the program folder and file system it is given; its result is read after finished().
class CalendarTransfer final : public QObject {
    Q_OBJECT
public:
    // Every listed reminder into the file at `path`, each event stamped `stamp`. Stopped,
    // it writes nothing.
    static std::unique_ptr<CalendarTransfer> exportTo(std::string programFolder, FileSystem &fs,
                                                      std::string path, std::time_t stamp);
    // The events of the file at `path` as reminders. Stopped, it keeps the days written.
    static std::unique_ptr<CalendarTransfer> importFrom(std::string programFolder, FileSystem &fs,
                                                        std::string path);
    // Asks the work to stop and waits until it has.
    ~CalendarTransfer() override;

    void start();
    // Asks the work to stop at its next step that leaves nothing half done; finished()
    // follows all the same.
    void Cancel();

    // After finished(): what the work threw, thrown again here (StorageError,
    // ical::NotImportable...), or nothing.
    void rethrowFailure() const;
    // After finished(): whether an export stopped when asked, having written nothing.
    bool exportStopped() const { return exportStopped_; }
    // After finished(): what an export wrote and left out, without the calendar's text.
    const ical::ExportedCalendar &exportCounts() const { return exported_; }
    // After finished(): what an import did, and whether it was stopped.
    const ical::ImportCounts &importCounts() const { return counts_; }

signals:
    // The share of the work done, in thousandths.
    void progressed(int thousandths);
    void finished();

private:
    CalendarTransfer(std::string programFolder, FileSystem &fs, std::string path, std::time_t stamp,
                     bool importing);
    // On the work's own thread; nothing it throws leaves it.
    void Run();
    void RunExport();
    void RunImport();
    void TellProgress(double done);

    std::string programFolder_;
    FileSystem &fs_;
    std::string path_;
    std::time_t stamp_;
    bool importing_;
    std::atomic<bool> cancel_{false};
    ical::Progress progress_;
    QThread *thread_ = nullptr;

    std::exception_ptr failure_;
    bool exportStopped_ = false;
    ical::ExportedCalendar exported_;
    ical::ImportCounts counts_;
};

} // namespace fb
