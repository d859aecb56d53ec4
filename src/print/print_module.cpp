// The real print dialogs, from the print module beside the executable.
#include "print_module.h"

#include "modules/module_loader.h"

#include <QCoreApplication>

namespace fb {
namespace {

class PrintModuleText {
    Q_DECLARE_TR_FUNCTIONS(fb::PrintModuleText)
};

PrintDialogs &printModule() {
    QObject &module = loadModule(
        QStringLiteral("furrowbook-print.so"),
        PrintModuleText::tr("Printing needs the module %1, which could not be loaded (%2). "
                            "Install Furrowbook again."));
    auto *dialogs = qobject_cast<PrintDialogs *>(&module);
    if (!dialogs)
        throw ModuleMissing(PrintModuleText::tr("The module %1 is not Furrowbook's print module.")
                                .arg(QStringLiteral("furrowbook-print.so"))
                                .toStdString());
    return *dialogs;
}

// Passes each call on to the module, loading it on the first.
class LoadedPrintDialogs final : public PrintDialogs {
public:
    bool print(const PrintJob &job, QWidget *parent) override {
        return printModule().print(job, parent);
    }
    void preview(const PrintJob &job, QWidget *parent) override {
        printModule().preview(job, parent);
    }
};

} // namespace

PrintDialogs &printDialogBoxes() {
    static LoadedPrintDialogs dialogs;
    return dialogs;
}

} // namespace fb
