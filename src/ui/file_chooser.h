// Every file dialog the program shows goes through this interface, so tests can answer it.
#pragma once

#include <QString>

namespace fb {

class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The file to write, or empty when the user cancels. `filter` as Qt's file dialogs
    // take it; a name typed without a suffix gets `suffix`.
    virtual QString fileToSave(const QString &title, const QString &filter,
                               const QString &suffix) = 0;
    // An existing file to read, or empty when the user cancels.
    virtual QString fileToOpen(const QString &title, const QString &filter) = 0;
};

// The real file dialogs, over the active window.
class FileDialogs final : public FileChooser {
public:
    QString fileToSave(const QString &title, const QString &filter, const QString &suffix) override;
    QString fileToOpen(const QString &title, const QString &filter) override;
};

// The process-wide real dialogs, for windows that were given none.
FileChooser &fileDialogs();

} // namespace fb
