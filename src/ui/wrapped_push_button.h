// A push button whose caption wraps onto further lines within its fixed size.
#pragma once

#include <QPushButton>

namespace fb {

class WrappedPushButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace fb
