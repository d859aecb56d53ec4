// Finding reminders by words over a ten-year folder against reading every day file's bytes.
#include "storage/reminder_record.h"
#include "storage/reminder_search.h"
#include "storage/reminder_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRecords = 18000;
constexpr int kDayFiles = 366;

// A program folder of ten years of use: 18,000 records over all 366 day files, one-day
// reminders of 2010 to 2019 (a quarter with a time), one yearly reminder in twelve, one
// blanked slot in fifty, texts of two to six words, some accented. Removed at exit.
class TenYears {
public:
    TenYears() {
        fb::ReminderStore store(folder_.str());
        static const std::vector<std::string> words = {
            "Dentist",  "Anna",     "Bob",      "call",    "bank",    "rent",    "pay",
            "football", "practice", "birthday", "Émile",   "Zoë",     "café",    "meeting",
            "school",   "doctor",   "car",      "service", "garden",  "party",   "lunch",
            "dinner",   "train",    "flight",   "Paris",   "München", "holiday", "insurance",
            "tax",      "return",   "library",  "books",   "piano",   "lesson",  "vet",
            "cat",      "dog",      "walk",     "gym",     "yoga",    "Œuvre",   "señor"};
        std::mt19937 random(2009);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        int file = 0;
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= fb::daysInMonth(month, 2000); ++day, ++file) {
                const int count = kRecords * (file + 1) / kDayFiles - kRecords * file / kDayFiles;
                fb::Bytes bytes;
                for (int i = 0; i < count; ++i) {
                    fb::ReminderRecord r;
                    const int length = 2 + pick(5);
                    for (int w = 0; w < length; ++w)
                        r.text += (w ? " " : "") + words[static_cast<std::size_t>(pick(42))];
                    r.year = static_cast<std::int16_t>(2010 + pick(10));
                    r.yearly = fb::toFlag(pick(12) == 0);
                    if (pick(4) == 0) {
                        r.includeTime = fb::kTrue;
                        r.time = std::to_string(pick(24)) + ":" + std::to_string(pick(60));
                    }
                    if (pick(50) == 0)
                        r.blank();
                    const fb::Bytes one = fb::encodeReminder(r);
                    bytes.insert(bytes.end(), one.begin(), one.end());
                }
                std::ofstream(store.dayFile(day, month), std::ios::binary)
                    .write(reinterpret_cast<const char *>(bytes.data()),
                           static_cast<std::streamsize>(bytes.size()));
            }
        }
    }
    std::string str() const { return folder_.str(); }

private:
    fb::bench::BenchFolder folder_;
};

const TenYears *tenYears = nullptr;

// The least any search must do: open, size, read and close every day file once, through
// the same file-system calls the search makes.
void BM_ReadAllDayFiles(benchmark::State &state) {
    const fb::ReminderStore store(tenYears->str());
    std::vector<unsigned char> bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(fb::bench::readAllDayFiles(store, bytes));
}
BENCHMARK(BM_ReadAllDayFiles)->Unit(benchmark::kMillisecond);

void BM_Find(benchmark::State &state, const char *query) {
    const fb::ReminderSearch search(tenYears->str());
    std::size_t found = 0;
    for (auto _ : state) {
        auto reminders = search.find(query);
        found = reminders.size();
        benchmark::DoNotOptimize(reminders);
    }
    state.counters["found"] = static_cast<double>(found);
}
// Two words, as a user narrows a search; two characters, the shortest query, which finds
// the most; and a word nothing holds.
BENCHMARK_CAPTURE(BM_Find, two_words, "dentist anna")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Find, two_characters, "an")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Find, nothing_found, "zebra")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    std::optional<TenYears> folder;
    return fb::bench::runBenchmarks(
        argc, argv,
        {{"find two words / read the day files", "BM_Find/two_words", "BM_ReadAllDayFiles", 0, 50},
         {"find two characters / read the day files", "BM_Find/two_characters",
          "BM_ReadAllDayFiles", 0, 50},
         {"find nothing / read the day files", "BM_Find/nothing_found", "BM_ReadAllDayFiles", 0,
          50}},
        [&] { tenYears = &folder.emplace(); });
}
