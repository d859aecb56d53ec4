// `furrow notify`'s minute check at rest with 500 series with alarms (before and after the
// start, after the end, repeated), against the check as it was before alarms rang: the day
// file read, the events folder refreshed and two days of occurrences listed every minute.
// Processor time per check, and the heap each holds between minutes.
#include "bench_support.h"
#include "companion/notifier.h"
#include "events/event_index.h"
#include "events/indexed_events.h"
#include "storage/reminder_record.h"

#include <QCoreApplication>
#include <cstdio>
#include <fstream>
#include <malloc.h>

namespace {

constexpr int kSeries = 500;

class MovingClock final : public fb::Clock {
public:
    QDateTime now() const override { return now_; }
    // The next minute of 13 December 2026, round the day.
    void tick() {
        now_ = now_.addSecs(60);
        if (now_.time() == QTime(0, 0))
            now_ = now_.addDays(-1);
    }

private:
    QDateTime now_{QDate(2026, 12, 13), QTime(0, 0)};
};

class NoPoster final : public fb::NotificationPoster {
public:
    bool post(const fb::Notice &notice, std::string &) override {
        benchmark::DoNotOptimize(notice.reminders.size());
        return true;
    }
};

const char *const kAlarms[] = {
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n",
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;RELATED=END:-PT5M\r\n"
    "END:VALARM\r\n",
    "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-PT10M\r\nREPEAT:3\r\nDURATION:PT5M\r\nEND:VALARM\r\n",
    "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n"};
const char *const kRules[] = {"FREQ=DAILY", "FREQ=WEEKLY;BYDAY=MO,WE,FR", "FREQ=MONTHLY",
                              "FREQ=YEARLY", "FREQ=WEEKLY;INTERVAL=2"};

// A program folder with a few reminders of the day and 500 series, each with an alarm.
void fill(const fb::bench::BenchFolder &made) {
    {
        fb::ReminderStore store(made.str());
        for (int i = 0; i < 4; ++i) {
            fb::ReminderRecord r;
            r.text = "Day file " + std::to_string(i);
            r.year = 2026;
            r.yearly = fb::toFlag(false);
            r.includeTime = fb::toFlag(true);
            r.time = std::to_string(9 + i) + ":00";
            store.append(13, 12, r);
        }
        const std::filesystem::path events = std::filesystem::path(made.str()) / "events";
        std::filesystem::create_directories(events);
        for (int i = 0; i < kSeries; ++i) {
            char start[32];
            std::snprintf(start, sizeof start, "2025%02d%02dT%02d%02d00", i % 12 + 1, i % 28 + 1,
                          7 + i % 12, (i * 7) % 60);
            std::ofstream(events / ("s" + std::to_string(i) + ".ics"), std::ios::binary)
                << "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\n"
                << "UID:s" << i << "\r\nDTSTAMP:20250101T000000Z\r\nDTSTART:" << start
                << "\r\nDURATION:PT1H\r\nRRULE:" << kRules[i % 5] << "\r\nSUMMARY:Series " << i
                << "\r\n"
                << kAlarms[i % 4] << "END:VEVENT\r\nEND:VCALENDAR\r\n";
        }
    }
}

const fb::bench::BenchFolder &folder() {
    static const fb::bench::BenchFolder made;
    static const bool filled = (fill(made), true);
    (void)filled;
    return made;
}

// The heap in use now: malloc's arena and its own mappings.
std::size_t heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// What each checker holds between minutes once its first check has settled (the store, the
// events folder's index and occurrences, the schedule, the notifier), in KiB; the last run
// of each benchmark tells it.
double heldBefore = 0;
double heldWithAlarms = 0;

double kibSince(std::size_t start) {
    return static_cast<double>(heapInUse() - start) / 1024.0;
}

// The check every minute before alarms rang: what fb::Notifier did then, step for step.
void BM_MinuteCheckBefore(benchmark::State &state) {
    const std::size_t start = heapInUse();
    fb::ReminderStore store(folder().str());
    fb::events::EventsFolder events(folder().str());
    fb::events::EventIndex index(events);
    fb::events::IndexedEvents indexed(index);
    fb::NotifySchedule schedule;
    MovingClock clock;
    const auto check = [&] {
        const QDateTime now = clock.now();
        const QDate today = now.date(), tomorrow = today.addDays(1);
        std::vector<fb::ReminderEntry> listed = store.list({13, 12, 2026});
        benchmark::DoNotOptimize(indexed.refresh());
        for (const fb::events::Occurrence &o :
             indexed.occurrences({today.day(), today.month(), today.year()},
                                 {tomorrow.day(), tomorrow.month(), tomorrow.year()})) {
            const QDate date(o.date.year, o.date.month, o.date.day);
            if (!o.time) {
                if (date == today)
                    listed.push_back({"", o.text});
                continue;
            }
            const QDateTime due = QDateTime(date, QTime(o.time->hour, o.time->minute))
                                      .addSecs(-60LL * o.alarmMinutesBefore.value_or(0));
            if (due.date() == today)
                listed.push_back({due.toString(QStringLiteral("HH:mm")).toStdString(), o.text});
        }
        benchmark::DoNotOptimize(
            schedule.check({13, 12, 2026}, now.time().hour() * 60 + now.time().minute(), listed));
    };
    check();
    heldBefore = kibSince(start);
    state.counters["held_KiB"] = heldBefore;
    for (auto _ : state) {
        clock.tick();
        check();
    }
}
BENCHMARK(BM_MinuteCheckBefore);

// The check now: every alarm of every occurrence that can ring today, kept between minutes.
void BM_MinuteCheckWithAlarms(benchmark::State &state) {
    const std::size_t start = heapInUse();
    fb::ReminderStore store(folder().str());
    fb::events::EventsFolder events(folder().str());
    fb::events::EventIndex index(events);
    fb::events::IndexedEvents indexed(index);
    MovingClock clock;
    NoPoster poster;
    fb::Notifier notifier(
        store, clock, poster, [](const std::string &) {}, &indexed);
    notifier.check();
    heldWithAlarms = kibSince(start);
    state.counters["held_KiB"] = heldWithAlarms;
    for (auto _ : state) {
        clock.tick();
        notifier.check();
    }
}
BENCHMARK(BM_MinuteCheckWithAlarms);

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const int status =
        fb::bench::runBenchmarks(argc, argv,
                                 {{"a minute's check with 500 series with alarms / before",
                                   "BM_MinuteCheckWithAlarms", "BM_MinuteCheckBefore", 1.1}},
                                 [] { folder(); });
    if (heldBefore > 0 && heldWithAlarms > 0)
        std::printf("heap held between minutes with alarms / before: %.0f KiB / %.0f KiB = "
                    "%.2fx (target 1.1x)\n",
                    heldWithAlarms, heldBefore, heldWithAlarms / heldBefore);
    return status;
}
