// Finding the program folder and the calendar from what a run of furrow is given, in plain
// C++: the quick start of `furrow` and the full companion decide alike.
#pragma once

#include <optional>
#include <string>
#include <variant>

namespace fb {

class FileSystem;

struct ProgramLocation {
    std::string folder;      // the program folder, holding the month folders
    std::string calendar;    // the calendar's executable
    std::string handoffFile; // where requests to the calendar are left
};

// The name of the calendar's executable in its program folder.
inline constexpr const char *kCalendarName = "furrowbook";

// Why no program folder was found; the caller words it.
struct LocationProblem {
    enum class Kind {
        notAFolder,      // --folder names no folder (`path`)
        noHandoffFile,   // the hand-off file (`path`) is missing
        nothingRecorded, // the hand-off file (`path`) names no folder or no executable
        untrusted,       // its record 13 (`executable`) is not furrowbook in a folder
    };
    Kind kind;
    std::string path;
    std::string executable;
};

// With `folder` (--folder), that program folder and its `furrowbook`. Otherwise the folder
// of `executablePath` (furrow itself) when it holds the executable `furrowbook` (the two are
// installed side by side); otherwise what the calendar last recorded in the hand-off file of
// `homeFolder`, trusted only when record 12 names an existing absolute folder and record 13
// the executable `furrowbook` in it: the records are cut at 160 bytes and hold Windows-1252
// only, so a deep or non-Latin folder is stored damaged, and a damaged record must not start
// another program. Reads only; a hand-off file that cannot be read throws StorageError.
std::variant<ProgramLocation, LocationProblem> findProgram(const std::optional<std::string> &folder,
                                                           const std::string &homeFolder,
                                                           const std::string &executablePath,
                                                           FileSystem &fs);

} // namespace fb
