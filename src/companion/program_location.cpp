// Finding the program folder and the calendar the way a companion must.
#include "program_location.h"

#include "handoff/handoff_file.h"
#include "invocation.h"
#include "storage/file_system.h"

#include <QFileInfo>

#include <filesystem>

namespace fb {
namespace {

QString howToFix() {
    return Furrow::tr("start the calendar once, or pass --folder DIR");
}

QString fromStd(const std::string &text) {
    return QString::fromStdString(text);
}

bool isExecutableFile(const std::string &path) {
    const QFileInfo info(QString::fromStdString(path));
    return info.isFile() && info.isExecutable();
}

// furrow's own folder, when the calendar is installed beside it.
std::optional<std::string> calendarBesideCompanion(const std::string &companionPath) {
    if (companionPath.empty())
        return std::nullopt;
    const std::string folder = std::filesystem::path(companionPath).parent_path().string();
    if (folder.empty() || !isExecutableFile(joinPath(folder, kCalendarName)))
        return std::nullopt;
    return folder;
}

} // namespace

ProgramLocation locateProgram(const Invocation &invocation) {
    const CompanionServices &services = invocation.services;
    FileSystem &fs = services.fs;
    if (const std::optional<std::string> &folder = invocation.folder) {
        if (!fs.isFolder(*folder))
            throw CompanionError(Furrow::tr("the program folder '%1' is not a folder")
                                     .arg(fromStd(*folder))
                                     .toStdString());
        return {*folder, joinPath(*folder, kCalendarName),
                handoffFilePath(*folder, services.homeFolder)};
    }
    if (const std::optional<std::string> own = calendarBesideCompanion(services.executablePath))
        return {*own, joinPath(*own, kCalendarName), handoffFilePath(*own, services.homeFolder)};

    const std::string path = handoffFilePath("", services.homeFolder);
    if (!fs.exists(path))
        throw CompanionError(
            Furrow::tr("no hand-off file '%1': %2").arg(fromStd(path), howToFix()).toStdString());
    const auto [programFolder, executable] = HandoffFile(path, fs).recordedLocation();
    if (programFolder.empty() || executable.empty())
        throw CompanionError(
            Furrow::tr("the hand-off file '%1' does not say where the calendar is: %2")
                .arg(fromStd(path), howToFix())
                .toStdString());
    const bool trusted =
        std::filesystem::path(programFolder).is_absolute() && fs.isFolder(programFolder) &&
        executable == joinPath(programFolder, kCalendarName) && isExecutableFile(executable);
    if (!trusted)
        throw CompanionError(
            Furrow::tr("the hand-off file '%1' does not name the calendar ('%2' is not the "
                       "executable furrowbook in an existing folder): pass --folder DIR, the "
                       "folder that holds furrowbook")
                .arg(fromStd(path), fromStd(executable))
                .toStdString());
    return {programFolder, executable, path};
}

} // namespace fb
