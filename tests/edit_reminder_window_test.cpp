// Edit Reminder...: the edit window opened on the selected entry, and the record it rewrites.
#include "faulty_file_system.h"
#include "reminder_window_fixture.h"

#include "mainwindow/frmeditreminder.h"
#include "storage/reminder_store.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace fb::test {
namespace {

using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;

// What the user leaves in the edit window before OK; unset parts stay as prefilled.
struct Change {
    std::optional<QString> text = std::nullopt;
    std::optional<bool> yearly = std::nullopt;
    std::optional<bool> includeTime = std::nullopt;
    std::optional<QString> hour = std::nullopt;
    std::optional<QString> minute = std::nullopt;
};

class EditReminderWindowTest : public ReminderWindowTest {
protected:
    // Runs in the constructor body, after both the base and fs are built. It points the fixture's
    // file system at fs, whose failures the tests below switch on and off.
    EditReminderWindowTest() { fileSystem = &fs; }

    // Opens the edit window on entry `row` of the day view through the menu.
    frmEditReminder *openEditor(int row) {
        // Selects the row in the texts list, then triggers the menu action; the edit window is
        // then found by its object name under the main window.
        selectEntry(*child<QListView>("lstReminders"), row);
        child<QAction>("mnuEditReminder")->trigger();
        return editor();
    }
    frmEditReminder *editor() const {
        return window->findChild<frmEditReminder *>(QStringLiteral("frmEditReminder"));
    }
    template <typename W> W *field(frmEditReminder *e, const char *name) const {
        // EXPECT rather than ASSERT because the helper returns a value; a missing field is
        // reported by name and null is returned.
        W *w = e->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Each set part goes in as a user would leave it. The yearly choice is a mouse click on a
    // radio button, so the window's own click handling runs; includeTime is set before the hour
    // and minute.
    void apply(frmEditReminder *e, const Change &c) {
        if (c.text)
            field<QLineEdit>(e, "txtReminder")->setText(*c.text);
        if (c.yearly)
            QTest::mouseClick(field<QRadioButton>(e, *c.yearly ? "optYearly" : "optDay"),
                              Qt::LeftButton);
        if (c.includeTime)
            field<QCheckBox>(e, "chkIncTime")->setChecked(*c.includeTime);
        if (c.hour)
            field<QLineEdit>(e, "txtHour")->setText(*c.hour);
        if (c.minute)
            field<QLineEdit>(e, "txtMinute")->setText(*c.minute);
    }
    void clickOK(frmEditReminder *e) {
        QTest::mouseClick(field<QPushButton>(e, "cmdOK"), Qt::LeftButton);
    }

    FaultyFileSystem fs;
};

// Sets the two reserved fields so the Text case can show that an edit carries them over (7 and -2
// stay).
ReminderRecord withReserved(ReminderRecord r, std::int16_t a, std::int16_t b) {
    r.reservedA = a;
    r.reservedB = b;
    return r;
}

struct EditCase {
    const char *name;
    ReminderRecord stored; // record 2 of three, listed on 14/9/2009
    Change change;
    ReminderRecord expected;
};

class EditEachChangeTest : public EditReminderWindowTest,
                           public ::testing::WithParamInterface<EditCase> {};

// The edited record sits between two others; the file must equal before, expected, after byte for
// byte. The wait lets the deferred deletion run, after which no editor is found, and the day view
// keeps row 1 selected.
TEST_P(EditEachChangeTest, RewritesOnlyThatRecordInItsPlace) {
    const EditCase &c = GetParam();
    const ReminderRecord before = oneDayReminder("Before", 2009);
    const ReminderRecord after = yearlyReminder("After", 2001, "7:00");
    writeDay(14, 9, {before, c.stored, after});
    showDate(14, 9, 2009);

    frmEditReminder *e = openEditor(1);
    ASSERT_NE(e, nullptr);
    apply(e, c.change);
    clickOK(e);

    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(readBytes(dayFile(14, 9)), bytesOf({before, c.expected, after}));
    QTest::qWait(0); // the closed window deletes itself
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(child<QListView>("lstReminders")->currentIndex().row(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EditEachChangeTest,
    ::testing::Values(
        EditCase{"Text", withReserved(oneDayReminder("Dentst", 2009), 7, -2),
                 Change{.text = "Dentist at ten"},
                 withReserved(oneDayReminder("Dentist at ten", 2009), 7, -2)},
        EditCase{"NothingChanged", oneDayReminder(" Lead space", 2009, "9:5"), Change{},
                 oneDayReminder(" Lead space", 2009, "9:5")},
        EditCase{"OneDayToYearly", oneDayReminder("Birthday", 2009), Change{.yearly = true},
                 yearlyReminder("Birthday", 2009)},
        // A yearly reminder keeps the year it was added in while it stays yearly...
        EditCase{"YearlyKeepsItsYear", yearlyReminder("Birthday", 2001),
                 Change{.text = "Birthday party"}, yearlyReminder("Birthday party", 2001)},
        // ...and takes the displayed year when it becomes a one-day reminder.
        EditCase{"YearlyToOneDay", yearlyReminder("Birthday", 2001), Change{.yearly = false},
                 oneDayReminder("Birthday", 2009)},
        EditCase{"TimeAdded", oneDayReminder("Call", 2009),
                 Change{.includeTime = true, .hour = "9", .minute = "5"},
                 oneDayReminder("Call", 2009, "9:5")},
        EditCase{"SpacesAroundTheTimeGo", oneDayReminder("Call", 2009, "10:30"),
                 Change{.hour = "09 ", .minute = " 30"}, oneDayReminder("Call", 2009, "09:30")},
        EditCase{"TimeChanged", oneDayReminder("Call", 2009, "10:30"),
                 Change{.hour = "23", .minute = "59"}, oneDayReminder("Call", 2009, "23:59")},
        EditCase{"TimeRemoved", oneDayReminder("Call", 2009, "10:30"), Change{.includeTime = false},
                 oneDayReminder("Call", 2009)}),
    [](const ::testing::TestParamInfo<EditCase> &info) { return info.param.name; });

// The stored time "9:5" fills the hour "9" and minute "5", and the hour field is enabled because
// the time is included. Cancel after a change leaves the file's bytes as they were and hides the
// window.
TEST_F(EditReminderWindowTest, OpensFilledFromTheSelectedRecord) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), yearlyReminder("Birthday", 2001, "9:5")});
    showDate(14, 9, 2009);
    frmEditReminder *e = openEditor(1);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(field<QLineEdit>(e, "txtReminder")->text(), QStringLiteral("Birthday"));
    EXPECT_TRUE(field<QRadioButton>(e, "optYearly")->isChecked());
    EXPECT_TRUE(field<QCheckBox>(e, "chkIncTime")->isChecked());
    EXPECT_EQ(field<QLineEdit>(e, "txtHour")->text(), QStringLiteral("9"));
    EXPECT_EQ(field<QLineEdit>(e, "txtMinute")->text(), QStringLiteral("5"));
    EXPECT_TRUE(field<QLineEdit>(e, "txtHour")->isEnabled());

    // Cancel stores nothing.
    const Bytes stored = readBytes(dayFile(14, 9));
    apply(e, Change{.text = "Changed"});
    QTest::mouseClick(field<QPushButton>(e, "cmdCancel"), Qt::LeftButton);
    EXPECT_EQ(readBytes(dayFile(14, 9)), stored);
    EXPECT_FALSE(e->isVisible());
}

TEST_F(EditReminderWindowTest, DoubleClickOnAnEntryOpensItAndEnterSaves) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), oneDayReminder("Haircut", 2009)});
    showDate(14, 9, 2009);
    auto *list = child<QListView>("lstReminders");
    const QRect second = list->visualRect(entryAt(*list, 1));
    // A double click is a click, then the second press that the view reads as double.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    frmEditReminder *e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(field<QLineEdit>(e, "txtReminder")->text(), QStringLiteral("Haircut"));

    field<QLineEdit>(e, "txtReminder")->setText(QStringLiteral("Barber"));
    QTest::keyClick(field<QLineEdit>(e, "txtReminder"), Qt::Key_Return);
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Barber"}));
}

// On 2009 the 2010 record does not list, so rows 0 and 1 are the second and third records. Editing
// row 1 must change the third record, which has hour 16, and not the first 2009 record with the
// same text.
TEST_F(EditReminderWindowTest, TheSelectedOfSameTextRecordsIsTheOneChanged) {
    // Another year's record and the first listed one share the selected entry's text.
    const ReminderRecord otherYear = oneDayReminder("Dentist", 2010);
    const ReminderRecord first = oneDayReminder("Dentist", 2009);
    writeDay(14, 9, {otherYear, first, oneDayReminder("Dentist", 2009, "16:00")});
    showDate(14, 9, 2009);
    ASSERT_EQ(listedTexts(), (QStringList{"Dentist", "Dentist"}));

    frmEditReminder *e = openEditor(1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(field<QLineEdit>(e, "txtHour")->text(), QStringLiteral("16"));
    apply(e, Change{.text = "Dentist again"});
    clickOK(e);
    EXPECT_EQ(readBytes(dayFile(14, 9)),
              bytesOf({otherYear, first, oneDayReminder("Dentist again", 2009, "16:00")}));
}

struct RefusalCase {
    const char *name;
    const char *hour;
    const char *minute;
    const char *message;
};

class EditRefusalTest : public EditReminderWindowTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// The file's bytes are read before any change so the check can show that nothing was written and
// the edit window stayed open.
TEST_P(EditRefusalTest, RefusesAsSetReminderDoesAndStaysOpen) {
    const RefusalCase &c = GetParam();
    writeDay(14, 9, {oneDayReminder("Call", 2009, "10:30")});
    const Bytes stored = readBytes(dayFile(14, 9));
    showDate(14, 9, 2009);
    frmEditReminder *e = openEditor(0);
    ASSERT_NE(e, nullptr);
    apply(e, Change{.text = "Changed", .hour = c.hour, .minute = c.minute});
    clickOK(e);

    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("inform"));
    EXPECT_EQ(messages.boxes[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Calendar"));
    EXPECT_EQ(readBytes(dayFile(14, 9)), stored);
    EXPECT_TRUE(e->isVisible());
}

// HourCheckedFirst has both fields out of range and gets only the hour message. "9.25:30" is seven
// characters, over the five a reminder keeps.
INSTANTIATE_TEST_SUITE_P(
    Times, EditRefusalTest,
    ::testing::Values(
        RefusalCase{"Hour24", "24", "00", "The reminder hour must be under 24."},
        RefusalCase{"Minute60", "23", "60", "The reminder minute must be under 60."},
        RefusalCase{"HourCheckedFirst", "24", "60", "The reminder hour must be under 24."},
        RefusalCase{"HourLetters", "ten", "00", "The reminder hour must be a number."},
        RefusalCase{"MinuteEmpty", "10", "", "The reminder minute must be a number."},
        RefusalCase{"TooLongForTheField", "9.25", "30",
                    "The reminder time 9.25:30 is too long: a reminder keeps 5 characters."}),
    [](const ::testing::TestParamInfo<RefusalCase> &info) { return info.param.name; });

TEST_F(EditReminderWindowTest, AFailedEditLeavesTheFileAsItWasAndSaysWhy) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), oneDayReminder("Haircut", 2009)});
    const Bytes stored = readBytes(dayFile(14, 9));
    showDate(14, 9, 2009);
    // Each entry switches on one injected failure, at the write (torn at 100), the sync or the
    // replace.
    const Fault faults[] = {
        Fault().on(Call::write).tornWrite(100),
        Fault().on(Call::sync),
        Fault().on(Call::replace),
    };
    frmEditReminder *e = openEditor(1);
    ASSERT_NE(e, nullptr);
    apply(e, Change{.text = "Barber"});
    // The same edit window is reused, since it stays open after each failure; the boxes are
    // cleared so each round counts its own. Once failures are turned off, the same OK stores
    // "Barber".
    for (std::size_t i = 0; i < std::size(faults); ++i) {
        SCOPED_TRACE(i);
        messages.boxes.clear();
        fs.failOn(faults[i]);
        clickOK(e);
        ASSERT_TRUE(fs.injected());
        // Compares every name and byte under folder 9, so any extra file left beside 14.rmd would
        // fail as well.
        EXPECT_EQ(filesUnder(folder / "9"), (std::map<std::string, Bytes>{{"14.rmd", stored}}));
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("fatal")) << "the error box";
        EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("could not be changed")));
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(window->isVisible());
    }
    fs.failNothing();
    clickOK(e);
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Barber"}));
}

// Another program's change made while the window was open is not overwritten unseen: OK
// says so and shows the newer text; a second OK stores the user's text knowingly.
TEST_F(EditReminderWindowTest, ARecordChangedMeanwhileIsToldOnOKAndNotOverwritten) {
    writeDay(14, 9, {oneDayReminder("Dentist", 2009), oneDayReminder("Market", 2009, "08:00")});
    window->RefreshDay();
    // QPointer turns null if the window deletes itself on close, so the later checks stay valid
    // either way.
    QPointer<frmEditReminder> e = openEditor(1);
    ASSERT_NE(e, nullptr);
    apply(e, Change{.text = "Market at nine"});
    // A second store on the same folder changes the record behind the open window, standing in for
    // the other program.
    ReminderStore(folder.str())
        .changeListed({14, 9, 2009}, 2, oneDayReminder("Market moved to Friday", 2009, "07:30"));

    // The first OK shows an inform box quoting the newer text and time, keeps that text in the
    // file and the list, and keeps row 1 selected and the editor open.
    clickOK(e);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("inform"));
    EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("Another program changed")));
    EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("Market moved to Friday (07:30)")))
        << messages.boxes[0].text.toStdString();
    EXPECT_EQ(trimSpaces(readDay(14, 9).at(1).text), "Market moved to Friday");
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Market moved to Friday"}));
    EXPECT_EQ(child<QListView>("lstReminders")->currentIndex().row(), 1);
    ASSERT_TRUE(e && e->isVisible()) << "what the user typed stays";

    // The second OK adds no box (still one) and stores the user's text.
    clickOK(e);
    EXPECT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(trimSpaces(readDay(14, 9).at(1).text), "Market at nine");
    EXPECT_EQ(listedTexts(), (QStringList{"Dentist", "Market at nine"}));
    EXPECT_TRUE(!e || !e->isVisible());
}

TEST_F(EditReminderWindowTest, ARecordDeletedMeanwhileIsToldAndNotWrittenBack) {
    struct Case {
        const char *name;
        void (*remove)(const std::string &folder);
    };
    // One case removes the whole day file, the other blanks the only record. Either way OK must
    // say the record was deleted, write no text back, leave the list empty, and close the editor.
    const Case cases[] = {
        {"day file removed", [](const std::string &f) { ReminderStore(f).removeDay(14, 9); }},
        {"record blanked",
         [](const std::string &f) {
             ReminderStore(f).blankFirstListed({14, 9, 2009}, "Dentist");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        writeDay(14, 9, {oneDayReminder("Dentist", 2009)});
        window->RefreshDay();
        QPointer<frmEditReminder> e = openEditor(0);
        ASSERT_NE(e, nullptr);
        apply(e, Change{.text = "Barber"});
        c.remove(folder.str());

        clickOK(e);
        ASSERT_EQ(messages.boxes.size(), 1u);
        EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("deleted")));
        // The day file survives only in the blanked case, and then every record in it must have
        // empty text.
        if (std::filesystem::exists(dayFile(14, 9))) {
            for (const ReminderRecord &r : readDay(14, 9))
                EXPECT_EQ(trimSpaces(r.text), "");
        }
        EXPECT_TRUE(listedTexts().isEmpty());
        EXPECT_TRUE(!e || !e->isVisible());
    }
}

// No day entries exist and nothing is selected, so the menu action opens no editor and shows no
// box.
TEST_F(EditReminderWindowTest, NothingSelectedOpensNothing) {
    child<QAction>("mnuEditReminder")->trigger();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
} // namespace fb::test
