// The real message boxes.
#include "messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace fb {
namespace {

// A box given the default English title shows it translated under the "fb::Messages" context, the
// same context and text the header marks for translation; any other title is shown exactly as
// passed.
QString shownTitle(const QString &title) {
    return title == kAppTitle ? QCoreApplication::translate("fb::Messages", "Calendar") : title;
}

} // namespace

// Picks the parent in this order: the modal dialog in front, then the program's active window,
// then the window given to setMainWindow. If none exists and setMainWindow was never called, the
// box opens with no parent.
QWidget *MessageBoxes::asker() const {
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return mainWindow_;
}

void MessageBoxes::inform(const QString &text, const QString &title) {
    QMessageBox::information(asker(), shownTitle(title), text);
}

bool MessageBoxes::confirm(const QString &text, const QString &title) {
    return QMessageBox::question(asker(), shownTitle(title), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

// Each choice becomes an AcceptRole button added in list order, so a button's index in `buttons`
// equals its choice's index. Cancel is also the escape and default button, so Escape, Enter on the
// default or Cancel leave clickedButton outside the list and indexOf gives -1. Example: choices
// {"Once", "Always"} and a click on "Always" returns 1.
int MessageBoxes::choose(const QString &text, const QString &title, const QStringList &choices) {
    QMessageBox box(QMessageBox::Question, shownTitle(title), text, QMessageBox::NoButton, asker());
    QList<QAbstractButton *> buttons;
    for (const QString &choice : choices)
        buttons.append(box.addButton(choice, QMessageBox::AcceptRole));
    QAbstractButton *cancel = box.addButton(QMessageBox::Cancel);
    box.setEscapeButton(cancel);
    box.setDefaultButton(qobject_cast<QPushButton *>(cancel));
    box.exec();
    return static_cast<int>(buttons.indexOf(box.clickedButton()));
}

// Reaches the same parent as the other boxes, so the error box opens over whatever window was in
// front when the failure came.
void MessageBoxes::fatal(const QString &text, const QString &title) {
    QMessageBox::critical(asker(), shownTitle(title), text);
}

} // namespace fb
