// The Help menu's About box: the version and where the program keeps its data.
#include "handoff/handoff_file.h"
#include "reminder_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace fb::test {
namespace {

using AboutTest = ReminderWindowTest;

// Collects the menu bar's top-level titles in order: Help must be last, Tools just before it, and
// the About action must carry the program's name.
TEST_F(AboutTest, HelpIsTheLastMenuAfterTools) {
    QStringList titles;
    for (const QAction *menu : window->menuBar()->actions())
        titles.append(menu->text());
    ASSERT_FALSE(titles.isEmpty());
    EXPECT_EQ(titles.back(), QStringLiteral("&Help"));
    EXPECT_EQ(titles.indexOf(QStringLiteral("&Tools")), titles.size() - 2);
    EXPECT_EQ(child<QAction>("mnuAbout")->text(), QStringLiteral("&About Furrowbook"));
}

// Triggering About must record exactly one inform box in the fixture's messages fake. Its text
// must hold the name with the build's version, the data folder, the handoff file path computed for
// that folder with a home under it, and the running Qt version.
TEST_F(AboutTest, SaysTheVersionAndWhereTheDataIs) {
    child<QAction>("mnuAbout")->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    const auto &box = messages.boxes[0];
    EXPECT_EQ(box.kind, QStringLiteral("inform"));
    EXPECT_EQ(box.title, QStringLiteral("About Furrowbook"));
    const QString handoff =
        QString::fromStdString(handoffFilePath(folder.str(), (folder / "home").string()));
    for (const QString &part :
         {QStringLiteral("Furrowbook " FURROWBOOK_VERSION), QString::fromStdString(folder.str()),
          handoff, QStringLiteral("Qt ") + QString::fromLatin1(qVersion())}) {
        // Names the missing part when a check fails; the failure message prints the whole box
        // text.
        SCOPED_TRACE(part.toStdString());
        EXPECT_TRUE(box.text.contains(part)) << box.text.toStdString();
    }
}

} // namespace
} // namespace fb::test
