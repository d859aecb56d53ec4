// Twip to pixel conversion.
#include "twips.h"

#include <cmath>

namespace fb {

// 1440 twips make an inch, so at 96 DPI 1440 twips give 96 pixels and 15 twips give exactly 1;
// std::lround rounds a half away from zero.
int twipsToPixels(int twips, qreal logicalDpi) {
    return static_cast<int>(std::lround(twips * logicalDpi / 1440.0));
}

QRect toPixels(const TwipRect &r, qreal logicalDpi) {
    return QRect(twipsToPixels(r.left, logicalDpi), twipsToPixels(r.top, logicalDpi),
                 twipsToPixels(r.width, logicalDpi), twipsToPixels(r.height, logicalDpi));
}

// The vertical logical DPI converts all four values, horizontal ones included.
void placeInTwips(QWidget *w, const TwipRect &r) {
    w->setGeometry(toPixels(r, w->logicalDpiY()));
}

} // namespace fb
