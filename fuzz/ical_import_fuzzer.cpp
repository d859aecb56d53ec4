// Any bytes as an iCalendar file imported into an empty program folder: the day files hold
// whole records only, and importing the same bytes again adds nothing; with a place for
// events kept whole, each is one whole calendar, and again nothing is added.
#include "fuzz_support.h"

#include "ical/ical_import.h"
#include "storage/change_lock.h"
#include "storage/reminder_store.h"

#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>

using namespace fb;

namespace {

void emptyMonthFolders(const std::string &root) {
    for (int m = 1; m <= 12; ++m)
        for (const auto &entry :
             std::filesystem::directory_iterator(root + "/" + std::to_string(m)))
            std::filesystem::remove(entry.path());
}

std::uintmax_t bytesUnder(const std::string &root) {
    std::uintmax_t total = 0;
    // The writers' lock file stays beside the month folders, empty.
    const std::filesystem::path lockFile = changeLockPath(root);
    for (const auto &entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file() && entry.path() == lockFile) {
            fuzz::check(entry.file_size() == 0, "the lock file holds bytes");
        } else if (entry.is_regular_file()) {
            fuzz::check(entry.path().extension() == ".rmd",
                        "an import left a file that is no day file");
            fuzz::check(entry.file_size() % ReminderRecord::kLength == 0,
                        "an import left a torn record");
            total += entry.file_size();
        }
    return total;
}

// Events kept whole, in memory: the first version of a UID stays.
class KeptInMemory final : public ical::KeptEvents {
public:
    Kept keep(std::string_view uid, const std::string &calendar) override {
        // Names are read in any case and an event is kept as written ("BEGIN:VeVENT").
        std::string capitals = calendar;
        for (char &c : capitals)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        fuzz::check(capitals.starts_with("BEGIN:VCALENDAR\r\n") &&
                        capitals.ends_with("END:VCALENDAR\r\n") &&
                        capitals.find("BEGIN:VEVENT") != std::string::npos,
                    "an event kept whole is no whole calendar");
        return files.emplace(std::string(uid), calendar).second ? Kept::Added : Kept::AlreadyThere;
    }
    void forEachFile(const std::function<void(const std::string &)> &visit) override {
        for (const auto &[uid, bytes] : files)
            visit(bytes);
    }
    std::map<std::string, std::string> files;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    // Date-times in zones land on one fixed clock, whatever the machine's zone.
    ::setenv("TZ", "Europe/Berlin", 1);
    ::tzset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    const std::string &root = fuzz::scratchFolder();
    emptyMonthFolders(root);
    ReminderStore store(root);
    const std::string_view text(reinterpret_cast<const char *>(data), size);

    ical::ImportCounts first;
    try {
        first = ical::importCalendar(text, store);
    } catch (const ical::NotImportable &) {
        fuzz::check(bytesUnder(root) == 0, "a refused file imported something");
        return 0;
    }
    const std::uintmax_t written = bytesUnder(root);
    fuzz::check(written == static_cast<std::uintmax_t>(first.imported) * ReminderRecord::kLength,
                "the day files do not hold one record per imported event");
    for (const ical::LeftOut &left : first.leftOut)
        fuzz::check(!left.summary.empty() && !left.reason.empty(), "an event left out unexplained");

    const ical::ImportCounts again = ical::importCalendar(text, store);
    fuzz::check(again.imported == 0, "importing the same file again added reminders");
    fuzz::check(again.alreadyThere == first.imported + first.alreadyThere,
                "importing again found other reminders already there");
    fuzz::check(again.leftOut.size() == first.leftOut.size(), "importing again left out others");
    fuzz::check(bytesUnder(root) == written, "importing again changed the day files");

    emptyMonthFolders(root);
    KeptInMemory kept;
    const ical::ImportCounts whole = ical::importCalendar(text, store, kept);
    fuzz::check(static_cast<std::size_t>(whole.keptWhole) == kept.files.size(),
                "the events kept whole are not those counted");
    const auto keptFiles = kept.files;
    const ical::ImportCounts wholeAgain = ical::importCalendar(text, store, kept);
    fuzz::check(wholeAgain.imported == 0 && kept.files == keptFiles,
                "importing again with the events kept whole added something");
    return 0;
}
