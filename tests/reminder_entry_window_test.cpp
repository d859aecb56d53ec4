// Entering reminders through the entry panel's real widgets, checked on disk.
#include "reminder_window_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace fb::test {
namespace {

class ReminderEntryTest : public ReminderWindowTest {
protected:
    // Clears the box, then sends one key event per UTF-16 unit of the text. The box ends up
    // holding exactly the given text only if it is enabled and accepts those keys.
    void type(const char *box, const QString &text) {
        auto *edit = child<QLineEdit>(box);
        edit->clear();
        // QTest's own keyClicks knows only ASCII keys; other characters arrive as the
        // text of a key event, as an input method would deliver them.
        for (const QChar c : text) {
            // Code units below 0x80 can go through keyClick as Latin-1 characters. Any other
            // character, such as the é of "Café", is sent as the text of a key event with no key
            // code.
            if (c.unicode() < 0x80)
                QTest::keyClick(edit, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }
    // A click toggles the check box, so calling includeTime twice turns the time off again, as the
    // enable-and-disable test relies on.
    void includeTime() { QTest::mouseClick(child<QCheckBox>("chkIncTime"), Qt::LeftButton); }
    // This is a radio button, so a second click leaves yearly chosen. Only a click on optDay
    // switches back to one-day.
    void chooseYearly() { QTest::mouseClick(child<QRadioButton>("optYearly"), Qt::LeftButton); }
    void clickSet() { QTest::mouseClick(child<QPushButton>("cmdSetReminder"), Qt::LeftButton); }
    // Sends Return to the reminder text box, the keyboard path that the Enter tests compare with
    // the button.
    void pressEnter() { QTest::keyClick(child<QLineEdit>("txtReminder"), Qt::Key_Return); }
};

// The 160-byte text field: the given bytes, then spaces.
Bytes textField(const std::string &bytes) {
    // Expects the bytes in the file's single-byte encoding, so é is passed as "\xE9". resize pads
    // "Dentist" (7 bytes) with 153 spaces to reach kTextWidth, and it would also cut a longer
    // string.
    Bytes field(bytes.begin(), bytes.end());
    field.resize(ReminderRecord::kTextWidth, ' ');
    return field;
}

// head is taken by value, so the caller's vector is untouched and the joined copy is returned.
Bytes concat(Bytes head, const Bytes &tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// No date is shown first, so the record goes into the 14/9 day file with year 2009, the window's
// starting date as these tests expect it.
TEST_F(ReminderEntryTest, UntimedOneDayReminderIsStoredByteForByte) {
    type("txtReminder", QStringLiteral("Dentist"));
    clickSet();

    // The 15 bytes that follow the text field. Each two-byte value is stored low byte first, as
    // the year shows.
    const Bytes fields = {
        0x00, 0x00,                // reservedA
        0x00, 0x00,                // reservedB
        0xD9, 0x07,                // year 2009
        0x00, 0x00,                // one-day
        0x00, 0x00,                // no time
        ' ',  ' ',  ' ', ' ', ' ', // time
    };
    const Bytes expected = concat(textField("Dentist"), fields);
    // Checks the expected layout itself (160 + 15 bytes) first, so a miscounted literal fails here
    // rather than as a puzzling file mismatch.
    ASSERT_EQ(expected.size(), 175u);
    EXPECT_EQ(readBytes(dayFile(14, 9)), expected);
    // A successful store shows no message box.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(ReminderEntryTest, TimedYearlyReminderIsStoredByteForByte) {
    // Sends é through the non-ASCII branch of type. The file must then hold it as the single byte
    // 0xE9.
    type("txtReminder", QStringLiteral("Café"));
    chooseYearly();
    // Checking Include time must come before typing the hour and minute, because typing only
    // reaches the boxes while they are enabled.
    includeTime();
    type("txtHour", QStringLiteral("10"));
    type("txtMinute", QStringLiteral("30"));
    clickSet();

    // Here both flags are all-ones two-byte values, and "10:30" fills the five-byte time field
    // exactly, so no padding follows.
    const Bytes fields = {
        0x00, 0x00,                // reservedA
        0x00, 0x00,                // reservedB
        0xD9, 0x07,                // year 2009
        0xFF, 0xFF,                // yearly
        0xFF, 0xFF,                // time given
        '1',  '0',  ':', '3', '0', // time
    };
    const Bytes expected = concat(textField("Caf\xE9"), fields);
    ASSERT_EQ(expected.size(), 175u);
    EXPECT_EQ(readBytes(dayFile(14, 9)), expected);
}

TEST_F(ReminderEntryTest, TextIsCutTo160BytesAfterEncoding) {
    // 159 letters and an e-acute fill the field exactly in Windows-1252, though the
    // e-acute takes two bytes in UTF-8; what follows is cut.
    type("txtReminder", QString(159, QLatin1Char('x')) + QStringLiteral("éyz"));
    clickSet();

    const Bytes stored = readBytes(dayFile(14, 9));
    ASSERT_EQ(stored.size(), 175u);
    const Bytes expectedText = textField(std::string(159, 'x') + "\xE9");
    // Only the first 160 bytes are compared. The other 15 are the fields checked by the tests
    // above.
    EXPECT_TRUE(std::equal(expectedText.begin(), expectedText.end(), stored.begin()));
}

// One row of the time table. name becomes the test's suffix through the lambda passed to
// INSTANTIATE_TEST_SUITE_P, and storedTime is read only when message is null.
struct TimeCase {
    const char *name;
    bool includeTime;
    const char *hour;
    const char *minute;
    const char *message;    // the one box shown, or nullptr when the reminder is stored
    const char *storedTime; // the 5-byte time field when stored
};

class TimeEntryTest : public ReminderEntryTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeEntryTest, IsStoredOrRefused) {
    const TimeCase &c = GetParam();
    type("txtReminder", QStringLiteral("Call home"));
    // The check box is clicked only for cases that want a time. Otherwise it stays off and the
    // boxes stay disabled.
    if (c.includeTime)
        includeTime();
    // Typing reaches the boxes only while they are enabled.
    child<QLineEdit>("txtHour")->setText(QString::fromUtf8(c.hour));
    child<QLineEdit>("txtMinute")->setText(QString::fromUtf8(c.minute));
    clickSet();

    // A refusal shows exactly one "inform" box titled "Calendar", writes no day file, and leaves
    // the reminder text in place for the user to correct.
    if (c.message) {
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("inform"));
        EXPECT_EQ(messages.boxes[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Calendar"));
        EXPECT_FALSE(std::filesystem::exists(dayFile(14, 9)));
        EXPECT_EQ(child<QLineEdit>("txtReminder")->text(), QStringLiteral("Call home"));
        return;
    }
    // A store shows no box and writes exactly one record whose time field matches storedTime and
    // whose flag matches the check box. It then clears the reminder text.
    EXPECT_TRUE(messages.boxes.empty());
    const std::vector<ReminderRecord> records = readDay(14, 9);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].time, c.storedTime);
    EXPECT_EQ(records[0].includeTime, toFlag(c.includeTime));
    EXPECT_EQ(child<QLineEdit>("txtReminder")->text(), QString());
}

const char *const kHourRange = "The reminder hour must be under 24.";
const char *const kMinuteRange = "The reminder minute must be under 60.";
const char *const kHourNumber = "The reminder hour must be a number.";
const char *const kMinuteNumber = "The reminder minute must be a number.";
// This is the message for " 09 " and " 30.5": after trimming, the parts join as "09:30.5", 7
// characters against a field of 5.
const char *const kTooLong0930 =
    "The reminder time 09:30.5 is too long: a reminder keeps 5 characters.";

// The cases show the rules. An hour is refused only above 23 and a minute only above 59, so "23.5"
// and "59.01" are refused while "-1" passes. The hour is checked before the minute. Each part is
// trimmed but not reformatted, and "9" and "5" store as "9:5" padded with two spaces. A joined
// time over five characters is refused rather than cut, for example "23.0:59.0" (9) and "-10:05"
// (6).
INSTANTIATE_TEST_SUITE_P(
    Bounds, TimeEntryTest,
    ::testing::Values(TimeCase{"Hour24", true, "24", "00", kHourRange, nullptr},
                      TimeCase{"Minute60", true, "23", "60", kMinuteRange, nullptr},
                      TimeCase{"LastMinuteOfDay", true, "23", "59", nullptr, "23:59"},
                      TimeCase{"HalfPastTwentyThree", true, "23.5", "00", kHourRange, nullptr},
                      TimeCase{"MinuteJustOver", true, "12", "59.01", kMinuteRange, nullptr},
                      TimeCase{"HourCheckedFirst", true, "24", "60", kHourRange, nullptr},
                      TimeCase{"NegativesPass", true, "-1", "-1", nullptr, "-1:-1"},
                      TimeCase{"NotNormalised", true, "9", "5", nullptr, "9:5  "},
                      TimeCase{"NegativeHourAsTyped", true, "-1", "05", nullptr, "-1:05"},
                      // Spaces around hour and minute go; what is left is stored as typed.
                      TimeCase{"SpaceAfterTheHour", true, "09 ", "30", nullptr, "09:30"},
                      TimeCase{"SpacesAroundBoth", true, " 9 ", "  5 ", nullptr, "9:5  "},
                      TimeCase{"SpaceBeforeTheHour", true, " 9", "05", nullptr, "9:05 "},
                      // Cut to the field's five characters, these would be other times.
                      TimeCase{"DecimalsTooLong", true, "23.0", "59.0",
                               "The reminder time 23.0:59.0 is too long: a reminder keeps 5 "
                               "characters.",
                               nullptr},
                      TimeCase{"DecimalMinuteTooLong", true, " 09 ", " 30.5", kTooLong0930,
                               nullptr},
                      TimeCase{"NegativeHourTooLong", true, "-10", "05",
                               "The reminder time -10:05 is too long: a reminder keeps 5 "
                               "characters.",
                               nullptr},
                      TimeCase{"HourLetters", true, "ten", "00", kHourNumber, nullptr},
                      TimeCase{"HourEmpty", true, "", "00", kHourNumber, nullptr},
                      TimeCase{"MinuteLetters", true, "10", "3o", kMinuteNumber, nullptr},
                      TimeCase{"MinuteEmpty", true, "10", "", kMinuteNumber, nullptr},
                      TimeCase{"BoxesIgnoredWithoutTime", false, "99", "abc", nullptr, "     "}),
    [](const ::testing::TestParamInfo<TimeCase> &info) { return info.param.name; });

// Both boxes start disabled and are enabled by the check box.
TEST_F(ReminderEntryTest, IncludeTimeEnablesAndDisablesTheTimeBoxes) {
    auto *hour = child<QLineEdit>("txtHour");
    auto *minute = child<QLineEdit>("txtMinute");
    EXPECT_FALSE(hour->isEnabled());
    EXPECT_FALSE(minute->isEnabled());

    includeTime();
    EXPECT_TRUE(hour->isEnabled());
    EXPECT_TRUE(minute->isEnabled());
    type("txtHour", QStringLiteral("7"));

    includeTime();
    EXPECT_FALSE(hour->isEnabled());
    EXPECT_FALSE(minute->isEnabled());
    // Disabling keeps what was typed: the hour stays "7" and the minute keeps its starting "00".
    EXPECT_EQ(hour->text(), QStringLiteral("7"));
    EXPECT_EQ(minute->text(), QStringLiteral("00"));
}

// The button store clears only the reminder text, so Include time stays on with hour "9" and
// minute "00" for the Enter store. Both records should therefore match byte for byte.
TEST_F(ReminderEntryTest, EnterInTheTextStoresExactlyAsTheButton) {
    type("txtReminder", QStringLiteral("Dentist"));
    includeTime();
    type("txtHour", QStringLiteral("9"));
    clickSet();
    const Bytes byButton = readBytes(dayFile(14, 9));
    // Deleting the file makes the second store start a fresh file, so the whole files can be
    // compared.
    std::filesystem::remove(dayFile(14, 9));

    type("txtReminder", QStringLiteral("Dentist"));
    pressEnter();
    EXPECT_EQ(readBytes(dayFile(14, 9)), byButton);
    EXPECT_EQ(child<QLineEdit>("txtReminder")->text(), QString());
}

TEST_F(ReminderEntryTest, EnterRefusesABadHourAsTheButtonDoes) {
    includeTime();
    type("txtHour", QStringLiteral("25"));
    type("txtReminder", QStringLiteral("Dentist"));
    // Enter takes the same checks as the button. Hour 25 is refused with the hour-range message
    // and nothing is written.
    pressEnter();
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].text, QString::fromUtf8(kHourRange));
    EXPECT_FALSE(std::filesystem::exists(dayFile(14, 9)));
}

TEST_F(ReminderEntryTest, FocusReturnsToTheTextAfterTheButton) {
    window->activateWindow();
    // QApplication::focusWidget is only meaningful once the window is active, so the test waits
    // for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Focus goes to the button first, so the check below shows that the window moved it back to
    // the text box.
    child<QPushButton>("cmdSetReminder")->setFocus();
    type("txtReminder", QStringLiteral("Dentist"));
    clickSet();
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("txtReminder"));

    // Also after a refusal, so the user can go on typing.
    includeTime();
    // "x" is refused as not a number, which gives the refusal path.
    type("txtHour", QStringLiteral("x"));
    child<QPushButton>("cmdSetReminder")->setFocus();
    clickSet();
    EXPECT_EQ(QApplication::focusWidget(), child<QLineEdit>("txtReminder"));
}

TEST_F(ReminderEntryTest, NewReminderIsListedLastWithTheFirstSelected) {
    // The day file already holds a 2009 one-day reminder before the date is shown, so the list
    // starts with "Dentist".
    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    showDate(14, 9, 2009);
    type("txtReminder", QStringLiteral("Haircut"));
    clickSet();

    // New records are appended, so Haircut is listed after Dentist. Both the text list and the
    // time list select row 0 after the refresh.
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Haircut"}));
    EXPECT_EQ(child<QListView>("lstReminders")->currentIndex().row(), 0);
    EXPECT_EQ(child<QListView>("lstRemindTime")->currentIndex().row(), 0);
    EXPECT_EQ(child<QLineEdit>("txtReminder")->text(), QString());
}

TEST_F(ReminderEntryTest, EmptyOneDayTextIsListedAsAnEmptyEntry) {
    // Setting an empty one-day text still stores one record and lists it as an empty entry.
    clickSet();
    EXPECT_EQ(listedTexts(), QStringList{QString()});
    ASSERT_EQ(readDay(14, 9).size(), 1u);
}

TEST_F(ReminderEntryTest, EmptyYearlyTextIsStoredButNotListed) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
    showDate(14, 9, 2009);
    chooseYearly();
    clickSet();

    // The yearly record with blank text is appended as the second record, but the listing skips
    // it.
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
    const std::vector<ReminderRecord> records = readDay(14, 9);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(records[1].isYearly());
    EXPECT_EQ(trimSpaces(records[1].text), "");
}

TEST_F(ReminderEntryTest, EmptyYearlyTextAloneLeavesNoDayFile) {
    // The refresh after the store lists nothing, and a file holding only an empty yearly
    // record has nothing any year could show.
    chooseYearly();
    clickSet();
    // Unlike the test above, nothing else is on the day, so the file is removed as well.
    EXPECT_TRUE(listedTexts().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(dayFile(14, 9)));
}

TEST_F(ReminderEntryTest, YearlyReminderIsListedAYearLaterAndOneDayIsNot) {
    type("txtReminder", QStringLiteral("Birthday"));
    chooseYearly();
    clickSet();
    type("txtReminder", QStringLiteral("Dentist"));
    // Switches back to a one-day reminder for the second record. Otherwise the yearly choice would
    // stay selected.
    QTest::mouseClick(child<QRadioButton>("optDay"), Qt::LeftButton);
    clickSet();
    EXPECT_EQ(listedTexts(), (QStringList{"Birthday", "Dentist"}));

    // In 2010 the 2009 one-day reminder drops out, while the yearly one stays.
    showDate(14, 9, 2010);
    EXPECT_EQ(listedTexts(), QStringList{"Birthday"});
    // The frame title shows the date as day/month/year, without leading zeros.
    EXPECT_EQ(window->findChild<QGroupBox *>(QStringLiteral("fraReminder"))->title(),
              QStringLiteral("14/9/2010"));
}

} // namespace
} // namespace fb::test
