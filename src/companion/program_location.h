// Where the reminders and the calendar are: from the hand-off file, or a folder given.
#pragma once

#include <optional>
#include <string>

namespace fb {

class FileSystem;

struct ProgramLocation {
    std::string folder;      // the program folder, holding the month folders
    std::string calendar;    // the calendar's executable
    std::string handoffFile; // where requests to the calendar are left
};

// With `folder`, that program folder and its `furrowbook`; otherwise what the calendar last
// recorded in the hand-off file of the home folder. Throws CompanionError, telling the
// user to start the calendar once or to pass --folder, when no file says where it is.
ProgramLocation locateProgram(const std::optional<std::string> &folder,
                              const std::string &homeFolder, FileSystem &fs);

} // namespace fb
