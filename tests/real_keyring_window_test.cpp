// The window with the desktop's real secret store and a real server: saving the password in
// Sync Settings after, and during, syncs, round after round. Run by tests/caldav/keyring_window.sh
// under a session bus of its own with an unlocked gnome-keyring; skipped anywhere else.
#include "reminder_window_fixture.h"

#include "caldav/net/password_source.h"
#include "caldav/net/sync_settings.h"
#include "sync/frmsyncsettings.h"
#include "sync/password_prompt.h"
#include "sync/sync_command.h"
#include "sync/sync_keyring.h"
#include "sync/sync_runner.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace fb::test {
namespace {

// A password box would wait for a user who is not there: the test fails instead.
class NoPrompt final : public PasswordPrompt {
public:
    std::optional<QString> askPassword(const QString &why, const QString &,
                                       const QString &) override {
        ADD_FAILURE() << "asked for the password: " << why.toStdString();
        return std::nullopt;
    }
};

class RealKeyringWindowTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        url = qEnvironmentVariable("FB_KEYRING_SYNC_URL");
        if (url.isEmpty())
            GTEST_SKIP() << "run by tests/caldav/keyring_window.sh";
        user = qEnvironmentVariable("FB_KEYRING_SYNC_USER");
        QFile file(qEnvironmentVariable("FB_KEYRING_SYNC_PASSWORD_FILE"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        password = QString::fromUtf8(file.readLine()).trimmed();
        ReminderWindowTest::SetUp();
        window->sync().setServices(runner, keyring, prompt);
    }

    // Tools > Sync Settings..., the password typed, Save: as the user does it.
    void savePassword(int intervalMinutes) {
        window->findChild<QAction *>(QStringLiteral("mnuSyncSettings"))->trigger();
        frmSyncSettings *dialog = window->sync().settingsWindow();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtUrl"))->setText(url);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtUser"))->setText(user);
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword")), password);
        auto *interval = dialog->findChild<QCheckBox *>(QStringLiteral("chkInterval"));
        interval->setChecked(intervalMinutes > 0);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdSave")),
                          Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->sync().settingsWindow() == nullptr; }))
            << (messages.boxes.empty() ? std::string() : messages.boxes.back().text.toStdString());
        const caldav::SyncSettings saved = caldav::loadSyncSettings(folder.str());
        EXPECT_EQ(saved.url, url) << "the Save's settings are kept";
        EXPECT_EQ(saved.intervalMinutes > 0, intervalMinutes > 0);
    }

    QString url, user, password;
    NetworkSyncRunner runner;
    DesktopKeyring keyring;
    NoPrompt prompt;
};

TEST_F(RealKeyringWindowTest, SavingThePasswordAfterAndDuringSyncsKeepsTheWindowAndTheSettings) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009, "10:30")});
    savePassword(0);
    EXPECT_EQ(keyring.password(url, user), password);
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        messages.boxes.clear();
        if (round % 2 == 0) {
            // File > Sync Now, OK, then the settings again.
            window->sync().SyncNow();
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->sync().running(); }, 30000));
            ASSERT_FALSE(messages.boxes.empty());
            EXPECT_EQ(messages.boxes.back().kind, "inform")
                << messages.boxes.back().text.toStdString();
            savePassword(0);
        } else {
            // The timer's run, with the settings saved while it runs.
            window->sync().SyncQuietly();
            savePassword(30);
            ASSERT_TRUE(QTest::qWaitFor([this] { return !window->sync().running(); }, 30000));
            for (const auto &box : messages.boxes)
                EXPECT_NE(box.kind, "fatal") << box.text.toStdString();
        }
        EXPECT_EQ(keyring.password(url, user), password);
    }
}

} // namespace
} // namespace fb::test
