// furrow's agenda of a whole year over ten years of reminders, against reading the bytes of
// the 366 day files it visits, and with 500 repeating series beside them.
#include "companion/agenda.h"
#include "events/event_index.h"
#include "storage/reminder_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFirstYear = 2017;
constexpr int kYears = 10;
constexpr int kPerDayAndYear = 5;

// A program folder holding, for each of 366 days, five one-day reminders of each of ten
// years (every third with a time) and a yearly one every seventh day: about 18,000
// records. Removed at exit.
class TenYears {
public:
    TenYears() {
        fb::ReminderStore store(folder_.str());
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= fb::daysInMonth(month, 2000); ++day) {
                std::vector<fb::ReminderRecord> records;
                if (day % 7 == 0)
                    records.push_back(yearly("Birthday of someone dear", day));
                for (int year = kFirstYear; year < kFirstYear + kYears; ++year)
                    for (int i = 0; i < kPerDayAndYear; ++i)
                        records.push_back(oneDay(year, i));
                writeDay(store.dayFile(day, month), records);
                records_ += records.size();
            }
        }
    }
    std::string str() const { return folder_.str(); }
    std::size_t records() const { return records_; }

private:
    static fb::ReminderRecord yearly(const std::string &text, int day) {
        fb::ReminderRecord r;
        r.text = text + " " + std::to_string(day);
        r.year = 1990;
        r.yearly = fb::kTrue;
        return r;
    }
    static fb::ReminderRecord oneDay(int year, int i) {
        fb::ReminderRecord r;
        r.text = "Appointment number " + std::to_string(i) + " of " + std::to_string(year);
        r.year = static_cast<std::int16_t>(year);
        if (i % 3 == 0) {
            r.includeTime = fb::kTrue;
            r.time = std::to_string(8 + i) + ":30";
        }
        return r;
    }
    static void writeDay(const std::string &path, const std::vector<fb::ReminderRecord> &records) {
        fb::Bytes bytes;
        for (const fb::ReminderRecord &r : records) {
            const fb::Bytes one = fb::encodeReminder(r);
            bytes.insert(bytes.end(), one.begin(), one.end());
        }
        fb::FileSystem &fs = fb::realFileSystem();
        const fb::FileSystem::Handle h = fs.openOrCreate(path);
        fs.writeAt(h, path, 0, bytes.data(), bytes.size());
        fs.close(h, path);
    }

    fb::bench::BenchFolder folder_;
    std::size_t records_ = 0;
};

const TenYears &tenYears() {
    static const TenYears folder;
    return folder;
}

// The least any agenda of a year must do: open, size, read and close each of the 366 day
// files once, through the same file-system calls the store makes.
void BM_ReadDayFiles(benchmark::State &state) {
    const fb::ReminderStore store(tenYears().str());
    std::vector<unsigned char> bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(fb::bench::readAllDayFiles(store, bytes));
}
BENCHMARK(BM_ReadDayFiles);

// `furrow agenda --days 366` from 29 February of a leap year, so that every day file is
// visited, printed into a string.
void BM_Agenda366(benchmark::State &state) {
    fb::ReminderStore store(tenYears().str());
    std::ostringstream out;
    std::size_t lines = 0;
    for (auto _ : state) {
        out.str("");
        fb::printAgenda(store, {29, 2, 2024}, fb::kMaxAgendaDays, out);
        lines = static_cast<std::size_t>(std::count(out.view().begin(), out.view().end(), '\n'));
        benchmark::DoNotOptimize(lines);
    }
    state.counters["records"] = static_cast<double>(tenYears().records());
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_Agenda366);

// 500 series in an events folder of their own, in the shapes people keep: weekly on a few
// days, daily for a while, monthly on a day or the nth weekday, yearly; some in a named
// zone, some with a skipped or a changed date. Removed at exit.
class FiveHundredSeries {
public:
    FiveHundredSeries() {
        fb::events::EventsFolder events(folder_.str());
        std::filesystem::create_directories(events.folder());
        static constexpr const char *kRules[] = {"FREQ=WEEKLY;BYDAY=TU,TH",
                                                 "FREQ=DAILY;COUNT=60",
                                                 "FREQ=MONTHLY;BYDAY=-1FR",
                                                 "FREQ=MONTHLY;BYMONTHDAY=1,15",
                                                 "FREQ=YEARLY;BYMONTH=5;BYDAY=2SU",
                                                 "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO",
                                                 "FREQ=DAILY;UNTIL=20281231T235959",
                                                 "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
                                                 "FREQ=YEARLY",
                                                 "FREQ=WEEKLY;BYDAY=SA;COUNT=300"};
        for (int i = 0; i < 500; ++i) {
            char start[32];
            std::snprintf(start, sizeof start, "%04d%02d%02dT%02d%02d00", 2017 + i % 10, 1 + i % 12,
                          1 + i % 28, 7 + i % 12, (i * 5) % 60);
            const std::string uid = "series-" + std::to_string(i) + "@bench";
            const bool zoned = i % 4 == 0;
            std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n"
                              "BEGIN:VEVENT\r\nUID:" +
                              uid + "\r\nDTSTAMP:20260101T000000Z\r\n";
            ics += std::string("DTSTART") + (zoned ? ";TZID=Europe/Berlin" : "") + ":" + start +
                   "\r\nRRULE:" + kRules[i % 10] + "\r\nSUMMARY:Repeating reminder " +
                   std::to_string(i) + "\r\n";
            if (i % 5 == 0)
                ics += std::string("EXDATE") + (zoned ? ";TZID=Europe/Berlin" : "") + ":" + start +
                       "\r\n";
            ics += "END:VEVENT\r\n";
            if (i % 7 == 0)
                ics += "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\n" +
                       "RECURRENCE-ID" + (zoned ? ";TZID=Europe/Berlin" : "") + ":" + start +
                       "\r\nDTSTART:20240301T120000\r\nSUMMARY:Changed date\r\nEND:VEVENT\r\n";
            ics += "END:VCALENDAR\r\n";
            std::FILE *f = std::fopen(
                (events.folder() + "/" + fb::events::EventsFolder::fileNameFor(uid)).c_str(), "wb");
            std::fwrite(ics.data(), 1, ics.size(), f);
            std::fclose(f);
        }
    }
    std::string str() const { return folder_.str(); }

private:
    fb::bench::BenchFolder folder_;
};

const FiveHundredSeries &fiveHundredSeries() {
    static const FiveHundredSeries folder;
    return folder;
}

// The same agenda, with the 500 series beside the day files, as one run of `furrow agenda
// --days 366` does it: a new index (every file's stamp looked at, the rest taken from
// events/.index as every run after the first finds it), then the year listed. The cold row
// removes events/.index before each run, so every file is read and parsed, as the first run
// after a change of every file would.
void agendaWithSeries(benchmark::State &state, bool cold) {
    fb::ReminderStore store(tenYears().str());
    fb::events::EventsFolder events(fiveHundredSeries().str());
    const std::string cache = events.folder() + "/" + fb::events::IndexCache::kFileName;
    {
        fb::events::EventIndex first(events);
        first.refresh();
    }
    std::ostringstream out;
    std::size_t lines = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            std::filesystem::remove(cache);
            state.ResumeTiming();
        }
        out.str("");
        fb::events::EventIndex index(events);
        index.refresh();
        fb::printAgenda(store, {29, 2, 2024}, fb::kMaxAgendaDays, out, &index);
        lines = static_cast<std::size_t>(std::count(out.view().begin(), out.view().end(), '\n'));
        benchmark::DoNotOptimize(lines);
    }
    // What the window's index of the 500 series keeps in memory.
    const std::size_t before = mallinfo2().uordblks;
    auto index = std::make_unique<fb::events::EventIndex>(events);
    index->refresh();
    const std::size_t after = mallinfo2().uordblks;
    state.counters["index_KiB"] = static_cast<double>(after - before) / 1024.0;
    state.counters["lines"] = static_cast<double>(lines);
}

void BM_Agenda366WithSeries(benchmark::State &state) {
    agendaWithSeries(state, false);
}
BENCHMARK(BM_Agenda366WithSeries);

void BM_Agenda366WithSeriesCold(benchmark::State &state) {
    agendaWithSeries(state, true);
}
BENCHMARK(BM_Agenda366WithSeriesCold);

// The window's marks of one month with the series: the days with occurrences, from an
// index already built, against the month's marks of the day files. Cold: a month not shown
// since the last change (each iteration a new month); warm: the month shown again.
void BM_MonthMarksOfSeriesCold(benchmark::State &state) {
    fb::events::EventsFolder events(fiveHundredSeries().str());
    fb::events::EventIndex index(events);
    index.refresh();
    int month = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(index.daysWithOccurrences(month % 12 + 1, 2000 + month / 12));
        ++month;
    }
}
BENCHMARK(BM_MonthMarksOfSeriesCold);

void BM_MonthMarksOfSeriesWarm(benchmark::State &state) {
    fb::events::EventsFolder events(fiveHundredSeries().str());
    fb::events::EventIndex index(events);
    index.refresh();
    for (auto _ : state) {
        index.refresh();
        benchmark::DoNotOptimize(index.daysWithOccurrences(3, 2024));
    }
}
BENCHMARK(BM_MonthMarksOfSeriesWarm);

void BM_MonthMarksOfDayFiles(benchmark::State &state) {
    fb::ReminderStore store(tenYears().str());
    for (auto _ : state)
        benchmark::DoNotOptimize(store.daysWithReminders(3, 2024));
}
BENCHMARK(BM_MonthMarksOfDayFiles);

} // namespace

int main(int argc, char **argv) {
    return fb::bench::runBenchmarks(
        argc, argv,
        {{"agenda --days 366 / read 366 day files", "BM_Agenda366", "BM_ReadDayFiles", 2.0},
         {"agenda --days 366 with 500 series / day files alone", "BM_Agenda366WithSeries",
          "BM_Agenda366", 1.2},
         {"the same, events/.index removed before each run / day files alone",
          "BM_Agenda366WithSeriesCold", "BM_Agenda366", 0},
         {"a new month's marks of 500 series / of the day files", "BM_MonthMarksOfSeriesCold",
          "BM_MonthMarksOfDayFiles", 0},
         {"a month's marks of 500 series shown again / of the day files",
          "BM_MonthMarksOfSeriesWarm", "BM_MonthMarksOfDayFiles", 1.2}},
        [] {
            tenYears();
            fiveHundredSeries();
        });
}
