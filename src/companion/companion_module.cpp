// Loading the modules beside furrow and running what they hold.
#include "companion_module.h"

#include "storage/code_page.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>

namespace fb {
namespace {

int failed(const std::string &message) {
    // A folder's name may hold anything: the terminal gets it as text only.
    std::fprintf(stderr, "furrow: %s\n", withoutControls(message).c_str());
    return 1;
}

// The module `name` beside the executable, loaded for good (its objects live until the
// process ends); null with the reason in `why`.
void *loadBeside(const std::string &executablePath, const char *name, std::string &why) {
    // Without a folder dlopen would search the library path, where anything may wait.
    const std::filesystem::path folder = std::filesystem::path(executablePath).parent_path();
    if (executablePath.empty() || !folder.is_absolute()) {
        why = std::string("cannot find the folder of furrow to load ") + name;
        return nullptr;
    }
    const std::string path = (folder / name).string();
    // Bound lazily, as the dynamic loader binds what an executable links: binding all of Qt
    // at once would touch pages a run never needs.
    void *module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char *reason = ::dlerror();
        why = reason ? reason : path;
    }
    return module;
}

} // namespace

int runCompanionModule(const std::string &executablePath, int argc, char **argv) {
    std::string why;
    void *module = loadBeside(executablePath, kCompanionModule, why);
    if (!module)
        return failed("cannot load the companion module (" + why + ")");
    using Entry = int (*)(int, char **);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "furrow_main"));
    if (!entry)
        return failed(std::string(kCompanionModule) + " is not furrow's companion module");
    return entry(argc, argv);
}

std::optional<std::vector<events::Occurrence>> eventsByModule(const std::string &executablePath,
                                                              const std::string &programFolder,
                                                              const Date &first, const Date &last) {
    std::string why;
    void *module = loadBeside(executablePath, kEventsModule, why);
    if (!module)
        return std::nullopt;
    const auto entry = reinterpret_cast<EventsEntry>(::dlsym(module, "furrow_agenda_events"));
    std::vector<events::Occurrence> listed;
    if (!entry || !entry(programFolder.c_str(), &first, &last, &listed))
        return std::nullopt;
    return listed;
}

} // namespace fb
