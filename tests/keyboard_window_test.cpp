// The main window from the keyboard: access keys, the standard shortcuts, F10, the Delete
// key in the day view and Enter on the focused button.
#include "reminder_window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <functional>

namespace fb::test {
namespace {

class KeyboardTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        ReminderWindowTest::SetUp();
        // Window shortcuts reach only the active window.
        QApplication::setActiveWindow(window.get());
        // setActiveWindow need not take effect at once, so the test waits for it, and it stops
        // here if the window never becomes active rather than sending keys that no shortcut would
        // receive.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The sequence goes to the window itself, not to a focused child, so only window-wide
    // shortcuts and menu keys can answer it.
    void press(const QKeySequence &keys) { QTest::keySequence(window.get(), keys); }
};

// The captions are compared with the ampersand that marks each access key, so "E&xit" must keep X
// as its key and keep its wording.
TEST_F(KeyboardTest, MenusHaveAccessKeysAndKeepTheirCaptions) {
    const struct {
        const char *name;
        const char *text;
    } items[] = {{"mnuReminder", "&Reminder"},
                 {"mnuRemindersToday", "All Reminders &Today"},
                 {"mnuRemindersMonth", "All Reminders This &Month"},
                 {"mnuAllReminders", "&All Reminders"},
                 {"mnuExit", "E&xit"},
                 {"mnuPref", "&Preferences"}};
    for (const auto &item : items) {
        SCOPED_TRACE(item.name);
        EXPECT_EQ(child<QAction>(item.name)->text(), QString::fromUtf8(item.text));
    }
    const struct {
        const char *name;
        const char *title;
    } menus[] = {{"mnuFile", "&File"}, {"mnuDelete", "&Delete"}, {"mnuTools", "&Tools"}};
    for (const auto &menu : menus) {
        SCOPED_TRACE(menu.name);
        EXPECT_EQ(child<QMenu>(menu.name)->title(), QString::fromUtf8(menu.title));
    }
}

// The quit shortcut must equal the platform's Quit bindings only where the platform has some; with
// an empty list, the check only requires that the action has a shortcut.
TEST_F(KeyboardTest, StandardKeysQuitAndOpenThePreferences) {
    const QList<QKeySequence> quit = child<QAction>("mnuExit")->shortcuts();
    ASSERT_FALSE(quit.isEmpty());
    const QList<QKeySequence> platformQuit = QKeySequence::keyBindings(QKeySequence::Quit);
    if (!platformQuit.isEmpty()) {
        EXPECT_EQ(quit, platformQuit);
    }
    const QList<QKeySequence> prefs = child<QAction>("mnuPref")->shortcuts();
    ASSERT_FALSE(prefs.isEmpty());

    press(prefs.front());
    ASSERT_NE(window->preferencesWindow(), nullptr);
    EXPECT_TRUE(window->preferencesWindow()->isVisible());
    // While the preferences window is open the main window stays disabled, and closing the
    // preferences must enable it again before the quit key can work.
    EXPECT_FALSE(window->isEnabled());
    window->preferencesWindow()->close();
    ASSERT_TRUE(window->isEnabled());

    // Focus was with the preferences window, so the main window is made active again; otherwise
    // the quit key would not reach its shortcut.
    QApplication::setActiveWindow(window.get());
    press(quit.front());
    EXPECT_FALSE(window->isVisible()) << "the quit key closes the window";
}

TEST_F(KeyboardTest, F10OpensTheFirstMenu) {
    press(QKeySequence(Qt::Key_F10));
    auto *file = child<QMenu>("mnuFile");
    EXPECT_EQ(window->menuBar()->activeAction(), file->menuAction());
    EXPECT_TRUE(file->isVisible());
    // The open popup is closed so it cannot take the keys of a later test.
    file->close();
}

// Each case names the list that gets focus, the row it selects and the texts left afterwards; the
// day lists Dentist before Rent, so row 0 removes Dentist and row 1 removes Rent.
TEST_F(KeyboardTest, DeleteKeyInTheDayViewDeletesTheSelectedReminder) {
    const struct {
        const char *name;
        const char *focus;
        int row;
        QStringList left;
    } cases[] = {
        {"in the texts, first entry", "lstReminders", 0, {"Rent"}},
        {"in the times, second entry", "lstRemindTime", 1, {"Dentist"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The day file is written again for each case, so every case starts with both reminders.
        writeDay(14, 9, {oneDayReminder("Dentist", 2009), oneDayReminder("Rent", 2009)});
        showDate(14, 9, 2009);
        auto *list = child<QListView>(c.focus);
        selectEntry(*list, c.row);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Delete);
        EXPECT_EQ(listedTexts(), c.left);
    }

    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    showDate(14, 9, 2009);
    auto *text = child<QLineEdit>("txtReminder");
    text->setText(QStringLiteral("abc"));
    text->setFocus();
    // With the cursor before "a", Delete removes that letter and leaves "bc", while the reminder
    // list keeps its one entry.
    text->setCursorPosition(0);
    QTest::keyClick(text, Qt::Key_Delete);
    EXPECT_EQ(text->text(), QStringLiteral("bc")) << "elsewhere Delete edits the text";
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
}

TEST_F(KeyboardTest, EnterOrReturnPressesTheFocusedButton) {
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Enter");
        // Removing the day file gives each pass an empty day, so after Set the list holds exactly
        // the one new reminder, and after Delete it is empty.
        std::filesystem::remove(dayFile(14, 9));
        showDate(14, 9, 2009);
        child<QLineEdit>("txtReminder")->setText(QStringLiteral("Dentist"));
        auto *set = child<QPushButton>("cmdSetReminder");
        set->setFocus();
        QTest::keyClick(set, key);
        EXPECT_EQ(listedTexts(), QStringList{"Dentist"});

        auto *del = child<QPushButton>("cmdDelReminder");
        del->setFocus();
        QTest::keyClick(del, key);
        EXPECT_TRUE(listedTexts().isEmpty());
    }
}

} // namespace
} // namespace fb::test
