// Finding the program folder and the calendar the way a companion must.
#include "program_location.h"

#include "handoff/handoff_file.h"
#include "invocation.h"
#include "storage/file_system.h"

namespace fb {
namespace {

QString howToFix() {
    return Furrow::tr("start the calendar once, or pass --folder DIR");
}

QString fromStd(const std::string &text) {
    return QString::fromStdString(text);
}

} // namespace

ProgramLocation locateProgram(const std::optional<std::string> &folder,
                              const std::string &homeFolder, FileSystem &fs) {
    if (folder) {
        if (!fs.isFolder(*folder))
            throw CompanionError(Furrow::tr("the program folder '%1' is not a folder")
                                     .arg(fromStd(*folder))
                                     .toStdString());
        return {*folder, joinPath(*folder, "furrowbook"), handoffFilePath(*folder, homeFolder)};
    }
    const std::string path = handoffFilePath("", homeFolder);
    if (!fs.exists(path))
        throw CompanionError(
            Furrow::tr("no hand-off file '%1': %2").arg(fromStd(path), howToFix()).toStdString());
    const auto [programFolder, executable] = HandoffFile(path, fs).recordedLocation();
    if (programFolder.empty() || executable.empty())
        throw CompanionError(
            Furrow::tr("the hand-off file '%1' does not say where the calendar is: %2")
                .arg(fromStd(path), howToFix())
                .toStdString());
    // A calendar moved since its last start would otherwise show an empty agenda.
    if (!fs.isFolder(programFolder))
        throw CompanionError(Furrow::tr("the program folder '%1' named in '%2' is not a folder: %3")
                                 .arg(fromStd(programFolder), fromStd(path), howToFix())
                                 .toStdString());
    return {programFolder, executable, path};
}

} // namespace fb
