// furrow's agenda of a whole year over ten years of reminders, against reading the bytes of
// the 366 day files it visits.
#include "companion/agenda.h"
#include "storage/reminder_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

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

} // namespace

int main(int argc, char **argv) {
    return fb::bench::runBenchmarks(
        argc, argv,
        {{"agenda --days 366 / read 366 day files", "BM_Agenda366", "BM_ReadDayFiles", 2.0}},
        [] { tenYears(); });
}
