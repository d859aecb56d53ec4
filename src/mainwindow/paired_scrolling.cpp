// Two lists that scroll as one.
#include "paired_scrolling.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace fb {

PairedScrolling::PairedScrolling(QAbstractScrollArea &first, QAbstractScrollArea &second,
                                 QObject *parent)
    : QObject(parent), first_(first.verticalScrollBar()), second_(second.verticalScrollBar()) {
    // Hidden, the first bar still takes the wheel and the keys' scrolling.
    first.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A move of either bar is copied to the other; the copy's own valueChanged comes back to
    // Follow, which finds both equal and stops there.
    connect(first_, &QScrollBar::valueChanged, this, &PairedScrolling::FollowFirst);
    connect(second_, &QScrollBar::valueChanged, this, &PairedScrolling::FollowSecond);
    // A bar whose range changed is the one that follows: it takes the other bar's position back,
    // rather than pushing its own onto the other.
    connect(first_, &QScrollBar::rangeChanged, this, &PairedScrolling::KeepFirstWithSecond);
    connect(second_, &QScrollBar::rangeChanged, this, &PairedScrolling::KeepSecondWithFirst);
}

void PairedScrolling::Follow(QScrollBar *moved) {
    QScrollBar *other = moved == first_ ? second_ : first_;
    // Setting only a differing value keeps the echo from the other bar from starting another
    // round.
    if (other->value() != moved->value())
        other->setValue(moved->value());
}

void PairedScrolling::FollowFirst() {
    Follow(first_);
}

void PairedScrolling::FollowSecond() {
    Follow(second_);
}

void PairedScrolling::KeepFirstWithSecond() {
    Follow(second_);
}

void PairedScrolling::KeepSecondWithFirst() {
    Follow(first_);
}

} // namespace fb
