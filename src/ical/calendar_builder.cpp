// Writing reminders as the VEVENTs of one calendar text, through libical.
#include "calendar_builder.h"

#include "storage/code_page.h"
#include "storage/date.h"
#include "storage/number_text.h"
#include "storage/reminder_record.h"

#include <optional>
#include <string_view>
#include <vector>

namespace fb::ical {
namespace {

// The years an iCalendar date can hold, as libical writes them: a later one comes out as
// 00000000T000000.
constexpr int kFirstYear = 1;
constexpr int kLastYear = kLastCalendarYear;

// A stored field as iCalendar text, which cannot carry control characters: each becomes a
// space, and the padding goes.
std::string textFor(std::string_view field) {
    return std::string(trimSpaces(withoutControls(trimSpaces(field))));
}

// The year a yearly reminder starts in: its stored year, or for 29 February stored in a
// common year the next leap year, since the day view lists it only in leap years.
int firstYearListed(int day, int month, int year) {
    while (year <= kLastYear && day > daysInMonth(month, year))
        ++year;
    return year;
}

} // namespace

CalendarBuilder::CalendarBuilder(std::time_t stamp)
    : event_(icalcomponent_new(ICAL_VEVENT_COMPONENT)), uid_(icalproperty_new_uid("")),
      start_(icalproperty_new_dtstart(icaltime_null_date())), rule_(yearlyRule()),
      summary_(icalproperty_new_summary(" ")), alarm_(icalcomponent_new(ICAL_VALARM_COMPONENT)),
      alarmText_(icalproperty_new_description(" ")) {
    const Component calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Tilthwise//Furrowbook//EN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    text_ = textOf(calendar.get());
    end_ = text_.substr(text_.rfind("END:VCALENDAR"));
    text_.resize(text_.size() - end_.size());

    icalcomponent_add_property(event_.get(), uid_);
    icalcomponent_add_property(event_.get(), icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
                                                 stamp, 0, icaltimezone_get_utc_timezone())));
    icalcomponent_add_property(event_.get(), start_);
    // Other calendars alert at the reminder's time.
    icalcomponent_add_property(alarm_.get(), icalproperty_new_action(ICAL_ACTION_DISPLAY));
    icaltriggertype trigger;
    trigger.time = icaltime_null_time();
    trigger.duration = icaldurationtype_null_duration();
    icalcomponent_add_property(alarm_.get(), icalproperty_new_trigger(trigger));
    icalcomponent_add_property(alarm_.get(), alarmText_);
}

bool CalendarBuilder::add(int day, int month, const unsigned char *record, const std::string &uid) {
    const ReminderRecord r = decodeReminder(record);
    const bool yearly = r.isYearly();
    int year = r.year;
    // Listed in its own year: a yearly reminder with a text, or any one-day reminder,
    // of which the blanked ones (year 0) fall outside the years below.
    if (!listedIn(record, year))
        return false;
    if (yearly)
        year = firstYearListed(day, month, year);
    std::string summary = textFor(r.text);
    // An event without a summary breaks other programs' import (calcurse's crashed), and the
    // day view's empty entries mean nothing elsewhere.
    if (summary.empty())
        return false;
    if (year > kLastYear) {
        leftOut_.push_back({summary, kAfterLastYear});
        return false;
    }
    if (year < kFirstYear || day > daysInMonth(month, year))
        return false;
    const std::optional<int> time = minuteOfDay(r.time);
    // A time no clock shows is still what the user typed: it leads the summary.
    if (!time && !trimSpaces(r.time).empty())
        summary = textFor(r.time) + " " + summary;

    icaltimetype start = time ? icaltime_null_time() : icaltime_null_date();
    start.year = year;
    start.month = month;
    start.day = day;
    if (time) {
        start.hour = *time / 60;
        start.minute = *time % 60;
    }
    icalproperty_set_uid(uid_, uid.c_str());
    icalproperty_set_dtstart(start_, start);
    // The parts only some events have join the event for its text and leave it again.
    std::vector<icalproperty *> joined;
    if (yearly)
        joined.push_back(rule_.get());
    icalproperty_set_summary(summary_.get(), summary.c_str());
    joined.push_back(summary_.get());
    for (icalproperty *p : joined)
        icalcomponent_add_property(event_.get(), p);
    if (time) {
        icalproperty_set_description(alarmText_, summary.c_str());
        icalcomponent_add_component(event_.get(), alarm_.get());
    }
    text_ += textOf(event_.get());
    if (time)
        icalcomponent_remove_component(event_.get(), alarm_.get());
    for (icalproperty *p : joined)
        icalcomponent_remove_property(event_.get(), p);
    ++events_;
    return true;
}

icalproperty *CalendarBuilder::yearlyRule() {
    icalrecurrencetype rule;
    icalrecurrencetype_clear(&rule);
    rule.freq = ICAL_YEARLY_RECURRENCE;
    return icalproperty_new_rrule(rule);
}

std::optional<std::string> calendarOfOne(int day, int month, const unsigned char *record,
                                         const std::string &uid, std::time_t stamp) {
    CalendarBuilder builder(stamp);
    if (!builder.add(day, month, record, uid))
        return std::nullopt;
    return builder.finish().text;
}

} // namespace fb::ical
