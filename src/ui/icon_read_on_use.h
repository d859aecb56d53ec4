// An icon whose file is read the first time something draws or measures it.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QString>
#include <optional>

namespace fb {

// Reading an icon's file (an SVG is parsed whole, through Qt's SVG module) costs more than
// most controls of a window; a window icon that nothing draws before the first paint, or
// ever on some desktops, need not pay it at start.
class IconReadOnUse final : public QIconEngine {
public:
    static QIcon icon(const QString &fileName) { return QIcon(new IconReadOnUse(fileName)); }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine *clone() const override;
    bool isNull() override;

    // Whether the file has been read yet.
    bool isRead() const { return read_.has_value(); }

private:
    explicit IconReadOnUse(QString fileName) : fileName_(std::move(fileName)) {}
    IconReadOnUse(const IconReadOnUse &) = default;
    const QIcon &read();

    QString fileName_;
    std::optional<QIcon> read_;
};

} // namespace fb
