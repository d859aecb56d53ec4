// The main window's start-up, on an empty program folder and on the folders a previous start
// left, against a bare calendar window.
#include "handoff/handoff_file.h"
#include "mainwindow/frmcal.h"
#include "preferences/prefs_record.h"
#include "storage/reminder_store.h"
#include "window_bench_support.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <memory>
#include <tuple>

namespace fb::bench {
namespace {

const QDateTime kNow(QDate(2009, 9, 14), QTime(10, 0));

enum class Folders { Empty, FromLastStart };

// Each iteration starts the main window on an empty program folder and a home folder
// without the hand-off file, or on the folders the previous start left; closing the windows
// and clearing the folders are not timed. With `show`, the main window is shown and
// painted, as the bare window always is.
void StartUp(benchmark::State &state, bool show, Folders folders) {
    ScratchFolder program("furrowbook-bench-");
    ScratchFolder home("furrowbook-bench-home-");
    const ProgramPaths paths{program.str(), (program / "furrowbook").string(), home.str()};
    StillClock clock(kNow);
    SilentMessages messages;
    std::unique_ptr<frmCal> window;
    std::unique_ptr<QCalendarWidget> bare;
    bool failed = false;

    measurePair(
        state,
        [&] {
            window = std::make_unique<frmCal>(paths, clock, messages);
            failed = !window->Load() || failed;
            if (show) {
                window->show();
                QCoreApplication::processEvents();
            }
        },
        [&] {
            bare = std::make_unique<QCalendarWidget>();
            bare->show();
            QCoreApplication::processEvents();
        },
        1.5,
        [&] {
            window.reset();
            bare.reset();
            QCoreApplication::processEvents();
            if (folders == Folders::Empty) {
                program.empty();
                home.empty();
            }
        });
    if (failed || messages.shown != 0)
        state.SkipWithError("the start-up failed or showed a message");
}

// What a first start must write before its first paint, alone: the month folders, the
// preferences file and the hand-off file (a rewrite made durable), against the same bare
// calendar. The window cannot start in less than the calendar plus this.
void FirstStartFiles(benchmark::State &state) {
    ScratchFolder program("furrowbook-bench-");
    ScratchFolder home("furrowbook-bench-home-");
    std::unique_ptr<QCalendarWidget> bare;

    measurePair(
        state,
        [&] {
            ReminderStore(program.str()).ensureMonthFolders();
            PrefsFile(program.str()).read();
            HandoffFile(handoffFilePath(program.str(), home.str()))
                .startCalendar(program.str(), (program / "furrowbook").string(), 2009);
        },
        [&] {
            bare = std::make_unique<QCalendarWidget>();
            bare->show();
            QCoreApplication::processEvents();
        },
        0.5,
        [&] {
            bare.reset();
            QCoreApplication::processEvents();
            program.empty();
            home.empty();
        });
}

} // namespace
} // namespace fb::bench

int main(int argc, char **argv) {
    using namespace fb::bench;
    for (const auto &[name, show, folders] :
         {std::tuple{"StartUp/load", false, Folders::Empty},
          std::tuple{"StartUp/load_and_show", true, Folders::Empty},
          std::tuple{"StartUp/load_again", false, Folders::FromLastStart},
          std::tuple{"StartUp/load_and_show_again", true, Folders::FromLastStart}})
        benchmark::RegisterBenchmark(name, StartUp, show, folders)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("StartUp/first_start_files", FirstStartFiles)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime();
    return runWindowBenchmarks(argc, argv);
}
