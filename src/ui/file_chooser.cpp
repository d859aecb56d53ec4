// The real file dialogs.
#include "file_chooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace fb {

QString FileDialogs::fileToSave(const QString &title, const QString &filter,
                                const QString &suffix) {
    // The active window is the parent, so the dialog opens over whichever window asked; it starts
    // in the home folder.
    QFileDialog dialog(QApplication::activeWindow(), title, QDir::homePath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(suffix);
    // A cancelled dialog, or one with no selection, returns an empty string, which callers take as
    // a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString FileDialogs::fileToOpen(const QString &title, const QString &filter) {
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QDir::homePath(),
                                        filter);
}

FileChooser &fileDialogs() {
    // Made on the first call and kept for the rest of the process; C++ makes this first
    // construction thread-safe.
    static FileDialogs dialogs;
    return dialogs;
}

} // namespace fb
