// `furrow --version` and `furrow agenda` without Qt, or the word that the full companion
// must run them.
#include "quick_answer.h"

#include "agenda_listing.h"
#include "companion_module.h"
#include "program_search.h"
#include "storage/file_system.h"
#include "storage/number_text.h"
#include "storage/reminder_store.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <sstream>

namespace fb {
namespace {

// The options of `agenda` as the full companion's parser reads them.
struct AgendaOptions {
    std::optional<std::string> folder;
    std::optional<std::string_view> days;
    std::optional<std::string_view> from;
};

// Reads the option at `at` ("--name VALUE" or "--name=VALUE") into `value` when it is
// `name`, moving `at` past its value. Returns false for another option, a missing value, or
// an option given before: the full companion words each of these (or takes the last).
bool readOption(const std::vector<std::string_view> &arguments, std::size_t &at,
                std::string_view name, std::optional<std::string_view> &value) {
    const std::string_view argument = arguments[at];
    if (argument.size() < name.size() + 2 || argument.substr(0, 2) != "--" ||
        argument.substr(2, name.size()) != name || value)
        return false;
    const std::string_view rest = argument.substr(2 + name.size());
    if (rest.empty()) {
        // As the parser does, the next argument is the value, whatever it looks like.
        if (at + 1 >= arguments.size())
            return false;
        value = arguments[++at];
        return true;
    }
    if (rest[0] != '=')
        return false;
    value = rest.substr(1);
    return true;
}

// The global --folder, then the verb `agenda` and its own options; none for anything else.
std::optional<AgendaOptions> readAgendaLine(const std::vector<std::string_view> &arguments) {
    AgendaOptions options;
    std::optional<std::string_view> globalFolder;
    std::size_t at = 0;
    for (; at < arguments.size() && arguments[at] != "agenda"; ++at)
        if (!readOption(arguments, at, "folder", globalFolder))
            return std::nullopt;
    if (at == arguments.size())
        return std::nullopt;
    // The verb's own --folder replaces the one given before it.
    std::optional<std::string_view> folder;
    for (++at; at < arguments.size(); ++at)
        if (!readOption(arguments, at, "days", options.days) &&
            !readOption(arguments, at, "from", options.from) &&
            !readOption(arguments, at, "folder", folder))
            return std::nullopt;
    if (!folder)
        folder = globalFolder;
    if (folder)
        options.folder = std::string(*folder);
    return options;
}

// Whether the program folder's events folder holds anything but hidden files (its cache):
// only then is libical loaded to read it. When it cannot be looked into, the reader finds
// out why.
bool mayHoldEvents(const std::string &programFolder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(joinPath(programFolder, "events"), error);
    if (error)
        return error != std::errc::no_such_file_or_directory;
    for (const std::filesystem::directory_entry &entry : entries)
        if (!entry.path().filename().string().starts_with('.'))
            return true;
    return false;
}

std::optional<std::string> agenda(const AgendaOptions &options, const QuickWorld &world) {
    const std::optional<int> days = readWholeNumber(options.days.value_or("1"));
    if (!days || *days < 1 || *days > kMaxAgendaDays)
        return std::nullopt;
    Date first = world.today;
    if (options.from) {
        const std::optional<Date> from = readIsoDate(*options.from);
        if (!from)
            return std::nullopt;
        first = *from;
    }
    const auto found =
        findProgram(options.folder, world.homeFolder, world.executablePath, world.fs);
    const ProgramLocation *location = std::get_if<ProgramLocation>(&found);
    if (!location)
        return std::nullopt;
    std::vector<events::Occurrence> occurrences;
    if (mayHoldEvents(location->folder)) {
        auto listed =
            eventsByModule(world.executablePath, location->folder, first, lastDay(first, *days));
        if (!listed)
            return std::nullopt;
        occurrences = std::move(*listed);
    }
    ReminderStore store(location->folder, world.fs);
    std::ostringstream out;
    printAgenda(store, first, *days, out, occurrences);
    return std::move(out).str();
}

} // namespace

QuickWorld worldOfThisProcess() {
    const char *home = std::getenv("HOME");
    std::error_code error;
    std::string self = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error)
        self.clear();
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    return {home && *home ? home : "/", std::move(self),
            Date{local.tm_mday, local.tm_mon + 1, local.tm_year + 1900}, realFileSystem()};
}

std::optional<std::string> answerQuickly(const std::vector<std::string_view> &arguments,
                                         const QuickWorld &world) {
    // Whatever fails here fails again in the full companion, which says why.
    try {
        if (arguments.size() == 1 && arguments[0] == "--version")
            return std::string("furrow " FURROWBOOK_VERSION "\n");
        const std::optional<AgendaOptions> options = readAgendaLine(arguments);
        if (!options)
            return std::nullopt;
        return agenda(*options, world);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace fb
