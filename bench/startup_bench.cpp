// The main window's start-up on an empty program folder, against a bare calendar window.
#include "mainwindow/frmcal.h"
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

} // namespace
} // namespace fb::bench

int main(int argc, char **argv) {
    using namespace fb::bench;
    for (const auto &[name, show, folders] :
         {std::tuple{"StartUp/load", false, Folders::Empty},
          std::tuple{"StartUp/load_and_show", true, Folders::Empty},
          std::tuple{"StartUp/load_again", false, Folders::FromLastStart}})
        benchmark::RegisterBenchmark(name, StartUp, show, folders)
            ->Unit(benchmark::kMicrosecond)
            ->UseRealTime();
    return runWindowBenchmarks(argc, argv);
}
