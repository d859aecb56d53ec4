// A group box painted with its frame drawn into an image first.
#include "image_framed_group_box.h"

#include <QImage>
#include <QPaintEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>
#include <QtMath>

namespace fb {
namespace {

// Rows of a band: with the rows cut by a few controls, still fewer spans than the painter
// shares out.
constexpr int kBandRows = 16;

} // namespace

void ImageFramedGroupBox::paintEvent(QPaintEvent *event) {
    // Other styles may clip the frame around the caption, or draw it some other way. At a
    // fractional ratio the box's place falls between device pixels, where an image made
    // apart would land a row off the frame drawn in place.
    const qreal ratio = devicePixelRatio();
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0 ||
        size().isEmpty() || ratio != qFloor(ratio)) {
        QGroupBox::paintEvent(event);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QStylePainter painter(this);
    if (option.subControls & QStyle::SC_GroupBoxFrame) {
        // The frame as the style lays it out and draws it within the whole box.
        QStyleOptionFrame frame;
        frame.QStyleOption::operator=(option);
        frame.features = option.features;
        frame.lineWidth = option.lineWidth;
        frame.midLineWidth = option.midLineWidth;
        frame.rect =
            style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, this);
        QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::transparent);
        {
            QPainter onImage(&image);
            // At a high ratio, as the window's painter draws: it smooths stretched images
            // there. At ratio 1 smoothing changes nothing here but sends the stretching back
            // to the worker threads.
            if (ratio > 1)
                onImage.setRenderHints(painter.renderHints());
            style()->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &onImage, this);
        }
        // The whole image, a band of rows at a time: the painter blends each row of the
        // clip as a span, and hands a large batch of spans to worker threads.
        const QRect area = event->rect();
        for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
            painter.setClipRect(QRect(area.left(), top, area.width(), kBandRows));
            painter.drawImage(QPointF(0, 0), image);
        }
        painter.setClipping(false);
        option.subControls &= ~QStyle::SC_GroupBoxFrame;
    }
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace fb
