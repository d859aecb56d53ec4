// A list's item delegate that keeps the texts it paints laid out, for their next paint.
#include "shaped_text_delegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace fb {

namespace {

// A few months of a full calendar's titles; past it the kept layouts start over, so the
// room they take stays small (a layout keeps a glyph and a position a letter).
constexpr qsizetype kKeptTexts = 512;

} // namespace

void ShapedTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!ownRow(opt)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = opt.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    const QString text = opt.text;
    // The row without its text: background, selection and focus as the style paints them.
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    // The text where the style puts it: inside the focus frame's margin, centred up and down.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = opt.rect.adjusted(margin, 0, -margin, 0);
    QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const QStaticText &laid = kept(text, opt.font).laid;
    const qreal top = textRect.top() + (textRect.height() - laid.size().height()) / 2;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->setFont(opt.font);
    painter->setPen(opt.palette.color(
        group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawStaticText(QPointF(textRect.left(), top), laid);
    painter->restore();
}

QSize ShapedTextDelegate::sizeHint(const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    if (!ownRow(opt))
        return QStyledItemDelegate::sizeHint(option, index);
    Kept &k = kept(opt.text, opt.font);
    if (!k.hint.isValid())
        k.hint = QStyledItemDelegate::sizeHint(option, index);
    return k.hint;
}

bool ShapedTextDelegate::ownRow(const QStyleOptionViewItem &opt) {
    constexpr auto otherParts = QStyleOptionViewItem::WrapText |
                                QStyleOptionViewItem::HasDecoration |
                                QStyleOptionViewItem::HasCheckIndicator;
    return !opt.text.isEmpty() && opt.direction == Qt::LeftToRight &&
           !(opt.features & otherParts) &&
           opt.displayAlignment == (Qt::AlignLeft | Qt::AlignVCenter) &&
           !(opt.state & QStyle::State_Editing);
}

ShapedTextDelegate::Kept &ShapedTextDelegate::kept(const QString &text, const QFont &font) const {
    if (font != font_ || kept_.size() >= kKeptTexts) {
        kept_.clear();
        font_ = font;
    }
    auto at = kept_.find(text);
    if (at == kept_.end()) {
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), font);
        at = kept_.insert(text, Kept{laid, QSize()});
    }
    return *at;
}

} // namespace fb
