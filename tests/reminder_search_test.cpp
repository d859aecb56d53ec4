// Finding reminders by words: which records are found, in what order, and where a found
// record stands in its day view.
#include "storage/reminder_search.h"
#include "storage/reminder_store.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::bytesOf;
using test::oneDayReminder;
using test::reminderRecord;
using test::TempFolder;
using test::writeBytes;
using test::yearlyReminder;

ReminderRecord blanked(ReminderRecord r) {
    r.blank();
    return r;
}

// "day/month year #record text time", with "yearly" for the year of a yearly reminder.
std::string describe(const FoundReminder &f) {
    std::string out = std::to_string(f.day) + "/" + std::to_string(f.month) + " " +
                      (f.yearly ? std::string("yearly") : std::to_string(f.year)) + " #" +
                      std::to_string(f.recordNumber) + " " + f.text;
    if (!f.time.empty())
        out += " " + f.time;
    return out;
}

std::vector<std::string> describeAll(const std::vector<FoundReminder> &found) {
    std::vector<std::string> out;
    for (const FoundReminder &f : found)
        out.push_back(describe(f));
    return out;
}

// Every path under a folder, folders included, so that a created file or folder shows.
std::vector<std::string> pathsUnder(const fs::path &root) {
    std::vector<std::string> paths;
    for (const auto &entry : fs::recursive_directory_iterator(root))
        paths.push_back(fs::relative(entry.path(), root).string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A program folder of reminders over several years; only the month folders that hold a
// day file exist.
class SearchFolder {
public:
    SearchFolder() {
        put(14, 9,
            {oneDayReminder("Dentist Anna", 2009, "10:30"), oneDayReminder("dentist Bob", 2015),
             yearlyReminder("Anna's birthday", 2009), blanked(oneDayReminder("Dentist gone", 2009)),
             // Never listed: a one-day record of year 0, a yearly flag that is not -1 on
             // year 0, a yearly record of blank text.
             oneDayReminder("Dentist never shown", 0), reminderRecord("Dentist flag one", 0, false),
             yearlyReminder("", 2009), oneDayReminder("Dentist Anna", 2009)});
        put(1, 1, {oneDayReminder("Café crème", 2012), oneDayReminder("CAFE", 2012)});
        put(29, 2, {yearlyReminder("Leap day ŒUVRE Šárka Ÿves", 2008)});
        put(3, 5, {oneDayReminder("Dentist early", 2020)});
        put(25, 12, {oneDayReminder("??? question", 2010)});
    }

    std::string str() const { return folder.str(); }
    const fs::path &path() const { return folder.path(); }

private:
    void put(int day, int month, const std::vector<ReminderRecord> &records) {
        fs::create_directories(folder / std::to_string(month));
        writeBytes(folder / std::to_string(month) / (std::to_string(day) + ".rmd"),
                   bytesOf(records));
    }
    TempFolder folder;
};

struct SearchCase {
    const char *name;
    const char *query;
    std::vector<std::string> found;
};

void PrintTo(const SearchCase &c, std::ostream *out) {
    *out << c.name;
}

class ReminderSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(ReminderSearchTest, FindsListedRemindersHoldingEveryWord) {
    const SearchFolder folder;
    const auto before = pathsUnder(folder.path());
    EXPECT_THAT(describeAll(ReminderSearch(folder.str()).find(GetParam().query)),
                ::testing::ElementsAreArray(GetParam().found));
    EXPECT_EQ(pathsUnder(folder.path()), before) << "a search creates or removes nothing";
}

// In calendar order; on one day yearly reminders first, then one-day ones by year, then
// file order.
INSTANTIATE_TEST_SUITE_P(
    Queries, ReminderSearchTest,
    ::testing::Values(SearchCase{"AcrossYearsInCalendarOrder",
                                 "dentist",
                                 {"3/5 2020 #1 Dentist early", "14/9 2009 #1 Dentist Anna 10:30",
                                  "14/9 2009 #8 Dentist Anna", "14/9 2015 #2 dentist Bob"}},
                      SearchCase{"YearlyFirstOnItsDay",
                                 "anna",
                                 {"14/9 yearly #3 Anna's birthday",
                                  "14/9 2009 #1 Dentist Anna 10:30", "14/9 2009 #8 Dentist Anna"}},
                      SearchCase{"EveryWordInAnyOrderAndCase",
                                 "  ANNA   dENTIST ",
                                 {"14/9 2009 #1 Dentist Anna 10:30", "14/9 2009 #8 Dentist Anna"}},
                      SearchCase{"OneWordMissing", "dentist zebra", {}},
                      SearchCase{"AccentAsTyped", "café", {"1/1 2012 #1 Café crème"}},
                      SearchCase{"AccentedCapitalTyped", "CAFÉ CRÈME", {"1/1 2012 #1 Café crème"}},
                      SearchCase{"NoAccentTyped", "cafe", {"1/1 2012 #2 CAFE"}},
                      SearchCase{"WindowsOnlyCapitals",
                                 "œuvre šárka ÿves",
                                 {"29/2 yearly #1 Leap day ŒUVRE Šárka Ÿves"}},
                      SearchCase{"CharacterTheFilesCannotHold", "日本", {}},
                      SearchCase{"OnlySpaces", "   ", {}},
                      SearchCase{"BlankedAndUnlistedNeverFound", "gone", {}},
                      SearchCase{"YearZeroNeverFound", "never", {}},
                      SearchCase{"FlagOtherThanMinusOneOnYearZero", "flag", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ReminderSearchFolderTest, EmptyProgramFolderFindsNothingAndStaysEmpty) {
    const TempFolder folder;
    EXPECT_TRUE(ReminderSearch(folder.str()).find("dentist").empty());
    EXPECT_TRUE(pathsUnder(folder.path()).empty());
}

TEST(ReminderSearchFolderTest, AbandonedSearchFindsNothing) {
    const SearchFolder folder;
    EXPECT_TRUE(ReminderSearch(folder.str()).find("dentist", [] { return true; }).empty());
}

} // namespace
} // namespace fb
