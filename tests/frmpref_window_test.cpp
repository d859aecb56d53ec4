// The preferences window on its own: layout, reading at activation, the saves, the defaults.
#include "preferences/frmpref.h"
#include "preferences/reminder_entry_panel.h"
#include "test_support.h"
#include "ui/twips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace fb {
namespace {

using test::readBytes;
using test::RecordedMessages;
using test::TempFolder;
using test::writeBytes;

// Records what the window asks of the main window's entry panel, in order.
class RecordedPanel final : public ReminderEntryPanel {
public:
    // Each override records its call as text, arguments included, so a test can compare the whole
    // sequence against one expected list.
    void SelectYearlyEvent() override { calls.push_back("yearly"); }
    void SetIncludeTime(bool include) override {
        calls.push_back(std::string("include time ") + (include ? "on" : "off"));
    }
    void SetCalendarDay(int day) override { calls.push_back("day " + std::to_string(day)); }
    void SetCalendarMonth(int month) override { calls.push_back("month " + std::to_string(month)); }
    void SetReminderText(const QString &text) override {
        calls.push_back("text " + text.toStdString());
    }
    void SetReminder() override { calls.push_back("set"); }
    void GetDayMonthYear() override { calls.push_back("today"); }

    // Calls in the order received, for example "day 25" for SetCalendarDay(25).
    std::vector<std::string> calls;
};

// Each test gets a fresh window over its own temporary folder; the QPointer turns null once the
// window deletes itself, so tests can tell when that has happened.
class PrefWindow : public ::testing::Test {
protected:
    // After the window has deleted itself data() is null and deleting null does nothing, so tests
    // that close the window need no cleanup of their own.
    ~PrefWindow() override { delete window.data(); }

    // The file the window reads at activation and rewrites on every change.
    std::filesystem::path prefsPath() const { return folder / "Preferences.rmx"; }
    QCheckBox *box(const char *name) const { return window->findChild<QCheckBox *>(name); }
    QComboBox *days() const { return window->findChild<QComboBox *>("cmbWarning"); }
    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }

    // Showing the window also activates it, which is when the file is read; the tests that check
    // the boxes after this rely on that.
    void showWindow() {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    }
    // Sends a WindowActivate event directly, so the window rereads the file without being hidden
    // and shown again.
    void activate() {
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(window, &activation);
    }
    void click(const char *name) { QTest::mouseClick(box(name), Qt::LeftButton); }
    // Opens the drop-down, moves to the entry and presses Enter, as a user chooses one.
    void choose(const QString &entry) {
        QComboBox *list = days();
        list->showPopup();
        QAbstractItemView *view = list->view();
        // findText gives -1 for a missing entry and index(-1, 0) is invalid, so the assertion
        // below reports the unknown entry by its text.
        const QModelIndex index = list->model()->index(list->findText(entry), 0);
        ASSERT_TRUE(index.isValid()) << entry.toStdString();
        view->setCurrentIndex(index);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_FALSE(view->isVisible()) << "the drop-down closes on the choice";
    }

    TempFolder folder;
    RecordedMessages messages;
    RecordedPanel panel;
    // Declared after the folder, messages and panel, so those exist when the window is built from
    // them; the destructor deletes the window before any of them is destroyed.
    QPointer<frmPref> window = new frmPref(folder.str(), realFileSystem(), messages, panel);
};

// One control's object name, its designed rectangle in twips and its caption.
struct Place {
    const char *name;
    TwipRect twips;
    const char *text;
};

TEST_F(PrefWindow, LaysOutTheControlsAsDesigned) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Calendar Preferences"));
    const qreal dpi = window->logicalDpiY();
    // A twip is 1/1440 inch, so at 96 dpi the 4575 twips of the width span 305 pixels.
    EXPECT_EQ(window->size(), QSize(twipsToPixels(4575, dpi), twipsToPixels(1815, dpi)));
    EXPECT_TRUE(window->windowFlags().testFlags(Qt::WindowMinMaxButtonsHint));
    // A minimum size of zero lets the window be shrunk freely.
    EXPECT_EQ(window->minimumSize(), QSize(0, 0)) << "the border is sizable";
    EXPECT_FALSE(window->testAttribute(Qt::WA_SetWindowIcon)) << "no icon of its own";

    const Place places[] = {
        {"chkWarning", {120, 120, 2655, 255}, "Display warning on reminder day"},
        {"chkWarningPrior", {120, 480, 1455, 255}, "Display warning"},
        {"cmbWarning", {1560, 480, 735, 315}, ""},
        {"Label2", {2280, 480, 2655, 255}, "days prior to the reminder day"},
        {"cmdDefaults", {1920, 1200, 1215, 495}, "Load Default Reminders"},
        {"cmdOK", {3240, 1200, 1215, 495}, "OK"},
    };
    // Each control is found by object name and must sit at its converted rectangle, carry an
    // accessible name and show its caption; the combo box is neither a button nor a label, so its
    // expected text is empty.
    for (const Place &p : places) {
        SCOPED_TRACE(p.name);
        auto *w = window->findChild<QWidget *>(p.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), toPixels(p.twips, dpi));
        EXPECT_FALSE(w->accessibleName().isEmpty());
        QString text;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            text = b->text();
        else if (auto *l = qobject_cast<QLabel *>(w))
            text = l->text();
        EXPECT_EQ(text, QString::fromLatin1(p.text));
    }

    // As designed, until activation sets them from the file.
    EXPECT_TRUE(box("chkWarning")->isChecked());
    EXPECT_TRUE(box("chkWarningPrior")->isChecked());
    QStringList entries;
    for (int i = 0; i < days()->count(); ++i)
        entries << days()->itemText(i);
    // Entries run from "01" to "25"; the zero-padding makes text order match number order, which
    // the sorted copy confirms.
    EXPECT_EQ(entries.size(), 25);
    EXPECT_EQ(entries.first(), QStringLiteral("01"));
    EXPECT_EQ(entries.last(), QStringLiteral("25"));
    QStringList sorted = entries;
    sorted.sort();
    EXPECT_EQ(entries, sorted);
    EXPECT_FALSE(days()->isEditable());
    EXPECT_EQ(days()->currentIndex(), -1);
    // Building the window alone neither reads nor creates the file.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(prefsPath().string())));
}

TEST_F(PrefWindow, CaptionsFitWithinTheWindow) {
    for (const char *name : {"chkWarning", "chkWarningPrior"}) {
        SCOPED_TRACE(name);
        QCheckBox *b = box(name);
        QStyleOptionButton option;
        option.initFrom(b);
        option.text = b->text();
        // The space the style leaves for the caption beside the check indicator; the caption's
        // width in the box's own font must fit inside it.
        const QRect text = b->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), text.width());
    }
    // The label runs past the window's right edge; its caption must end before it.
    auto *label = window->findChild<QLabel *>("Label2");
    // The caption's right end is the label's x plus its text advance.
    EXPECT_LE(label->x() + label->fontMetrics().horizontalAdvance(label->text()), window->width());
}

TEST_F(PrefWindow, FirstOpeningWithNoFileShowsNothingChosen) {
    showWindow();
    EXPECT_FALSE(box("chkWarning")->isChecked());
    EXPECT_FALSE(box("chkWarningPrior")->isChecked());
    EXPECT_EQ(days()->currentIndex(), -1);
    // Activation leaves the keyboard focus on the days list.
    EXPECT_EQ(window->focusWidget(), days());
    // Reading creates the file empty, and an empty file reads as all zero.
    EXPECT_EQ(readBytes(prefsPath()), Bytes{});
    // PrefsRecord{} is value-initialised to all zero, which is what the window holds after reading
    // an empty file.
    EXPECT_EQ(window->preferences(), PrefsRecord{});
}

TEST_F(PrefWindow, ActivationReadsTheFileIntoTheBoxesAndSavesNothing) {
    showWindow();
    struct Case {
        const char *name;
        Bytes stored;
        bool warning, warningPrior;
    };
    // Each flag is a little-endian 16-bit value, and FF FF is -1, the only value that checks a
    // box; the first pair drives chkWarningPrior and the second chkWarning, so "ahead only" checks
    // just the prior box. Four bytes make less than a whole record and read as zero.
    const Case cases[] = {
        {"both on", {0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00}, true, true},
        {"ahead only", {0xFF, 0xFF, 0x00, 0x00, 0x07, 0x00}, false, true},
        {"on the day only", {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00}, true, false},
        {"flags other than -1 are off", {0x01, 0x00, 0xFE, 0xFF, 0x07, 0x00}, false, false},
        {"short file", {0xFF, 0xFF, 0xFF, 0xFF}, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(prefsPath(), c.stored);
        activate();
        EXPECT_EQ(box("chkWarning")->isChecked(), c.warning);
        EXPECT_EQ(box("chkWarningPrior")->isChecked(), c.warningPrior);
        EXPECT_EQ(days()->currentIndex(), -1) << "the days list is never set from the file";
        // Activation only reads: the file keeps exactly the bytes written.
        EXPECT_EQ(readBytes(prefsPath()), c.stored);
    }
}

// Each case gets a fresh window; the file is written first when stored is set, the steps are
// applied in order, and the file's whole content is compared afterwards.
struct ChangeCase {
    const char *name;
    std::optional<Bytes> stored; // none: no file
    std::vector<QString> steps;  // a check box's name, or a days entry to choose
    Bytes expected;
};

TEST_F(PrefWindow, EveryChangeSavesTheWindowsCopyWhole) {
    // The days byte holds the chosen count, so 0x0C is 12 and 0x19 is 25; the switch pairs are
    // written as the window's copy holds them, so values other than -1 survive a change of days
    // alone, and a three-byte file reads as zero before the save.
    const ChangeCase cases[] = {
        {"display warning and 05 from no file",
         std::nullopt,
         {"chkWarningPrior", "05"},
         {0xFF, 0xFF, 0x00, 0x00, 0x05, 0x00}},
        {"the day box alone keeps the stored days",
         Bytes{0x00, 0x00, 0x00, 0x00, 0x09, 0x00},
         {"chkWarning"},
         {0x00, 0x00, 0xFF, 0xFF, 0x09, 0x00}},
        {"days alone write the stored boxes back",
         Bytes{0xFF, 0xFF, 0x00, 0x00, 0x03, 0x00},
         {"12"},
         {0xFF, 0xFF, 0x00, 0x00, 0x0C, 0x00}},
        {"days alone keep switches stored as other values",
         Bytes{0x01, 0x00, 0x02, 0x00, 0x03, 0x00},
         {"25"},
         {0x01, 0x00, 0x02, 0x00, 0x19, 0x00}},
        {"unchecking both",
         Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0x00},
         {"chkWarning", "chkWarningPrior"},
         {0x00, 0x00, 0x00, 0x00, 0x07, 0x00}},
        {"a short file is made whole",
         Bytes{0xFF, 0xFF, 0xFF},
         {"01"},
         {0x00, 0x00, 0x00, 0x00, 0x01, 0x00}},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, so no file left by an earlier case is read.
        TempFolder own;
        const auto path = own / "Preferences.rmx";
        if (c.stored)
            writeBytes(path, *c.stored);
        QPointer<frmPref> w = new frmPref(own.str(), realFileSystem(), messages, panel);
        // The swap puts the case's window where the fixture's helpers look; the second swap
        // restores the fixture's window before the case's window is deleted.
        std::swap(w, window);
        showWindow();
        for (const QString &step : c.steps) {
            // Steps that start with "chk" name check boxes; every other step is a days entry such
            // as "05".
            if (step.startsWith(QStringLiteral("chk")))
                click(step.toLatin1().constData());
            else
                choose(step);
        }
        EXPECT_EQ(readBytes(path), c.expected);
        std::swap(w, window);
        delete w.data();
    }
    // None of these changes raises a message box.
    EXPECT_TRUE(messages.boxes.empty());
}

TEST_F(PrefWindow, ChosenEntryStaysShownAfterTheSave) {
    showWindow();
    choose(QStringLiteral("07"));
    EXPECT_EQ(days()->currentText(), QStringLiteral("07"));
    // The window's copy holds the chosen entry as the number 7.
    EXPECT_EQ(window->preferences().daysPrior, 7);
}

TEST_F(PrefWindow, MirroringSetsOnlyTheBoxes) {
    // The record's first flag drives chkWarningPrior and its second chkWarning, as in the file, so
    // only the on-the-day box is checked here.
    window->MirrorSwitches({0, -1, 9});
    EXPECT_TRUE(box("chkWarning")->isChecked());
    EXPECT_FALSE(box("chkWarningPrior")->isChecked());
    // Mirroring touches neither the window's copy nor the file.
    EXPECT_EQ(window->preferences(), PrefsRecord{});
    EXPECT_FALSE(std::filesystem::exists(prefsPath()));
}

TEST_F(PrefWindow, DefaultsDriveThePanelReportAndClose) {
    showWindow();
    // The spy is attached before the click, because the window closes during the click's handling.
    QSignalSpy closed(window.data(), &frmPref::closed);
    QTest::mouseClick(button("cmdDefaults"), Qt::LeftButton);

    // A single switch to yearly events with no time, then day, month, text and set for each of the
    // five defaults, and a last call to fetch today's date.
    const std::vector<std::string> expected = {
        "yearly",
        "include time off",
        "day 25",
        "month 12",
        "text Christmas Day",
        "set",
        "day 24",
        "month 12",
        "text Christmas Eve",
        "set",
        "day 26",
        "month 12",
        "text Boxing Day",
        "set",
        "day 1",
        "month 1",
        "text New Years Day",
        "set",
        "day 31",
        "month 12",
        "text New Years Eve",
        "set",
        "today",
    };
    EXPECT_EQ(panel.calls, expected);
    ASSERT_EQ(messages.boxes.size(), 1u);
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("inform"));
    EXPECT_EQ(messages.boxes[0].title, QStringLiteral("Calendar"));
    EXPECT_EQ(messages.boxes[0].text,
              QStringLiteral("Defaults loaded:\r\n\r\n     - Christmas Eve\r\n     - Christmas "
                             "Day\r\n     - Boxing Day\r\n     - New Years Eve\r\n     - New "
                             "Years Day\r\n\r\nPlease do not click this again unless you delete "
                             "all reminders\r\nas otherwise you will have these events repeated "
                             "on the days."));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window->isVisible());
    // The window's deletion is deferred; running the pending DeferredDelete events lets the
    // QPointer show that the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "the window unloads itself when closed";
}

TEST_F(PrefWindow, OKClosesAndUnloads) {
    showWindow();
    QSignalSpy closed(window.data(), &frmPref::closed);
    QTest::mouseClick(button("cmdOK"), Qt::LeftButton);
    EXPECT_EQ(closed.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    // Closing with OK never touches the entry panel.
    EXPECT_TRUE(panel.calls.empty());
}

TEST(PrefWindowFailure, AFileThatCannotBeOpenedEndsWithTheSystemsDescription) {
    TempFolder folder;
    RecordedMessages messages;
    RecordedPanel panel;
    // The given folder does not exist, so no preferences file can be opened or created in it.
    QPointer<frmPref> window =
        new frmPref((folder / "gone").string(), realFileSystem(), messages, panel);
    QSignalSpy closed(window.data(), &frmPref::closed);
    window->show();
    // Showing is enough to reach the failure, since showing reads the file.
    ASSERT_FALSE(messages.boxes.empty());
    EXPECT_EQ(messages.boxes[0].kind, QStringLiteral("fatal"));
    // The message must include the system's own error text for the missing path.
    EXPECT_TRUE(messages.boxes[0].text.contains(QStringLiteral("No such file")))
        << messages.boxes[0].text.toStdString();
    // At least one close is required, but more than one is accepted.
    EXPECT_GE(closed.count(), 1);
    delete window.data();
}

} // namespace
} // namespace fb
