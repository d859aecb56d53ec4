// A check box whose caption wraps onto further lines within its fixed width.
#pragma once

#include <QCheckBox>

namespace fb {

class WrappedCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent *event) override;
    // The whole box answers a click, as its caption fills it.
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }
};

} // namespace fb
