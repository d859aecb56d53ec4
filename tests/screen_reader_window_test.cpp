// What a keyboard or screen-reader user meets: the tab order and the controls' spoken names.
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QTest>
#include <gmock/gmock.h>

namespace fb {
namespace {

using test::TempFolder;
using ::testing::ElementsAre;

class ScreenReaderView : public ::testing::Test {
protected:
    ScreenReaderView()
        : clock_(QDateTime(QDate(2009, 9, 14), QTime(9, 0))),
          window_(ProgramPaths{folder_.str(), (folder_ / "furrowbook").string(), folder_.str()},
                  clock_, messages_) {}

    TempFolder folder_;
    test::FixedClock clock_;
    test::RecordedMessages messages_;
    frmCal window_;
};

// The controls Tab reaches, in the order it reaches them, walking the focus chain from the
// calendar once round. Parts of the calendar itself count as the calendar.
TEST_F(ScreenReaderView, TabFollowsTheWindow) {
    window_.show();
    QWidget *cal = window_.calendar();
    QStringList reached;
    QWidget *w = cal;
    do {
        const bool insideCalendar = w == cal || cal->isAncestorOf(w);
        if (!insideCalendar && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&window_) &&
            window_.isAncestorOf(w))
            reached.append(w->objectName());
        w = w->nextInFocusChain();
    } while (w != cal);
    EXPECT_THAT(reached, ElementsAre("txtReminder", "optDay", "optYearly", "chkIncTime", "txtHour",
                                     "txtMinute", "cmdSetReminder", "lstRemindTime", "lstReminders",
                                     "cmdDelReminder"));
}

// Pressing Tab from the calendar, as a keyboard user does: disabled boxes are passed over,
// and the two options are one stop, the one last chosen (the arrow keys move between them).
// The steps run in order on one window, each after the clicks of the steps before it.
TEST_F(ScreenReaderView, TabKeyWalksTheWindow) {
    const struct {
        const char *name;
        QStringList clicks;
        QStringList stops;
    } steps[] = {
        {"at start",
         {},
         {"txtReminder", "optDay", "chkIncTime", "cmdSetReminder", "lstRemindTime", "lstReminders",
          "cmdDelReminder", "cal"}},
        {"yearly with a time",
         {"optYearly", "chkIncTime"},
         {"txtReminder", "optYearly", "chkIncTime", "txtHour", "txtMinute", "cmdSetReminder",
          "lstRemindTime", "lstReminders", "cmdDelReminder", "cal"}},
    };
    window_.show();
    QApplication::setActiveWindow(&window_);
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        for (const QString &name : step.clicks)
            QTest::mouseClick(window_.findChild<QAbstractButton *>(name), Qt::LeftButton);
        window_.calendar()->setFocus();
        QStringList stops;
        for (qsizetype i = 0; i < step.stops.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget *focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            // The calendar takes the focus in its day grid, a part of its own.
            const bool inCalendar = window_.calendar()->isAncestorOf(focus);
            stops.append(inCalendar ? QStringLiteral("cal") : focus->objectName());
        }
        EXPECT_EQ(stops.join(QLatin1Char(' ')).toStdString(),
                  step.stops.join(QLatin1Char(' ')).toStdString());
    }
}

TEST_F(ScreenReaderView, EveryControlHasAName) {
    const struct {
        const char *objectName;
        const char *accessibleName;
    } named[] = {
        {"cal", "Calendar"},
        {"txtReminder", "Reminder text"},
        {"txtHour", "Hour"},
        {"txtMinute", "Minute"},
        {"lstRemindTime", "Reminder times"},
        {"lstReminders", "Reminders"},
        {"optDay", "One Day Event"},
        {"optYearly", "Yearly Event"},
        {"chkIncTime", "Include Time of Reminder"},
        {"cmdSetReminder", "Set Reminder"},
        {"cmdDelReminder", "Delete Reminder"},
    };
    for (const auto &c : named) {
        SCOPED_TRACE(c.objectName);
        auto *w = window_.findChild<QWidget *>(QString::fromLatin1(c.objectName));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->accessibleName(), QString::fromLatin1(c.accessibleName));
    }
    for (QWidget *w : window_.centralWidget()->findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                             qobject_cast<QListView *>(w) || qobject_cast<QGroupBox *>(w) ||
                             qobject_cast<QLabel *>(w);
        // The calendar's own parts are named by the calendar widget itself.
        if (control && !window_.calendar()->isAncestorOf(w) && !w->objectName().isEmpty()) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_FALSE(w->accessibleName().isEmpty());
        }
    }
}

TEST_F(ScreenReaderView, NamesCarryWhatTheCaptionsShow) {
    window_.GetDayMonthYear();
    EXPECT_EQ(window_.findChild<QGroupBox *>("fraReminder")->accessibleName(),
              "New reminder for 14/9/2009");
}

} // namespace
} // namespace fb
