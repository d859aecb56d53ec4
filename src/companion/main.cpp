// The entry of `furrow`: `--version` and a plain `agenda` answered at once, without Qt; a
// plain `notify` run by the notify module, every other command line by the full companion
// module.
#include "companion/companion_module.h"
#include "companion/plain_options.h"
#include "companion/quick_answer.h"
#include "storage/output_file.h"

#include <unistd.h>

int main(int argc, char *argv[]) {
    const fb::QuickWorld world = fb::worldOfThisProcess();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<std::string> answer = fb::answerQuickly(arguments, world);
    // Output that cannot be written is the full companion's to report.
    if (answer && fb::writeAllTo(STDOUT_FILENO, answer->data(), answer->size()) == 0)
        return 0;
    if (fb::readPlainNotifyLine(arguments))
        return fb::runNotifyModule(world.executablePath, argc, argv);
    return fb::runCompanionModule(world.executablePath, argc, argv);
}
