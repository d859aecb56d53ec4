// iCalendar export and import of a ten-year folder, beside libical's own share of each job.
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/date.h"
#include "storage/reminder_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using fb::ReminderRecord;
using fb::ReminderStore;

// The same stamp goes to every exportCalendar call, in the fixture and in BM_Export, so each
// export is given one fixed time.
constexpr std::time_t kStamp = 1286000000;
constexpr int kFirstYear = 2010;
constexpr int kYears = 10;
constexpr int kPerDay = 5;

// mkdtemp replaces the Xs in the pattern's own buffer, so the string returned is the created
// folder's path. The month folders must exist because emptyFolder iterates each of them, and
// directory_iterator throws on a missing folder.
fs::path makeFolder() {
    std::string pattern = (fs::temp_directory_path() / "furrowbook-ical-bench.XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a temporary folder");
    ReminderStore(pattern).ensureMonthFolders();
    return pattern;
}

// Removes the day files, keeping the month folders: an empty program folder again.
void emptyFolder(const fs::path &root) {
    for (int m = 1; m <= 12; ++m)
        for (const auto &entry : fs::directory_iterator(root / std::to_string(m)))
            fs::remove(entry.path());
}

// Opening with O_TRUNC replaces any earlier bytes. A failed open, a short write, a failed flush or
// a failed close all throw.
void writeFile(const std::string &path, const std::string &bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fdatasync(fd) != 0 || ::close(fd) != 0)
        throw std::runtime_error("cannot write " + path);
}

// Ten years of reminders, five a day (18,260 records): a quarter with a time, one in twenty
// yearly; the exported text of it; and the day files an import of that text writes.
class Fixture {
public:
    // Builds the source folder, exports it, and imports that text into the target to capture the
    // import's day files. It then empties the target again.
    Fixture() : source_(makeFolder()), target_(makeFolder()) {
        ReminderStore store(source_.string());
        // Day files are keyed by day and month only, so all ten years of one calendar day share
        // one string. For example, 1 March collects 10 × 5 = 50 records, while 29 February
        // collects only the 2 leap years' 10.
        std::map<std::pair<int, int>, std::string> days;
        int n = 0;
        for (int year = kFirstYear; year < kFirstYear + kYears; ++year)
            for (int month = 1; month <= 12; ++month)
                for (int day = 1; day <= fb::daysInMonth(month, year); ++day)
                    for (int i = 0; i < kPerDay; ++i, ++n) {
                        ReminderRecord r;
                        r.text = "Reminder " + std::to_string(n) + " of the ten years";
                        r.year = static_cast<std::int16_t>(year);
                        // One in twenty is yearly: n = 7, 27, 47 and so on.
                        r.yearly = fb::toFlag(n % 20 == 7);
                        if (n % 4 == 0) {
                            r.includeTime = fb::kTrue;
                            // Hours and minutes are not zero-padded. For example, n = 100 gives
                            // "4:40" and n = 0 gives "0:0".
                            r.time = std::to_string(n % 24) + ":" + std::to_string(n % 60);
                        }
                        const fb::Bytes bytes = fb::encodeReminder(r);
                        days[{month, day}].append(bytes.begin(), bytes.end());
                    }
        // The key is (month, day), but dayFile takes the day first.
        for (const auto &[key, bytes] : days)
            writeFile(store.dayFile(key.second, key.first), bytes);
        records_ = n;

        // The text is kept once, and BM_LibicalToText, BM_Import and BM_LibicalParseAndWrite all
        // reuse it.
        text_ = fb::ical::exportCalendar(store, kStamp).text;
        ReminderStore target(target_.string());
        // A count that differs from the records written throws here, before any benchmark runs.
        if (fb::ical::importCalendar(text_, target).imported != n)
            throw std::runtime_error("the import lost records");
        // Every month is probed up to day 31, and paths that were never written, such as 30
        // February, are skipped.
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d)
                if (const std::string path = target.dayFile(d, m); fs::exists(path)) {
                    std::string bytes(fs::file_size(path), '\0');
                    std::FILE *f = std::fopen(path.c_str(), "rb");
                    if (!f || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size())
                        throw std::runtime_error("cannot read " + path);
                    std::fclose(f);
                    imported_.emplace_back(path, std::move(bytes));
                }
        // Emptied so the first timed import starts from the same empty folder that every later
        // iteration gets.
        emptyFolder(target_);
    }
    ~Fixture() {
        std::error_code ignored;
        fs::remove_all(source_, ignored);
        fs::remove_all(target_, ignored);
    }

    const fs::path &source() const { return source_; }
    const fs::path &target() const { return target_; }
    const std::string &text() const { return text_; }
    int records() const { return records_; }
    // Each day file an import writes, with its bytes.
    const std::vector<std::pair<std::string, std::string>> &imported() const { return imported_; }

private:
    fs::path source_;
    fs::path target_;
    std::string text_;
    int records_ = 0;
    std::vector<std::pair<std::string, std::string>> imported_;
};

// Set by the callback in main; each benchmark dereferences it, so that callback must run before
// them.
Fixture *fixture = nullptr;

void BM_Export(benchmark::State &state) {
    ReminderStore store(fixture->source().string());
    for (auto _ : state) {
        auto calendar = fb::ical::exportCalendar(store, kStamp);
        benchmark::DoNotOptimize(calendar.text.data());
    }
    state.counters["records"] = fixture->records();
}

// The floor for an export through libical: the same events, already built in memory,
// turned into text.
void BM_LibicalToText(benchmark::State &state) {
    // Parsed once outside the loop, so only the conversion to text is timed. The string the _r
    // call returns belongs to the caller and is freed each time.
    icalcomponent *calendar = icalparser_parse_string(fixture->text().c_str());
    for (auto _ : state) {
        char *text = icalcomponent_as_ical_string_r(calendar);
        benchmark::DoNotOptimize(text);
        std::free(text);
    }
    icalcomponent_free(calendar);
}

void BM_Import(benchmark::State &state) {
    ReminderStore store(fixture->target().string());
    for (auto _ : state) {
        // The folder is emptied untimed, so each import writes new files into an empty folder, as
        // the floor's writes do.
        state.PauseTiming();
        emptyFolder(fixture->target());
        state.ResumeTiming();
        auto counts = fb::ical::importCalendar(fixture->text(), store);
        benchmark::DoNotOptimize(counts.imported);
    }
    state.counters["records"] = fixture->records();
}

// The floor for an import through libical: parsing the file alone, then writing the same
// records' bytes to their day files, one write and one flush per file.
void BM_LibicalParseAndWrite(benchmark::State &state) {
    for (auto _ : state) {
        state.PauseTiming();
        emptyFolder(fixture->target());
        state.ResumeTiming();
        icalcomponent *calendar = icalparser_parse_string(fixture->text().c_str());
        benchmark::DoNotOptimize(calendar);
        icalcomponent_free(calendar);
        // These are the bytes the fixture's own import produced, so the floor writes the same
        // files without converting anything.
        for (const auto &[path, bytes] : fixture->imported())
            writeFile(path, bytes);
    }
}

BENCHMARK(BM_LibicalToText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibicalParseAndWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    // The Fixture is built only when runBenchmarks calls the callback. Its destructor, at main's
    // return, removes both temporary folders.
    std::optional<Fixture> files;
    return fb::bench::runBenchmarks(
        argc, argv,
        {{"export / libical to text", "BM_Export", "BM_LibicalToText", 1.5},
         {"import / libical parse and write", "BM_Import", "BM_LibicalParseAndWrite", 1.5}},
        [&] { fixture = &files.emplace(); });
}
