// The real print dialogs.
#include "print_dialogs.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace fb {

bool PrintDialogBoxes::choosePrinter(QPrinter &printer, QWidget *parent) {
    QPrintDialog dialog(&printer, parent);
    // One page: a range of pages means nothing here.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

void PrintDialogBoxes::preview(QPrinter &printer, QWidget *parent,
                               const std::function<void(QPrinter &)> &paint) {
    QPrintPreviewDialog dialog(&printer, parent);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter *shown) { paint(*shown); });
    dialog.exec();
}

PrintDialogs &printDialogBoxes() {
    static PrintDialogBoxes dialogs;
    return dialogs;
}

} // namespace fb
