// Which of today's reminders the notifier shows at a given minute, and which it already showed.
#pragma once

#include "storage/date.h"
#include "storage/number_text.h"
#include "storage/reminder_store.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fb {

// One reminder as a notification shows it.
struct DueReminder {
    std::optional<int> minute; // none for a reminder without a (valid) time
    std::string text;          // trimmed
    // Which alarm of which occurrence of the events folder rang ("file\x1fid\x1findex"),
    // for Dismiss; empty for a day file's reminder.
    std::string ref = {};
    friend bool operator==(const DueReminder &, const DueReminder &) = default;
};

// One notification: the start-of-day list of the reminders without a time, one timed
// reminder whose time has come, or the reminders that fell due while nothing could show them.
struct Notice {
    enum class Kind { TodayList, Reminder, Missed };
    Kind kind = Kind::Reminder;
    Date day;
    std::vector<DueReminder> reminders;
    friend bool operator==(const Notice &, const Notice &) = default;
};

// "Reminder", "Reminders for today" or "Missed reminders", in English: marked for
// translation.
std::string summaryOf(const Notice &notice);
// One line per reminder: the time as HH:MM and two spaces before the text of a timed one.
std::string bodyOf(const Notice &notice);

// Decides, minute by minute, what to show of one day's reminders. It is told the listing
// afresh at every check, so reminders stored meanwhile are seen; it remembers only how many
// reminders of each time and text it has dealt with, so each is shown at most once a day,
// duplicates counted apart.
//
// The first check of a day that reads its reminders offers the reminders without a time as one
// list. A timed reminder is offered when its minute has come since the previous check (or, at the
// very first check, when it is the current minute): one whose minute passed before it was first
// seen is never shown. A reminder without a time stored after the first check of its day is
// not shown either: the day's list was already made. What is offered but not reported as
// posted is offered again at the next check.
class NotifySchedule {
public:
    // `refs`, when given, holds each listed entry's DueReminder::ref.
    std::vector<Notice> check(const Date &today, int minute,
                              const std::vector<ReminderEntry> &listed,
                              const std::vector<std::string> *refs = nullptr);
    // Takes up a day where an earlier run left it: the timed reminders after `minute` are
    // still to come, and the list of those without a time was made when `listMade`.
    void resume(const Date &today, int minute, bool listMade);
    // Records that today's reminders could not be read at this minute: what falls due
    // meanwhile is owed at the next check that reads them.
    void unread(const Date &today, int minute);
    // Records that the notice was shown.
    void posted(const Notice &notice);

private:
    using Key = std::pair<int, std::string>; // minute (-1 for none), text
    static Key keyOf(const DueReminder &reminder);
    void beginDay(const Date &today, int minute);

    std::optional<Date> day_;
    int previousMinute_ = -1;    // the minute up to which the timed reminders were dealt with
    bool listMade_ = false;      // whether the day's reminders without a time were listed
    std::map<Key, int> done_;    // shown, or passed over
    std::map<Key, int> pending_; // due, not shown yet
};

} // namespace fb
