// The print module's plugin: Qt's print dialogs behind PrintDialogs.
#include "print_dialogs.h"

#include <QObject>
#include <QtPlugin>

namespace fb {

class PrintModule : public QObject, public PrintDialogs {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FB_PRINT_MODULE_IID)
    Q_INTERFACES(fb::PrintDialogs)
public:
    bool print(const PrintJob &job, QWidget *parent) override { return boxes_.print(job, parent); }
    void preview(const PrintJob &job, QWidget *parent) override { boxes_.preview(job, parent); }

private:
    PrintDialogBoxes boxes_;
};

} // namespace fb

#include "print_module_plugin.moc"
