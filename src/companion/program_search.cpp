// Finding the program folder the way a companion must, without Qt (and without
// std::filesystem, whose code the notifier would keep mapped all day for a few names).
#include "program_search.h"

#include "handoff/handoff_file.h"
#include "storage/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

namespace fb {
namespace {

// A regular file (through links) that this user may run.
bool isExecutableFile(const std::string &path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// furrow's own folder, when the calendar is installed beside it.
std::optional<std::string> calendarBesideCompanion(const std::string &companionPath) {
    // A bare name has no folder to look in.
    if (companionPath.find('/') == std::string::npos)
        return std::nullopt;
    const std::string folder = folderOf(companionPath);
    if (!isExecutableFile(joinPath(folder, kCalendarName)))
        return std::nullopt;
    return folder;
}

} // namespace

std::variant<ProgramLocation, LocationProblem> findProgram(const std::optional<std::string> &folder,
                                                           const std::string &homeFolder,
                                                           const std::string &executablePath,
                                                           FileSystem &fs) {
    using Kind = LocationProblem::Kind;
    if (folder) {
        if (!fs.isFolder(*folder))
            return LocationProblem{Kind::notAFolder, *folder, {}};
        return ProgramLocation{*folder, joinPath(*folder, kCalendarName),
                               handoffFilePath(*folder, homeFolder)};
    }
    if (const std::optional<std::string> own = calendarBesideCompanion(executablePath))
        return ProgramLocation{*own, joinPath(*own, kCalendarName),
                               handoffFilePath(*own, homeFolder)};

    const std::string path = handoffFilePath("", homeFolder);
    if (!fs.exists(path))
        return LocationProblem{Kind::noHandoffFile, path, {}};
    const auto [programFolder, executable] = HandoffFile(path, fs).recordedLocation();
    if (programFolder.empty() || executable.empty())
        return LocationProblem{Kind::nothingRecorded, path, {}};
    const bool trusted = programFolder.starts_with('/') && fs.isFolder(programFolder) &&
                         executable == joinPath(programFolder, kCalendarName) &&
                         isExecutableFile(executable);
    if (!trusted)
        return LocationProblem{Kind::untrusted, path, executable};
    return ProgramLocation{programFolder, executable, path};
}

} // namespace fb
