// The main window with its preferences window: opening, giving the main window back, the
// mirror at start-up, and the default reminders stored through the entry panel.
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "storage/fields.h"
#include "storage/reminder_record.h"
#include "test_support.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace fb {
namespace {

using test::entryText;

using test::FixedClock;
using test::readBytes;
using test::RecordedMessages;
using test::TempFolder;

// Each test gets its own folder, a clock fixed at 14 September 2009 10:00, and a main window
// already loaded and shown.
class MainWithPrefs : public ::testing::Test {
protected:
    MainWithPrefs() {
        window.Load();
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Cleared after showing, so any message raised while loading does not count against the
        // test's own checks.
        messages.boxes.clear();
    }

    // A missing control records a non-fatal failure naming it and returns null.
    template <typename W> W *control(const char *name) const {
        auto *w = window.findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Meant only while a preferences window is loaded, since it searches inside
    // preferencesWindow().
    template <typename W> W *prefControl(const char *name) const {
        auto *w = window.preferencesWindow()->findChild<W *>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Opens the preferences window through its menu action, as the user would, and waits until it
    // is on screen.
    frmPref *openPreferences() {
        control<QAction>("mnuPref")->trigger();
        frmPref *pref = window.preferencesWindow();
        EXPECT_NE(pref, nullptr);
        EXPECT_TRUE(pref && QTest::qWaitForWindowExposed(pref));
        return pref;
    }
    static void unloadClosed() {
        // Carries out deletions posted for later without entering an event loop, so a closed
        // window is really destroyed before QPointer or preferencesWindow() is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The defaults button stores the holidays and closes the window; the deferred deletion is then
    // run so the window is gone.
    void loadDefaults() {
        openPreferences();
        QTest::mouseClick(prefControl<QPushButton>("cmdDefaults"), Qt::LeftButton);
        unloadClosed();
    }
    // Selects the date, refreshes its day, and returns the listed texts trimmed.
    QStringList listed(const Date &date) {
        window.calendar()->setDate(date);
        window.RefreshDay();
        return test::trimmedItems(*control<QListView>("lstReminders"));
    }
    std::vector<ReminderRecord> records(int day, int month) const {
        // Day files live at <folder>/<month>/<day>.rmd, e.g. 9/14.rmd for 14 September.
        return test::recordsOf(
            readBytes(folder / std::to_string(month) / (std::to_string(day) + ".rmd")));
    }

    TempFolder folder;
    FixedClock clock{QDateTime(QDate(2009, 9, 14), QTime(10, 0))};
    RecordedMessages messages;
    // Declared last because members are built in declaration order, and the window needs the
    // folder, clock and messages already constructed.
    frmCal window{ProgramPaths{folder.str(), (folder / "furrowbook").string(), folder.str()}, clock,
                  messages};
};

struct CloseWay {
    const char *name;
    std::function<void(frmPref *)> close;
};

TEST_F(MainWithPrefs, ShownPreferencesDisableTheMainWindowUntilClosedAnyWay) {
    const CloseWay ways[] = {
        {"OK",
         [](frmPref *p) {
             QTest::mouseClick(p->findChild<QPushButton *>("cmdOK"), Qt::LeftButton);
         }},
        {"close box", [](frmPref *p) { p->windowHandle()->close(); }},
        {"close()", [](frmPref *p) { p->close(); }},
        {"defaults",
         [](frmPref *p) {
             QTest::mouseClick(p->findChild<QPushButton *>("cmdDefaults"), Qt::LeftButton);
         }},
        {"Escape in the days list",
         [](frmPref *p) {
             QTest::keyClick(p->findChild<QComboBox *>("cmbWarning"), Qt::Key_Escape);
         }},
        {"Escape on a check box",
         [](frmPref *p) {
             QTest::keyClick(p->findChild<QCheckBox *>("chkWarning"), Qt::Key_Escape);
         }},
        {"Return on OK",
         [](frmPref *p) { QTest::keyClick(p->findChild<QPushButton *>("cmdOK"), Qt::Key_Return); }},
        {"Enter on the defaults button",
         [](frmPref *p) {
             QTest::keyClick(p->findChild<QPushButton *>("cmdDefaults"), Qt::Key_Enter);
         }},
    };
    // The same window is opened and closed once per way; the main window must be disabled while
    // the preferences are shown and enabled again however they close.
    for (const CloseWay &way : ways) {
        SCOPED_TRACE(way.name);
        // QPointer clears itself when the window is deleted, which the null check after
        // unloadClosed relies on.
        QPointer<frmPref> pref = openPreferences();
        ASSERT_TRUE(pref);
        EXPECT_TRUE(pref->isVisible());
        EXPECT_FALSE(window.isEnabled());
        EXPECT_TRUE(pref->isEnabled()) << "the preferences window stays usable";
        way.close(pref);
        EXPECT_TRUE(window.isEnabled());
        EXPECT_TRUE(window.isVisible());
        unloadClosed();
        EXPECT_TRUE(pref.isNull()) << "closing unloads the window";
        EXPECT_EQ(window.preferencesWindow(), nullptr);
    }
}

TEST_F(MainWithPrefs, AnUnreadableFileEndsWithTheSystemsDescriptionAndNoDisabledWindow) {
    // A folder in the preferences file's place makes opening fail; one fatal box must carry the
    // system's description and leave the main window enabled.
    std::filesystem::remove(folder / "Preferences.rmx");
    std::filesystem::create_directory(folder / "Preferences.rmx");
    control<QAction>("mnuPref")->trigger();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("fatal"));
    EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("directory")))
        << messages.boxes[0].text.toStdString();
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(MainWithPrefs, NextOpeningLoadsTheWindowAfresh) {
    openPreferences();
    auto *days = prefControl<QComboBox>("cmbWarning");
    // Focus is needed for the Down key to reach the combo box and move its selection.
    days->setFocus();
    QTest::keyClick(days, Qt::Key_Down);
    ASSERT_EQ(days->currentText(), QStringLiteral("01"));
    window.preferencesWindow()->close();
    unloadClosed();

    openPreferences();
    // A new window starts with no days chosen, so the choice made before closing did not survive.
    EXPECT_EQ(prefControl<QComboBox>("cmbWarning")->currentIndex(), -1);
    EXPECT_EQ(readBytes(folder / "Preferences.rmx"), (Bytes{0, 0, 0, 0, 1, 0}));
}

TEST_F(MainWithPrefs, ClosingTheMainWindowUnloadsThePreferencesWindow) {
    // The preferences window is unloaded with the main window both when shown through
    // OpenPreferences and when loaded hidden through MirrorPreferences.
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown" : "loaded hidden");
        TempFolder own;
        frmCal main(ProgramPaths{own.str(), (own / "furrowbook").string(), own.str()}, clock,
                    messages);
        main.Load();
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
        if (shown)
            main.OpenPreferences();
        else
            main.MirrorPreferences({});
        QPointer<frmPref> pref = main.preferencesWindow();
        ASSERT_TRUE(pref);
        main.close();
        EXPECT_FALSE(main.isVisible()) << "closing is not undone by the preferences window";
        EXPECT_FALSE(pref->isVisible());
        unloadClosed();
        EXPECT_TRUE(pref.isNull());
    }
}

TEST_F(MainWithPrefs, MirrorLoadsTheWindowHiddenAndSavesNothing) {
    test::writeBytes(folder / "Preferences.rmx", {0, 0, 0, 0, 3, 0});
    // The mirrored window shows the record passed in, not the file: both boxes are checked here,
    // though after activation the file's contents leave them unchecked.
    window.MirrorPreferences({-1, -1, 3});
    frmPref *pref = window.preferencesWindow();
    ASSERT_NE(pref, nullptr);
    EXPECT_FALSE(pref->isVisible());
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(prefControl<QCheckBox>("chkWarning")->isChecked());
    EXPECT_TRUE(prefControl<QCheckBox>("chkWarningPrior")->isChecked());
    EXPECT_EQ(readBytes(folder / "Preferences.rmx"), (Bytes{0, 0, 0, 0, 3, 0}));

    // The mirrored window is the one the menu shows; activation sets it from the file.
    EXPECT_EQ(openPreferences(), pref);
    EXPECT_FALSE(prefControl<QCheckBox>("chkWarning")->isChecked());
    EXPECT_FALSE(prefControl<QCheckBox>("chkWarningPrior")->isChecked());
}

struct Holiday {
    int day, month;
    const char *text;
};
// The five holidays the defaults button stores, with the day file each goes to.
constexpr Holiday kHolidays[] = {
    {25, 12, "Christmas Day"}, {24, 12, "Christmas Eve"}, {26, 12, "Boxing Day"},
    {1, 1, "New Years Day"},   {31, 12, "New Years Eve"},
};

// Defaults go to the displayed year, 2011, not to today's; the unsaved entry text and its
// out-of-range hour are discarded, the entry panel is reset, and the calendar returns to today.
TEST_F(MainWithPrefs, DefaultsStoreFiveYearlyRemindersForTheDisplayedYear) {
    window.calendar()->setDate({15, 3, 2011});
    window.RefreshDay();
    control<QLineEdit>("txtReminder")->setText(QStringLiteral("Dentist"));
    // A time that the entry panel would refuse: the defaults store no time and check none.
    control<QCheckBox>("chkIncTime")->setChecked(true);
    control<QLineEdit>("txtHour")->setText(QStringLiteral("99"));

    loadDefaults();

    for (const Holiday &h : kHolidays) {
        SCOPED_TRACE(h.text);
        const std::vector<ReminderRecord> stored = records(h.day, h.month);
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(trimSpaces(stored[0].text), h.text);
        EXPECT_EQ(stored[0].year, 2011);
        EXPECT_EQ(stored[0].yearly, kTrue);
        EXPECT_EQ(stored[0].includeTime, kFalse);
        // The time field holds five spaces when no time is stored.
        EXPECT_EQ(stored[0].time, "     ");
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "3" / "15.rmd")) << "Dentist was not stored";
    EXPECT_TRUE(control<QLineEdit>("txtReminder")->text().isEmpty());

    EXPECT_TRUE(control<QRadioButton>("optYearly")->isChecked());
    EXPECT_FALSE(control<QCheckBox>("chkIncTime")->isChecked());
    EXPECT_FALSE(control<QLineEdit>("txtHour")->isEnabled());
    EXPECT_EQ(window.calendar()->date(), (Date{14, 9, 2009})) << "back on today";
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("inform"));
    EXPECT_TRUE(messages.boxes[0].text.startsWith(QStringLiteral("Defaults loaded:\r\n")));
    EXPECT_EQ(window.preferencesWindow(), nullptr);
    EXPECT_TRUE(window.isEnabled());
}

// Yearly records are listed in any year, before and after the year stored; a second use appends
// another copy instead of replacing the first.
TEST_F(MainWithPrefs, DefaultsAreListedInEveryYearAndRepeatOnASecondUse) {
    loadDefaults();
    EXPECT_EQ(listed({25, 12, 2030}), QStringList{QStringLiteral("Christmas Day")});
    EXPECT_EQ(listed({31, 12, 1999}), QStringList{QStringLiteral("New Years Eve")});
    auto *times = control<QListView>("lstRemindTime");
    ASSERT_EQ(times->model()->rowCount(), 1);
    // The time column still gets a row for the entry, blank because it was stored without a time.
    EXPECT_TRUE(entryText(*times, 0).trimmed().isEmpty()) << "stored without a time";

    loadDefaults();
    EXPECT_EQ(listed({25, 12, 2030}),
              (QStringList{QStringLiteral("Christmas Day"), QStringLiteral("Christmas Day")}));
    EXPECT_EQ(records(1, 1).size(), 2u);
}

} // namespace
} // namespace fb
