// Loading the modules beside furrow and running what they hold.
#include "companion_module.h"

#include "storage/code_page.h"
#include "storage/file_system.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <dlfcn.h>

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
    if (!executablePath.starts_with('/')) {
        why = std::string("cannot find the folder of furrow to load ") + name;
        return nullptr;
    }
    const std::string path = joinPath(folderOf(executablePath), name);
    // Bound lazily, as the dynamic loader binds what an executable links: binding all of Qt
    // at once would touch pages a run never needs.
    void *module = ::dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!module) {
        const char *reason = ::dlerror();
        why = reason ? reason : path;
    }
    return module;
}

// Runs the command line through `symbol` of the module `name`, which `kind` names.
int runModule(const std::string &executablePath, const char *name, const char *symbol,
              const std::string &kind, int argc, char **argv) {
    std::string why;
    void *module = loadBeside(executablePath, name, why);
    if (!module)
        return failed("cannot load the " + kind + " module (" + why + ")");
    using Entry = int (*)(int, char **);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, symbol));
    if (!entry)
        return failed(std::string(name) + " is not furrow's " + kind + " module");
    return entry(argc, argv);
}

} // namespace

int runCompanionModule(const std::string &executablePath, int argc, char **argv) {
    return runModule(executablePath, kCompanionModule, "furrow_main", "companion", argc, argv);
}

int runNotifyModule(const std::string &executablePath, int argc, char **argv) {
    return runModule(executablePath, kNotifyModule, "furrow_notify_main", "notify", argc, argv);
}

bool mayHoldEvents(const std::string &programFolder) {
    // Asked by the notifier every minute: a plain look, which maps nothing more.
    DIR *folder = ::opendir(joinPath(programFolder, "events").c_str());
    if (!folder)
        return errno != ENOENT;
    bool found = false;
    while (const dirent *entry = ::readdir(folder))
        if (entry->d_name[0] != '.') {
            found = true;
            break;
        }
    ::closedir(folder);
    return found;
}

std::unique_ptr<events::OccurrenceSource> eventsSourceByModule(const std::string &executablePath,
                                                               const std::string &programFolder,
                                                               std::string &why) {
    void *module = loadBeside(executablePath, kEventsModule, why);
    if (!module)
        return nullptr;
    const auto entry = reinterpret_cast<EventsSourceEntry>(::dlsym(module, "furrow_events_source"));
    if (!entry) {
        why = std::string(kEventsModule) + " is not furrow's events module";
        return nullptr;
    }
    std::unique_ptr<events::OccurrenceSource> source(entry(programFolder.c_str()));
    if (!source)
        why = "the events module could not start";
    return source;
}

} // namespace fb
