// A push button whose caption wraps within its fixed size.
#include "wrapped_push_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace fb {

void WrappedPushButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // With the text cleared, the bevel is drawn without a caption; the caption follows, wrapped
    // and centred within the style's contents rect.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    // Passing isEnabled lets the style draw ButtonText in its disabled look when the button is
    // off.
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(),
                         text(), QPalette::ButtonText);
    // The focus frame is drawn last, over the caption, in the rect the style gives for this
    // button's focus.
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace fb
