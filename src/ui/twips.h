// Places and sizes given in twips, converted once for the screen's logical DPI.
#pragma once

#include <QRect>
#include <QWidget>

namespace fb {

// pixels = round(twips x logical DPI / 1440)
int twipsToPixels(int twips, qreal logicalDpi);

// A control's place and size in twips, as the window's table gives it.
struct TwipRect {
    int left, top, width, height;
};

QRect toPixels(const TwipRect &r, qreal logicalDpi);
// Places `w` within its parent as `r` says, for the DPI of the widget's screen.
void placeInTwips(QWidget *w, const TwipRect &r);

} // namespace fb
