// Zone definitions that files carry: one expansion per definition in a process, never one
// definition standing in for another of the same name.
#include "scoped_time_zone.h"

#include "events/event_file.h"
#include "ical/libical_handle.h"
#include "ical/shared_zones.h"

#include <gtest/gtest.h>

#include <string>

namespace fb::test {
namespace {

// A zone named "Office" with a fixed offset, and the rules of Warsaw as phones send them.
std::string fixedZone(const char *tzid, const char *offset) {
    return std::string("BEGIN:VTIMEZONE\r\nTZID:") + tzid +
           "\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\nTZOFFSETFROM:" + offset +
           "\r\nTZOFFSETTO:" + offset + "\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
}
const std::string kWarsaw =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Warsaw\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\n"
    "TZOFFSETTO:+0200\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\n"
    "END:DAYLIGHT\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
    "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
    "END:VTIMEZONE\r\n";

std::string fileWith(const std::string &zone, const char *tzid, const char *uid) {
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//phone//EN\r\n" + zone +
           "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTART;TZID=" + tzid +
           ":20270315T090000\r\nDTEND;TZID=" + tzid +
           ":20270315T093000\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\nSUMMARY:" + uid +
           "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The zone a file's event starts in, once shared.
const icaltimezone *sharedZoneOf(const ical::Component &root) {
    icalcomponent *event = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT);
    return ical::inSharedZone(icalcomponent_get_dtstart(event), root.get()).zone;
}

TEST(SharedZones, OneDefinitionIsOneZoneAnotherOfTheSameNameIsAnother) {
    const ical::Component a(
        icalparser_parse_string(fileWith(kWarsaw, "Europe/Warsaw", "a").c_str()));
    const ical::Component b(
        icalparser_parse_string(fileWith(kWarsaw, "Europe/Warsaw", "b").c_str()));
    const ical::Component plusOne(
        icalparser_parse_string(fileWith(fixedZone("Office", "+0100"), "Office", "c").c_str()));
    const ical::Component plusThree(
        icalparser_parse_string(fileWith(fixedZone("Office", "+0300"), "Office", "d").c_str()));
    const ical::Component builtin(
        icalparser_parse_string(fileWith("", "Europe/Warsaw", "e").c_str()));

    EXPECT_EQ(sharedZoneOf(a), sharedZoneOf(b));
    EXPECT_NE(sharedZoneOf(a), nullptr);
    EXPECT_NE(sharedZoneOf(plusOne), sharedZoneOf(plusThree));
    // A file's own definition is never taken for libical's zone of that name, nor the other way.
    icalcomponent *event = icalcomponent_get_first_component(builtin.get(), ICAL_VEVENT_COMPONENT);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    EXPECT_EQ(ical::inSharedZone(start, builtin.get()).zone, start.zone);
    EXPECT_NE(sharedZoneOf(a), start.zone);
}

// An imported calendar's events keep their calendar's own zone, which they share already;
// every other calendar's, even one of the same definition, still takes the shared copy.
TEST(SharedZones, ACalendarWhoseZonesAreSharedWithinKeepsItsOwn) {
    const ical::Component imported(
        icalparser_parse_string(fileWith(kWarsaw, "Europe/Warsaw", "f").c_str()));
    const ical::Component other(
        icalparser_parse_string(fileWith(kWarsaw, "Europe/Warsaw", "g").c_str()));
    icalcomponent *event = icalcomponent_get_first_component(imported.get(), ICAL_VEVENT_COMPONENT);
    const icaltimetype start = icalcomponent_get_dtstart(event);
    {
        const ical::ZonesSharedWithin within(imported.get());
        EXPECT_EQ(sharedZoneOf(imported), start.zone);
        EXPECT_NE(sharedZoneOf(other),
                  icalcomponent_get_dtstart(
                      icalcomponent_get_first_component(other.get(), ICAL_VEVENT_COMPONENT))
                      .zone);
    }
    EXPECT_EQ(sharedZoneOf(imported), sharedZoneOf(other));
    EXPECT_NE(sharedZoneOf(imported), start.zone);
}

// Files of one process that carry different definitions under one name each list in their
// own: 09:00 at +01:00 and at +03:00 are two different local times in Warsaw.
TEST(SharedZones, FilesWithTwoDefinitionsOfOneNameListInTheirOwn) {
    ScopedTimeZone zone("Europe/Warsaw");
    struct Case {
        const char *offset;
        int hour; // of 15 March 2027 in Warsaw (+01:00)
    } const cases[] = {{"+0100", 9}, {"+0300", 7}, {"+0100", 9}, {"-0500", 15}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.offset);
        auto parsed = events::EventFile::parse(
            fileWith(fixedZone("Office", c.offset), "Office", "o"), "o.ics");
        ASSERT_TRUE(std::holds_alternative<events::EventFile>(parsed));
        std::vector<events::Occurrence> found;
        std::get<events::EventFile>(parsed).occurrences({15, 3, 2027}, {15, 3, 2027}, found);
        ASSERT_EQ(found.size(), 1u);
        ASSERT_TRUE(found[0].time.has_value());
        EXPECT_EQ(found[0].time->hour, c.hour);
    }
}

} // namespace
} // namespace fb::test
