// A check box whose caption wraps within its fixed width.
#include "wrapped_check_box.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace fb {

void WrappedCheckBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared, the style lays out and draws only the indicator; the caption is drawn
    // afterwards by hand.
    option.text.clear();
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect = indicator;
    style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, this);

    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    // The caption area runs from just past the indicator, plus the style's label spacing, to the
    // right edge, over the box's full height; the text wraps there and is centred vertically.
    const QRect textArea = rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
    // The style does not draw this caption, so the pen takes the active or disabled window-text
    // colour from the enabled state.
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, text());
}

} // namespace fb
