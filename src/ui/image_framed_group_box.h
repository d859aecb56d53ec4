// A group box whose frame is drawn into an image and copied onto the window.
#pragma once

#include <QGroupBox>

namespace fb {

// Looks as a QGroupBox does (to within one step of 255 in a few hundred frame pixels) and
// waits on no other thread. Qt leaves what an opaque child covers out of a box's painting,
// and Fusion draws the frame as a small image stretched across the whole box: over such a
// clip Qt's raster painter stretches it row by row, hands the rows to worker threads and
// waits for them, which took longer than the drawing. Drawn into an image of the box's own,
// the frame is stretched in one pass on this thread and copied in bands of a few rows; the
// caption and the check box are drawn as the style always draws them. Only with the Fusion
// style, whose frame this is, and at whole device pixel ratios; otherwise the box paints as
// QGroupBox does.
class ImageFramedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace fb
