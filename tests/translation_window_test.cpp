// The window under LANG=de_DE.UTF-8: German menus, captions and messages, German dates,
// Qt's own texts in German; and the same window in English under the C locale.
#include "reminder_window_fixture.h"
#include "scoped_language.h"

#include "find/frmfind.h"
#include "i18n/language.h"
#include "mainwindow/frmeditreminder.h"
#include "ui/frmprogress.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <fstream>

namespace fb::test {
namespace {

// The environment is set, then the translators load from it, then the window is made.
class LanguageWindowTest : public ReminderWindowTest {
protected:
    // Members are built in declaration order, not in the order of this list, so `language` must
    // stay declared above `translations` for the environment to change before the translators
    // load.
    explicit LanguageWindowTest(const char *lang) : language(lang), translations() {}

    // The titles and texts keep the `&` that marks the shortcut letter, so every expected string
    // below carries it too.
    QString menuTitle(const char *name) const { return child<QMenu>(name)->title(); }
    QString itemText(const char *name) const { return child<QAction>(name)->text(); }

    // Set Reminder with an hour that is not a number: the one message the check shows.
    QString hourRefusal() {
        // The text is filled and the time box ticked, so that the letter "x" in the hour is the
        // only thing wrong with the entry.
        child<QLineEdit>("txtReminder")->setText(QStringLiteral("Dentist"));
        child<QCheckBox>("chkIncTime")->setChecked(true);
        child<QLineEdit>("txtHour")->setText(QStringLiteral("x"));
        QTest::mouseClick(child<QPushButton>("cmdSetReminder"), Qt::LeftButton);
        // When no box was shown this returns an empty QString rather than reading an empty list,
        // so the comparison in the test fails with an empty value.
        return messages.boxes.empty() ? QString() : messages.boxes.back().text;
    }

    ScopedLanguage language;
    Translations translations;
};

class GermanWindowTest : public LanguageWindowTest {
protected:
    GermanWindowTest() : LanguageWindowTest("de_DE.UTF-8") {}
};

class CLocaleWindowTest : public LanguageWindowTest {
protected:
    // Under the C locale no translation is loaded, which the test reads as an empty language name.
    CLocaleWindowTest() : LanguageWindowTest("C") {}
};

TEST_F(GermanWindowTest, MenusCaptionsAndMessagesAreGerman) {
    EXPECT_EQ(translations.language(), "de");
    EXPECT_EQ(window->windowTitle(), "Furrowbook von Tilthwise");
    EXPECT_EQ(menuTitle("mnuFile"), "&Datei");
    EXPECT_EQ(menuTitle("mnuEdit"), "&Bearbeiten");
    EXPECT_EQ(menuTitle("mnuTools"), "E&xtras");
    EXPECT_EQ(menuTitle("mnuHelp"), "&Hilfe");
    EXPECT_EQ(itemText("mnuPrint"), "Monat &drucken...");
    EXPECT_EQ(itemText("mnuPrintPreview"), "Druck&vorschau...");
    EXPECT_EQ(child<QPushButton>("cmdSetReminder")->text(), "Speichern");
    // The caption's date in the German short form.
    EXPECT_EQ(child<QGroupBox>("fraReminder")->title(), "14.09.09");

    // This runs after the caption checks because it fills the text boxes and clicks Set Reminder.
    EXPECT_EQ(hourRefusal(), "Die Stunde der Erinnerung muss eine Zahl sein.");
    // The empty day shows that the refused hour stopped the save, not only that a box appeared.
    EXPECT_TRUE(readDay(14, 9).empty()) << "nothing is stored";
}

// The captions of `window` that their place cuts: narrower than the text, or a wrapped
// label lower than its lines.
QStringList cutCaptions(const QWidget &window) {
    QStringList cut;
    // `findChildren` searches recursively, so widgets nested inside group boxes and layouts are
    // measured too.
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        // Hidden widgets are skipped, so a caption on a part of the window that is not shown never
        // counts as cut.
        if (!w->isVisible())
            continue;
        const auto *label = qobject_cast<const QLabel *>(w);
        // A wrapping label can grow downward, so its height is compared with `heightForWidth` at
        // its present width. Any other caption must be as wide as its size hint: a button 80
        // pixels wide whose hint is 95 is listed, and a wrapped label 200 wide that needs 48
        // pixels of height but has 32 is listed.
        const bool wraps = label && label->wordWrap();
        // Only labels and buttons (push, radio and check buttons) count. Line edits and the titles
        // of group boxes are never measured.
        const bool caption = label || qobject_cast<const QAbstractButton *>(w);
        if (!caption)
            continue;
        const bool whole = wraps ? w->height() >= w->heightForWidth(w->width())
                                 : w->width() >= w->sizeHint().width();
        if (!whole)
            cut << w->objectName();
    }
    return cut;
}

TEST_F(GermanWindowTest, TheLaterWindowsShowEveryTextWhole) {
    // The day file is written behind the window's back, so the day is refreshed before the list
    // has a row to edit.
    writeDay(14, 9, {oneDayReminder("Zahnarzt", 2009, "09:30")});
    window->RefreshDay();

    selectEntry(*child<QListView>("lstReminders"), 0);
    child<QAction>("mnuEditReminder")->trigger();
    // The editor is looked up as a child of the main window by its object name.
    auto *editor = window->findChild<frmEditReminder *>(QStringLiteral("frmEditReminder"));
    ASSERT_NE(editor, nullptr);
    // Waiting until the window is exposed ensures it has been laid out, so the measured sizes are
    // real.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    EXPECT_EQ(editor->findChild<QRadioButton *>("optYearly")->text(), "Jährlich");
    EXPECT_EQ(cutCaptions(*editor), QStringList{});
    // Reject closes the editor without saving, so the later windows open over an unchanged day.
    editor->reject();

    child<QAction>("mnuFind")->trigger();
    auto *find = window->findChild<frmFind *>(QStringLiteral("frmFind"));
    ASSERT_NE(find, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(find));
    EXPECT_EQ(cutCaptions(*find), QStringList{});
    find->close();

    // A long address, a count, then the longer line of a run that is stopping.
    frmProgress progress(window.get());
    // The long second text is there to make the wrapping label need several lines.
    progress.Start(QStringLiteral("Jetzt synchronisieren"),
                   QStringLiteral("Synchronisierung mit https://calendar.example.org/dav/"
                                  "calendars/alice/a-rather-long-calendar-name/"));
    progress.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    // The count uses German digit grouping: 18000 is shown as "18.000".
    progress.ShowCount(412, 18000);
    EXPECT_EQ(progress.findChild<QLabel *>("lblProgress")->text(), "412 von 18.000");
    // Escape does not close the window here. The label gains the note that the run will stop,
    // which lengthens the text to be measured.
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_EQ(progress.findChild<QLabel *>("lblProgress")->text(),
              "412 von 18.000 (hält nach dem aktuellen Eintrag an)");
    QTest::qWait(0); // the longer texts are laid out
    EXPECT_EQ(cutCaptions(progress), QStringList{});
    // The run is finished before `progress` leaves scope at the end of the test.
    progress.Finish();
}

TEST_F(GermanWindowTest, RepeatingRemindersSayTheirRuleInGerman) {
    std::filesystem::create_directories(folder / "events");
    std::ofstream(folder / "events" / "gym@test.ics", std::ios::binary)
        << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//T//EN\r\nBEGIN:VEVENT\r\n"
           "UID:gym@test\r\nDTSTAMP:20090101T000000Z\r\nDTSTART:20090901T090000\r\n"
           "RRULE:FREQ=WEEKLY;BYDAY=TU,TH;UNTIL=20270630T235959\r\nSUMMARY:Gym\r\n"
           "END:VEVENT\r\nEND:VCALENDAR\r\n";
    // The event starts on Tuesday 1 September 2009, so Tuesday the 15th has one occurrence. No day
    // file exists for that date, so the list holds the gym alone.
    showDate(15, 9, 2009);
    auto *list = child<QListView>("lstReminders");
    ASSERT_EQ(list->model()->rowCount(), 1);
    // The rule's UNTIL of 30 June 2027 is written in the same short dd.MM.yy form as the caption,
    // giving "30.06.27".
    EXPECT_EQ(entryAt(*list, 0).data(Qt::ToolTipRole).toString().toStdString(),
              "Jede Woche am Dienstag und Donnerstag, bis 30.06.27")
        << "the end date in the captions' German form";
    EXPECT_EQ(itemText("mnuNewRepeating"), "&Neue wiederkehrende Erinnerung...");
}

TEST_F(GermanWindowTest, QtsOwnTextsAreGermanToo) {
    // The "QPlatformTheme" context belongs to Qt's own catalog, so this passes only if Qt's
    // translations were loaded alongside the program's.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    // QLocale counts months and days from 1, so 9 is September and day 1 is Monday.
    EXPECT_EQ(QLocale().standaloneMonthName(9), "September");
    EXPECT_EQ(QLocale().standaloneDayName(1), "Montag");
}

TEST_F(CLocaleWindowTest, EveryTextStaysEnglish) {
    EXPECT_EQ(translations.language(), "");
    EXPECT_EQ(window->windowTitle(), "Furrowbook from the Tilthwise");
    EXPECT_EQ(menuTitle("mnuFile"), "&File");
    EXPECT_EQ(menuTitle("mnuTools"), "&Tools");
    EXPECT_EQ(itemText("mnuPrint"), "&Print Month...");
    // The same date the German test reads as "14.09.09" appears here as "14/9/2009".
    EXPECT_EQ(child<QGroupBox>("fraReminder")->title(), "14/9/2009");
    EXPECT_EQ(hourRefusal(), "The reminder hour must be a number.");
}

} // namespace
} // namespace fb::test
