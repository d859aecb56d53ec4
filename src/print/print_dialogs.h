// Every print dialog the program shows goes through this interface, so tests can answer it.
#pragma once

#include <functional>

class QPrinter;
class QWidget;

namespace fb {

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Lets the user choose a printer or a PDF file and its settings; false when cancelled.
    virtual bool choosePrinter(QPrinter &printer, QWidget *parent) = 0;
    // Shows what `paint` paints on the printer, until the user closes the preview or
    // prints from it.
    virtual void preview(QPrinter &printer, QWidget *parent,
                         const std::function<void(QPrinter &)> &paint) = 0;
};

// The real print and print preview dialogs.
class PrintDialogBoxes final : public PrintDialogs {
public:
    bool choosePrinter(QPrinter &printer, QWidget *parent) override;
    void preview(QPrinter &printer, QWidget *parent,
                 const std::function<void(QPrinter &)> &paint) override;
};

// The process-wide real dialogs, for windows that were given none.
PrintDialogs &printDialogBoxes();

} // namespace fb
