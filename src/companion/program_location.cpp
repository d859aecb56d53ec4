// Finding the program folder and the calendar the way a companion must.
#include "program_location.h"

#include "handoff/handoff_file.h"
#include "invocation.h"
#include "storage/file_system.h"

namespace fb {
namespace {

constexpr const char *kHowToFix = "start the calendar once, or pass --folder DIR";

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
    const auto [programFolder, executable] = HandoffFile(path, fs).recordedLocation();
    if (programFolder.empty() || executable.empty())
        throw CompanionError("the hand-off file '" + path +
                             "' does not say where the calendar is: " + kHowToFix);
    // A calendar moved since its last start would otherwise show an empty agenda.
    if (!fs.isFolder(programFolder))
        throw CompanionError("the program folder '" + programFolder + "' named in '" + path +
                             "' is not a folder: " + kHowToFix);
    return {programFolder, executable, path};
}

} // namespace fb
