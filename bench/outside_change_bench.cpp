// How soon the window shows what another program appended: from the append's return to the
// day view listing the new reminder, offscreen, through the file watch as the program uses it.
#include "mainwindow/frmcal.h"
#include "storage/reminder_record.h"
#include "storage/reminder_store.h"
#include "window_bench_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QListView>

namespace fb::bench {
namespace {

// The day shown by the window's clock, where both the starting reminders and every timed append
// go.
constexpr int kDay = 14;
constexpr int kMonth = 9;
constexpr int kYear = 2009;

// Each reminder gets a text unique to its `i`, so every append adds a new row. Its day and month
// come from the append call.
ReminderRecord reminder(int i) {
    ReminderRecord r;
    r.text = "Reminder number " + std::to_string(i) + " from another program";
    r.year = kYear;
    return r;
}

// The shown day holds `range(0)` reminders before the first append.
void OutsideAppendShown(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    ScratchFolder folder("furrowbook-bench-");
    StillClock clock(QDateTime(QDate(kYear, kMonth, kDay), QTime(10, 0)));
    SilentMessages messages;
    frmCal window({folder.str(), (folder / "furrowbook").string(), (folder / "home").string()},
                  clock, messages);
    std::filesystem::create_directories(folder / "home");
    ReminderStore outside(folder.str());
    outside.ensureMonthFolders();
    std::vector<ReminderRecord> first;
    for (int i = 0; i < count; ++i)
        first.push_back(reminder(i));
    // The starting reminders are written before `Load`, so they are already listed at start and
    // only the timed appends count as new.
    outside.appendAll(kDay, kMonth, first);
    if (!window.Load()) {
        state.SkipWithError("the window did not load");
        return;
    }
    window.show();
    const auto *list = window.findChild<QListView *>(QStringLiteral("lstReminders"));
    // Lets the pending show and layout events run before the first timed append.
    QCoreApplication::processEvents();

    // The row count each iteration waits for. With `range(0)` of 10, the first iteration waits for
    // 11 rows, the second for 12.
    int appended = count;
    double slowest = 0;
    for (auto _ : state) {
        outside.append(kDay, kMonth, reminder(appended++));
        QElapsedTimer shown;
        shown.start();
        // `WaitForMoreEvents` sleeps up to 50 ms per call instead of spinning, so the file watch's
        // event wakes the loop; the 5000 ms check ends the wait.
        while (list->model()->rowCount() < appended && shown.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        const double seconds = static_cast<double>(shown.nsecsElapsed()) / 1e9;
        slowest = std::max(slowest, seconds);
        // With `UseManualTime`, this time is the only one the benchmark reports.
        state.SetIterationTime(seconds);
        if (list->model()->rowCount() < appended) {
            state.SkipWithError("the append was not shown within 5 s");
            break;
        }
    }
    // The worst single delay, reported beside the mean.
    state.counters["slowest_ms"] = slowest * 1000;
}

} // namespace
} // namespace fb::bench

int main(int argc, char **argv) {
    using namespace fb::bench;
    // The iteration count is fixed, so each run grows the day file by exactly 20 reminders.
    benchmark::RegisterBenchmark("OutsideAppendShown", OutsideAppendShown)
        ->Arg(10)
        ->Arg(1000)
        ->Iterations(20)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    return runWindowBenchmarks(argc, argv);
}
