// Export: a VEVENT per listed record, built with libical and turned into text by it.
#include "ical_export.h"

#include "libical_handle.h"
#include "storage/code_page.h"
#include "storage/date.h"
#include "storage/number_text.h"
#include "storage/reminder_record.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace fb::ical {
namespace {

// The years an iCalendar date can hold.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// A stored field as iCalendar text, which cannot carry control characters: each becomes a
// space, and the padding goes.
std::string textFor(std::string_view field) {
    return std::string(trimSpaces(withoutControls(trimSpaces(field))));
}

// Stays the same while the reminder lives, whatever edits change its text, kind or time:
// its place (day file and record number) and how often that day file was removed before,
// which sets it apart from a later reminder in the same place of a day made afresh.
std::string uidOf(int day, int month, std::uint64_t n, int removals) {
    char uid[96];
    std::snprintf(uid, sizeof uid, "%d-%d-%llu-%d@furrowbook", month, day,
                  static_cast<unsigned long long>(n), removals);
    return uid;
}

// The year a yearly reminder starts in: its stored year, or for 29 February stored in a
// common year the next leap year, since the day view lists it only in leap years.
int firstYearListed(int day, int month, int year) {
    while (year <= kLastYear && day > daysInMonth(month, year))
        ++year;
    return year;
}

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
    explicit CalendarBuilder(std::time_t stamp)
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
        icalcomponent_add_property(event_.get(),
                                   icalproperty_new_dtstamp(icaltime_from_timet_with_zone(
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

    // Adds the record's event when the day view lists it in some year and it has a text.
    void add(int day, int month, std::uint64_t n, const unsigned char *record, int removals) {
        const ReminderRecord r = decodeReminder(record);
        const bool yearly = r.isYearly();
        int year = r.year;
        // Listed in its own year: a yearly reminder with a text, or any one-day reminder,
        // of which the blanked ones (year 0) fall outside the years below.
        if (!listedIn(record, year))
            return;
        if (yearly)
            year = firstYearListed(day, month, year);
        if (year < kFirstYear || year > kLastYear || day > daysInMonth(month, year))
            return;

        std::string summary = textFor(r.text);
        // An event without a summary breaks other programs' import (calcurse's crashed),
        // and the day view's empty entries mean nothing elsewhere.
        if (summary.empty())
            return;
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
        icalproperty_set_uid(uid_, uidOf(day, month, n, removals).c_str());
        icalproperty_set_dtstart(start_, start);
        icalproperty_set_summary(summary_.get(), summary.c_str());
        // The parts only some events have join the event for its text and leave it again;
        // the summary joins after the rule, where the text has always had it.
        std::vector<icalproperty *> joined;
        if (yearly)
            joined.push_back(rule_.get());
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
    }

    ExportedCalendar finish() { return {text_ + end_, events_}; }

private:
    static icalproperty *yearlyRule() {
        icalrecurrencetype rule;
        icalrecurrencetype_clear(&rule);
        rule.freq = ICAL_YEARLY_RECURRENCE;
        return icalproperty_new_rrule(rule);
    }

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
};

} // namespace

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp) {
    return exportCalendar(store, stamp, Progress{});
}

ExportedCalendar exportCalendar(ReminderStore &store, std::time_t stamp, const Progress &progress) {
    // A long day file is asked about now and then too, so a cancel need not wait for it.
    constexpr std::uint64_t kRecordsBetweenChecks = 4096;
    constexpr int kDayFiles = 366;
    ProgressMeter meter(progress);
    meter.stage(0, 1);
    CalendarBuilder builder(stamp);
    const std::map<std::pair<int, int>, int> removals = store.dayFileRemovals();
    int daysDone = 0;
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= daysInMonth(month, 2000); ++day) {
            if (meter.cancelRequested())
                throw Cancelled();
            const auto removed = removals.find({month, day});
            const int lifetime = removed == removals.end() ? 0 : removed->second;
            store.forEachRecord(day, month, [&](std::uint64_t n, const unsigned char *record) {
                if (n % kRecordsBetweenChecks == 0 && meter.cancelRequested())
                    throw Cancelled();
                builder.add(day, month, n, record, lifetime);
            });
            meter.at(++daysDone, kDayFiles);
        }
    ExportedCalendar calendar = builder.finish();
    meter.finish();
    return calendar;
}

} // namespace fb::ical
