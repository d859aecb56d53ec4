// Exporting every reminder to an iCalendar file and importing one, from the File menu.
#include "frmcal.h"

#include "calendar_transfer.h"
#include "i18n/plain_text.h"
#include "ical/ical_import.h"
#include "storage/code_page.h"
#include "storage/storage_error.h"
#include "sync/sync_command.h"
#include "ui/clock.h"
#include "ui/file_chooser.h"
#include "ui/frmprogress.h"
#include "ui/messages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace fb {
namespace {

// File names reach the file system as the system encodes them, not as UTF-8 text.
std::string systemPath(const QString &file) {
    return QFile::encodeName(file).toStdString();
}

QString iCalendarFiles() {
    return frmCal::tr("iCalendar files (*.ics);;All files (*)");
}

// The titles of the boxes that tell how a transfer went.
QString exportTitle() {
    return frmCal::tr("Export");
}

QString importTitle() {
    return frmCal::tr("Import");
}

} // namespace

void frmCal::ExportCalendar() {
    // One at a time: the progress window keeps the user from starting another, a test may not.
    if (transfer_)
        return;
    const QString file =
        files_->fileToSave(tr("Export to iCalendar"), iCalendarFiles(), QStringLiteral("ics"));
    if (file.isEmpty())
        return;
    transferFile_ = file;
    StartTransfer(CalendarTransfer::exportTo(paths_.programFolder, fs_, systemPath(file),
                                             clock_.now().toSecsSinceEpoch()),
                  tr("Export to iCalendar"),
                  tr("Exporting the reminders to %1...").arg(QFileInfo(file).fileName()));
    connect(transfer_.get(), &CalendarTransfer::finished, this,
            &frmCal::Guarded<&frmCal::FinishExport>);
}

void frmCal::ImportCalendar() {
    if (transfer_)
        return;
    const QString file = files_->fileToOpen(tr("Import iCalendar"), iCalendarFiles());
    if (file.isEmpty())
        return;
    transferFile_ = file;
    // Only the import's thread writes through it until the import has finished.
    importRecorder_.start();
    StartTransfer(
        CalendarTransfer::importFrom(paths_.programFolder, importRecorder_, systemPath(file)),
        tr("Import iCalendar"),
        tr("Importing the events of %1...").arg(QFileInfo(file).fileName()));
    connect(transfer_.get(), &CalendarTransfer::finished, this,
            &frmCal::Guarded<&frmCal::FinishImport>);
}

void frmCal::StartTransfer(std::unique_ptr<CalendarTransfer> transfer, const QString &title,
                           const QString &doing) {
    transfer_ = std::move(transfer);
    transferProgress_ = new frmProgress(this);
    transferProgress_->Start(title, doing);
    connect(transfer_.get(), &CalendarTransfer::progressed, transferProgress_,
            &frmProgress::ShowProgress);
    connect(transferProgress_, &frmProgress::cancelRequested, transfer_.get(),
            &CalendarTransfer::Cancel);
    transfer_->start();
    transferProgress_->open();
}

std::unique_ptr<CalendarTransfer> frmCal::EndTransfer() {
    if (transferProgress_) {
        transferProgress_->Finish();
        transferProgress_->deleteLater();
    }
    return std::move(transfer_);
}

void frmCal::FinishExport() {
    const std::unique_ptr<CalendarTransfer> transfer = EndTransfer();
    if (!transfer)
        return;
    // A new command, not one of the window's first ones: a failure is shown and the program
    // goes on. Cancelled, it wrote nothing and has nothing more to say.
    try {
        transfer->rethrowFailure();
    } catch (const StorageError &e) {
        messages_.fatal(failureText(e), exportTitle());
        return;
    }
    if (transfer->exportStopped())
        return;
    // The same words and counts as the import's report, so that the two can be set side by side.
    messages_.inform(exportReport(transfer->exportCounts()) + QStringLiteral("\n") +
                         tr("To: %1").arg(transferFile_),
                     exportTitle());
}

void frmCal::FinishImport() {
    const std::unique_ptr<CalendarTransfer> transfer = EndTransfer();
    if (!transfer)
        return;
    QString failure;
    try {
        transfer->rethrowFailure();
    } catch (const ical::NotImportable &e) {
        failure = notImportableText(e);
    } catch (const StorageError &e) {
        failure = failureText(e);
    }
    // A failure or a cancel part-way may have added whole reminders to some days: they
    // show too, and Undo takes them back.
    PushChange(tr("Import"), importRecorder_.take(), {});
    RefreshDay();
    if (failure.isEmpty())
        messages_.inform(importReport(transfer->importCounts()), importTitle());
    else
        messages_.fatal(failure, importTitle());
}

bool frmCal::transferRunning() const {
    return transfer_ != nullptr;
}

void frmCal::setFileChooser(FileChooser &files) {
    files_ = &files;
    sync_->setFileChooser(files);
}

} // namespace fb
