// The window's group boxes paint as Qt's own group box does, to within rounding.
#include "ui/image_framed_group_box.h"

#include <QGroupBox>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace fb::test {
namespace {

struct BoxCase {
    const char *name;
    QString title;
    // An opaque control over some of the box, which Qt leaves out of the box's painting.
    QRect covered;
    bool checkable;
    bool enabled;
    const char *style = "Fusion";
};

QStyle *styleNamed(const char *name) {
    static std::map<std::string, std::unique_ptr<QStyle>> made;
    std::unique_ptr<QStyle> &style = made[name];
    if (!style)
        style.reset(QStyleFactory::create(QString::fromLatin1(name)));
    return style.get();
}

// The most any colour or alpha channel of a pixel differs between two images of one size.
// Blending the frame in two steps may round one step of 255 the other way.
int largestChannelDifference(const QImage &a, const QImage &b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return largest;
}

template <typename Box> QImage paintedBox(const BoxCase &c) {
    QWidget parent;
    parent.resize(360, 300);
    auto *box = new Box(c.title, &parent);
    box->setGeometry(10, 10, 313, 273);
    box->setStyle(styleNamed(c.style));
    box->setCheckable(c.checkable);
    box->setEnabled(c.enabled);
    if (!c.covered.isNull()) {
        auto *cover = new QWidget(box);
        cover->setAutoFillBackground(true);
        cover->setGeometry(c.covered);
    }
    return parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(ImageFramedGroupBoxTest, PaintsWhatAGroupBoxPaints) {
    const BoxCase cases[] = {
        {"titled", QStringLiteral("Month calendar"), {}, false, true},
        {"untitled", QString(), {}, false, true},
        {"a control over most of it",
         QStringLiteral("Reminders of the day"),
         {8, 16, 297, 240},
         false,
         true},
        {"controls leaving strips", QStringLiteral("New reminder"), {40, 60, 100, 30}, false, true},
        {"checkable", QStringLiteral("Sync"), {20, 40, 200, 200}, true, true},
        {"disabled", QStringLiteral("Month calendar"), {20, 40, 200, 200}, false, false},
        {"another style, painted as a group box",
         QStringLiteral("Month calendar"),
         {20, 40, 200, 200},
         false,
         true,
         "Windows"},
    };
    for (const BoxCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage expected = paintedBox<QGroupBox>(c);
        const QImage got = paintedBox<ImageFramedGroupBox>(c);
        ASSERT_EQ(got.size(), expected.size());
        EXPECT_LE(largestChannelDifference(got, expected), 1);
    }
}

} // namespace
} // namespace fb::test
