// The start-up sequence: first start, the look-ahead, today's digest and date requests.
#include "faulty_file_system.h"
#include "handoff/handoff_file.h"
#include "mainwindow/file_watch.h"
#include "mainwindow/frmcal.h"
#include "mainwindow/month_calendar.h"
#include "preferences/prefs_record.h"
#include "storage/reminder_store.h"
#include "test_support.h"

#include <QListView>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace fb {
namespace {

using test::FixedClock;
using test::readBytes;
using test::RecordedMessages;
using test::TempFolder;
using test::writeBytes;

// L is the length of one hand-off record. Records are numbered from 1, so record n takes bytes (n
// - 1) * L up to n * L of the file.
constexpr std::size_t L = HandoffRecord::kLength;

// Text padded with spaces to a whole hand-off record, spelled out byte by byte.
Bytes padded(const std::string &text) {
    // The text is taken byte for byte, with no terminator.
    Bytes bytes(text.begin(), text.end());
    // The text is filled out with spaces to exactly L bytes, so "0" becomes a zero followed by L -
    // 1 spaces. Text longer than L is cut at L.
    bytes.resize(L, ' ');
    return bytes;
}

// Record 14, for example, is bytes 13 * L up to 14 * L. The file must hold at least n whole
// records.
Bytes recordOf(const Bytes &file, std::uint64_t n) {
    return Bytes(file.begin() + static_cast<long>((n - 1) * L),
                 file.begin() + static_cast<long>(n * L));
}

// 8:00 on the given day, so the fixed clock reads a morning of that date.
QDateTime at(const Date &d) {
    return QDateTime(QDate(d.year, d.month, d.day), QTime(8, 0));
}

// One start of the program in its own program folder, with a separate home folder.
struct Start {
    // Each Start gets fresh program and home folders, and a clock that stays at 8:00 on today.
    explicit Start(const Date &today) : clock(at(today)) {}

    // The flags go through toFlag, and the number of days is narrowed to int16 as the record
    // stores it.
    void prefs(bool warnAhead, bool warnOnDay, int daysPrior) {
        PrefsFile(program.str())
            .save({toFlag(warnAhead), toFlag(warnOnDay), static_cast<std::int16_t>(daysPrior)});
    }
    // The month folders are made first so that append has a folder to write the day file into.
    void reminder(int day, int month, int year, const std::string &text, const std::string &time,
                  bool yearly) {
        ReminderStore store(program.str());
        store.ensureMonthFolders();
        store.append(day, month, test::reminderRecord(text, year, yearly, time));
    }
    // The hand-off file lives in the home folder; the first test checks that none is made in the
    // program folder.
    std::filesystem::path handoff() const { return home / "rmx_log.rmx"; }
    std::string executable() const { return (program / "furrowbook").string(); }

    // A new window is built on each call with the current fs. A test that swaps fs before load
    // therefore runs the whole start-up on that file system. This returns whatever Load reports,
    // which is false after a fatal error.
    bool load() {
        window = std::make_unique<frmCal>(ProgramPaths{program.str(), executable(), home.str()},
                                          clock, messages, *fs);
        return window->Load();
    }
    Date shown() const { return window->calendar()->date(); }
    QStringList listed() const {
        return test::trimmedItems(*window->findChild<QListView *>(QStringLiteral("lstReminders")));
    }
    // Every box must be an information box titled "Calendar"; the texts come back in the order
    // they were shown.
    QStringList informed() const {
        QStringList texts;
        for (const auto &box : messages.boxes) {
            EXPECT_EQ(box.kind, QStringLiteral("inform"));
            EXPECT_EQ(box.title, QStringLiteral("Calendar"));
            texts.append(box.text);
        }
        return texts;
    }

    TempFolder program;
    TempFolder home;
    FixedClock clock;
    RecordedMessages messages;
    // This points at the real file system unless a test replaces it before load. Whatever it
    // points to must outlive the window.
    FileSystem *fs = &realFileSystem();
    std::unique_ptr<frmCal> window;
};

TEST(StartUp, FirstStartInAnEmptyFolderCreatesTheFilesAndShowsNoDigest) {
    Start start({14, 9, 2009});
    ASSERT_TRUE(start.load());

    for (int month = 1; month <= 12; ++month)
        EXPECT_TRUE(std::filesystem::is_directory(start.program / std::to_string(month))) << month;
    ASSERT_TRUE(std::filesystem::exists(start.program / "Preferences.rmx"));
    EXPECT_EQ(std::filesystem::file_size(start.program / "Preferences.rmx"), 0u);

    // A first start writes 14 records: 1 to 11 all zero, 12 the program folder, 13 the executable
    // path and 14 "0", meaning no pending request.
    const Bytes handoff = readBytes(start.handoff());
    ASSERT_EQ(handoff.size(), 14 * L);
    for (std::uint64_t n = 1; n <= 11; ++n)
        EXPECT_EQ(recordOf(handoff, n), Bytes(L, 0)) << "record " << n;
    EXPECT_EQ(recordOf(handoff, 12), padded(start.program.str()));
    EXPECT_EQ(recordOf(handoff, 13), padded(start.executable()));
    EXPECT_EQ(recordOf(handoff, 14), padded("0"));
    EXPECT_FALSE(std::filesystem::exists(start.program / "rmx_log.rmx"));
    // Apart from the lock file, no hidden copy of the hand-off file may be left in the home
    // folder.
    for (const auto &entry : std::filesystem::directory_iterator(start.home.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".rmx_log.rmx.") &&
                     entry.path().extension() != ".lock")
            << "a copy left behind: " << entry.path();

    EXPECT_TRUE(start.messages.boxes.empty());
    // With no request pending, the calendar opens on today.
    EXPECT_EQ(start.shown(), (Date{14, 9, 2009}));
}

TEST(StartUp, AHandoffFileThatCannotBeWrittenEndsTheProgram) {
    Start start({14, 9, 2009});
    // Without the home folder, the hand-off file cannot be written. Load then fails and shows
    // exactly one fatal box.
    std::filesystem::remove(start.home.path());
    EXPECT_FALSE(start.load());
    ASSERT_EQ(start.messages.boxes.size(), 1u);
    EXPECT_EQ(start.messages.boxes[0].kind, QStringLiteral("fatal"));
}

// Another program holding the hand-off file past the wait never keeps the window from
// showing: the start goes on as without a request, which stays for the next start.
TEST(StartUp, AHandoffFileAnotherProgramHoldsIsLeftForTheNextStart) {
    Start start({14, 9, 2009});
    start.reminder(14, 9, 2009, "Dentist", "", false);
    // A request for 5 March is pending when the lock on the home folder starts reporting busy on
    // every call.
    HandoffFile(start.handoff().string()).requestDate({5, 3});
    const Bytes before = readBytes(start.handoff());
    test::FaultyFileSystem busy(test::FaultyFileSystem::Fault()
                                    .on(test::FaultyFileSystem::Call::lock)
                                    .under(start.home.str())
                                    .busy()
                                    .fromThenOn());
    start.fs = &busy;
    ASSERT_TRUE(start.load());
    EXPECT_TRUE(start.messages.boxes.empty());
    EXPECT_EQ(start.shown(), (Date{14, 9, 2009}));
    EXPECT_EQ(start.listed(), QStringList{QStringLiteral("Dentist")});
    // The file is byte for byte unchanged, so the request is still there for the next start.
    EXPECT_EQ(readBytes(start.handoff()), before);
}

TEST(StartUp, LookAheadRollsOverOneMonthAndReturnsToToday) {
    struct Case {
        const char *name;
        Date today;
        int daysPrior;
        Date ahead;
    } cases[] = {
        {"into February", {28, 1, 2009}, 5, {2, 2, 2009}},
        {"last day of the month", {26, 1, 2009}, 5, {31, 1, 2009}},
        {"leap February", {27, 2, 2012}, 3, {1, 3, 2012}},
        {"common February", {27, 2, 2009}, 3, {2, 3, 2009}},
        {"century not leap", {27, 2, 2100}, 3, {2, 3, 2100}},
        {"into the next year", {25, 12, 2009}, 10, {4, 1, 2010}},
        {"no days ahead", {10, 6, 2009}, 0, {10, 6, 2009}},
        // Values no preferences window offers, from a damaged file.
        {"more days than a month", {28, 1, 2009}, 40, {9, 3, 2009}},
        {"negative days", {10, 6, 2009}, -3, {10, 6, 2009}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Start start(c.today);
        // Only the look-ahead digest is on. The reminder sits on today plus daysPrior, so that is
        // the date the digest must name.
        start.prefs(true, false, c.daysPrior);
        start.reminder(c.ahead.day, c.ahead.month, c.ahead.year, "Ahead", "", false);
        ASSERT_TRUE(start.load());
        // The digest header is the date without leading zeros. Each entry is six spaces, a dash,
        // the text and its time in parentheses, with CRLF line ends. For example, 28/1/2009 plus 5
        // days gives "Reminders for 2/2/2009"; 28/1 plus 40 days runs through 31 Jan and 28 Feb to
        // 9/3.
        EXPECT_EQ(start.informed(),
                  QStringList{QStringLiteral("Reminders for %1/%2/%3:\r\n\r\n      - Ahead()\r\n")
                                  .arg(c.ahead.day)
                                  .arg(c.ahead.month)
                                  .arg(c.ahead.year)});
        // Whatever date the digest named, the calendar is back on today after load.
        EXPECT_EQ(start.shown(), c.today);
    }
}

// The watches wait for the event loop, so they cost the first paint nothing; what another
// program writes before they start still shows.
TEST(StartUp, WatchesStartAfterLoadAndMissNothingWrittenBefore) {
    Start start({14, 9, 2009});
    ASSERT_TRUE(start.load());
    // Right after Load the watch exists but watches no folders, because it only starts once the
    // event loop runs.
    const FileWatch *watch = start.window->findChild<FileWatch *>();
    ASSERT_NE(watch, nullptr);
    EXPECT_TRUE(watch->watchedFolders().isEmpty());

    start.reminder(14, 9, 2009, "Dentist", "", false);
    // qWaitFor runs the event loop for up to ten seconds. A reminder written after Load, before
    // the watches started, must still reach the list.
    EXPECT_TRUE(QTest::qWaitFor([&] { return start.listed() == QStringList{"Dentist"}; }, 10000))
        << start.listed().join(u',').toStdString();
    EXPECT_FALSE(watch->watchedFolders().isEmpty());
}

TEST(StartUp, NoDigestForADayThatListsNothing) {
    Start start({25, 12, 2009});
    // Three days ahead of 25 December is the 28th, so both reminders fall on digest days.
    start.prefs(true, true, 3);
    // Another year's reminder on both days: stored, but not listed this year.
    start.reminder(25, 12, 2008, "Last year", "", false);
    start.reminder(28, 12, 2008, "Last year", "", false);
    ASSERT_TRUE(start.load());
    EXPECT_TRUE(start.messages.boxes.empty());
}

TEST(StartUp, TodaysDigestListsTimedAndUntimedReminders) {
    Start start({25, 12, 2009});
    // Only today's digest is on.
    start.prefs(false, true, 0);
    start.reminder(25, 12, 2009, "Dentist", "9:30", false);
    start.reminder(25, 12, 2005, "Christmas Day", "", true);
    ASSERT_TRUE(start.load());
    ASSERT_EQ(start.messages.boxes.size(), 1u);
    EXPECT_EQ(start.messages.boxes[0].title, QStringLiteral("Calendar"));
    // The yearly reminder from 2005 is listed in 2009. An untimed entry keeps empty parentheses.
    EXPECT_EQ(start.messages.boxes[0].text.toStdString(), "Reminders for today:\r\n\r\n"
                                                          "      - Dentist(9:30)\r\n"
                                                          "      - Christmas Day()\r\n");
}

TEST(StartUp, DigestLeavesOutEntriesWithoutText) {
    Start start({25, 12, 2009});
    start.prefs(false, true, 0);
    start.reminder(25, 12, 2009, "", "8:00", false);
    start.reminder(25, 12, 2009, "   ", "", false);
    ASSERT_TRUE(start.load());
    // Entries whose text is empty or only spaces are dropped, but the header is still shown.
    EXPECT_EQ(start.informed(), QStringList{QStringLiteral("Reminders for today:\r\n\r\n")});
}

TEST(StartUp, BothDigestsInOrderWhenBothAreOn) {
    Start start({30, 12, 2009});
    // Two days ahead of 30 December 2009 is 1 January 2010, across the year end.
    start.prefs(true, true, 2);
    start.reminder(30, 12, 2009, "Today", "", false);
    start.reminder(1, 1, 2010, "New year", "0:05", false);
    ASSERT_TRUE(start.load());
    // The look-ahead digest comes before today's digest.
    EXPECT_EQ(
        start.informed(),
        (QStringList{QStringLiteral("Reminders for 1/1/2010:\r\n\r\n      - New year(0:05)\r\n"),
                     QStringLiteral("Reminders for today:\r\n\r\n      - Today()\r\n")}));
    // The list shows today only, not the look-ahead date.
    EXPECT_EQ(start.listed(), QStringList{QStringLiteral("Today")});
}

// Record 14 must read as the number one, and records 15 and 16 must give a month and a day that
// exist in today's year. Any other value leaves start-up on today.
TEST(StartUp, DateRequestIsHonouredOnlyWhenPendingAndReal) {
    struct Case {
        const char *name;
        std::string pending, month, day;
        Date today;
        std::optional<Date> opens; // nothing: start-up goes on to today and its digests
    } cases[] = {
        {"one", "1", "3", "5", {10, 6, 2009}, Date{5, 3, 2009}},
        {"one with spaces", " 1 ", "3", "5", {10, 6, 2009}, Date{5, 3, 2009}},
        {"leading zero", "01", " 03 ", "05", {10, 6, 2009}, Date{5, 3, 2009}},
        {"one with a decimal part", "1.0", "3", "5", {10, 6, 2009}, Date{5, 3, 2009}},
        {"leap day in a leap year", "1", "2", "29", {10, 6, 2012}, Date{29, 2, 2012}},
        {"from a longer month", "1", "4", "30", {31, 1, 2009}, Date{30, 4, 2009}},
        {"zero", "0", "3", "5", {10, 6, 2009}, std::nullopt},
        {"two", "2", "3", "5", {10, 6, 2009}, std::nullopt},
        {"blank", "", "3", "5", {10, 6, 2009}, std::nullopt},
        {"letters", "yes", "3", "5", {10, 6, 2009}, std::nullopt},
        {"all NUL", std::string(L, '\0'), "3", "5", {10, 6, 2009}, std::nullopt},
        {"month 13", "1", "13", "5", {10, 6, 2009}, std::nullopt},
        {"month 0", "1", "0", "5", {10, 6, 2009}, std::nullopt},
        {"month not a number", "1", "March", "5", {10, 6, 2009}, std::nullopt},
        {"31 April", "1", "4", "31", {10, 6, 2009}, std::nullopt},
        {"day 0", "1", "3", "0", {10, 6, 2009}, std::nullopt},
        {"day with a fraction", "1", "3", "5.5", {10, 6, 2009}, std::nullopt},
        {"leap day in a common year", "1", "2", "29", {10, 6, 2009}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Start start(c.today);
        // With both digests on and one day ahead, a request that is not honoured shows exactly two
        // boxes.
        start.prefs(true, true, 1);
        const QDate tomorrow = QDate(c.today.year, c.today.month, c.today.day).addDays(1);
        // Year 0 with the yearly flag makes each reminder show in any year.
        start.reminder(c.today.day, c.today.month, 0, "Today", "", true);
        start.reminder(tomorrow.day(), tomorrow.month(), 0, "Tomorrow", "", true);
        if (c.opens)
            start.reminder(c.opens->day, c.opens->month, 0, "Requested", "", true);
        // The file holds 16 records, all zero except records 14 to 16. Each of those is encoded
        // and copied in at exactly L bytes.
        Bytes handoff(16 * L, 0);
        const std::pair<std::uint64_t, const std::string *> records[] = {
            {14, &c.pending}, {15, &c.month}, {16, &c.day}};
        for (const auto &[n, text] : records)
            std::memcpy(handoff.data() + (n - 1) * L, encodeHandoff({*text}).data(), L);
        writeBytes(start.handoff(), handoff);

        ASSERT_TRUE(start.load());

        // An honoured request opens its date, lists its reminder and shows no digest.
        if (c.opens) {
            EXPECT_EQ(start.shown(), *c.opens);
            EXPECT_EQ(start.listed(), QStringList{QStringLiteral("Requested")});
            EXPECT_TRUE(start.messages.boxes.empty());
        } else {
            EXPECT_EQ(start.shown(), c.today);
            EXPECT_EQ(start.informed().size(), 2);
        }
        const Bytes after = readBytes(start.handoff());
        ASSERT_EQ(after.size(), 16 * L);
        // Whether or not the request was honoured, record 14 is reset to "0". Records 15 and 16
        // are left as written, and the file stays 16 records long.
        EXPECT_EQ(recordOf(after, 14), padded("0"));
        EXPECT_EQ(recordOf(after, 15), recordOf(handoff, 15));
        EXPECT_EQ(recordOf(after, 16), recordOf(handoff, 16));
    }
}

} // namespace
} // namespace fb
