// "Remind me" in the repeating reminder dialog: chosen, stored as a VALARM, shown again,
// changed alone, and told in the day view's tip.
#include "reminder_window_fixture.h"

#include "events/alarm_settings.h"
#include "mainwindow/alarm_chooser.h"
#include "mainwindow/frmalarmsettings.h"
#include "mainwindow/frmrepeating.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <fstream>

namespace fb::test {
namespace {

// A fresh chooser starts at Never. Each case sets a count and reads it back: 0, 15, 60 and 1440
// minutes have their own entries, while any other count lists as "Other…" yet still comes back
// exactly.
TEST(AlarmChooserTest, ShowsTheUsualChoicesAndAnyNumberOfMinutesHoursOrDays) {
    AlarmChooser chooser;
    auto *list = chooser.findChild<QComboBox *>(QStringLiteral("cboRemindMe"));
    auto *number = chooser.findChild<QSpinBox *>(QStringLiteral("spnRemindNumber"));
    auto *unit = chooser.findChild<QComboBox *>(QStringLiteral("cboRemindUnit"));
    ASSERT_TRUE(list && number && unit);
    EXPECT_EQ(chooser.minutesBefore(), std::nullopt);
    const struct {
        std::optional<int> minutes;
        const char *listed;
    } cases[] = {{std::nullopt, "Never"}, {0, "At the start"},    {15, "15 minutes before"},
                 {60, "1 hour before"},   {1440, "1 day before"}, {90, "Other…"},
                 {120, "Other…"},         {2880, "Other…"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.listed);
        chooser.setMinutesBefore(c.minutes);
        EXPECT_EQ(list->currentText().toStdString(), c.listed);
        EXPECT_EQ(chooser.minutesBefore(), c.minutes);
    }
    // 2880 minutes read as 2 days.
    EXPECT_EQ(number->value(), 2);
    // After the last case, 2880 minutes, the unit list sits at index 2, the days unit.
    EXPECT_EQ(unit->currentIndex(), 2);
    // Editing the number and the unit directly changes minutesBefore: 3 with the unit at index 1
    // gives 180, so index 1 counts hours.
    number->setValue(3);
    unit->setCurrentIndex(1);
    EXPECT_EQ(chooser.minutesBefore(), 180);
    // describe makes the tip text; 0 reads "at the start", not "0 minutes before".
    EXPECT_EQ(AlarmChooser::describe(15).toStdString(), "Reminds 15 minutes before");
    EXPECT_EQ(AlarmChooser::describe(0).toStdString(), "Reminds at the start");
    EXPECT_EQ(AlarmChooser::describe(1440).toStdString(), "Reminds 1 day before");
}

// One event with two alarms: a display alarm 15 minutes before the start, which the chooser shows,
// and an email alarm at the end, which every edit must leave byte for byte. Lines end in CRLF, as
// iCalendar requires.
constexpr const char *kConcert = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//Test//EN\r\n"
                                 "BEGIN:VEVENT\r\nUID:concert@test\r\nDTSTAMP:20090801T000000Z\r\n"
                                 "DTSTART:20090915T200000\r\nDTEND:20090915T220000\r\n"
                                 "SUMMARY:Concert\r\n"
                                 "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Go\r\n"
                                 "TRIGGER:-PT15M\r\nEND:VALARM\r\n"
                                 "BEGIN:VALARM\r\nACTION:EMAIL\r\nDESCRIPTION:Mail\r\n"
                                 "SUMMARY:x\r\nATTENDEE:mailto:a@example.org\r\n"
                                 "TRIGGER;RELATED=END:PT0S\r\nEND:VALARM\r\n"
                                 "END:VEVENT\r\nEND:VCALENDAR\r\n";

// Helpers over the reminder window: the concert's stored file read back raw, the repeating
// dialog's chooser (null while no dialog is open), and a click on the dialog's OK.
class RemindMeWindowTest : public ReminderWindowTest {
protected:
    // The stored file is named after the event's UID, inside the events folder.
    std::filesystem::path concertFile() const { return folder / "events" / "concert@test.ics"; }
    std::string concert() const {
        const Bytes bytes = readBytes(concertFile());
        return std::string(bytes.begin(), bytes.end());
    }
    // Null until a dialog has been opened through the window, which chooser() checks before
    // searching it.
    frmRepeatingReminder *dialog() const { return window->repeatingDialog(); }
    AlarmChooser *chooser() const {
        return dialog() ? dialog()->findChild<AlarmChooser *>(QStringLiteral("alarmChooser"))
                        : nullptr;
    }
    void clickOK() {
        dialog()
            ->findChild<QDialogButtonBox *>(QStringLiteral("buttons"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    }
};

// Writes the concert file, shows its day and checks the list's tip before editing. Changing 15 to
// 60 minutes must rewrite only the display alarm's TRIGGER; the rest of the file stays identical.
TEST_F(RemindMeWindowTest, EditChangesOnlyTheAlarmItShowsAndTheTipSaysWhen) {
    std::filesystem::create_directories(folder / "events");
    std::ofstream(concertFile(), std::ios::binary) << kConcert;
    showDate(15, 9, 2009);
    auto *list = child<QListView>("lstReminders");
    EXPECT_EQ(entryAt(*list, 0).data(Qt::ToolTipRole).toString().toStdString(),
              "Reminds 15 minutes before");
    selectEntry(*list, 0);
    child<QAction>("mnuEditReminder")->trigger();
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(chooser()->minutesBefore(), 15);
    chooser()->setMinutesBefore(60);
    clickOK();
    std::string expected = kConcert;
    // 14 is the length of "TRIGGER:-PT15M", replaced by the 13 characters of "TRIGGER:-PT1H".
    expected.replace(expected.find("TRIGGER:-PT15M"), 14, "TRIGGER:-PT1H");
    EXPECT_EQ(concert(), expected);
    EXPECT_EQ(entryAt(*list, 0).data(Qt::ToolTipRole).toString().toStdString(),
              "Reminds 1 hour before");

    // "Never" takes that alarm away whole; the mail alarm stays as it was.
    selectEntry(*list, 0);
    child<QAction>("mnuEditReminder")->trigger();
    ASSERT_NE(chooser(), nullptr);
    chooser()->setMinutesBefore(std::nullopt);
    clickOK();
    // The display VALARM is cut out whole, by the length of the block as it stands after the first
    // edit, with its -PT1H trigger.
    expected.erase(expected.find("BEGIN:VALARM\r\nACTION:DISPLAY"),
                   std::string("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Go\r\n"
                               "TRIGGER:-PT1H\r\nEND:VALARM\r\n")
                       .size());
    EXPECT_EQ(concert(), expected);
}

// A new repeating reminder made from the text box gets a display alarm whose DESCRIPTION is the
// reminder's text and whose trigger is -PT10M, written as the event's last component before
// END:VEVENT.
TEST_F(RemindMeWindowTest, NewRepeatingReminderStoresTheChosenAlarm) {
    showDate(14, 9, 2009);
    child<QLineEdit>("txtReminder")->setText(QStringLiteral("Pill"));
    child<QAction>("mnuNewRepeating")->trigger();
    ASSERT_NE(chooser(), nullptr);
    chooser()->setMinutesBefore(10);
    clickOK();
    std::string stored;
    // Keeps the text of the last .ics file the listing meets; the folder starts with no events, so
    // that file is the new reminder's.
    for (const auto &entry : std::filesystem::directory_iterator(folder / "events")) {
        if (entry.path().extension() != ".ics")
            continue;
        const Bytes bytes = readBytes(entry.path());
        stored.assign(bytes.begin(), bytes.end());
    }
    EXPECT_NE(stored.find("BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Pill\r\n"
                          "TRIGGER:-PT10M\r\nEND:VALARM\r\nEND:VEVENT\r\n"),
              std::string::npos)
        << stored;
}

// Tools > Reminder Alarms: off at first; what OK stores `furrow notify` reads; the
// preferences record is not touched.
TEST_F(RemindMeWindowTest, AlarmSettingsAreStoredBesideThePreferences) {
    // The preferences record is read before, or taken as empty when absent, so the dialog must
    // neither change it nor create it.
    const auto prefsBefore = std::filesystem::exists(folder / "Preferences.rmx")
                                 ? readBytes(folder / "Preferences.rmx")
                                 : Bytes{};
    child<QAction>("mnuAlarmSettings")->trigger();
    auto *dialog = window->findChild<frmAlarmSettings *>();
    ASSERT_NE(dialog, nullptr);
    auto *check = dialog->findChild<QCheckBox *>(QStringLiteral("chkDayFileAlarm"));
    auto *minutes = dialog->findChild<QSpinBox *>(QStringLiteral("spnDayFileMinutes"));
    // The minutes box stays disabled while the check box is off.
    EXPECT_FALSE(check->isChecked());
    EXPECT_FALSE(minutes->isEnabled());
    check->setChecked(true);
    minutes->setValue(20);
    dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttons"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    // What OK stored is read back through the same loader, from the program folder on the real
    // file system.
    EXPECT_EQ(events::loadAlarmSettings(folder.str(), realFileSystem()).dayFileMinutesBefore, 20);
    const auto prefsAfter = std::filesystem::exists(folder / "Preferences.rmx")
                                ? readBytes(folder / "Preferences.rmx")
                                : Bytes{};
    EXPECT_EQ(prefsAfter, prefsBefore);
}

} // namespace
} // namespace fb::test
