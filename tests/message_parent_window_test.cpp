// The real message boxes open over the window that asked: a dialog's box over that dialog,
// the main window's over the main window, never over another window of the program.
#include "faulty_file_system.h"
#include "test_support.h"

#include "mainwindow/frmalarmsettings.h"
#include "mainwindow/frmcal.h"
#include "mainwindow/frmeditreminder.h"
#include "mainwindow/frmrepeating.h"
#include "storage/reminder_record.h"
#include "sync/frmsyncsettings.h"
#include "sync/sync_command.h"
#include "ui/messages.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace fb::test {
namespace {

class MessageParentTest : public ::testing::Test {
protected:
    MessageParentTest() : clock(QDateTime(QDate(2009, 9, 14), QTime(10, 0))) {}

    void SetUp() override {
        // A message box's own loop must run, whatever a test before asked of the program.
        forgetRequestToEnd();
        window = std::make_unique<frmCal>(
            ProgramPaths{folder.str(), folder.str() + "/furrowbook", (folder / "home").string()},
            clock, boxes, fs);
        boxes.setMainWindow(window.get());
        window->store().ensureMonthFolders();
        window->store().append(14, 9, oneDayReminder("Dentist", 2009, "10:30"));
        window->RefreshDay();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override { window.reset(); }

    QAction *action(const char *name) const {
        auto *a = window->findChild<QAction *>(QString::fromLatin1(name));
        EXPECT_NE(a, nullptr) << name;
        return a;
    }

    // Runs `ask`, which should show one message box, and answers the box with its Escape
    // button; the box's parent, or null when no box came.
    QWidget *parentOfBoxShownBy(const std::function<void()> &ask) {
        QPointer<QWidget> parent;
        bool shown = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible() || shown)
                    continue;
                shown = true;
                parent = box->parentWidget();
                box->done(QMessageBox::Cancel);
            }
        });
        watch.start();
        ask();
        QTest::qWait(50);
        watch.stop();
        EXPECT_TRUE(shown) << "no message box";
        return parent;
    }

    TempFolder folder;
    FaultyFileSystem fs;
    FixedClock clock;
    MessageBoxes boxes;
    std::unique_ptr<frmCal> window;
};

TEST_F(MessageParentTest, TheMainWindowsBoxIsOverTheMainWindow) {
    EXPECT_EQ(parentOfBoxShownBy([&] { action("mnuAbout")->trigger(); }), window.get());
}

TEST_F(MessageParentTest, ADialogsBoxIsOverThatDialog) {
    struct Case {
        const char *name;
        // Opens the dialog and returns it.
        std::function<QWidget *()> open;
        // What makes the open dialog show a box.
        std::function<void(QWidget *)> ask;
    };
    const auto button = [](QWidget *dialog, QDialogButtonBox::StandardButton which) {
        return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttons"))->button(which);
    };
    const std::vector<Case> cases = {
        {"New Repeating Reminder, its series not stored",
         [&]() -> QWidget * {
             action("mnuNewRepeating")->trigger();
             return window->repeatingDialog();
         },
         [&](QWidget *dialog) {
             dialog->findChild<QLineEdit *>(QStringLiteral("txtText"))
                 ->setText(QStringLiteral("Gym"));
             // Writes only: the window goes on reading its day meanwhile.
             fs.failOn(FaultyFileSystem::Fault()
                           .on(FaultyFileSystem::Call::write)
                           .under(folder.str() + "/events")
                           .fromThenOn());
             button(dialog, QDialogButtonBox::Ok)->click();
         }},
        {"Edit Reminder, a time no clock shows",
         [&]() -> QWidget * {
             selectEntry(*window->findChild<QListView *>(QStringLiteral("lstReminders")), 0);
             action("mnuEditReminder")->trigger();
             return window->findChild<frmEditReminder *>(QStringLiteral("frmEditReminder"));
         },
         [&](QWidget *dialog) {
             dialog->findChild<QLineEdit *>(QStringLiteral("txtHour"))
                 ->setText(QStringLiteral("25"));
             dialog->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
         }},
        {"Reminder Alarms, the settings not stored",
         [&]() -> QWidget * {
             action("mnuAlarmSettings")->trigger();
             return window->findChild<frmAlarmSettings *>();
         },
         [&](QWidget *dialog) {
             // The settings' own file only, which is read before it is written.
             fs.failOn(FaultyFileSystem::Fault()
                           .under((folder / ".furrowbook.ini").string())
                           .fromThenOn());
             button(dialog, QDialogButtonBox::Ok)->click();
         }},
        {"Sync Settings, calendars found for no address",
         [&]() -> QWidget * {
             action("mnuSyncSettings")->trigger();
             return window->sync().settingsWindow();
         },
         [&](QWidget *dialog) {
             dialog->findChild<QPushButton *>(QStringLiteral("cmdFindCalendars"))->click();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs.failNothing();
        QPointer<QWidget> dialog = c.open();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(parentOfBoxShownBy([&] { c.ask(dialog); }), dialog.data());
        fs.failNothing();
        if (dialog)
            dialog->close();
        QTest::qWait(10);
        // And once the dialog is gone, the main window's box is over the main window again.
        EXPECT_EQ(parentOfBoxShownBy([&] { action("mnuAbout")->trigger(); }), window.get());
    }
}

} // namespace
} // namespace fb::test
