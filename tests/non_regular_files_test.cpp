// Named pipes, sockets and devices in the place of a day file, the preferences file or the
// hand-off file are refused at once; a symbolic link is followed to what it leads to.
#include "test_support.h"

#include "handoff/handoff_file.h"
#include "preferences/prefs_record.h"
#include "storage/reminder_store.h"
#include "storage/storage_error.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fb::test {
namespace {

namespace stdfs = std::filesystem;

constexpr unsigned kSecondsAllowed = 10;

// Runs `operation` in a child process that an alarm ends after kSecondsAllowed, so an open
// that blocks fails the test instead of hanging the suite. Returns "ok", the category and
// value of the StorageError and its description, or what else went wrong.
std::string runBounded(const std::function<void()> &operation) {
    int out[2];
    if (::pipe(out) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        ::alarm(kSecondsAllowed);
        std::string result = "ok";
        try {
            operation();
        } catch (const StorageError &e) {
            result = std::string(e.code().category().name()) + ":" +
                     std::to_string(e.code().value()) + " " + e.description();
        } catch (const std::exception &e) {
            result = std::string("other exception: ") + e.what();
        }
        [[maybe_unused]] auto written = ::write(out[1], result.data(), result.size());
        ::_exit(0);
    }
    ::close(out[1]);
    std::string result;
    char buffer[512];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<std::size_t>(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "hung" : "killed by a signal";
    return result;
}

std::string expectedFailure(FileKindError kind) {
    const std::error_code code = make_error_code(kind);
    return std::string(code.category().name()) + ":" + std::to_string(code.value()) + " " +
           code.message();
}

struct Kind {
    const char *name;
    // Puts a file of this kind at `path`; `scratch` is a folder for what a link leads to,
    // and `regular` the bytes of a good file of the place.
    std::function<void(const stdfs::path &path, const stdfs::path &scratch, const Bytes &regular)>
        make;
    std::optional<FileKindError> refusal; // none: the operation works
};

void makeSocket(const stdfs::path &path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = path.string();
    ASSERT_LT(name.size(), sizeof address.sun_path);
    std::copy(name.begin(), name.end(), address.sun_path);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    // The socket file stays after its descriptor is gone.
    ::close(fd);
}

const Kind kKinds[] = {
    {"named pipe",
     [](const stdfs::path &p, auto &, auto &) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); },
     FileKindError::namedPipe},
    {"socket", [](const stdfs::path &p, auto &, auto &) { makeSocket(p); }, FileKindError::socket},
    {"link to a device",
     [](const stdfs::path &p, auto &, auto &) { stdfs::create_symlink("/dev/null", p); },
     FileKindError::device},
    {"link to a named pipe",
     [](const stdfs::path &p, const stdfs::path &scratch, auto &) {
         ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0644), 0);
         stdfs::create_symlink(scratch / "pipe", p);
     },
     FileKindError::namedPipe},
    {"link to a regular file",
     [](const stdfs::path &p, const stdfs::path &scratch, const Bytes &regular) {
         writeBytes(scratch / "regular", regular);
         stdfs::create_symlink(scratch / "regular", p);
     },
     std::nullopt},
};

struct Place {
    const char *name;
    // Where the file lives, given the program and home folders.
    std::function<stdfs::path(const stdfs::path &program, const stdfs::path &home)> where;
    Bytes regular; // what a good file there holds
    std::function<void(const stdfs::path &program, const stdfs::path &home)> operation;
};

const Date kDay{14, 9, 2010};

// The operations run in a child process, where a failed expectation would be lost: a wrong
// result comes back as an exception instead.
void check(bool holds, const char *what) {
    if (!holds)
        throw std::runtime_error(what);
}

std::vector<Place> places() {
    const auto dayFile = [](const stdfs::path &program, auto &) {
        return program / "9" / "14.rmd";
    };
    const auto prefsFile = [](const stdfs::path &program, auto &) {
        return program / "Preferences.rmx";
    };
    const auto handoffFile = [](const stdfs::path &program, const stdfs::path &home) {
        return stdfs::path(handoffFilePath(program.string(), home.string()));
    };
    const Bytes day = bytesOf({oneDayReminder("Dentist", 2010)});
    const Bytes prefs = encodePrefs({kTrue, kFalse, 3});
    return {
        {"listing a day", dayFile, day,
         [](auto &program, auto &) {
             check(ReminderStore(program.string()).list(kDay).size() == 1, "one entry listed");
         }},
        {"appending to a day", dayFile, day,
         [](auto &program, auto &) {
             ReminderStore(program.string()).append(14, 9, oneDayReminder("Rent", 2010));
         }},
        {"marking the days of a month", dayFile, day,
         [](auto &program, auto &) { ReminderStore(program.string()).daysWithReminders(9, 2010); }},
        {"reading the preferences", prefsFile, prefs,
         [](auto &program, auto &) {
             check(PrefsFile(program.string()).read().daysPrior == 3, "the stored days read");
         }},
        {"saving the preferences", prefsFile, prefs,
         [](auto &program, auto &) {
             PrefsFile(program.string()).save({kFalse, kTrue, 5});
         }},
        {"recording the location in the hand-off file",
         handoffFile,
         {},
         [](const stdfs::path &program, const stdfs::path &home) {
             HandoffFile(handoffFilePath(program.string(), home.string()))
                 .recordLocation(program.string(), (program / "furrowbook").string());
         }},
        {"checking the hand-off file for a request",
         handoffFile,
         {},
         [](const stdfs::path &program, const stdfs::path &home) {
             HandoffFile(handoffFilePath(program.string(), home.string())).CheckReminder(2010);
         }},
    };
}

TEST(SpecialFiles, AreRefusedWithoutWaitingAndLinksAreFollowed) {
    for (const Place &place : places()) {
        for (const Kind &kind : kKinds) {
            SCOPED_TRACE(std::string(place.name) + ", " + kind.name);
            TempFolder folder;
            const stdfs::path program = folder / "program";
            const stdfs::path home = folder / "home";
            const stdfs::path scratch = folder / "scratch";
            for (const auto &f : {program, home, scratch})
                stdfs::create_directories(f);
            ReminderStore(program.string()).ensureMonthFolders();
            const stdfs::path path = place.where(program, home);
            kind.make(path, scratch, place.regular);
            const auto typeBefore = stdfs::symlink_status(path).type();

            const std::string result = runBounded([&] { place.operation(program, home); });
            if (kind.refusal) {
                EXPECT_THAT(result, ::testing::StartsWith(expectedFailure(*kind.refusal)));
                EXPECT_NE(result.find(path.string()), std::string::npos)
                    << "the reason names the path: " << result;
                EXPECT_EQ(stdfs::symlink_status(path).type(), typeBefore) << "left in place";
            } else {
                EXPECT_EQ(result, "ok");
            }
        }
    }
}

} // namespace
} // namespace fb::test
