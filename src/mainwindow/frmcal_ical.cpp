// Exporting every reminder to an iCalendar file and importing one, from the File menu.
#include "frmcal.h"

#include "i18n/plain_text.h"
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "ical/ical_text_file.h"
#include "storage/storage_error.h"
#include "ui/clock.h"
#include "ui/file_chooser.h"
#include "ui/messages.h"

#include <QDateTime>
#include <QFile>

#include <optional>

namespace fb {
namespace {

// File names reach the file system as the system encodes them, not as UTF-8 text.
std::string systemPath(const QString &file) {
    return QFile::encodeName(file).toStdString();
}

QString iCalendarFiles() {
    return frmCal::tr("iCalendar files (*.ics);;All files (*)");
}

} // namespace

void frmCal::ExportCalendar() {
    const QString file =
        files_->fileToSave(tr("Export to iCalendar"), iCalendarFiles(), QStringLiteral("ics"));
    if (file.isEmpty())
        return;
    // A new command, not one of the window's first ones: a failure is shown and the program
    // goes on.
    try {
        const ical::ExportedCalendar calendar =
            ical::exportCalendar(store_, clock_.now().toSecsSinceEpoch());
        ical::writeTextFile(fs_, systemPath(file), calendar.text);
        messages_.inform(tr("Exported: %1\nTo: %2").arg(calendar.events).arg(file));
    } catch (const StorageError &e) {
        messages_.fatal(failureText(e));
    }
}

void frmCal::ImportCalendar() {
    const QString file = files_->fileToOpen(tr("Import iCalendar"), iCalendarFiles());
    if (file.isEmpty())
        return;
    QString failure;
    std::optional<ical::ImportCounts> counts;
    try {
        counts = ical::importCalendar(ical::readTextFile(fs_, systemPath(file)), store_);
    } catch (const ical::NotImportable &e) {
        failure = notImportableText(e);
    } catch (const StorageError &e) {
        failure = failureText(e);
    }
    // A failure part-way may have added whole reminders to some days: they show too.
    RefreshDay();
    if (counts)
        messages_.inform(importReport(*counts));
    else
        messages_.fatal(failure);
}

void frmCal::setFileChooser(FileChooser &files) {
    files_ = &files;
}

} // namespace fb
