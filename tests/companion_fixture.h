// A run of furrow's library in a temporary home with a program folder, a fixed clock,
// captured output and a starter that only records what it was asked to start.
#pragma once

#include "companion/companion.h"
#include "storage/file_system.h"
#include "test_support.h"

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fb::test {

struct CompanionRun {
    explicit CompanionRun(QDateTime now, FileSystem &fs = realFileSystem())
        : clock(std::move(now)), services{home.str(),
                                          "/opt/furrowbook/furrow",
                                          fs,
                                          clock,
                                          out,
                                          err,
                                          [this](const std::string &program) {
                                              started.push_back(program);
                                          },
                                          [this](const std::string &folder, int day, int month) {
                                              if (!windowRunning)
                                                  return false;
                                              shownInWindow.push_back({folder, day, month});
                                              return true;
                                          }} {
        std::filesystem::create_directories(folder());
    }

    std::filesystem::path folder() const { return home / "calendar"; }
    std::filesystem::path calendar() const { return folder() / "furrowbook"; }
    // The calendar's executable, as the calendar's own start leaves it in place.
    void makeCalendar() const {
        writeBytes(calendar(), {'#', '!'});
        std::filesystem::permissions(calendar(), std::filesystem::perms::owner_all);
    }
    std::filesystem::path handoff() const { return home / "rmx_log.rmx"; }

    // The command line after the program's name.
    int run(const QStringList &arguments) {
        return runCompanion(QStringList{QStringLiteral("furrow")} + arguments, services);
    }

    TempFolder home;
    FixedClock clock;
    std::ostringstream out;
    std::ostringstream err;
    std::vector<std::string> started;
    // A calendar window of the program folder runs and takes the dates asked of it.
    bool windowRunning = false;
    struct Shown {
        std::string folder;
        int day, month;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    std::vector<Shown> shownInWindow;
    CompanionServices services;
};

} // namespace fb::test
