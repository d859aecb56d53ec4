// Creating a window's controls, placed in twips or by Qt's layouts, named for tests and screen
// readers.
#pragma once

#include "twips.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QString>

namespace fb {

// A control of kind W inside `parent`, with the object name the window's table gives it.
template <typename W>
W *makeControl(QWidget *parent, const char *name, const TwipRect &place,
               const QString &accessibleName) {
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(accessibleName);
    placeInTwips(w, place);
    return w;
}

// A control whose caption is also what a screen reader calls it.
template <typename W>
W *makeCaptioned(QWidget *parent, const char *name, const TwipRect &place, const QString &caption) {
    auto *w = makeControl<W>(parent, name, place, caption);
    w->setText(caption);
    return w;
}

// A button that Enter or Return presses while it has the focus, as Space does. Neither
// window is a dialog, so Enter in some other control never presses a button.
template <typename B = QPushButton>
B *makeButton(QWidget *parent, const char *name, const TwipRect &place, const QString &caption) {
    auto *button = makeCaptioned<B>(parent, name, place, caption);
    button->setAutoDefault(true);
    return button;
}

// The same for a window that Qt's layouts arrange (the windows of the later commands): named
// for tests and screen readers, placed by the layout it is added to.
template <typename W>
W *makeLaidOut(QWidget *parent, const char *name, const QString &accessibleName) {
    auto *w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setAccessibleName(accessibleName);
    return w;
}

template <typename W>
W *makeLaidOutCaptioned(QWidget *parent, const char *name, const QString &caption) {
    auto *w = makeLaidOut<W>(parent, name, caption);
    w->setText(caption);
    return w;
}

} // namespace fb
