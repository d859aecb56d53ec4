// The notifier's events folder: its module loaded only once the folder holds an event file,
// a module that cannot be loaded told once.
#include "companion/companion_module.h"
#include "companion/events_on_demand.h"
#include "test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace fb {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const Date kDay{14, 12, 2026};

void writeFile(const fs::path &file, const std::string &text) {
    fs::create_directories(file.parent_path());
    test::writeBytes(file, Bytes(text.begin(), text.end()));
}

void writeChoir(const fs::path &programFolder) {
    writeFile(programFolder / "events" / "choir.ics",
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//EN\r\nBEGIN:VEVENT\r\nUID:choir\r\n"
              "DTSTART:20261214T093000\r\nSUMMARY:Choir\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
}

std::vector<std::string> textsOn(const EventsOnDemand &events, const Date &day) {
    std::vector<std::string> texts;
    for (const events::Occurrence &o : events.occurrences(day, day))
        texts.push_back(o.text);
    return texts;
}

TEST(EventsOnDemand, ReadsTheFolderOnceAnEventFileArrives) {
    TempFolder program;
    EventsOnDemand events(std::string(FB_MODULE_FOLDER) + "/furrow", program.str());
    EXPECT_THAT(events.refresh(), IsEmpty());
    EXPECT_THAT(textsOn(events, kDay), IsEmpty());
    writeChoir(program.path());
    EXPECT_THAT(events.refresh(), IsEmpty());
    EXPECT_THAT(textsOn(events, kDay), ElementsAre("Choir"));
    writeFile(program / "events" / "bad.ics", "no calendar");
    EXPECT_THAT(events.refresh(), ElementsAre("events/bad.ics: not an iCalendar file"));
    EXPECT_THAT(events.refresh(), IsEmpty());
}

// Beside a furrow without the events module: whether it is looked for at all shows in what
// a refresh tells.
struct WithoutModuleCase {
    const char *name;
    std::vector<std::string> files; // under the program folder
    bool told;                      // that the events cannot be read
};

class EventsWithoutModuleTest : public ::testing::TestWithParam<WithoutModuleCase> {};

TEST_P(EventsWithoutModuleTest, LooksForTheModuleOnlyForAnEventFile) {
    const WithoutModuleCase &c = GetParam();
    TempFolder program, lonely;
    for (const std::string &file : c.files)
        writeFile(program / file, "x");
    EventsOnDemand events((lonely / "furrow").string(), program.str());
    const std::vector<std::string> told = events.refresh();
    if (c.told) {
        ASSERT_EQ(told.size(), 1u);
        EXPECT_THAT(told.front(), HasSubstr("cannot read the events folder: "));
        EXPECT_THAT(told.front(), HasSubstr(kEventsModule));
    } else {
        EXPECT_THAT(told, IsEmpty());
    }
    // Said once, however many minutes the module stays missing.
    EXPECT_THAT(events.refresh(), IsEmpty());
    EXPECT_THAT(textsOn(events, kDay), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Notifier, EventsWithoutModuleTest,
    ::testing::Values(WithoutModuleCase{"NoEventsFolder", {}, false},
                      WithoutModuleCase{"OnlyTheHiddenCache", {"events/.index"}, false},
                      WithoutModuleCase{"DayFilesOnly", {"12/14.rmd"}, false},
                      WithoutModuleCase{"AnEventFile", {"events/choir.ics"}, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace fb
