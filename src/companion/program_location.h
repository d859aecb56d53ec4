// Where the reminders and the calendar are: furrow's own folder, a folder given, or the
// hand-off file.
#pragma once

#include <optional>
#include <string>

namespace fb {

class FileSystem;
struct Invocation;

struct ProgramLocation {
    std::string folder;      // the program folder, holding the month folders
    std::string calendar;    // the calendar's executable
    std::string handoffFile; // where requests to the calendar are left
};

// The name of the calendar's executable in its program folder.
inline constexpr const char *kCalendarName = "furrowbook";

// With --folder, that program folder and its `furrowbook`. Otherwise furrow's own folder when
// it holds the executable `furrowbook` (the two are installed side by side); otherwise what
// the calendar last recorded in the hand-off file of the home folder, trusted only when
// record 12 names an existing absolute folder and record 13 the executable `furrowbook` in
// it: the records are cut at 160 bytes and hold Windows-1252 only, so a deep or non-Latin
// folder is stored damaged, and a damaged record must not start another program. Throws
// CompanionError asking for --folder when no file says where the calendar is.
ProgramLocation locateProgram(const Invocation &invocation);

} // namespace fb
