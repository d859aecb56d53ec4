// The program folder of a run of the companion, or why there is none, in the user's words.
#include "program_location.h"

#include "invocation.h"

namespace fb {
namespace {

// The shared remedy is appended to the messages about a missing or empty hand-off file.
QString howToFix() {
    return Furrow::tr("start the calendar once, or pass --folder DIR");
}

QString fromStd(const std::string &text) {
    return QString::fromStdString(text);
}

// Each kind names the path involved. Untrusted breaks out to the final return, which also quotes
// the executable that was recorded.
std::string wording(const LocationProblem &problem) {
    switch (problem.kind) {
    case LocationProblem::Kind::notAFolder:
        return Furrow::tr("the program folder '%1' is not a folder")
            .arg(fromStd(problem.path))
            .toStdString();
    case LocationProblem::Kind::noHandoffFile:
        return Furrow::tr("no hand-off file '%1': %2")
            .arg(fromStd(problem.path), howToFix())
            .toStdString();
    case LocationProblem::Kind::nothingRecorded:
        return Furrow::tr("the hand-off file '%1' does not say where the calendar is: %2")
            .arg(fromStd(problem.path), howToFix())
            .toStdString();
    case LocationProblem::Kind::untrusted:
        break;
    }
    // Only --folder is suggested here, because the hand-off file exists but its record must not be
    // used to start anything.
    return Furrow::tr("the hand-off file '%1' does not name the calendar ('%2' is not the "
                      "executable furrowbook in an existing folder): pass --folder DIR, the "
                      "folder that holds furrowbook")
        .arg(fromStd(problem.path), fromStd(problem.executable))
        .toStdString();
}

} // namespace

// The --folder comes from the invocation, and home, executable and file system come from its
// services.
ProgramLocation locateProgram(const Invocation &invocation) {
    const CompanionServices &services = invocation.services;
    return locateProgram(invocation.folder, services.homeFolder, services.executablePath,
                         services.fs);
}

ProgramLocation locateProgram(const std::optional<std::string> &folder,
                              const std::string &homeFolder, const std::string &executablePath,
                              FileSystem &fs) {
    auto found = findProgram(folder, homeFolder, executablePath, fs);
    // A problem is thrown, already worded. Otherwise the variant holds the location, which is
    // moved out.
    if (const LocationProblem *problem = std::get_if<LocationProblem>(&found))
        throw CompanionError(wording(*problem));
    return std::get<ProgramLocation>(std::move(found));
}

} // namespace fb
