// The entry of `furrow`: `--version` and a plain `agenda` answered at once, without Qt;
// every other command line run by the full companion module.
#include "companion/companion_module.h"
#include "companion/quick_answer.h"
#include "storage/output_file.h"

#include <unistd.h>

int main(int argc, char *argv[]) {
    const fb::QuickWorld world = fb::worldOfThisProcess();
    const std::optional<std::string> answer =
        fb::answerQuickly(std::vector<std::string_view>(argv + 1, argv + argc), world);
    // Output that cannot be written is the full companion's to report.
    if (answer && fb::writeAllTo(STDOUT_FILENO, answer->data(), answer->size()) == 0)
        return 0;
    return fb::runCompanionModule(world.executablePath, argc, argv);
}
