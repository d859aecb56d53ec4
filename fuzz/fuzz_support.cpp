// What the harnesses share.
#include "fuzz_support.h"

#include "storage/reminder_store.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace fb::fuzz {
namespace {

class ScratchFolder {
public:
    ScratchFolder() {
        const char *base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path_ = std::string(base) + "/furrowbook-fuzz-XXXXXX";
        // mkdtemp rewrites the trailing X's in place, so path_ then holds the unique name; failure
        // aborts before any input runs.
        if (!::mkdtemp(path_.data()))
            std::abort();
        // The month folders exist before any harness writes a day file into them.
        ReminderStore(path_).ensureMonthFolders();
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Errors are ignored so that removal at program exit never throws.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string &path() const { return path_; }

private:
    std::string path_;
};

} // namespace

const std::string &scratchFolder() {
    // Made on the first call and shared by every input of the run, removed when static objects are
    // destroyed at exit.
    static const ScratchFolder folder;
    return folder.path();
}

void writeFile(const std::string &path, const unsigned char *data, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    // A failed write aborts, so no check runs against a file that was not written.
    if (!out)
        std::abort();
}

Bytes readFile(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void check(bool holds, const char *what) {
    if (holds)
        return;
    // The reason goes to stderr before the abort so the crash report names the broken invariant.
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

} // namespace fb::fuzz
