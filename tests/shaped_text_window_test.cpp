// The day view's rows painted from their kept layouts, against the standard delegate's.
#include "mainwindow/shaped_text_delegate.h"

#include <QImage>
#include <QListView>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

namespace fb {
namespace {

// The list as it shows with the delegate, its `selected` row chosen.
QImage painted(QAbstractItemModel &model, QAbstractItemDelegate &delegate, int selected) {
    QListView list;
    list.setModel(&model);
    list.setUniformItemSizes(true);
    list.setTextElideMode(Qt::ElideNone);
    list.setItemDelegate(&delegate);
    list.resize(180, 220);
    list.setCurrentIndex(model.index(selected, 0));
    list.show();
    return list.grab().toImage();
}

// Latin, Cyrillic, Polish and Chinese titles, a day file's padding, a time, an empty row,
// a text wider than the list: pixel for pixel as QStyledItemDelegate paints them, selected
// or not, and again once their layouts are kept.
TEST(ShapedTextDelegate, PaintsRowsAsTheStandardDelegate) {
    QStringListModel model({QStringLiteral("09:30"), QStringLiteral("Dentist      "),
                            QStringLiteral("Встреча с Анной"), QStringLiteral("Źródło spotkań"),
                            QStringLiteral("会议 第三 3"), QString(),
                            QStringLiteral("A title far wider than the list it is listed in"),
                            QStringLiteral("\u21bb Weekly 会议")});
    QStyledItemDelegate standard;
    ShapedTextDelegate shaped;
    for (int selected : {0, 2, 7}) {
        SCOPED_TRACE(selected);
        const QImage expected = painted(model, standard, selected);
        EXPECT_EQ(painted(model, shaped, selected), expected);
        EXPECT_EQ(painted(model, shaped, selected), expected) << "from kept layouts";
    }
}

} // namespace
} // namespace fb
