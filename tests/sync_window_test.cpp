// The window's CalDAV sync with a scripted runner in place of the network: Sync Now's progress,
// Cancel and counts, failures as messages, the mass-delete question, the password asked once,
// the settings window and the timer.
#include "reminder_window_fixture.h"

#include "caldav/net/password_source.h"
#include "caldav/net/qt_dav_server.h"
#include "storage/storage_error.h"
#include "sync/calendar_finder.h"
#include "sync/frmsyncsettings.h"
#include "sync/password_prompt.h"
#include "sync/sync_command.h"
#include "sync/sync_keyring.h"
#include "sync/sync_runner.h"
#include "ui/file_chooser.h"
#include "ui/frmprogress.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSpinBox>
#include <QThread>
#include <QTimer>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace fb::test {
namespace {

using caldav::SyncJobResult;
using caldav::SyncOptions;
using caldav::SyncReport;

// Runs each sync from a script of steps on the sync thread, and records every call. A run
// with no step left completes with nothing to do.
class ScriptedRunner final : public SyncRunner {
public:
    using Step = std::function<SyncJobResult(const SyncOptions &)>;
    // One run as the runner saw it: the settings' URL, the password handed in, and the two options
    // the window can set on a repeated run.
    struct Call {
        QString url;
        QString password;
        bool allowMassDelete = false;
        bool reupload = false;
    };

    // Records the call and takes the next step under the lock, then runs the step outside it, so a
    // step that waits on the test's gate does not block then() or calls() from the window's
    // thread. With the script empty, the default SyncJobResult is returned, and the window reports
    // it as a completed run.
    SyncJobResult run(const std::string &, const caldav::SyncSettings &settings,
                      const QString &password, SyncOptions options) override {
        Step step;
        {
            std::lock_guard lock(mutex_);
            calls_.push_back({settings.url, password, options.allowMassDelete, options.reupload});
            if (!steps_.empty()) {
                step = std::move(steps_.front());
                steps_.pop_front();
            }
        }
        return step ? step(options) : SyncJobResult{};
    }

    // Counts calls; it is atomic so the test thread can read it while runs go on.
    void remakeCalendar(const caldav::SyncSettings &, const QString &) override { ++remakes; }
    std::atomic<int> remakes{0};

    // Steps are used first in, first out, one per run, so a test queues them in the order its runs
    // will happen.
    void then(Step step) {
        std::lock_guard lock(mutex_);
        steps_.push_back(std::move(step));
    }
    // Returns a copy taken under the lock, which the test can keep while further runs append.
    std::vector<Call> calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    // Mutable so that the const calls() can lock it.
    mutable std::mutex mutex_;
    std::deque<Step> steps_;
    std::vector<Call> calls_;
};

// A step that throws `failure`.
template <typename Failure> ScriptedRunner::Step failing(const char *message) {
    // Builds a step that throws a Failure made from the message; the return type is there only to
    // satisfy Step.
    return [message](const SyncOptions &) -> SyncJobResult { throw Failure(message); };
}

// Like failing, but throws a DavError carrying a failure kind, which the tests below use to pick
// the message the window shows.
ScriptedRunner::Step failingAs(const char *message, caldav::DavFailure failure) {
    return [message, failure](const SyncOptions &) -> SyncJobResult {
        throw caldav::DavError(message, failure);
    };
}

// A step that finishes at once with the given counts.
ScriptedRunner::Step completing(SyncReport report) {
    return [report](const SyncOptions &) { return SyncJobResult{report, {}}; };
}

// The desktop's secret store in memory; `down` makes it fail as a missing keyring does.
class FakeKeyring final : public SyncKeyring {
public:
    // Counts every read, and every call made off the application's thread; offThread stays 0 only
    // if the window asks the store on its own thread. A non-empty down throws with that text. A
    // pair that was never stored throws the keyring's missing-item text.
    QString password(const QString &url, const QString &user) override {
        ++reads;
        // The keychain's jobs belong to the window's thread; the sync thread is handed them.
        offThread += QThread::currentThread() != QCoreApplication::instance()->thread();
        if (!down.isEmpty())
            throw caldav::PasswordUnavailable(down.toStdString());
        const auto kept = entries.find({url, user});
        if (kept == entries.end())
            throw caldav::PasswordUnavailable("the keyring gave no password: The specified item "
                                              "could not be found in the keyring");
        return kept->second;
    }
    // Storing fails the same way when down is set; remove does not check down.
    void store(const QString &url, const QString &user, const QString &password) override {
        offThread += QThread::currentThread() != QCoreApplication::instance()->thread();
        if (!down.isEmpty())
            throw caldav::PasswordUnavailable(down.toStdString());
        entries[{url, user}] = password;
    }
    void remove(const QString &url, const QString &user) override { entries.erase({url, user}); }

    // Keyed by URL and user; tests read this map directly to see what the window stored or
    // removed.
    std::map<std::pair<QString, QString>, QString> entries;
    QString down;
    int reads = 0;
    int offThread = 0;
};

// Answers the password box from a script; cancels when it runs out.
class ScriptedPrompt final : public PasswordPrompt {
public:
    // Every question's reason is recorded. Answers are used in order, and an empty queue or a
    // nullopt answer both mean the box was cancelled.
    std::optional<QString> askPassword(const QString &why, const QString &,
                                       const QString &) override {
        asked.push_back(why);
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> answers;
    QStringList asked;
};

// An account's calendars from a table; records what it was asked.
class FakeFinder final : public CalendarFinder {
public:
    // Records "URL password" for each search, so a test can see which address and typed password
    // were used. A non-empty failure is thrown as a DavError.
    std::vector<caldav::FoundCalendar> find(const caldav::SyncSettings &settings,
                                            const QString &password) override {
        asked.push_back(settings.url + " " + password);
        if (!failure.empty())
            throw caldav::DavError(failure);
        return calendars;
    }
    // Records the name asked for and returns the same address that the find-calendars test expects
    // to be saved.
    QUrl make(const caldav::SyncSettings &, const QString &, const QString &name) override {
        made.push_back(name);
        return QUrl(QStringLiteral("https://dav.example.org/alice/furrowbook/"));
    }
    std::vector<caldav::FoundCalendar> calendars;
    std::string failure;
    QStringList asked, made;
};

// File box: saving gets no answer, and opening returns whatever the test put in answer.
class ScriptedFiles final : public FileChooser {
public:
    QString fileToSave(const QString &, const QString &, const QString &) override { return {}; }
    QString fileToOpen(const QString &, const QString &) override { return answer; }
    QString answer;
};

// The calendar address most tests configure.
const QString kUrl = QStringLiteral("https://dav.example.org/alice/calendar/");

class SyncWindowTest : public ReminderWindowTest {
protected:
    // The fakes are handed to the window before each test. The US English locale makes progress
    // counts read "18,000" with a comma.
    void SetUp() override {
        ReminderWindowTest::SetUp();
        window->sync().setServices(runner, keyring, prompt);
        window->sync().setCalendarFinder(finder);
        window->setFileChooser(files);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Releasing many permits lets any step still waiting on the gate return before the window is
    // torn down. The locale goes back to C for later tests.
    void TearDown() override {
        // A run a failed test left waiting must not hold the window's end up.
        gate.release(100);
        ReminderWindowTest::TearDown();
        QLocale::setDefault(QLocale::c());
    }

    // Saves settings for the given address, with the password already in the fake keyring, so a
    // run gets it without a prompt. An interval of 0 means no timer.
    void setUp(int intervalMinutes = 0, const QString &url = kUrl) {
        keyring.entries[{url, QStringLiteral("alice")}] = QStringLiteral("kept pw");
        caldav::SyncSettings settings;
        settings.url = url;
        settings.user = QStringLiteral("alice");
        settings.intervalMinutes = intervalMinutes;
        caldav::saveSyncSettings(folder.str(), settings);
    }

    // A step that reports `done` of `total`, then waits for the test to open the gate.
    ScriptedRunner::Step waitingAt(long done, long total, SyncReport report = {}) {
        // The step reports progress first, so the window can show it, then blocks until the test
        // releases the gate. After 20 seconds it throws instead of hanging the test.
        return [this, done, total, report](const SyncOptions &options) {
            options.progress(done, total);
            if (!gate.tryAcquire(1, 20000))
                throw std::runtime_error("the test never opened the gate");
            return SyncJobResult{report, {}};
        };
    }

    QAction *action(const char *name) const { return child<QAction>(name); }
    void syncNow() const { action("mnuSyncNow")->trigger(); }
    // Polls until the window's sync controller says no run is going; a second run that a question
    // started is waited for as well.
    void waitUntilIdle() const {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !window->sync().running(); }));
    }
    QTimer *timer() const { return child<QTimer>("tmrSync"); }
    // The progress window the controller keeps; it still exists after a run, only hidden.
    frmProgress *progress() const { return window->sync().progressWindow(); }
    template <typename W> W *progressPart(const char *name) const {
        return progress()->findChild<W *>(QString::fromLatin1(name));
    }
    // Triggers the menu item and returns the window the controller opened, or null with a failure
    // recorded.
    frmSyncSettings *openSettings() const {
        action("mnuSyncSettings")->trigger();
        frmSyncSettings *dialog = window->sync().settingsWindow();
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    // Looks up a named child in any dialog and records a failure when it is missing, so a renamed
    // widget shows its name in the output.
    template <typename W> static W *part(QWidget *dialog, const char *name) {
        W *w = dialog->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The kinds of the message boxes shown so far, in order, such as "inform", "fatal", "confirm"
    // or "choose".
    QStringList boxKinds() const {
        QStringList kinds;
        for (const auto &box : messages.boxes)
            kinds << box.kind;
        return kinds;
    }

    ScriptedRunner runner;
    FakeKeyring keyring;
    ScriptedPrompt prompt;
    ScriptedFiles files;
    FakeFinder finder;
    // Starts with no permits, so every tryAcquire in a step waits until the test calls release.
    QSemaphore gate;
};

// The timer exists but does not run until settings with an interval are saved.
TEST_F(SyncWindowTest, MenuItemsAndTheirKeys) {
    EXPECT_EQ(action("mnuSyncNow")->text(), "&Sync Now");
    EXPECT_EQ(action("mnuSyncNow")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    EXPECT_TRUE(child<QMenu>("mnuFile")->actions().contains(action("mnuSyncNow")));
    EXPECT_EQ(action("mnuSyncSettings")->text(), "&Sync Settings...");
    EXPECT_TRUE(child<QMenu>("mnuTools")->actions().contains(action("mnuSyncSettings")));
    EXPECT_EQ(child<QMenu>("mnuTools")->actions().constFirst(), action("mnuPref"))
        << "Preferences stays the first item of Tools";
    EXPECT_FALSE(timer()->isActive()) << "no timer until an interval is set";
}

// The step reports 412 of 18000 and then waits, so the progress window can be checked while the
// run is under way. Once released, it writes a day file for 20 September 2009 as if the server had
// sent it, and the window must refresh: the day is marked and the reminder is listed.
TEST_F(SyncWindowTest, SyncNowShowsProgressThenTheCountsAndTheDaysItWrote) {
    setUp();
    SyncReport report;
    report.uploaded = 3;
    report.downloaded = 1;
    report.leftOut = {{"Gym", "it repeats weekly"}};
    runner.then([&](const SyncOptions &options) {
        options.progress(412, 18000);
        if (!gate.tryAcquire(1, 20000))
            throw std::runtime_error("gate");
        // What the engine brought from the phone, written as the store writes it.
        writeDay(20, 9, {oneDayReminder("Phone lunch", 2009, "12:30")});
        return SyncJobResult{report, {}};
    });

    // The shortcut, not the menu item, starts this run.
    QTest::keySequence(window.get(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    ASSERT_NE(progress(), nullptr);
    EXPECT_TRUE(progress()->isVisible());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return progressPart<QLabel>("lblProgress")->text() == "412 of 18,000"; }));
    EXPECT_EQ(progressPart<QProgressBar>("prgProgress")->value(), 412);
    EXPECT_EQ(progressPart<QProgressBar>("prgProgress")->maximum(), 18000);
    EXPECT_TRUE(messages.boxes.empty());

    gate.release();
    waitUntilIdle();
    EXPECT_FALSE(progress()->isVisible());
    ASSERT_EQ(boxKinds(), QStringList{"inform"});
    // The box must be exactly the engine's own summary of the report, the left-out items included.
    EXPECT_EQ(messages.boxes[0].text, QString::fromStdString(caldav::describeSync(report)));
    EXPECT_TRUE(messages.boxes[0].text.contains("Gym: it repeats weekly"));
    EXPECT_TRUE(window->calendar()->isMarked(20)) << "the marks show the day the sync wrote";
    showDate(20, 9, 2009);
    EXPECT_EQ(listedTexts(), QStringList{"Phone lunch"});
    ASSERT_EQ(runner.calls().size(), 1u);
    EXPECT_EQ(runner.calls()[0].url, kUrl);
    // The first run of a Sync Now never allows a mass delete.
    EXPECT_FALSE(runner.calls()[0].allowMassDelete);
}

// The step does five items but waits on the gate after the second. The Cancel click lands during
// that wait, so the run sees cancelRequested right after item 2 and stops with uploaded 2 and
// cancelled set. The box must equal describeSync of that report.
TEST_F(SyncWindowTest, CancelStopsTheRunAfterItsCurrentItem) {
    setUp();
    std::vector<long> itemsDone;
    runner.then([&](const SyncOptions &options) {
        SyncJobResult result;
        for (long item = 1; item <= 5; ++item) {
            ++result.report.uploaded;
            itemsDone.push_back(item);
            options.progress(item, 5);
            if (item == 2 && !gate.tryAcquire(1, 20000))
                throw std::runtime_error("gate");
            if (options.cancelRequested()) {
                result.report.cancelled = true;
                break;
            }
        }
        return result;
    });

    syncNow();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return progressPart<QLabel>("lblProgress")->text() == "2 of 5"; }));
    auto *cancel = progressPart<QPushButton>("cmdCancel");
    QTest::mouseClick(cancel, Qt::LeftButton);
    // The button is disabled at once, and the progress window stays until the run itself returns.
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(progress()->isVisible()) << "it stays until the run has stopped";
    gate.release();
    waitUntilIdle();

    EXPECT_EQ(itemsDone, (std::vector<long>{1, 2}));
    ASSERT_EQ(boxKinds(), QStringList{"inform"});
    SyncReport stopped;
    stopped.uploaded = 2;
    stopped.cancelled = true;
    EXPECT_EQ(messages.boxes[0].text, QString::fromStdString(caldav::describeSync(stopped)));
    EXPECT_FALSE(progress()->isVisible());

    // The next run is not cancelled from the start.
    runner.then([](const SyncOptions &options) {
        // A cancel belongs to one run; the next one starts with cancelRequested false.
        EXPECT_FALSE(options.cancelRequested());
        return SyncJobResult{};
    });
    syncNow();
    waitUntilIdle();
    EXPECT_EQ(runner.calls().size(), 2u);
}

// Each case queues one failing step. The box must be fatal, titled Sync, and hold the shown text,
// and it says "carries on" only where the run got under way. After all ten cases, a run with
// nothing scripted completes and gives the usual inform box, making eleven runs.
TEST_F(SyncWindowTest, AFailureIsAMessageAndTheWindowGoesOn) {
    setUp();
    const struct {
        const char *name;
        ScriptedRunner::Step step;
        QString shown;
        bool resumes; // the run began, so the next one carries on from where it stopped
    } cases[] = {
        {"the network layer refuses plain http",
         failing<caldav::UnusableConnection>("plain http:// is only for this machine"),
         "plain http:// is only for this machine", false},
        {"no CA file", failing<caldav::UnusableConnection>("there is no CA file /x/ca.pem"),
         "there is no CA file /x/ca.pem", false},
        {"the server", failing<caldav::DavError>("the server answered 500"),
         "the server answered 500", true},
        {"furrow sync runs meanwhile", failing<caldav::SyncBusy>("a sync is already running"),
         "a sync is already running", false},
        {"a day file",
         [](const SyncOptions &) -> SyncJobResult {
             // A storage failure inside the run is shown with StorageError's own description,
             // ENOSPC's wording included.
             throw StorageError(std::error_code(ENOSPC, std::generic_category()), "write",
                                "/x/9/14.rmd");
         },
         QString::fromStdString(
             StorageError(std::error_code(ENOSPC, std::generic_category()), "write", "/x/9/14.rmd")
                 .description()),
         true},
        {"an account's address",
         failing<caldav::NotACalendar>("https://dav.example.org/alice/ is not a calendar"),
         "https://dav.example.org/alice/ is not a calendar; Find Calendars in Tools > Sync "
         "Settings... offers its calendars",
         false},
        {"a wrong password",
         failingAs("the server refused the user name or password (401) for PROPFIND x",
                   caldav::DavFailure::password),
         "corrected (Tools > Sync Settings...)", false},
        {"a wrong URL", failingAs("there is no calendar at x (404)", caldav::DavFailure::address),
         "calendar URL is corrected", false},
        {"a stopped server",
         failingAs("nothing answers at 127.0.0.1:1 (connection refused)",
                   caldav::DavFailure::unreachable),
         "once the server answers again", true},
        {"anything else", failing<std::logic_error>("unexpected"), "unexpected", true},
    };
    // The boxes are cleared for each case, so each case sees only its own message.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        runner.then(c.step);
        syncNow();
        waitUntilIdle();
        ASSERT_EQ(boxKinds(), QStringList{"fatal"});
        EXPECT_TRUE(messages.boxes[0].text.contains(c.shown))
            << messages.boxes[0].text.toStdString();
        EXPECT_EQ(messages.boxes[0].text.contains("carries on"), c.resumes)
            << messages.boxes[0].text.toStdString();
        EXPECT_EQ(messages.boxes[0].title, "Sync");
        EXPECT_TRUE(window->isVisible());
        EXPECT_FALSE(progress()->isVisible());
    }
    // And the next run goes ahead.
    messages.boxes.clear();
    syncNow();
    waitUntilIdle();
    EXPECT_EQ(boxKinds(), QStringList{"inform"});
    EXPECT_EQ(messages.boxes[0].title, "Sync") << "the counts' box too";
    EXPECT_EQ(runner.calls().size(), std::size(cases) + 1);
}

// A calendar deleted on the server: the window says so and offers to make it again, then
// fills it from here.
TEST_F(SyncWindowTest, ACalendarGoneFromTheServerIsMadeAgainOnYes) {
    // The confirm box says the calendar is gone. On No, only the failed run happens. On Yes, the
    // calendar is made again and a second run follows with reupload set. No comes first, so
    // remakes is still 0 for it and 1 after Yes, and the call count grows by 1 or 2.
    setUp();
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "made again" : "left");
        messages.boxes.clear();
        messages.answers = {yes};
        runner.then(failingAs("the calendar https://dav.example.org/alice/calendar/ is gone from "
                              "the server (it answers 404)",
                              caldav::DavFailure::calendarGone));
        const std::size_t before = runner.calls().size();
        syncNow();
        waitUntilIdle();
        ASSERT_FALSE(messages.boxes.empty());
        EXPECT_EQ(messages.boxes[0].kind, "confirm");
        EXPECT_TRUE(messages.boxes[0].text.startsWith("The calendar https://dav.example.org/"
                                                      "alice/calendar/ is gone"))
            << messages.boxes[0].text.toStdString();
        EXPECT_FALSE(messages.boxes[0].text.contains("carries on"));
        EXPECT_EQ(runner.remakes.load(), yes ? 1 : 0);
        ASSERT_EQ(runner.calls().size(), before + (yes ? 2 : 1));
        if (yes) {
            EXPECT_TRUE(runner.calls().back().reupload);
        }
    }
}

// A refused mass delete becomes a question. The first run never has allowMassDelete set. Only Yes
// starts a second run with it set; that run completes here with 120 deleted and adds its inform
// box after the confirm.
TEST_F(SyncWindowTest, MassDeleteAsksAndRunsAgainOnlyOnYes) {
    setUp();
    SyncReport deleted;
    deleted.deleted = 120;
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        messages.boxes.clear();
        messages.answers = {yes};
        const std::size_t before = runner.calls().size();
        runner.then(failing<caldav::MassDeleteRefused>(
            "the calendar on the server went from 120 events to none"));
        if (yes)
            runner.then(completing(deleted));
        syncNow();
        waitUntilIdle();

        const std::vector<ScriptedRunner::Call> calls = runner.calls();
        ASSERT_EQ(calls.size(), before + (yes ? 2 : 1));
        EXPECT_FALSE(calls[before].allowMassDelete);
        ASSERT_GE(messages.boxes.size(), 1u);
        EXPECT_EQ(messages.boxes[0].kind, "confirm");
        EXPECT_TRUE(messages.boxes[0].text.contains("went from 120 events to none"));
        if (yes) {
            EXPECT_TRUE(calls[before + 1].allowMassDelete);
            EXPECT_EQ(boxKinds(), (QStringList{"confirm", "inform"}));
            EXPECT_EQ(messages.boxes[1].text,
                      QString::fromStdString(caldav::describeSync(deleted)));
        } else {
            EXPECT_EQ(boxKinds(), QStringList{"confirm"});
        }
    }
}

// A refusal whose second argument is true turns the question into a three-way choice. Choice -1
// cancels with no further run, 0 reruns with allowMassDelete, and 1 reruns with reupload instead.
// The rerun has no scripted step, so it completes with nothing to do.
TEST_F(SyncWindowTest, AnEmptiedServerOffersToUploadTheRemindersAgain) {
    setUp();
    struct Row {
        const char *name;
        int choice;
        bool again, allowMassDelete, reupload;
    };
    const Row rows[] = {{"Cancel", -1, false, false, false},
                        {"Delete", 0, true, true, false},
                        {"Upload again", 1, true, false, true}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        messages.boxes.clear();
        messages.choices = {row.choice};
        const std::size_t before = runner.calls().size();
        runner.then([](const SyncOptions &) -> SyncJobResult {
            throw caldav::MassDeleteRefused("every one of the 3 synced events is gone", true);
        });
        syncNow();
        waitUntilIdle();

        const std::vector<ScriptedRunner::Call> calls = runner.calls();
        ASSERT_EQ(calls.size(), before + (row.again ? 2 : 1));
        EXPECT_FALSE(calls[before].reupload);
        ASSERT_FALSE(messages.boxes.empty());
        EXPECT_EQ(messages.boxes[0].kind, "choose");
        EXPECT_TRUE(messages.boxes[0].text.contains("upload this calendar's reminders again"));
        if (row.again) {
            EXPECT_EQ(calls[before + 1].allowMassDelete, row.allowMassDelete);
            EXPECT_EQ(calls[before + 1].reupload, row.reupload);
        }
    }
}

// While a run waits on the gate, a second Sync Now and a quiet sync start nothing, and a Sync Now
// after the progress window was hidden brings it back. Only one call reaches the runner, and one
// inform box follows.
TEST_F(SyncWindowTest, ASecondSyncNowWhileOneRunsStartsNoOther) {
    setUp();
    runner.then(waitingAt(1, 10));
    syncNow();
    ASSERT_TRUE(window->sync().running());
    syncNow();
    window->sync().SyncQuietly();
    progress()->hide();
    syncNow();
    EXPECT_TRUE(progress()->isVisible()) << "Sync Now shows the run under way";
    gate.release();
    waitUntilIdle();
    EXPECT_EQ(runner.calls().size(), 1u);
    EXPECT_EQ(boxKinds(), QStringList{"inform"});
}

TEST_F(SyncWindowTest, WithoutAPasswordItAsksOnceAndUsesItUntilTheEnd) {
    setUp();
    // The keyring, asked on the window's thread, hands the run its password.
    syncNow();
    waitUntilIdle();
    // The first run takes its password from the keyring without asking.
    ASSERT_EQ(runner.calls().size(), 1u);
    EXPECT_EQ(runner.calls()[0].password, "kept pw");
    EXPECT_TRUE(prompt.asked.isEmpty());

    // Cancelled: nothing more happens.
    keyring.down = QStringLiteral("the keyring gave no password: no daemon");
    // With the keyring down, the prompt is asked with the keyring's reason, capitalised. The empty
    // answer queue cancels it; then no run starts and no box is shown.
    messages.boxes.clear();
    syncNow();
    waitUntilIdle();
    EXPECT_EQ(prompt.asked, QStringList{"The keyring gave no password: no daemon"});
    EXPECT_TRUE(messages.boxes.empty());
    EXPECT_EQ(runner.calls().size(), 1u);
    EXPECT_FALSE(window->sync().running());

    // Typed: the run goes with it, and so does every later run, without asking.
    prompt.asked.clear();
    // One typed answer serves both of the following runs, and the prompt is asked only once.
    prompt.answers = {QStringLiteral("typed pw")};
    syncNow();
    waitUntilIdle();
    syncNow();
    waitUntilIdle();
    EXPECT_EQ(prompt.asked.size(), 1);
    const std::vector<ScriptedRunner::Call> calls = runner.calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].password, "typed pw");
    EXPECT_EQ(calls[2].password, "typed pw");
    EXPECT_EQ(boxKinds(), (QStringList{"inform", "inform"}));

    // A password command chosen in the settings: the run is given no password, the runner
    // runs the command, and the typed one is forgotten.
    keyring.down.clear();
    // When a password command is saved, the keyring entry is removed, later runs get an empty
    // password, and the keyring is not read again. The last check also covers every keyring call
    // made in this test: none was off the window's thread.
    frmSyncSettings *dialog = openSettings();
    part<QRadioButton>(dialog, "optPasswordCommand")->click();
    EXPECT_FALSE(part<QLineEdit>(dialog, "txtPassword")->isEnabled());
    part<QLineEdit>(dialog, "txtPasswordCommand")->setText(QStringLiteral("pass show dav"));
    QTest::mouseClick(part<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->sync().settingsWindow() == nullptr; }));
    EXPECT_EQ(caldav::loadSyncSettings(folder.str()).passwordCommand, "pass show dav");
    EXPECT_TRUE(keyring.entries.empty()) << "the keyring's entry is no longer used";
    // Reads are counted before the run, so the check below sees any keyring read this run makes.
    const int reads = keyring.reads;
    syncNow();
    waitUntilIdle();
    ASSERT_EQ(runner.calls().size(), 4u);
    EXPECT_EQ(runner.calls()[3].password, "");
    EXPECT_EQ(keyring.reads, reads);
    EXPECT_EQ(keyring.offThread, 0);
}

// With nothing configured, Sync Now offers the settings. The first answer, No, opens nothing; the
// second, Yes, opens the settings window. No run reaches the runner either way.
TEST_F(SyncWindowTest, SyncNowBeforeAnySettingsOffersThem) {
    messages.answers = {false, true};
    syncNow();
    EXPECT_EQ(boxKinds(), QStringList{"confirm"});
    EXPECT_EQ(window->sync().settingsWindow(), nullptr);
    syncNow();
    ASSERT_NE(window->sync().settingsWindow(), nullptr);
    EXPECT_TRUE(window->sync().settingsWindow()->isVisible());
    EXPECT_TRUE(runner.calls().empty());
    window->sync().settingsWindow()->reject();
}

TEST_F(SyncWindowTest, SettingsSaveAndLoadWithoutThePasswordInTheFile) {
    const std::filesystem::path ca = folder / "my-ca.pem";
    writeBytes(ca, Bytes{'-', '-'});
    // The file box answers with a CA file that exists, so the save is not refused for it.
    files.answer = QString::fromStdString(ca.string());

    // Saving with an interval of 15 minutes starts the timer at 900000 ms. The typed password goes
    // to the keyring only: no file under the program folder contains it.
    frmSyncSettings *dialog = openSettings();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_TRUE(part<QLineEdit>(dialog, "txtUrl")->text().isEmpty());
    EXPECT_FALSE(part<QCheckBox>(dialog, "chkInterval")->isChecked()) << "off by default";
    EXPECT_FALSE(part<QSpinBox>(dialog, "spnInterval")->isEnabled());
    part<QLineEdit>(dialog, "txtUrl")->setText(kUrl);
    part<QLineEdit>(dialog, "txtUser")->setText(QStringLiteral("alice"));
    QTest::keyClicks(part<QLineEdit>(dialog, "txtPassword"), QStringLiteral("s3cret pw"));
    QTest::mouseClick(part<QPushButton>(dialog, "cmdCaFile"), Qt::LeftButton);
    EXPECT_EQ(part<QLineEdit>(dialog, "txtCaFile")->text(), files.answer);
    part<QCheckBox>(dialog, "chkInterval")->setChecked(true);
    EXPECT_TRUE(part<QSpinBox>(dialog, "spnInterval")->isEnabled());
    part<QSpinBox>(dialog, "spnInterval")->setValue(15);
    QTest::mouseClick(part<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);

    EXPECT_TRUE(messages.boxes.empty());
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->sync().settingsWindow() == nullptr; }));
    const caldav::SyncSettings saved = caldav::loadSyncSettings(folder.str());
    EXPECT_EQ(saved.url, kUrl);
    EXPECT_EQ(saved.user, "alice");
    EXPECT_EQ(saved.caFile, files.answer);
    EXPECT_EQ(saved.intervalMinutes, 15);
    EXPECT_EQ(saved.passwordSource, caldav::PasswordSourceKind::Keyring);
    for (const auto &[name, bytes] : filesUnder(folder.path())) {
        SCOPED_TRACE(name);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("s3cret"), std::string::npos);
    }
    EXPECT_EQ(keyring.entries,
              (std::map<std::pair<QString, QString>, QString>{{{kUrl, "alice"}, "s3cret pw"}}));
    EXPECT_TRUE(timer()->isActive()) << "saving an interval starts the timer";
    EXPECT_EQ(timer()->interval(), 15 * 60 * 1000);

    // Loaded again: everything but the password, which the box never shows.
    dialog = openSettings();
    // On reopening, every field comes back except the password box, which stays empty.
    EXPECT_EQ(part<QLineEdit>(dialog, "txtUrl")->text(), kUrl);
    EXPECT_EQ(part<QLineEdit>(dialog, "txtUser")->text(), "alice");
    EXPECT_TRUE(part<QLineEdit>(dialog, "txtPassword")->text().isEmpty());
    EXPECT_EQ(part<QLineEdit>(dialog, "txtCaFile")->text(), files.answer);
    EXPECT_TRUE(part<QCheckBox>(dialog, "chkInterval")->isChecked());
    EXPECT_EQ(part<QSpinBox>(dialog, "spnInterval")->value(), 15);

    // A new address wants the password again, and the old entry goes from the store.
    const QString moved = QStringLiteral("https://dav.example.org/alice/work/");
    // Changing the address with the password box empty is refused with an inform box and nothing
    // is saved, since the keyring's entry is keyed by the old address. Once a password is typed,
    // the keyring holds only the new pair, and the unchecked interval saves 0 and stops the timer.
    part<QLineEdit>(dialog, "txtUrl")->setText(moved);
    part<QCheckBox>(dialog, "chkInterval")->setChecked(false);
    QTest::mouseClick(part<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    ASSERT_EQ(boxKinds(), QStringList{"inform"});
    EXPECT_TRUE(messages.boxes[0].text.startsWith("Type the password too"));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(caldav::loadSyncSettings(folder.str()).url, kUrl) << "nothing saved";
    part<QLineEdit>(dialog, "txtPassword")->setText(QStringLiteral("work pw"));
    QTest::mouseClick(part<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
    EXPECT_EQ(keyring.entries,
              (std::map<std::pair<QString, QString>, QString>{{{moved, "alice"}, "work pw"}}));
    EXPECT_EQ(caldav::loadSyncSettings(folder.str()).intervalMinutes, 0);
    EXPECT_FALSE(timer()->isActive());
}

// The keyring is down when the settings are saved. The box speaks of the desktop's password store,
// without the bus's error text or the password, and the rest of the settings are saved. The next
// run still gets the typed password without a prompt.
TEST_F(SyncWindowTest, AKeyringThatDoesNotAnswerIsSaidAndThePasswordServesThisRun) {
    keyring.down = QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY");
    frmSyncSettings *dialog = openSettings();
    part<QLineEdit>(dialog, "txtUrl")->setText(kUrl);
    part<QLineEdit>(dialog, "txtUser")->setText(QStringLiteral("alice"));
    part<QLineEdit>(dialog, "txtPassword")->setText(QStringLiteral("s3cret pw"));
    QTest::mouseClick(part<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);

    ASSERT_EQ(boxKinds(), QStringList{"inform"});
    // The desktop's password store, in words; not the bus's own text.
    EXPECT_TRUE(messages.boxes[0].text.startsWith(
        "Your desktop's password store did not keep the password."));
    EXPECT_FALSE(messages.boxes[0].text.contains("D-Bus"));
    EXPECT_FALSE(messages.boxes[0].text.contains("s3cret"));
    EXPECT_EQ(caldav::loadSyncSettings(folder.str()).url, kUrl) << "the rest is saved";
    for (const auto &[name, bytes] : filesUnder(folder.path()))
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("s3cret"), std::string::npos)
            << name;

    messages.boxes.clear();
    syncNow();
    waitUntilIdle();
    ASSERT_EQ(runner.calls().size(), 1u);
    EXPECT_EQ(runner.calls()[0].password, "s3cret pw");
    EXPECT_TRUE(prompt.asked.isEmpty());
}

// A new calendar is made only when the settings are saved (a cancelled window leaves none on
// the server), and never beside one of the same name, which is offered instead.
TEST_F(SyncWindowTest, FindCalendarsOffersTheAccountsCalendarsOrMakesOneOnSaving) {
    // Each case clicks Find Calendars with the account address. choice is the index picked in the
    // question; a new calendar, when offered, follows the found ones, so 0 picks it when none was
    // found and 1 picks it after Home. Picking it leaves the address as typed and shows
    // lblNewCalendar; only saving then makes the calendar and stores its address.
    const QString account = QStringLiteral("https://dav.example.org/alice/");
    const QUrl home(QStringLiteral("https://dav.example.org/alice/home/"));
    const QUrl work(QStringLiteral("https://dav.example.org/alice/work/"));
    const QUrl ours(QStringLiteral("https://dav.example.org/alice/furrowbook/"));
    const struct {
        const char *name;
        std::vector<caldav::FoundCalendar> calendars;
        std::string failure;
        int choice;
        QString url;       // in the URL box after
        QString box;       // the start of the box shown, "choose" for the question
        bool made = false; // a new calendar is made on saving
        bool offeredNew = true;
    } cases[] = {
        {"two calendars, the second chosen",
         {{home, "Home"}, {work, "Work"}},
         "",
         1,
         work.toString(),
         "choose"},
        {"none: a new one", {}, "", 0, account, "choose", true},
        {"a new one beside others", {{home, "Home"}}, "", 1, account, "choose", true},
        {"one of that name is offered, not made again",
         {{home, "Home"}, {ours, "Furrowbook"}},
         "",
         1,
         ours.toString(),
         "choose",
         false,
         false},
        {"cancelled", {{home, "Home"}}, "", -1, account, "choose"},
        {"the address is a calendar",
         {{QUrl(account), "Mine"}},
         "",
         0,
         account,
         account + " is a calendar"},
        {"no account",
         {},
         "no CalDAV account was found at x",
         0,
         account,
         "No CalDAV account was found at x"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        messages.choices = {c.choice};
        finder.calendars = c.calendars;
        finder.failure = c.failure;
        finder.asked.clear();
        finder.made.clear();
        frmSyncSettings *dialog = openSettings();
        part<QLineEdit>(dialog, "txtUrl")->setText(account);
        part<QLineEdit>(dialog, "txtUser")->setText(QStringLiteral("alice"));
        part<QLineEdit>(dialog, "txtPassword")->setText(QStringLiteral("typed pw"));
        QTest::mouseClick(part<QPushButton>(dialog, "cmdFindCalendars"), Qt::LeftButton);
        EXPECT_EQ(finder.asked, QStringList{account + " typed pw"});
        ASSERT_EQ(messages.boxes.size(), 1u);
        // A question is checked for whether New calendar is offered; a found calendar named
        // Furrowbook removes that offer. Any other answer is a box checked by how it starts.
        if (QString(c.box) == "choose") {
            EXPECT_EQ(messages.boxes[0].kind, "choose");
            EXPECT_EQ(messages.boxes[0].text.contains("New calendar"), c.offeredNew)
                << messages.boxes[0].text.toStdString();
        } else {
            EXPECT_TRUE(messages.boxes[0].text.startsWith(c.box))
                << messages.boxes[0].text.toStdString();
        }
        EXPECT_EQ(part<QLineEdit>(dialog, "txtUrl")->text(), c.url);
        // Finding never makes anything, whatever was chosen.
        EXPECT_TRUE(finder.made.isEmpty()) << "nothing is made before saving";
        EXPECT_EQ(part<QLabel>(dialog, "lblNewCalendar")->isVisibleTo(dialog), c.made);
        if (c.made) {
            QTest::mouseClick(part<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
            EXPECT_EQ(finder.made, QStringList{"Furrowbook"});
            EXPECT_EQ(caldav::loadSyncSettings(folder.str()).url, ours.toString());
        } else {
            dialog->reject();
        }
        // Each case waits until the settings window is gone, so the next openSettings gets a new
        // one.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->sync().settingsWindow() == nullptr; }));
    }
    // Chosen, then cancelled: nothing is made.
    messages.boxes.clear();
    // After a new calendar is chosen, Cancel must leave the server untouched.
    messages.choices = {0};
    finder.calendars = {};
    finder.failure.clear();
    finder.made.clear();
    frmSyncSettings *dialog = openSettings();
    part<QLineEdit>(dialog, "txtUrl")->setText(account);
    QTest::mouseClick(part<QPushButton>(dialog, "cmdFindCalendars"), Qt::LeftButton);
    QTest::mouseClick(part<QPushButton>(dialog, "cmdCancel"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window->sync().settingsWindow() == nullptr; }));
    EXPECT_TRUE(finder.made.isEmpty());
}

// The note shows only for the keyring source, with an entry for this URL and user and a keyring
// that answers. A command source hides it even when an entry exists.
TEST_F(SyncWindowTest, TheSecretStoreNoteShowsOnlyWhenTheStoreHoldsThePassword) {
    const struct {
        const char *name;
        bool kept;
        QString down;
        caldav::PasswordSourceKind source;
        bool shown;
    } cases[] = {
        {"kept", true, "", caldav::PasswordSourceKind::Keyring, true},
        {"not kept", false, "", caldav::PasswordSourceKind::Keyring, false},
        {"no keyring answers", true, "no daemon", caldav::PasswordSourceKind::Keyring, false},
        {"a password command", true, "", caldav::PasswordSourceKind::Command, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        caldav::SyncSettings settings;
        settings.url = kUrl;
        settings.user = QStringLiteral("alice");
        settings.passwordSource = c.source;
        settings.passwordCommand = QStringLiteral("pass show dav");
        caldav::saveSyncSettings(folder.str(), settings);
        keyring.entries.clear();
        if (c.kept)
            keyring.entries[{kUrl, "alice"}] = QStringLiteral("pw");
        keyring.down = c.down;
        frmSyncSettings *dialog = openSettings();
        EXPECT_EQ(part<QLabel>(dialog, "lblPasswordNote")->isVisible(), c.shown);
        EXPECT_EQ(part<QRadioButton>(dialog, "optPasswordCommand")->isChecked(),
                  c.source == caldav::PasswordSourceKind::Command);
        dialog->reject();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->sync().settingsWindow() == nullptr; }));
    }
}

TEST_F(SyncWindowTest, SaveRefusesWhatCannotWorkAndSavesNothing) {
    const QString missingCa = QString::fromStdString((folder / "no-such-ca.pem").string());
    const struct {
        const char *name;
        QString url;
        QString ca;
        QString refusal; // empty: saved
    } cases[] = {
        {"plain http to another machine", "http://calendar.example.org/alice/calendar/", "",
         caldav::collectionUrlProblem(QUrl("http://calendar.example.org/alice/calendar/"))},
        {"a CA file that is not there", kUrl, missingCa,
         "There is no CA file “" + missingCa + "”."},
        {"plain http to this machine", "http://127.0.0.1:5232/alice/calendar/", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        messages.boxes.clear();
        frmSyncSettings *dialog = openSettings();
        part<QLineEdit>(dialog, "txtUrl")->setText(c.url);
        part<QLineEdit>(dialog, "txtUser")->setText(QStringLiteral("alice"));
        part<QLineEdit>(dialog, "txtPassword")->setText(QStringLiteral("pw"));
        part<QLineEdit>(dialog, "txtCaFile")->setText(c.ca);
        QTest::mouseClick(part<QPushButton>(dialog, "cmdSave"), Qt::LeftButton);
        if (!c.refusal.isEmpty()) {
            ASSERT_EQ(boxKinds(), QStringList{"inform"});
            // The network layer's own words, as a sentence.
            EXPECT_EQ(messages.boxes[0].text.toLower(), c.refusal.toLower());
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_FALSE(caldav::loadSyncSettings(folder.str()).configured());
            EXPECT_TRUE(keyring.entries.empty());
            dialog->reject();
        } else {
            EXPECT_TRUE(messages.boxes.empty());
            EXPECT_EQ(caldav::loadSyncSettings(folder.str()).url, c.url);
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->sync().settingsWindow() == nullptr; }));
    }
}

// Each case builds its own window over a fresh program folder, with its own runner. With no
// interval there is no run at start and no timer. With 20 minutes, one run happens at Load, the
// timer fires every 1200000 ms, and a forced timeout gives the second run. Neither case may show a
// box.
TEST_F(SyncWindowTest, TheWindowSyncsAtStartAndOnTheTimerOnlyWhenAnIntervalIsSet) {
    const struct {
        int minutes;
        std::size_t runsAtStart;
    } cases[] = {{0, 0}, {20, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.minutes);
        TempFolder program;
        std::filesystem::create_directory(program / "home");
        caldav::SyncSettings settings;
        settings.url = kUrl;
        settings.intervalMinutes = c.minutes;
        caldav::saveSyncSettings(program.str(), settings);
        ScriptedRunner runs;
        frmCal started(
            ProgramPaths{program.str(), program.str() + "/furrowbook", (program / "home").string()},
            clock, messages);
        started.sync().setServices(runs, keyring, prompt);
        ASSERT_TRUE(started.Load());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !started.sync().running(); }));
        EXPECT_EQ(runs.calls().size(), c.runsAtStart);
        auto *tmrSync = started.findChild<QTimer *>(QStringLiteral("tmrSync"));
        ASSERT_NE(tmrSync, nullptr);
        EXPECT_EQ(tmrSync->isActive(), c.minutes > 0);
        if (c.minutes > 0) {
            EXPECT_EQ(tmrSync->interval(), c.minutes * 60 * 1000);
            // Invoking the timeout signal stands in for waiting the full interval.
            QMetaObject::invokeMethod(tmrSync, "timeout");
            ASSERT_TRUE(QTest::qWaitFor([&] { return !started.sync().running(); }));
            EXPECT_EQ(runs.calls().size(), 2u);
        }
        EXPECT_TRUE(messages.boxes.empty()) << "quiet runs say nothing when they go well";
        started.close();
    }
}

// Timer runs are quiet: a failure is shown once, and repeats of the same text are not shown. A
// different text is shown. A run that goes well clears the remembered failure, so the same text
// shows again after it. Sync Now shows its failure even when it repeats the last one, making four
// boxes.
TEST_F(SyncWindowTest, AQuietRunThatKeepsFailingSaysSoOnce) {
    setUp(10);
    const auto tick = [this] {
        QMetaObject::invokeMethod(timer(), "timeout");
        waitUntilIdle();
    };
    runner.then(failing<caldav::DavError>("the server did not answer"));
    tick();
    runner.then(failing<caldav::DavError>("the server did not answer"));
    tick();
    EXPECT_EQ(boxKinds(), QStringList{"fatal"}) << "the same failure again says nothing";
    runner.then(failing<caldav::DavError>("the server refused the password"));
    tick();
    EXPECT_EQ(boxKinds(), (QStringList{"fatal", "fatal"})) << "a new failure is shown";
    tick(); // goes well, and forgets what failed
    runner.then(failing<caldav::DavError>("the server refused the password"));
    tick();
    EXPECT_EQ(boxKinds(), (QStringList{"fatal", "fatal", "fatal"}));
    // Sync Now always answers the user.
    runner.then(failing<caldav::DavError>("the server refused the password"));
    syncNow();
    waitUntilIdle();
    EXPECT_EQ(messages.boxes.size(), 4u);
}

// Follows the focus chain from the URL box and keeps the named widgets that take Tab focus,
// leaving out Qt's own inner widgets named with qt_. The walk stops on returning to the URL box or
// after 20 names, so a chain that never closes cannot loop forever.
TEST_F(SyncWindowTest, TabFollowsTheFieldsTopToBottom) {
    frmSyncSettings *dialog = openSettings();
    QStringList order;
    QWidget *w = part<QLineEdit>(dialog, "txtUrl");
    do {
        // A spin box's own line edit is its part, not a field.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QLatin1String("qt_")))
            order << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != part<QLineEdit>(dialog, "txtUrl") && order.size() < 20);
    EXPECT_EQ(order,
              (QStringList{"txtUrl", "cmdFindCalendars", "txtUser", "optPassword", "txtPassword",
                           "optPasswordCommand", "txtPasswordCommand", "txtCaFile", "cmdCaFile",
                           "chkInterval", "spnInterval", "cmdSave", "cmdCancel"}));
    dialog->reject();
}

} // namespace
} // namespace fb::test
