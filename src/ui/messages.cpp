// The real message boxes.
#include "messages.h"

#include <QApplication>
#include <QMessageBox>

namespace fb {

void MessageBoxes::inform(const QString &text, const QString &title) {
    QMessageBox::information(QApplication::activeWindow(), title, text);
}

bool MessageBoxes::confirm(const QString &text, const QString &title) {
    return QMessageBox::question(QApplication::activeWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxes::fatal(const QString &text) {
    QMessageBox::critical(QApplication::activeWindow(), kAppTitle, text);
}

} // namespace fb
