// The day view's tool tips.
#include "entry_tips.h"

#include "day_view_model.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

namespace fb {

EntryTips::EntryTips(const DayViewModel &entries, QObject *parent)
    : ShapedTextDelegate(parent), entries_(entries) {}

QString EntryTips::tipFor(const QString &whole) {
    return QStringLiteral("<p>%1</p>").arg(whole.toHtmlEscaped());
}

bool EntryTips::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                          const QStyleOptionViewItem &option, const QModelIndex &index) {
    // Other help events, and places with no entry under them, are left to the base delegate.
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString whole = entries_.whole(index.row());
    // A repeating reminder carries its rule in words.
    const QString rule = entries_.rule(index.row());
    // An empty entry hides any tip still shown for another row. Either way the event is taken as
    // handled.
    if (whole.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(),
                           rule.isEmpty() ? tipFor(whole) : tipFor(whole) + tipFor(rule), view,
                           option.rect);
    return true;
}

} // namespace fb
