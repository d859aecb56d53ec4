// Writing reminders as VEVENTs of one calendar text, as the export and the sync write them.
#pragma once

#include "ical_export.h"
#include "libical_handle.h"

#include <ctime>
#include <memory>
#include <optional>
#include <string>

namespace fb::ical {

// Parts of an event that only some events have, owned here while no event holds them.
struct PropertyFree {
    void operator()(icalproperty *p) const { icalproperty_free(p); }
};
using Property = std::unique_ptr<icalproperty, PropertyFree>;

// Builds the calendar's text one event at a time: a single VEVENT whose values are set for
// each record and which libical then turns into text, so no tree of every event is built
// and freed again; the text is what the same tree would give.
class CalendarBuilder {
public:
    // `stamp` (seconds since the epoch) is every event's DTSTAMP.
    explicit CalendarBuilder(std::time_t stamp);

    // Adds the record's event under `uid` when the day view lists it in some year, and says
    // whether it did: floating time with an alarm at the start, a date otherwise, and a
    // yearly rule for a yearly reminder.
    bool add(int day, int month, const unsigned char *record, const std::string &uid);

    ExportedCalendar finish() { return {text_ + end_, events_, std::move(leftOut_), 0}; }

private:
    static icalproperty *yearlyRule();

    Component event_;
    icalproperty *uid_;   // held by event_
    icalproperty *start_; // held by event_
    Property rule_;
    Property summary_;
    Component alarm_;
    icalproperty *alarmText_; // held by alarm_
    std::string text_;
    std::string end_;
    int events_ = 0;
    std::vector<LeftOut> leftOut_;
};

// A calendar holding the one event of a record, or none when no day view lists it.
std::optional<std::string> calendarOfOne(int day, int month, const unsigned char *record,
                                         const std::string &uid, std::time_t stamp);

} // namespace fb::ical
