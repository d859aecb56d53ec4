// The day view's entries read whole: their text with its time, shown as a tool tip on demand.
#pragma once

#include "shaped_text_delegate.h"

namespace fb {

class DayViewModel;

// Gives the entry under the mouse its whole text and time as tool tip, made when the tip is
// asked for, so that filling the lists costs nothing more. Draws as the lists' own delegate,
// each text kept laid out.
class EntryTips final : public ShapedTextDelegate {
public:
    EntryTips(const DayViewModel &entries, QObject *parent);

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // In a paragraph the tip wraps instead of running off the screen.
    static QString tipFor(const QString &whole);

private:
    const DayViewModel &entries_;
};

} // namespace fb
