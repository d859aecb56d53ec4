// Sync Settings in German, French and Spanish: every caption whole, the form as wide as its
// longest label needs.
#include "scoped_language.h"
#include "test_support.h"

#include "i18n/language.h"
#include "sync/calendar_finder.h"
#include "sync/frmsyncsettings.h"
#include "sync/sync_keyring.h"
#include "ui/file_chooser.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace fb::test {
namespace {

// Stands in for the desktop's secret store: it gives no password, and storing or removing does
// nothing.
class NoKeyring final : public SyncKeyring {
public:
    QString password(const QString &, const QString &) override { return {}; }
    void store(const QString &, const QString &, const QString &) override {}
    void remove(const QString &, const QString &) override {}
};

// This and NoFinder answer nothing, so the dialog can be built without a file box or a server.
class NoFiles final : public FileChooser {
public:
    QString fileToSave(const QString &, const QString &, const QString &) override { return {}; }
    QString fileToOpen(const QString &, const QString &) override { return {}; }
};

class NoFinder final : public CalendarFinder {
public:
    std::vector<caldav::FoundCalendar> find(const caldav::SyncSettings &,
                                            const QString &) override {
        return {};
    }
    QUrl make(const caldav::SyncSettings &, const QString &, const QString &) override {
        return {};
    }
};

// A locale name and the window title expected in it.
struct Language {
    const char *lang;
    const char *title;
};

class SyncSettingsLanguageTest : public ::testing::TestWithParam<Language> {};

TEST_P(SyncSettingsLanguageTest, EveryCaptionIsWhole) {
    const ScopedLanguage language(GetParam().lang);
    const Translations translations;
    TempFolder folder;
    RecordedMessages messages;
    NoKeyring keyring;
    NoFiles files;
    NoFinder finder;
    auto *dialog = new frmSyncSettings(folder.str(), messages, keyring, files, finder);
    dialog->LoadSettings();
    dialog->show();
    // Sizes are checked only once the window is exposed and laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(dialog->windowTitle(), GetParam().title);

    // These are the captions that must fit: labels that do not wrap (a wrapping label may be
    // narrower than its hint), every button, and the interval spin box.
    QList<QWidget *> captioned;
    for (QLabel *label : dialog->findChildren<QLabel *>())
        if (!label->wordWrap())
            captioned << label;
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        captioned << button;
    captioned << dialog->findChild<QSpinBox *>(QStringLiteral("spnInterval"));
    // Hidden widgets are skipped. Each visible one must be at least its size hint in both
    // directions and lie wholly inside the dialog, once mapped into the dialog's coordinates.
    for (QWidget *w : captioned) {
        if (!w->isVisible())
            continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_GE(w->width(), w->sizeHint().width());
        EXPECT_GE(w->height(), w->sizeHint().height());
        EXPECT_TRUE(dialog->rect().contains(QRect(w->mapTo(dialog, QPoint(0, 0)), w->size())));
    }
    // With FB_SCREENSHOT_DIR set, each language also saves a picture named by the locale's first
    // two letters, such as sync-settings-de.png.
    if (const QString shots = qEnvironmentVariable("FB_SCREENSHOT_DIR"); !shots.isEmpty())
        dialog->grab().save(shots + QStringLiteral("/sync-settings-") +
                            QString::fromLatin1(GetParam().lang).left(2) + QStringLiteral(".png"));
    delete dialog;
}

INSTANTIATE_TEST_SUITE_P(Languages, SyncSettingsLanguageTest,
                         ::testing::Values(Language{"de_DE.UTF-8", "Synchronisierung einrichten"},
                                           Language{"fr_FR.UTF-8", "Paramètres de synchronisation"},
                                           Language{"es_ES.UTF-8", "Ajustes de sincronización"},
                                           Language{"C", "Sync Settings"}),
                         [](const auto &info) {
                             // Names the instantiations: "C" becomes "English" and the rest keep
                             // their first two letters, so "fr_FR.UTF-8" gives "fr".
                             return std::string(info.param.lang).substr(0, 2) == "C"
                                        ? std::string("English")
                                        : std::string(info.param.lang).substr(0, 2);
                         });

} // namespace
} // namespace fb::test
