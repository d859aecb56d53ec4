// The calendar's name on the session bus: one per program folder, however the folder is
// written, and a name the bus accepts.
#include "bus/calendar_bus.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace fb {
namespace {

using test::TempFolder;
namespace fs = std::filesystem;

TEST(CalendarBusName, OnePerProgramFolderHoweverItIsWritten) {
    TempFolder home;
    fs::create_directories(home / "calendar");
    fs::create_directories(home / "portable");
    fs::create_symlink(home / "calendar", home / "link");
    const QString name = calendarBusName((home / "calendar").string());

    EXPECT_EQ(calendarBusName((home / "calendar").string() + "/"), name);
    EXPECT_EQ(calendarBusName((home / "link").string()), name);
    EXPECT_EQ(calendarBusName((home / "portable" / ".." / "calendar").string()), name);
    EXPECT_NE(calendarBusName((home / "portable").string()), name);

    // A well-known name: dot-separated elements of letters, digits and '_', none starting
    // with a digit, 255 characters at most.
    const QRegularExpression wellKnown(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$"));
    EXPECT_TRUE(wellKnown.match(name).hasMatch()) << name.toStdString();
    EXPECT_LE(name.size(), 255);
    EXPECT_TRUE(name.startsWith(QStringLiteral("org.tilthwise.Furrowbook.Folder_")));
}

} // namespace
} // namespace fb
