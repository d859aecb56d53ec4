// A list's item delegate that keeps the texts it paints laid out, for their next paint.
#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>

namespace fb {

// Paints a row as QStyledItemDelegate does, its text from a QStaticText kept by the text.
// A new month's day lists mostly titles painted before (a weekly series comes back every
// week), and laying a title out anew (Cyrillic, Polish, Chinese: shaping, fallback fonts,
// twice over for its size and its eliding) cost ten times what the rest of its row does.
// Rows the standard delegate paints in other ways (right to left, wrapped, aligned
// otherwise, with an icon or a check box) are left to it.
class ShapedTextDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // The standard size, kept by the text too: a list of rows of one height lays itself out
    // by its first row's, at every change of the day.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct Kept {
        QStaticText laid;
        QSize hint; // invalid until asked for
    };
    // Whether the row is one this delegate paints itself.
    static bool ownRow(const QStyleOptionViewItem &opt);
    Kept &kept(const QString &text, const QFont &font) const;

    mutable QFont font_;
    mutable QHash<QString, Kept> kept_;
};

} // namespace fb
