// How listing and appending scale with the size of a day file, beside reading its bytes raw.
#include "storage/reminder_store.h"

#include "bench_support.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using fb::ReminderRecord;
using fb::ReminderStore;

constexpr int kListYear = 2010;
constexpr int kListMonth = 1;
constexpr int kAppendMonth = 2;

// The real file system without the change lock: what an append cost before writers took turns.
class UnlockedFileSystem final : public fb::PosixFileSystem {
public:
    std::optional<Handle> lock(const std::string &, std::chrono::milliseconds) override {
        return Handle{-1};
    }
    void unlock(Handle, const std::string &) override {}
};

// Day files of n records in a fresh program folder, removed again at the end of the run.
// The mix: one record in ten is a yearly reminder, one in fifty a blanked slot, and the
// rest one-day reminders spread over two hundred years, a few with a time.
class Fixture {
public:
    Fixture() {
        std::string pattern = (fs::temp_directory_path() / "furrowbook-bench.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        folder_ = pattern;
        store_ = std::make_unique<ReminderStore>(folder_.string());
        store_->ensureMonthFolders();
        unlockedStore_ = std::make_unique<ReminderStore>(folder_.string(), unlocked_);
    }
    ~Fixture() {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    ReminderStore &store() { return *store_; }
    ReminderStore &unlockedStore() { return *unlockedStore_; }

    // The day of `month` whose file holds n records; built on first use.
    int dayWith(int month, std::int64_t n) {
        auto &days = days_[month];
        if (auto found = days.find(n); found != days.end())
            return found->second;
        const int day = static_cast<int>(days.size()) + 1;
        writeDay(day, month, n);
        days.emplace(n, day);
        return day;
    }

private:
    void writeDay(int day, int month, std::int64_t n) {
        fb::Bytes all;
        all.reserve(static_cast<std::size_t>(n) * ReminderRecord::kLength);
        for (std::int64_t i = 0; i < n; ++i) {
            ReminderRecord r;
            r.text = "Reminder number " + std::to_string(i) + " of a long day file";
            r.year = static_cast<std::int16_t>(1900 + i * 7 % 200);
            r.yearly = fb::toFlag(i % 10 == 3);
            if (i % 4 == 0) {
                r.includeTime = fb::kTrue;
                r.time = "9:30";
            }
            if (i % 50 == 7)
                r.blank();
            const fb::Bytes one = fb::encodeReminder(r);
            all.insert(all.end(), one.begin(), one.end());
        }
        // Synced, so no iteration pays for flushing the fixture itself.
        const int fd = ::open(store_->dayFile(day, month).c_str(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, all.data(), all.size()) != static_cast<ssize_t>(all.size()) ||
            ::fsync(fd) != 0 || ::close(fd) != 0)
            throw std::runtime_error("cannot write a day file");
    }

    fs::path folder_;
    UnlockedFileSystem unlocked_;
    std::unique_ptr<ReminderStore> store_;
    std::unique_ptr<ReminderStore> unlockedStore_;
    std::map<int, std::map<std::int64_t, int>> days_;
};

Fixture *fixture = nullptr;

void BM_List(benchmark::State &state) {
    const int day = fixture->dayWith(kListMonth, state.range(0));
    std::size_t listed = 0;
    for (auto _ : state) {
        auto entries = fixture->store().list({day, kListMonth, kListYear});
        listed = entries.size();
        benchmark::DoNotOptimize(entries.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}

// The floor for any scan: the same file's bytes in one read into a fresh buffer.
void BM_ReadWholeFile(benchmark::State &state) {
    const std::string path =
        fixture->store().dayFile(fixture->dayWith(kListMonth, state.range(0)), kListMonth);
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        struct stat st {};
        ::fstat(fd, &st);
        const auto size = static_cast<std::size_t>(st.st_size);
        std::unique_ptr<unsigned char[]> buffer(new unsigned char[size]);
        if (::read(fd, buffer.get(), size) != static_cast<ssize_t>(size))
            state.SkipWithError("short read");
        ::close(fd);
        benchmark::DoNotOptimize(buffer.get());
    }
}

// Each append is cut off again, and the cut synced, outside the timed part: every
// iteration appends to a settled file of the same size.
void appendTo(benchmark::State &state, ReminderStore &store) {
    const int day = fixture->dayWith(kAppendMonth, state.range(0));
    const std::string path = store.dayFile(day, kAppendMonth);
    const auto size = static_cast<off_t>(state.range(0) * ReminderRecord::kLength);
    ReminderRecord added;
    added.text = "Appended";
    added.year = kListYear;
    for (auto _ : state) {
        store.append(day, kAppendMonth, added);
        state.PauseTiming();
        const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::ftruncate(fd, size) != 0 || ::fdatasync(fd) != 0 || ::close(fd) != 0)
            state.SkipWithError("cannot cut the file back");
        state.ResumeTiming();
    }
}

// Every append takes the program folder's change lock.
void BM_Append(benchmark::State &state) {
    appendTo(state, fixture->store());
}

// The same append without the lock.
void BM_AppendUnlocked(benchmark::State &state) {
    appendTo(state, fixture->unlockedStore());
}

// The lock alone, taken and let go: what every change adds to its writing.
void BM_ChangeLock(benchmark::State &state) {
    for (auto _ : state) {
        const fb::ChangeLock section = fixture->store().lockForChange();
        benchmark::DoNotOptimize(section.held());
    }
}

BENCHMARK(BM_ReadWholeFile)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_List)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_Append)->Arg(1)->Arg(100000);
BENCHMARK(BM_AppendUnlocked)->Arg(1);
BENCHMARK(BM_ChangeLock);

} // namespace

int main(int argc, char **argv) {
    std::optional<Fixture> files;
    return fb::bench::runBenchmarks(
        argc, argv,
        {{"list / read whole file, 10 records", "BM_List/10", "BM_ReadWholeFile/10"},
         {"list / read whole file, 1,000 records", "BM_List/1000", "BM_ReadWholeFile/1000"},
         {"list / read whole file, 100,000 records", "BM_List/100000", "BM_ReadWholeFile/100000",
          2.0},
         {"append to 100,000 / append to 1", "BM_Append/100000", "BM_Append/1", 1.5},
         {"append under the lock / without it", "BM_Append/1", "BM_AppendUnlocked/1", 1.1},
         {"the lock alone / append without it", "BM_ChangeLock", "BM_AppendUnlocked/1"}},
        [&] { fixture = &files.emplace(); });
}
