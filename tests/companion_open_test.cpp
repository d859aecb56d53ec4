// furrow open: the request left in the hand-off file, the dates refused, failures that
// leave the file as it was, and starting the calendar without a shell.
#include "companion/open_date.h"
#include "companion/program_location.h"
#include "companion_fixture.h"
#include "faulty_file_system.h"
#include "handoff/handoff_file.h"
#include "storage/storage_error.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <QThread>

#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::CompanionRun;
using test::FaultyFileSystem;
using Call = FaultyFileSystem::Call;
using Fault = FaultyFileSystem::Fault;
using test::filesUnder;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// L is the size of one hand-off record; record n, counted from 1, takes bytes (n-1)*L up to n*L.
constexpr std::size_t L = HandoffRecord::kLength;
const QDateTime kNow(QDate(2026, 12, 13), QTime(8, 0));

// Writes bytes at the start of record n. A shorter file is first grown with zero bytes to n whole
// records, and bytes must be no longer than L.
void putRecord(Bytes &file, std::uint64_t n, const std::string &bytes) {
    if (file.size() < n * L)
        file.resize(n * L, 0);
    std::memcpy(file.data() + (n - 1) * L, bytes.data(), bytes.size());
}

// Pads text with spaces to one whole record; text must not be longer than L.
std::string padded(const std::string &text) {
    return text + std::string(L - text.size(), ' ');
}

// A hand-off file as the calendar leaves it, with bytes in every record around the shared
// ones and a torn tail, none of which furrow may change.
Bytes calendarsHandoff(const CompanionRun &furrow) {
    Bytes file;
    // Records 1 to 11 get distinct filler, so any record shifted or rewritten shows in a byte
    // comparison.
    for (std::uint64_t n = 1; n <= 11; ++n)
        putRecord(file, n, "unused " + std::to_string(n) + std::string(3, '\xE9'));
    putRecord(file, kProgramFolderRecord, padded(furrow.folder().string()));
    putRecord(file, kExecutableRecord, padded(furrow.calendar().string()));
    putRecord(file, kPendingRecord, padded("0"));
    putRecord(file, kMonthRecord, padded("12"));
    putRecord(file, kDayRecord, padded("31"));
    // Record 17 and the four bytes after it, less than a record, lie past the records furrow
    // writes, so an exact comparison proves they survive.
    putRecord(file, 17, padded("after"));
    file.insert(file.end(), {'t', 'o', 'r', 'n'});
    return file;
}

void makeCalendar(const CompanionRun &furrow) {
    furrow.makeCalendar();
}

TEST(OpenCommand, LeavesTheRequestInRecords14To16AndStartsTheCalendarOfRecord13) {
    CompanionRun furrow(kNow);
    makeCalendar(furrow);
    const Bytes before = calendarsHandoff(furrow);
    writeBytes(furrow.handoff(), before);

    // The day comes first: "5 3" asks for day 5 of month 3.
    EXPECT_EQ(furrow.run({"open", "5", "3"}), 0);

    Bytes expected = before;
    putRecord(expected, kPendingRecord, padded("1"));
    putRecord(expected, kMonthRecord, padded("3"));
    putRecord(expected, kDayRecord, padded("5"));
    EXPECT_EQ(readBytes(furrow.handoff()), expected);
    // started is the fixture's recorder, so this checks what would be started without starting
    // anything.
    EXPECT_EQ(furrow.started, std::vector<std::string>{furrow.calendar().string()});
    EXPECT_EQ(furrow.out.str() + furrow.err.str(), "");
}

TEST(OpenCommand, CreatesAMissingHandoffFileWithRecords1To13Zero) {
    CompanionRun furrow(kNow);
    makeCalendar(furrow);

    EXPECT_EQ(furrow.run({"open", "28", "2", "--folder", furrow.folder().c_str()}), 0);

    // With no file before, records 1 to 13 are zero bytes and only the three request records
    // follow them.
    Bytes expected(13 * L, 0);
    putRecord(expected, kPendingRecord, padded("1"));
    putRecord(expected, kMonthRecord, padded("2"));
    putRecord(expected, kDayRecord, padded("28"));
    EXPECT_EQ(readBytes(furrow.handoff()), expected);
    EXPECT_EQ(furrow.started, std::vector<std::string>{furrow.calendar().string()});
}

// Status 0 for a date accepted, 2 for arguments refused; year sets the clock, since only a day of
// the current year is accepted.
struct DateCase {
    const char *name;
    QStringList arguments; // after "open"
    int status;
    int year = 2026; // today's
};

class OpenDateTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(OpenDateTest, OnlyADayOfTheCurrentYearIsRequested) {
    const DateCase &c = GetParam();
    CompanionRun furrow(QDateTime(QDate(c.year, 12, 13), QTime(8, 0)));
    makeCalendar(furrow);
    const Bytes before = calendarsHandoff(furrow);
    writeBytes(furrow.handoff(), before);

    EXPECT_EQ(furrow.run(QStringList{"open"} + c.arguments), c.status);

    if (c.status == 0) {
        EXPECT_NE(readBytes(furrow.handoff()), before);
        EXPECT_EQ(furrow.started.size(), 1u);
    } else {
        // A refused date leaves the hand-off file exactly as it was and starts nothing; its error
        // names the verb on a single line.
        EXPECT_EQ(readBytes(furrow.handoff()), before);
        EXPECT_TRUE(furrow.started.empty());
        const std::string error = furrow.err.str();
        EXPECT_NE(error.find("open"), std::string::npos) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, OpenDateTest,
    ::testing::Values(DateCase{"LeapDayInALeapYear", {"29", "2"}, 0, 2028},
                      DateCase{"LeapDayInAnotherYear", {"29", "2"}, 2, 2026},
                      DateCase{"LeapDayInACenturyYear", {"29", "2"}, 2, 2100},
                      DateCase{"LastOfTheYear", {"31", "12"}, 0},
                      DateCase{"DayZero", {"0", "3"}, 2}, DateCase{"Day32", {"32", "1"}, 2},
                      DateCase{"February30", {"30", "2"}, 2}, DateCase{"April31", {"31", "4"}, 2},
                      DateCase{"MonthZero", {"1", "0"}, 2}, DateCase{"Month13", {"1", "13"}, 2},
                      DateCase{"NegativeDay", {"-1", "3"}, 2},
                      DateCase{"FractionalDay", {"5.5", "3"}, 2},
                      DateCase{"Letters", {"five", "3"}, 2}, DateCase{"MonthMissing", {"5"}, 2},
                      DateCase{"YearGiven", {"5", "3", "2027"}, 2}),
    [](const auto &info) { return std::string(info.param.name); });

// Without makeCalendar no furrowbook exists at the path in record 13, so the run ends with status
// 1 and the error names that path.
TEST(OpenCommand, NoCalendarAtTheRecordedPathWritesNothing) {
    CompanionRun furrow(kNow);
    const Bytes before = calendarsHandoff(furrow);
    writeBytes(furrow.handoff(), before);

    EXPECT_EQ(furrow.run({"open", "5", "3"}), 1);
    EXPECT_EQ(readBytes(furrow.handoff()), before);
    EXPECT_TRUE(furrow.started.empty());
    EXPECT_NE(furrow.err.str().find(furrow.calendar().string()), std::string::npos);
}

TEST(OpenCommand, ARunningWindowShowsTheDateAndNothingIsWrittenOrStarted) {
    CompanionRun furrow(kNow);
    makeCalendar(furrow);
    const Bytes before = calendarsHandoff(furrow);
    writeBytes(furrow.handoff(), before);
    // With a window running, showInRunning takes the date; the hand-off file and the starter must
    // then stay untouched.
    furrow.windowRunning = true;

    EXPECT_EQ(furrow.run({"open", "5", "3"}), 0);
    EXPECT_EQ(furrow.shownInWindow,
              (std::vector<CompanionRun::Shown>{{furrow.folder().string(), 5, 3}}));
    EXPECT_EQ(readBytes(furrow.handoff()), before) << "no request is left for a later start";
    EXPECT_TRUE(furrow.started.empty());

    // A date the year lacks is refused before any window is asked.
    EXPECT_EQ(furrow.run({"open", "29", "2"}), 2);
    // The refusal comes before showInRunning, so it has still recorded only one date.
    EXPECT_EQ(furrow.shownInWindow.size(), 1u);
}

TEST(OpenCommand, AWindowThatRunsButFailsIsOneLineAndNothingIsStarted) {
    CompanionRun furrow(kNow);
    makeCalendar(furrow);
    const Bytes before = calendarsHandoff(furrow);
    writeBytes(furrow.handoff(), before);
    // A CompanionError thrown by the running window ends in status 1, without falling back to the
    // hand-off file or a start.
    furrow.services.showInRunning = [](const std::string &, int, int) -> bool {
        throw CompanionError("the calendar runs but did not answer: timeout");
    };

    EXPECT_EQ(furrow.run({"open", "5", "3"}), 1);
    EXPECT_NE(furrow.err.str().find("did not answer"), std::string::npos) << furrow.err.str();
    EXPECT_EQ(readBytes(furrow.handoff()), before);
    EXPECT_TRUE(furrow.started.empty());
}

// What the calendar's own start leaves in records 12 and 13 when its folder is deep or not
// Latin, or what another program left there: furrow must not start what they name.
struct RecordedCase {
    const char *name;
    // The program folder under the home folder, and whether furrowbook in it is executable.
    std::string folder;
    bool executable = true;
    // Record 13 when not what the calendar records for that folder.
    std::optional<std::string> executableRecord = std::nullopt;
    // Record 12 when not the folder itself.
    std::optional<std::string> folderRecord = std::nullopt;
};

class RecordedLocationTest : public ::testing::TestWithParam<RecordedCase> {};

TEST_P(RecordedLocationTest, IsRefusedWithTheMessageInsteadOfAStart) {
    const RecordedCase &c = GetParam();
    CompanionRun furrow(kNow);
    // Long enough that "/furrowbook" after it is cut to "/furrow" at 160 bytes.
    std::string name = c.folder;
    // With a home of H bytes the name has 152 - H letters, so the folder path is 153 bytes and the
    // executable's, at 164, is cut to 160, ending in /furrow.
    if (name == "LONG")
        name = std::string(153 - furrow.home.str().size() - 1, 'd');
    const fs::path folder = furrow.home / name;
    fs::create_directories(folder);
    for (const char *program : {"furrowbook", "furrow"}) {
        writeBytes(folder / program, {'#', '!'});
        // furrow is always made executable, so a record naming it names something that could run;
        // only furrowbook follows the case's flag.
        if (c.executable || std::string(program) == "furrow")
            fs::permissions(folder / program, fs::perms::owner_all);
    }
    std::string executableRecord = c.executableRecord.value_or((folder / "furrowbook").string());
    // "FOLDER" is six characters and is replaced by the real folder, so "FOLDER/furrow" names
    // furrow beside the calendar.
    if (executableRecord.starts_with("FOLDER"))
        executableRecord.replace(0, 6, folder.string());
    // Written as the calendar writes them: cut at 160 bytes, in Windows-1252.
    HandoffFile(furrow.handoff().string())
        .recordLocation(c.folderRecord.value_or(folder.string()), executableRecord);
    const Bytes before = readBytes(furrow.handoff());

    // Both verbs read the records, and each must refuse with status 1 and a single line pointing
    // to --folder, with no start and no write.
    for (const QStringList &arguments : {QStringList{"open", "5", "3"}, QStringList{"agenda"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        furrow.err.str("");
        EXPECT_EQ(furrow.run(arguments), 1);
        const std::string error = furrow.err.str();
        EXPECT_NE(error.find("does not name the calendar"), std::string::npos) << error;
        EXPECT_NE(error.find("--folder"), std::string::npos) << error;
        EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
    }
    EXPECT_TRUE(furrow.started.empty());
    EXPECT_EQ(readBytes(furrow.handoff()), before);

    // Named with --folder, the same calendar starts.
    if (c.executable) {
        EXPECT_EQ(furrow.run({"open", "5", "3", "--folder", folder.c_str()}), 0)
            << furrow.err.str();
        EXPECT_EQ(furrow.started, std::vector<std::string>{(folder / "furrowbook").string()});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, RecordedLocationTest,
    ::testing::Values(
        RecordedCase{"LongFolderCutAt160Bytes", "LONG"},
        RecordedCase{"NonLatinFolderStoredAsQuestionMarks",
                     "\xD0\x9A\xD0\xB0\xD0\xBB\xD0\xB5\xD0\xBD\xD0\xB4"
                     "\xD0\xB0\xD1\x80\xD1\x8C"},
        RecordedCase{"RecordNamingAnotherProgram", "calendar", true, std::string("FOLDER/furrow")},
        RecordedCase{"RecordNamingAProgramElsewhere", "calendar", true, std::string("/bin/sh")},
        RecordedCase{"CalendarNotExecutable", "calendar", false},
        RecordedCase{"RelativeFolder", "calendar", true, std::string("furrowbook"),
                     std::string(".")}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OpenCommand, PrefersTheCalendarBesideFurrowToTheRecordedOne) {
    CompanionRun furrow(kNow);
    makeCalendar(furrow);
    writeBytes(furrow.handoff(), calendarsHandoff(furrow));
    const fs::path own = furrow.home / "portable";
    fs::create_directories(own);
    writeBytes(own / "furrowbook", {'#', '!'});
    fs::permissions(own / "furrowbook", fs::perms::owner_all);
    // executablePath names a furrow in the portable folder, which need not exist; only the
    // furrowbook beside it is looked for.
    furrow.services.executablePath = (own / "furrow").string();

    EXPECT_EQ(furrow.run({"open", "5", "3"}), 0) << furrow.err.str();
    EXPECT_EQ(furrow.started, std::vector<std::string>{(own / "furrowbook").string()});

    // Without an executable furrowbook beside it, furrow goes by the records.
    fs::permissions(own / "furrowbook", fs::perms::owner_read | fs::perms::owner_write);
    furrow.started.clear();
    EXPECT_EQ(furrow.run({"open", "5", "3"}), 0) << furrow.err.str();
    EXPECT_EQ(furrow.started, std::vector<std::string>{furrow.calendar().string()});
}

TEST(OpenCalendarOn, AFailingWriteLeavesTheFileAsItWasAndStartsNothing) {
    // Each fault fails one step of writing the hand-off file: the open, a write, a write torn
    // after 200 bytes, the sync, the close or the replace. Every one must end in StorageError.
    const Fault faults[] = {
        Fault().on(Call::open), Fault().on(Call::write), Fault().on(Call::write).tornWrite(200),
        Fault().on(Call::sync), Fault().on(Call::close), Fault().on(Call::replace),
    };
    for (const bool existing : {true, false}) {
        for (const Fault &fault : faults) {
            // &fault - faults gives the fault's index, 0 to 5, for the trace.
            SCOPED_TRACE(std::string(existing ? "existing file, fault " : "missing file, fault ") +
                         std::to_string(&fault - faults));
            FaultyFileSystem faulty;
            CompanionRun furrow(kNow, faulty);
            makeCalendar(furrow);
            if (existing)
                writeBytes(furrow.handoff(), calendarsHandoff(furrow));
            // A snapshot of every file under home, compared afterwards, shows that the hand-off
            // file did not change and that no leftover file appeared.
            const auto before = filesUnder(furrow.home.path());
            const ProgramLocation location{furrow.folder().string(), furrow.calendar().string(),
                                           furrow.handoff().string()};
            faulty.failOn(fault);

            // openCalendarOn is called with the location already given, so the fault hits the
            // hand-off write itself.
            EXPECT_THROW(openCalendarOn(location, {5, 3}, furrow.services), StorageError);
            // injected() confirms the fault was reached and the call did not fail earlier for
            // another reason.
            EXPECT_TRUE(faulty.injected());
            EXPECT_EQ(filesUnder(furrow.home.path()), before);
            EXPECT_TRUE(furrow.started.empty());
        }
    }
}

TEST(OpenCommand, AFailingWriteIsOneLineWithThePathAndTheSystemsReason) {
    FaultyFileSystem faulty;
    CompanionRun furrow(kNow, faulty);
    makeCalendar(furrow);
    writeBytes(furrow.handoff(), calendarsHandoff(furrow));
    faulty.failOn(Fault().on(Call::write));

    EXPECT_EQ(furrow.run({"open", "5", "3"}), 1);
    const std::string error = furrow.err.str();
    EXPECT_NE(error.find(furrow.handoff().string()), std::string::npos) << error;
    // The injected write failure carries EIO; its system message must reach the user together with
    // the file's path.
    EXPECT_NE(error.find(std::generic_category().message(EIO)), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

// The path comes from a file anyone with the user's rights can write: it must start that
// one file and nothing a shell would make of it.
TEST(StartProgramDetached, StartsThePathItselfWithoutAShell) {
    TempFolder folder;
    const fs::path marker = folder / "started";
    const fs::path trap = folder / "trap";
    // The name holds a semicolon, $(...) and backquotes; run through a shell, any one of them
    // would create trap.
    const fs::path program = folder / "my calendar; touch trap $(touch trap) `touch trap`";
    {
        std::ofstream script(program);
        script << "#!/bin/sh\ntouch '" << marker.string() << "'\n";
    }
    fs::permissions(program, fs::perms::owner_all);

    startProgramDetached(program.string());
    // The program runs detached, so the test polls for up to 500 × 10 ms, five seconds, for its
    // marker.
    for (int i = 0; i < 500 && !fs::exists(marker); ++i)
        QThread::msleep(10);
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(trap));

    // A missing program must throw CompanionError naming its path, and its name is not run through
    // a shell either.
    const std::string missing = (folder / "none; touch trap").string();
    try {
        startProgramDetached(missing);
        ADD_FAILURE() << "a missing program started";
    } catch (const CompanionError &e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(trap));
}

} // namespace
} // namespace fb
