// The real message boxes.
#include "messages.h"

#include <QApplication>
#include <QMessageBox>

namespace fb {
namespace {

QString shownTitle(const QString &title) {
    return title == kAppTitle ? QCoreApplication::translate("fb::Messages", "Calendar") : title;
}

} // namespace

void MessageBoxes::inform(const QString &text, const QString &title) {
    QMessageBox::information(QApplication::activeWindow(), shownTitle(title), text);
}

bool MessageBoxes::confirm(const QString &text, const QString &title) {
    return QMessageBox::question(QApplication::activeWindow(), shownTitle(title), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void MessageBoxes::fatal(const QString &text, const QString &title) {
    QMessageBox::critical(QApplication::activeWindow(), shownTitle(title), text);
}

} // namespace fb
