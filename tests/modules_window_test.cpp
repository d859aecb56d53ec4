// The sync and print modules as the window loads them: a deleted module is one box and the
// window goes on; the module found gives Qt's real print dialog, which prints.
#include "reminder_window_fixture.h"

#include "caldav/net/sync_settings.h"
#include "modules/module_loader.h"
#include "sync/frmsyncsettings.h"
#include "sync/sync_command.h"

#include <QAction>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

namespace fb::test {
namespace {

// The modules are looked for in an empty folder, as after they were deleted.
class DeletedModuleTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        kept = moduleFolder();
        std::filesystem::create_directories(folder / "no modules");
        setModuleFolder(QString::fromStdString((folder / "no modules").string()));
        ReminderWindowTest::SetUp();
        caldav::SyncSettings settings;
        settings.url = QStringLiteral("http://127.0.0.1:9/alice/calendar/");
        settings.user = QStringLiteral("alice");
        caldav::saveSyncSettings(folder.str(), settings);
    }
    void TearDown() override {
        ReminderWindowTest::TearDown();
        setModuleFolder(kept);
    }

    void trigger(const char *action) const {
        window->findChild<QAction *>(QString::fromLatin1(action))->trigger();
    }
    // The one box shown, which names the module, with the window still open.
    void expectOneBoxNaming(const char *module) const {
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_TRUE(messages.boxes[0].text.contains(QString::fromLatin1(module)))
            << messages.boxes[0].text.toStdString();
        EXPECT_TRUE(window->isVisible());
    }

    QString kept;
};

TEST_F(DeletedModuleTest, SyncNowSaysTheSyncModuleIsMissing) {
    trigger("mnuSyncNow");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->sync().running(); }));
    expectOneBoxNaming("furrowbook-sync.so");
    // Again, once more: still one box each time, nothing else asked (no password).
    trigger("mnuSyncNow");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->sync().running(); }));
    EXPECT_EQ(messages.boxes.size(), 2u);
}

TEST_F(DeletedModuleTest, FindCalendarsSaysTheSyncModuleIsMissing) {
    trigger("mnuSyncSettings");
    frmSyncSettings *dialog = window->sync().settingsWindow();
    ASSERT_NE(dialog, nullptr);
    // The settings window opens without its module: no kept password is shown.
    EXPECT_TRUE(messages.boxes.empty());
    dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->setText(QStringLiteral("pw"));
    dialog->findChild<QPushButton *>(QStringLiteral("cmdFindCalendars"))->click();
    expectOneBoxNaming("furrowbook-sync.so");
    dialog->reject();
}

TEST_F(DeletedModuleTest, PrintAndPreviewSayThePrintModuleIsMissing) {
    for (const char *action : {"mnuPrint", "mnuPrintPreview"}) {
        SCOPED_TRACE(action);
        messages.boxes.clear();
        trigger(action);
        expectOneBoxNaming("furrowbook-print.so");
    }
}

// File > Print Month through the print module and Qt's own print dialog, accepted as it
// comes, printing to the PDF file it proposes. FB_MODULE_FOLDER_UNDER_TEST names an
// installed program folder to take the module from instead of the build's.
class RealPrintDialogTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        kept = moduleFolder();
        if (const QString installed = qEnvironmentVariable("FB_MODULE_FOLDER_UNDER_TEST");
            !installed.isEmpty())
            setModuleFolder(installed);
        keptHome = qgetenv("HOME");
        std::filesystem::create_directories(folder / "home");
        qputenv("HOME", QByteArray::fromStdString((folder / "home").string()));
        ReminderWindowTest::SetUp();
        writeDay(14, 9, {oneDayReminder("Harvest", 2009)});
    }
    void TearDown() override {
        ReminderWindowTest::TearDown();
        qputenv("HOME", keptHome);
        setModuleFolder(kept);
    }

    QString kept;
    QByteArray keptHome;
};

TEST_F(RealPrintDialogTest, PrintsToThePdfFileTheDialogProposes) {
    bool pdf = false;
    QTimer::singleShot(0, window.get(), [&pdf] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Only ever into a file: never a real printer of the machine.
        pdf = dialog->printer()->outputFormat() == QPrinter::PdfFormat;
        if (pdf)
            dialog->accept();
        else
            dialog->reject();
    });
    window->findChild<QAction *>(QStringLiteral("mnuPrint"))->trigger();
    EXPECT_TRUE(messages.boxes.empty());
    if (!pdf)
        GTEST_SKIP() << "this machine's default printer is not Print to PDF";
    const std::filesystem::path printed = folder / "home" / "Furrowbook September 2009.pdf";
    ASSERT_TRUE(std::filesystem::exists(printed));
    EXPECT_GT(std::filesystem::file_size(printed), 0u);
}

} // namespace
} // namespace fb::test
