// furrow's agenda of a whole year over ten years of reminders, against reading the bytes of
// the 366 day files it visits.
#include "companion/agenda.h"
#include "storage/reminder_store.h"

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
        std::random_device rd;
        folder_ = std::filesystem::temp_directory_path() /
                  ("furrowbook-bench-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(folder_);
        fb::ReminderStore store(folder_.string());
        store.ensureMonthFolders();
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
    ~TenYears() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string str() const { return folder_.string(); }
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

    std::filesystem::path folder_;
    std::size_t records_ = 0;
};

const TenYears &tenYears() {
    static const TenYears folder;
    return folder;
}

// The least any agenda of a year must do: open, size, read and close each of the 366 day
// files once, through the same file-system calls the store makes.
void BM_ReadDayFiles(benchmark::State &state) {
    fb::ReminderStore store(tenYears().str());
    fb::FileSystem &fs = fb::realFileSystem();
    std::vector<unsigned char> bytes;
    for (auto _ : state) {
        std::size_t total = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= fb::daysInMonth(month, 2000); ++day) {
                const std::string path = store.dayFile(day, month);
                const fb::FileSystem::Handle h = fs.openForReading(path);
                bytes.resize(fs.size(h, path));
                total += fs.readAt(h, path, 0, bytes.data(), bytes.size());
                fs.close(h, path);
            }
        }
        benchmark::DoNotOptimize(total);
    }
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

// Prints the agenda against its baseline: medians when the run repeats.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            PerIteration &t = times_[run.run_name.str()];
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                t = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), true};
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !t.median) {
                const auto n = static_cast<double>(run.iterations);
                t = {run.real_accumulated_time / n, run.cpu_accumulated_time / n, false};
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto m = times_.find("BM_Agenda366");
        const auto b = times_.find("BM_ReadDayFiles");
        if (m == times_.end() || b == times_.end() || b->second.real <= 0 || b->second.cpu <= 0)
            return;
        const double real = m->second.real / b->second.real;
        std::printf("agenda --days 366 / read 366 day files  real %.2fx  cpu %.2fx  "
                    "(target 2.0x real: %s)\n",
                    real, m->second.cpu / b->second.cpu, real <= 2.0 ? "met" : "MISSED");
    }

private:
    struct PerIteration {
        double real = 0;
        double cpu = 0;
        bool median = false;
    };
    std::map<std::string, PerIteration> times_;
};

} // namespace

int main(int argc, char **argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    tenYears();
    RatioReporter reporter(::isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                   : benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
