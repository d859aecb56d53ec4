// Every print dialog the program shows goes through this interface, so tests can answer it;
// the real dialogs live in the print module, loaded when the first print starts.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace fb {

// What is printed: the document's name (a print queue shows it; "Print to PDF" offers it as
// the file name) and the painter of its one landscape page.
struct PrintJob {
    QString name;
    std::function<void(QPagedPaintDevice &)> paint;
};

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Lets the user choose a printer or a PDF file and its settings, then paints the job on
    // it; false when cancelled.
    virtual bool print(const PrintJob &job, QWidget *parent) = 0;
    // Shows what the job paints, until the user closes the preview or prints from it.
    virtual void preview(const PrintJob &job, QWidget *parent) = 0;
};

// The real dialogs, for windows that were given none: each call loads the print module first
// and throws ModuleMissing (modules/module_loader.h) when it cannot be loaded.
PrintDialogs &printDialogBoxes();

} // namespace fb

#define FB_PRINT_MODULE_IID "org.furrowbook.PrintDialogs/1"
Q_DECLARE_INTERFACE(fb::PrintDialogs, FB_PRINT_MODULE_IID)
