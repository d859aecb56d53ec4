// Two lists side by side that scroll as one, under the one scroll bar of the second.
#pragma once

#include <QObject>

class QAbstractScrollArea;
class QScrollBar;

namespace fb {

// Keeps the vertical scroll positions of `first` and `second` equal whatever moves either
// one (the wheel, keys, a selection scrolled into view, a refresh that empties and fills
// them). `first` shows no vertical scroll bar of its own, so its width stays whole for its
// text; `second`'s bar serves both. Both must hold rows of one height, as many in each.
class PairedScrolling final : public QObject {
    Q_OBJECT
public:
    PairedScrolling(QAbstractScrollArea &first, QAbstractScrollArea &second, QObject *parent);

private:
    // Moves the other bar to where `moved` now stands.
    void Follow(QScrollBar *moved);
    void FollowFirst();
    void FollowSecond();
    // A list laid out anew may have clamped its position: it takes the other's again.
    void KeepFirstWithSecond();
    void KeepSecondWithFirst();

    QScrollBar *first_;
    QScrollBar *second_;
};

} // namespace fb
