// The commands `furrow` answers by itself, in plain C++, before the full companion (Qt) is
// loaded: `--version` and a plain `agenda`, the commands scripts and status bars run often.
#pragma once

#include "storage/date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

class FileSystem;

// What a quick answer may use of the outside world.
struct QuickWorld {
    std::string homeFolder;
    std::string executablePath; // furrow's own absolute path
    Date today;
    FileSystem &fs;
};

// This process's: the home folder as the full companion takes it ($HOME; the root when that
// is unset or empty), its own path (/proc/self/exe; empty when unknown), the local date.
QuickWorld worldOfThisProcess();

// The whole standard output of a run answered here, which then ends with status 0; none
// when the full companion must run the command line as it stands. Answered are exactly
// `--version` and `[--folder DIR] agenda [--days N] [--from DATE] [--folder DIR]` (each
// option also as --name=value, once each) that end well. Everything else goes to the full
// companion: help, other verbs, an option not named here or given twice, a value it
// refuses, no program folder, a file that cannot be read, a bad file of the events folder,
// a missing events module: every message is the full companion's, in the user's language,
// and nothing is written here before it is handed over. The events folder is read by the
// events module (libical), loaded only when the folder holds more than hidden files.
// `arguments` follow the program's name.
std::optional<std::string> answerQuickly(const std::vector<std::string_view> &arguments,
                                         const QuickWorld &world);

} // namespace fb
