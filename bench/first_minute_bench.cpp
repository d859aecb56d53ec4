// The first minutes with a phone's calendar (bench/phone_calendar.py: 10,000 events, 300
// series, two in three with their own VTIMEZONE): `furrow import` against `calcurse -i` of
// the same file, and the first `furrow agenda --days 7` and window start after the import
// against the same once the folder's index has been read; Page Down in a window showing the
// calendar against one showing an empty folder.
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "window_bench_support.h"

#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QTableView>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace fb::bench {
namespace {

// Wall-clock and processor seconds (user and system) of the runs measured so far.
struct Spent {
    double wall = 0;
    double cpu = 0;
};

// Runs a program to its end with its output thrown away, adding what it took to `spent`;
// false when it failed.
bool runMeasured(const std::vector<std::string> &arguments, Spent *spent = nullptr) {
    std::vector<char *> argv;
    for (const std::string &a : arguments)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        return false;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (spent) {
        spent->wall +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto seconds = [](const timeval &t) {
            return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
        };
        spent->cpu += seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Fixture {
    Fixture()
        : data("furrowbook-bench-phone-"), fresh("furrowbook-bench-fresh-"),
          indexed("furrowbook-bench-indexed-"), calcurse("furrowbook-bench-calcurse-"),
          home("furrowbook-bench-home-"), empty("furrowbook-bench-empty-") {
        for (int month = 1; month <= 12; ++month)
            std::filesystem::create_directories(empty / std::to_string(month));
        const QDate today = QDate::currentDate();
        made = runMeasured({"/usr/bin/python3", FB_PHONE_CALENDAR, "--ics", calendar(), "--today",
                            today.toString(Qt::ISODate).toStdString()});
        // The folder whose index every run after the first finds: imported, then read.
        made = made && importInto(indexed) && runMeasured(agenda(indexed));
    }

    std::string calendar() const { return (data / "phone.ics").string(); }
    // An empty program folder, then the calendar imported into it.
    bool importInto(const ScratchFolder &program, Spent *spent = nullptr) const {
        program.empty();
        for (int month = 1; month <= 12; ++month)
            std::filesystem::create_directories(program / std::to_string(month));
        return runMeasured({FB_FURROW, "--folder", program.str(), "import", calendar()}, spent);
    }
    bool calcurseImport(Spent *spent) const {
        calcurse.empty();
        return runMeasured({"calcurse", "-D", calcurse.str(), "-i", calendar()}, spent);
    }
    std::vector<std::string> agenda(const ScratchFolder &program) const {
        return {FB_FURROW, "agenda", "--folder", program.str(), "--days", "7"};
    }
    ProgramPaths paths(const ScratchFolder &program) const {
        return {program.str(), (program / "furrowbook").string(), home.str()};
    }

    ScratchFolder data;
    ScratchFolder fresh;   // imported again before each measured run
    ScratchFolder indexed; // imported once, its index read since
    ScratchFolder calcurse;
    ScratchFolder home;
    ScratchFolder empty; // a program folder with nothing in it
    bool made = false;
};

Fixture &fixture() {
    static Fixture f;
    return f;
}

// The counters measurePair reports, for two programs: wall and processor time of each.
void reportPair(benchmark::State &state, const Spent &subject, const Spent &baseline,
                double target) {
    const double n = static_cast<double>(state.iterations());
    if (n == 0 || baseline.wall <= 0 || baseline.cpu <= 0)
        return;
    state.counters["subject_us"] = subject.wall / n * 1e6;
    state.counters["baseline_us"] = baseline.wall / n * 1e6;
    state.counters["ratio"] = subject.wall / baseline.wall;
    state.counters["cpu_ratio"] = subject.cpu / baseline.cpu;
    state.counters["target"] = target;
}

void ImportAgainstCalcurse(benchmark::State &state) {
    Fixture &f = fixture();
    Spent ours, theirs;
    bool ok = f.made;
    bool oursFirst = true;
    for (auto _ : state) {
        if (oursFirst)
            ok = f.importInto(f.fresh, &ours) && ok;
        ok = f.calcurseImport(&theirs) && ok;
        if (!oursFirst)
            ok = f.importInto(f.fresh, &ours) && ok;
        oursFirst = !oursFirst;
    }
    if (!ok)
        state.SkipWithError("an import failed (is calcurse installed?)");
    reportPair(state, ours, theirs, 1.0);
}

// Each iteration imports into a fresh folder untimed, then times the first agenda there and
// an agenda of the folder whose index was read before, in turns.
void FirstAgendaAfterImport(benchmark::State &state) {
    Fixture &f = fixture();
    Spent first, later;
    bool ok = f.made;
    bool firstFirst = true;
    for (auto _ : state) {
        state.PauseTiming();
        ok = f.importInto(f.fresh) && ok;
        state.ResumeTiming();
        if (firstFirst)
            ok = runMeasured(f.agenda(f.fresh), &first) && ok;
        ok = runMeasured(f.agenda(f.indexed), &later) && ok;
        if (!firstFirst)
            ok = runMeasured(f.agenda(f.fresh), &first) && ok;
        firstFirst = !firstFirst;
    }
    if (!ok)
        state.SkipWithError("an import or an agenda failed");
    reportPair(state, first, later, 1.2);
}

// The same for a window's start (a new frmCal and its Load(), as a new program run does).
void FirstStartAfterImport(benchmark::State &state) {
    Fixture &f = fixture();
    StillClock clock(QDateTime::currentDateTime());
    SilentMessages messages;
    std::unique_ptr<frmCal> firstWindow;
    std::unique_ptr<frmCal> laterWindow;
    // The process's first window loads the font database and the style's resources, once
    // for every window after it: a window on the empty folder takes that cost, which would
    // otherwise fall on whichever start the first pair measures first.
    {
        frmCal warmUp(f.paths(f.empty), clock, messages);
        warmUp.Load();
    }
    QCoreApplication::processEvents();
    bool ok = f.made && f.importInto(f.fresh);
    measurePair(
        state,
        [&] {
            firstWindow = std::make_unique<frmCal>(f.paths(f.fresh), clock, messages);
            ok = firstWindow->Load() && ok;
        },
        [&] {
            laterWindow = std::make_unique<frmCal>(f.paths(f.indexed), clock, messages);
            ok = laterWindow->Load() && ok;
        },
        1.2,
        [&] {
            firstWindow.reset();
            laterWindow.reset();
            QCoreApplication::processEvents();
            ok = f.importInto(f.fresh) && ok;
            // Each start after a new import is the program's first in its folder, which
            // makes the preferences file: the later start makes it too, so that the pair
            // differs only in the import.
            std::filesystem::remove(f.indexed / "Preferences.rmx");
        });
    if (!ok || messages.shown != 0)
        state.SkipWithError("an import or a start failed, or a start showed a message");
}

// Page Down on the month's days, as the user presses it, and whatever the event loop runs
// for it (the new month's marks, its day shown, the paint).
void pageDown(frmCal &window) {
    QWidget *days = window.calendar()->findChild<QTableView *>();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(days, &press);
    QCoreApplication::sendEvent(days, &release);
    QCoreApplication::processEvents();
}

// Two shown windows, one on the imported calendar and one on an empty folder, each turned a
// month on in turns.
void PageDownAgainstEmpty(benchmark::State &state) {
    Fixture &f = fixture();
    StillClock clock(QDateTime::currentDateTime());
    SilentMessages messages;
    frmCal big(f.paths(f.indexed), clock, messages);
    frmCal empty(f.paths(f.empty), clock, messages);
    const bool ok = f.made && big.Load() && empty.Load();
    big.show();
    empty.show();
    QCoreApplication::processEvents();
    // A user pages through a calendar imported a while before: within two seconds of the
    // import the folder's times are too new to trust, and each turn of the month looks at
    // every file's stamp again.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    // The first turn after that looks at every stamp once more, as a window's first does.
    pageDown(big);
    pageDown(empty);
    measurePair(
        state, [&] { pageDown(big); }, [&] { pageDown(empty); }, 1.2);
    if (!ok || messages.shown != 0)
        state.SkipWithError("an import or a start failed, or a start showed a message");
}

} // namespace
} // namespace fb::bench

int main(int argc, char **argv) {
    using namespace fb::bench;
    // Every program reads the events in one zone.
    ::setenv("TZ", "Europe/Warsaw", 1);
    benchmark::RegisterBenchmark("FirstMinute/import_10000_vs_calcurse_i", ImportAgainstCalcurse)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(4);
    benchmark::RegisterBenchmark("FirstMinute/first_agenda_7_after_import_vs_with_index",
                                 FirstAgendaAfterImport)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(4);
    benchmark::RegisterBenchmark("FirstMinute/first_start_after_import_vs_with_index",
                                 FirstStartAfterImport)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(12);
    benchmark::RegisterBenchmark("FirstMinute/page_down_vs_empty_folder", PageDownAgainstEmpty)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->Iterations(120);
    return runWindowBenchmarks(argc, argv);
}
