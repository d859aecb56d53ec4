// An icon read from its file on first use.
#include "icon_read_on_use.h"

#include <QFileInfo>

namespace fb {

const QIcon &IconReadOnUse::read() {
    if (!read_)
        read_.emplace(fileName_);
    return *read_;
}

void IconReadOnUse::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                          QIcon::State state) {
    read().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize IconReadOnUse::actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) {
    return read().actualSize(size, mode, state);
}

QPixmap IconReadOnUse::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) {
    return read().pixmap(size, mode, state);
}

// Asked for `size` in device pixels at `scale` device pixels per pixel, which QIcon takes in
// pixels.
QPixmap IconReadOnUse::scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                                    qreal scale) {
    if (!(scale > 0))
        return read().pixmap(size, 1.0, mode, state);
    return read().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
}

QList<QSize> IconReadOnUse::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return read().availableSizes(mode, state);
}

QString IconReadOnUse::key() const {
    return QStringLiteral("fb::IconReadOnUse");
}

QIconEngine *IconReadOnUse::clone() const {
    return new IconReadOnUse(*this);
}

// Asked whenever the icon is set: an icon not read yet is null only when its file is missing.
bool IconReadOnUse::isNull() {
    return read_ ? read_->isNull() : !QFileInfo::exists(fileName_);
}

} // namespace fb
