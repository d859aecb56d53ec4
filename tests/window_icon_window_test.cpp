// The window's icon, read from its file only when first drawn, draws as the file itself does.
#include "reminder_window_fixture.h"
#include "ui/icon_read_on_use.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace fb::test {
namespace {

// This path is in Qt's resource system, so the file is built into the program.
const QString kIconFile = QStringLiteral(":/furrowbook/furrowbook.svg");

// Both sides are converted to one pixel format, so that QImage equality compares pixels and not
// storage formats.
QImage imageOf(const QPixmap &pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

using WindowIconTest = ReminderWindowTest;

TEST_F(WindowIconTest, DrawsThePictureOfItsFileAtEverySize) {
    const QIcon shown = window->windowIcon();
    ASSERT_FALSE(shown.isNull());
    const QIcon direct(kIconFile);
    const struct {
        const char *name;
        int side;
        qreal ratio;
    } cases[] = {{"small", 16, 1.0},
                 {"menu", 32, 1.0},
                 {"large", 128, 1.0},
                 {"double", 32, 2.0},
                 {"a quarter more", 24, 1.25}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QImage got = imageOf(shown.pixmap(QSize(c.side, c.side), c.ratio));
        ASSERT_FALSE(got.isNull());
        EXPECT_EQ(got, imageOf(direct.pixmap(QSize(c.side, c.side), c.ratio)));
        // Both icons must also report the same size for each request.
        EXPECT_EQ(shown.actualSize(QSize(c.side, c.side)),
                  direct.actualSize(QSize(c.side, c.side)));
    }
    // Not a blank square: the picture has opaque pixels.
    const QImage drawn = imageOf(shown.pixmap(QSize(32, 32)));
    bool opaque = false;
    // The scan stops at the first fully opaque pixel.
    for (int y = 0; y < drawn.height() && !opaque; ++y)
        for (int x = 0; x < drawn.width() && !opaque; ++x)
            opaque = qAlpha(drawn.pixel(x, y)) == 255;
    EXPECT_TRUE(opaque);
}

TEST(IconReadOnUseTest, IsNullOnlyForAMissingFileBeforeAndAfterReading) {
    const struct {
        const char *name;
        QString file;
        bool null;
    } cases[] = {{"the program's icon", kIconFile, false},
                 {"a missing file", QStringLiteral(":/furrowbook/missing.svg"), true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // `isNull` is checked both before and after a pixmap is drawn, which shows that reading
        // the file does not change whether the icon counts as null.
        const QIcon icon = IconReadOnUse::icon(c.file);
        EXPECT_EQ(icon.isNull(), c.null);
        EXPECT_EQ(icon.pixmap(QSize(24, 24)).isNull(), c.null);
        EXPECT_EQ(icon.isNull(), c.null);
    }
}

} // namespace
} // namespace fb::test
