// The real print dialogs.
#include "print_dialogs.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace fb {

void preparePrinter(QPrinter &printer, const QString &name) {
    printer.setPageOrientation(QPageLayout::Landscape);
    // The name a print queue shows, and the file name "Print to PDF" offers. The preview's
    // PDF export offers the output file name, which a printer without a print queue (PDF
    // only) already has.
    printer.setDocName(name);
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(QDir::home().filePath(name + QStringLiteral(".pdf")));
}

bool PrintDialogBoxes::print(const PrintJob &job, QWidget *parent) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, job.name);
    QPrintDialog dialog(&printer, parent);
    // One page: a range of pages means nothing here.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    job.paint(printer);
    return true;
}

void PrintDialogBoxes::preview(const PrintJob &job, QWidget *parent) {
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, job.name);
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter *shown) { job.paint(*shown); });
    dialog.exec();
}

} // namespace fb
