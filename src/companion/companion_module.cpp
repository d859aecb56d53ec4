// Loading the full companion module and running a command line in it.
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

} // namespace

int runCompanionModule(const std::string &executablePath, int argc, char **argv) {
    // Without a folder dlopen would search the library path, where anything may wait.
    const std::filesystem::path folder = std::filesystem::path(executablePath).parent_path();
    if (executablePath.empty() || !folder.is_absolute())
        return failed(std::string("cannot find the folder of furrow to load ") + kCompanionModule);
    const std::string path = (folder / kCompanionModule).string();
    // Kept loaded until the process ends: its objects live until then.
    void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char *why = ::dlerror();
        return failed(std::string("cannot load the companion module (") +
                      (why ? why : path.c_str()) + ")");
    }
    using Entry = int (*)(int, char **);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, "furrow_main"));
    if (!entry)
        return failed(path + " is not furrow's companion module");
    return entry(argc, argv);
}

} // namespace fb
