// Requests that reach a running window from other programs: a date to show (furrow open, a
// notice's "Open") and coming to the front with a request left in the hand-off file (a later
// start), never moving the date under an open dialog.
#include "reminder_window_fixture.h"

#include "handoff/handoff_file.h"
#include "storage/record_file.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>

namespace fb::test {
namespace {

constexpr int kLimitMs = 10000;

class RequestsTest : public ReminderWindowTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder / "home");
        ReminderWindowTest::SetUp();
        ASSERT_TRUE(window->Load());
        writeDay(5, 3, {oneDayReminder("Dentist", 2009)});
        writeDay(20, 3, {yearlyReminder("Birthday", 2001)});
    }

    std::string handoffPath() const { return (folder / "home" / "rmx_log.rmx").string(); }
    std::string pendingRecord() const {
        RecordFile file;
        file.openForReading(handoffPath(), HandoffRecord::kLength);
        const std::string text(trimSpaces(decodeHandoff(file.read(kPendingRecord).data()).text));
        file.close();
        return text;
    }
};

TEST_F(RequestsTest, ADateOfTheCurrentYearIsShownWithItsMonthsMarks) {
    EXPECT_TRUE(window->ShowRequestedDate(5, 3));
    EXPECT_EQ(window->calendar()->date(), (Date{5, 3, 2009}));
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
    EXPECT_TRUE(window->calendar()->isMarked(5));
    EXPECT_TRUE(window->calendar()->isMarked(20));
    EXPECT_EQ(child<QGroupBox>("fraReminder")->title(), "5/3/2009");

    // 2009 has no 29 February: nothing moves.
    EXPECT_FALSE(window->ShowRequestedDate(29, 2));
    EXPECT_FALSE(window->ShowRequestedDate(0, 3));
    EXPECT_FALSE(window->ShowRequestedDate(1, 13));
    EXPECT_EQ(window->calendar()->date(), (Date{5, 3, 2009}));
    EXPECT_TRUE(messages.boxes.empty());
}

// A confirmation acts on the day it was asked about: the date waits for the dialog to close.
TEST_F(RequestsTest, ADateWaitsForAnOpenDialog) {
    QDialog dialog(window.get());
    dialog.setModal(true);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }));

    EXPECT_TRUE(window->ShowRequestedDate(5, 3));
    EXPECT_EQ(window->calendar()->date(), (Date{14, 9, 2009}));
    dialog.close();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return window->calendar()->date() == Date{5, 3, 2009};
        },
        kLimitMs));
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
}

TEST_F(RequestsTest, ComingForwardShowsAndResetsARequestLeftInTheHandoffFile) {
    HandoffFile(handoffPath()).requestDate({5, 3});
    window->ComeForward();
    EXPECT_EQ(window->calendar()->date(), (Date{5, 3, 2009}));
    EXPECT_EQ(listedTexts(), QStringList{"Dentist"});
    EXPECT_EQ(pendingRecord(), "0") << "the next start must not jump again";

    // Without a request it only comes forward.
    window->calendar()->setDate({20, 3, 2009});
    window->RefreshDay();
    window->ComeForward();
    EXPECT_EQ(window->calendar()->date(), (Date{20, 3, 2009}));

    // A request for a day this year lacks is reset and shows nothing.
    HandoffFile(handoffPath()).requestDate({29, 2});
    window->ComeForward();
    EXPECT_EQ(window->calendar()->date(), (Date{20, 3, 2009}));
    EXPECT_EQ(pendingRecord(), "0");
    EXPECT_TRUE(messages.boxes.empty());
}

} // namespace
} // namespace fb::test
