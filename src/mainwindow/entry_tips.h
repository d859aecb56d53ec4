// The day view's entries read whole: their text with its time, shown as a tool tip on demand.
#pragma once

#include <QStyledItemDelegate>

class QListWidget;

namespace fb {

// The whole text of entry `row` with its time before it, trimmed of padding.
QString wholeEntry(const QListWidget &times, const QListWidget &texts, int row);

// Gives the entry under the mouse its whole text and time as tool tip, made when the tip is
// asked for, so that filling the lists costs nothing more. Draws as the lists' own delegate.
class EntryTips final : public QStyledItemDelegate {
public:
    EntryTips(const QListWidget &times, const QListWidget &texts, QObject *parent);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // In a paragraph the tip wraps instead of running off the screen.
    static QString tipFor(const QString &whole);

private:
    const QListWidget &times_;
    const QListWidget &texts_;
};

} // namespace fb
