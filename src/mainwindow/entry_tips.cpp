// The day view's tool tips and accessible descriptions.
#include "entry_tips.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QToolTip>

namespace fb {

QString wholeEntry(const QListWidget &times, const QListWidget &texts, int row) {
    const QListWidgetItem *timeItem = times.item(row);
    const QListWidgetItem *textItem = texts.item(row);
    const QString time = timeItem ? timeItem->text().trimmed() : QString();
    const QString text = textItem ? textItem->text().trimmed() : QString();
    return time.isEmpty() ? text : time + QStringLiteral("  ") + text;
}

EntryTips::EntryTips(const QListWidget &times, const QListWidget &texts, QObject *parent)
    : QStyledItemDelegate(parent), times_(times), texts_(texts) {}

QString EntryTips::tipFor(const QString &whole) {
    return QStringLiteral("<p>%1</p>").arg(whole.toHtmlEscaped());
}

bool EntryTips::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                          const QStyleOptionViewItem &option, const QModelIndex &index) {
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    const QString whole = wholeEntry(times_, texts_, index.row());
    // A repeating reminder's item carries its rule in words.
    const QListWidgetItem *textItem = texts_.item(index.row());
    const QString rule = textItem ? textItem->toolTip() : QString();
    if (whole.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(event->globalPos(),
                           rule.isEmpty() ? tipFor(whole) : tipFor(whole) + tipFor(rule), view,
                           option.rect);
    return true;
}

} // namespace fb
