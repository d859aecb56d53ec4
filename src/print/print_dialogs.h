// The print module's dialogs: Qt's print and print preview dialogs on a printer set up for
// one landscape page.
#pragma once

#include "print_module.h"

class QPrinter;

namespace fb {

// One paper set-up for printing and its preview, so that both offer the same PDF file.
void preparePrinter(QPrinter &printer, const QString &name);

class PrintDialogBoxes final : public PrintDialogs {
public:
    bool print(const PrintJob &job, QWidget *parent) override;
    void preview(const PrintJob &job, QWidget *parent) override;
};

} // namespace fb
