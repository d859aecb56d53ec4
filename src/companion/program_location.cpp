// Finding the program folder and the calendar the way a companion must.
#include "program_location.h"

#include "handoff/handoff_file.h"
#include "invocation.h"
#include "storage/fields.h"
#include "storage/record_file.h"

namespace fb {
namespace {

constexpr const char *kHowToFix = "start the calendar once, or pass --folder DIR";

// A record the calendar never wrote reads as NULs, which trimming keeps.
bool recorded(const std::string &text) {
    return !text.empty() && text.find('\0') == std::string::npos;
}

} // namespace

ProgramLocation locateProgram(const std::optional<std::string> &folder,
                              const std::string &homeFolder, FileSystem &fs) {
    if (folder) {
        if (!fs.isFolder(*folder))
            throw CompanionError("the program folder '" + *folder + "' is not a folder");
        return {*folder, joinPath(*folder, "furrowbook"), handoffFilePath(*folder, homeFolder)};
    }
    const std::string path = handoffFilePath("", homeFolder);
    if (!fs.exists(path))
        throw CompanionError("no hand-off file '" + path + "': " + kHowToFix);
    RecordFile file(fs);
    file.openForReading(path, HandoffRecord::kLength);
    const std::string programFolder(
        trimSpaces(decodeHandoff(file.read(kProgramFolderRecord).data()).text));
    const std::string executable(
        trimSpaces(decodeHandoff(file.read(kExecutableRecord).data()).text));
    file.close();
    if (!recorded(programFolder) || !recorded(executable))
        throw CompanionError("the hand-off file '" + path +
                             "' does not say where the calendar is: " + kHowToFix);
    return {programFolder, executable, path};
}

} // namespace fb
