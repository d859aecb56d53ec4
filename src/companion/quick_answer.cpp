// `furrow --version` and `furrow agenda` without Qt, or the word that the full companion
// must run them.
#include "quick_answer.h"

#include "agenda_listing.h"
#include "companion_module.h"
#include "plain_options.h"
#include "program_search.h"
#include "storage/file_system.h"
#include "storage/number_text.h"
#include "storage/reminder_store.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <sstream>
#include <unistd.h>

namespace fb {
namespace {

// The options of `agenda` as the full companion's parser reads them.
struct AgendaOptions {
    std::optional<std::string> folder;
    std::optional<std::string_view> days;
    std::optional<std::string_view> from;
};

// The global --folder, then the verb `agenda` and its own options; none for anything else.
std::optional<AgendaOptions> readAgendaLine(const std::vector<std::string_view> &arguments) {
    AgendaOptions options;
    std::optional<std::string_view> globalFolder;
    const std::optional<std::size_t> verb = findVerb(arguments, "agenda", globalFolder);
    if (!verb)
        return std::nullopt;
    // The verb's own --folder replaces the one given before it.
    std::optional<std::string_view> folder;
    for (std::size_t at = *verb + 1; at < arguments.size(); ++at)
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
    std::unique_ptr<events::OccurrenceSource> events;
    if (mayHoldEvents(location->folder)) {
        std::string why;
        events = eventsSourceByModule(world.executablePath, location->folder, why);
        // A bad file, like a module that is missing, is the full companion's to tell.
        if (!events || !events->refresh().empty())
            return std::nullopt;
    }
    ReminderStore store(location->folder, world.fs);
    std::ostringstream out;
    OccurrencesOf occurrencesOf;
    if (events)
        occurrencesOf = [&events](const Date &from, const Date &to,
                                  std::vector<events::Occurrence> &listed) {
            listed = events->occurrences(from, to);
        };
    printAgenda(store, first, *days, out, occurrencesOf);
    return std::move(out).str();
}

} // namespace

QuickWorld worldOfThisProcess() {
    const char *home = std::getenv("HOME");
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    // A path as long as the buffer may have been cut short.
    self.resize(length > 0 && static_cast<std::size_t>(length) < self.size()
                    ? static_cast<std::size_t>(length)
                    : 0);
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
