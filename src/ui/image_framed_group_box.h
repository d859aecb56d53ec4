// A group box whose frame is drawn into an image and copied onto the window.
#pragma once

#include <QGroupBox>

namespace fb {

// Looks exactly as a QGroupBox does, and paints in a fraction of the time where controls
// fill most of it. Qt leaves the part under an opaque child out of a box's painting, and the
// styles draw the frame as an image stretched across the whole box: over such a clip Qt's
// raster painter stretches it row by row and hands the rows to worker threads, whose waking
// cost more than the drawing (the window's three boxes took as long as its calendar to
// paint). Drawn into an image of the box's own, the frame is stretched in one pass, and each
// rectangle of the clip is then a plain copy; the caption and the check box are drawn as
// the style always draws them. Only with the Fusion style, whose frame this is, and at whole
// device pixel ratios; otherwise the box paints as QGroupBox does.
class ImageFramedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace fb
