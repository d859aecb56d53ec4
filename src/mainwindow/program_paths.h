// Where the program's files live, given to the windows instead of looked up by them.
#pragma once

#include <string>

namespace fb {

struct ProgramPaths {
    std::string programFolder;  // the folder that holds the executable; day files live here
    std::string executablePath; // the executable's full path
    std::string homeFolder;     // the user's home folder
};

} // namespace fb
