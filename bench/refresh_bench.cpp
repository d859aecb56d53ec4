// The day view's refresh with long days, against filling two bare lists with the same texts.
#include "mainwindow/frmcal.h"
#include "storage/reminder_record.h"
#include "window_bench_support.h"

#include <QCoreApplication>
#include <QListView>
#include <QListWidget>
#include <QStringList>
#include <fstream>

namespace fb::bench {
namespace {

constexpr int kDay = 14;
constexpr int kMonth = 9;
constexpr int kYear = 2009;

enum class Kind { Yearly, OneDay };

// A day file of `count` reminders that the day view of 14/9/2009 lists, every third timed.
void writeDay(const ScratchFolder &folder, int count, Kind kind) {
    std::filesystem::create_directories(folder / std::to_string(kMonth));
    std::ofstream out(folder / std::to_string(kMonth) / (std::to_string(kDay) + ".rmd"),
                      std::ios::binary | std::ios::trunc);
    for (int i = 0; i < count; ++i) {
        ReminderRecord r;
        r.text = "Reminder number " + std::to_string(i) + " of a long day";
        r.year = kYear;
        r.yearly = kind == Kind::Yearly ? kTrue : kFalse;
        r.includeTime = i % 3 == 0 ? kTrue : kFalse;
        r.time = i % 3 == 0 ? std::to_string(8 + i % 10) + ":" + std::to_string(10 + i % 50) : "";
        const Bytes bytes = encodeReminder(r);
        out.write(reinterpret_cast<const char *>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
}

// The limit: two lists of the day view's size, filled straight from ready strings, with
// entry 0 selected in both as the day view does. Selecting lays a list out, which the
// window would otherwise do before it paints the list.
class BareLists {
public:
    BareLists(QStringList times, QStringList texts)
        : times_(std::move(times)), texts_(std::move(texts)), timeList_(&host_), textList_(&host_) {
        host_.resize(240, 212);
        timeList_.setGeometry(8, 16, 41, 212);
        textList_.setGeometry(48, 16, 185, 212);
        timeList_.setUniformItemSizes(true);
        textList_.setUniformItemSizes(true);
        host_.show();
    }

    void fill() { fill(times_, texts_); }

    void fill(const QStringList &times, const QStringList &texts) {
        timeList_.clear();
        textList_.clear();
        timeList_.addItems(times);
        textList_.addItems(texts);
        timeList_.setCurrentRow(0);
        textList_.setCurrentRow(0);
    }

private:
    QStringList times_;
    QStringList texts_;
    QWidget host_;
    QListWidget timeList_;
    QListWidget textList_;
};

void RefreshDay(benchmark::State &state, Kind kind) {
    const int count = static_cast<int>(state.range(0));
    ScratchFolder folder("furrowbook-bench-");
    writeDay(folder, count, kind);
    StillClock clock(QDateTime(QDate(kYear, kMonth, kDay), QTime(10, 0)));
    SilentMessages messages;
    frmCal window({folder.str(), (folder / "furrowbook").string(), (folder / "home").string()},
                  clock, messages);
    window.show();

    QStringList times;
    QStringList texts;
    for (const ReminderEntry &e : window.store().list({kDay, kMonth, kYear})) {
        times.append(QString::fromStdString(e.time));
        texts.append(QString::fromStdString(e.text));
    }
    BareLists bare(times, texts);
    QCoreApplication::processEvents();

    measurePair(
        state, [&window] { window.RefreshDay(); }, [&bare] { bare.fill(); }, 1.3);

    const auto *shown = window.findChild<QListView *>(QStringLiteral("lstReminders"));
    if (shown->model()->rowCount() != count || shown->currentIndex().row() != 0)
        state.SkipWithError("the day view does not list the day file");
}

// What any day view pays beyond the limit, before reading a byte: the same bare lists
// filled from strings made afresh from the store's UTF-8 text each time, as they must be.
void FreshStrings(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    ScratchFolder folder("furrowbook-bench-");
    writeDay(folder, count, Kind::Yearly);
    const std::vector<ReminderEntry> entries =
        ReminderStore(folder.str()).list({kDay, kMonth, kYear});
    QStringList times;
    QStringList texts;
    for (const ReminderEntry &e : entries) {
        times.append(QString::fromStdString(e.time));
        texts.append(QString::fromStdString(e.text));
    }
    BareLists fresh(times, texts);
    BareLists bare(times, texts);
    QCoreApplication::processEvents();

    measurePair(
        state,
        [&] {
            QStringList freshTimes;
            QStringList freshTexts;
            for (const ReminderEntry &e : entries) {
                freshTimes.append(QString::fromStdString(e.time));
                freshTexts.append(QString::fromStdString(e.text));
            }
            fresh.fill(freshTimes, freshTexts);
        },
        [&bare] { bare.fill(); }, 1.3);
}

void sizes(benchmark::internal::Benchmark *b) {
    b->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->UseRealTime();
}

} // namespace
} // namespace fb::bench

int main(int argc, char **argv) {
    using namespace fb::bench;
    sizes(benchmark::RegisterBenchmark("RefreshDay/yearly", RefreshDay, Kind::Yearly));
    sizes(benchmark::RegisterBenchmark("RefreshDay/oneday", RefreshDay, Kind::OneDay));
    sizes(benchmark::RegisterBenchmark("FreshStrings", FreshStrings));
    return runWindowBenchmarks(argc, argv);
}
