// Which of today's reminders the notifier shows at a given minute.
#include "notify_schedule.h"

#include "storage/fields.h"
#include "storage/number_text.h"
#include "storage/translatable.h"

#include <algorithm>
#include <cstdio>

namespace fb {

// Only TodayList and Missed get their own titles here; Reminder breaks out of the switch so that
// the return after it also covers any other value of the kind.
std::string summaryOf(const Notice &notice) {
    switch (notice.kind) {
    case Notice::Kind::TodayList:
        return FB_TRANSLATE_NOOP("fb::Notice", "Reminders for today");
    case Notice::Kind::Missed:
        return FB_TRANSLATE_NOOP("fb::Notice", "Missed reminders");
    case Notice::Kind::Reminder:
        break;
    }
    return FB_TRANSLATE_NOOP("fb::Notice", "Reminder");
}

std::string bodyOf(const Notice &notice) {
    std::string body;
    for (const DueReminder &reminder : notice.reminders) {
        if (!body.empty())
            body += '\n';
        if (reminder.minute) {
            char time[16];
            // Splits the minute of the day into hours and minutes. For example, 545 gives 545 / 60
            // = 9 and 545 % 60 = 5, so the line starts "09:05" and then two spaces.
            std::snprintf(time, sizeof time, "%02d:%02d", *reminder.minute / 60,
                          *reminder.minute % 60);
            body += time;
            body += "  ";
        }
        body += reminder.text;
    }
    return body;
}

NotifySchedule::Key NotifySchedule::keyOf(const DueReminder &reminder) {
    // An untimed reminder gets -1, below every real minute. Two reminders with the same minute and
    // text share one key, so duplicates are told apart only by their count.
    return {reminder.minute.value_or(-1), reminder.text};
}

std::vector<Notice> NotifySchedule::check(const Date &today, int minute,
                                          const std::vector<ReminderEntry> &listed,
                                          const std::vector<std::string> *refs) {
    // A new day clears the counts. A check that lands on a later date never carries over what was
    // owed.
    if (day_ != today)
        beginDay(today, minute);

    std::vector<DueReminder> reminders;
    std::map<Key, int> counts;
    reminders.reserve(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const ReminderEntry &entry = listed[i];
        // The ref is matched by index. When refs is missing or shorter than the listing, the entry
        // gets an empty ref.
        reminders.push_back({minuteOfDay(entry.time), std::string(trimSpaces(entry.text)),
                             refs && i < refs->size() ? (*refs)[i] : std::string()});
        ++counts[keyOf(reminders.back())];
    }

    std::map<Key, int> pending;
    for (const auto &[key, count] : counts) {
        const int done = done_[key];
        // A reminder removed from its file since it fell due is no longer owed.
        int owed = std::min(pending_[key], std::max(count - done, 0));
        // These are copies listed now but neither done nor owed, such as copies seen for the first
        // time.
        const int unseen = count - done - owed;
        if (unseen > 0) {
            const int at = key.first;
            // An untimed copy is owed only before the day's list is made. A timed copy is owed
            // only when its minute lies in the window (previousMinute_, minute]: with 600 then
            // 605, a copy at 603 is owed, while one at 590 is marked done and never shown.
            if (at < 0 ? !listMade_ : at > previousMinute_ && at <= minute)
                owed += unseen;
            else if (at < 0 || at < minute)
                done_[key] += unseen;
        }
        if (owed > 0)
            pending[key] = owed;
    }
    // Replacing the whole map drops every key with nothing left owed.
    pending_ = pending;
    previousMinute_ = minute;
    listMade_ = true;

    // What is owed, in the day view's order: the list first, then each timed reminder.
    Notice list{Notice::Kind::TodayList, today, {}};
    std::vector<Notice> notices;
    // Walking the listing keeps its order. Each owed copy is used up once, so duplicates give one
    // entry each.
    for (const DueReminder &reminder : reminders) {
        auto owed = pending.find(keyOf(reminder));
        if (owed == pending.end() || owed->second == 0)
            continue;
        --owed->second;
        if (reminder.minute)
            notices.push_back({Notice::Kind::Reminder, today, {reminder}});
        else
            list.reminders.push_back(reminder);
    }
    if (!list.reminders.empty())
        notices.insert(notices.begin(), std::move(list));
    return notices;
}

void NotifySchedule::unread(const Date &today, int minute) {
    // Only a new date is taken up here. previousMinute_ stays put, so the next check that reads
    // the reminders covers every minute since the last one that did.
    if (day_ != today)
        beginDay(today, minute);
}

void NotifySchedule::resume(const Date &today, int minute, bool listMade) {
    // beginDay clears the state first, and then previousMinute_ is set to minute. A timed reminder
    // at `minute` itself is then not after it and is not owed.
    beginDay(today, minute);
    previousMinute_ = minute;
    listMade_ = listMade;
}

void NotifySchedule::beginDay(const Date &today, int minute) {
    // At start-up only the current minute is still to come; on a new day every minute
    // since midnight is, should the machine have slept through it.
    previousMinute_ = day_ ? -1 : minute - 1;
    day_ = today;
    listMade_ = false;
    done_.clear();
    pending_.clear();
}

void NotifySchedule::posted(const Notice &notice) {
    // A notice from a day already left behind is ignored, because its counts were cleared.
    if (day_ != notice.day)
        return;
    for (const DueReminder &reminder : notice.reminders) {
        const Key key = keyOf(reminder);
        auto owed = pending_.find(key);
        if (owed != pending_.end() && owed->second > 0)
            --owed->second;
        // done_ is raised even when nothing was pending for this key, so a posted copy is never
        // offered again that day.
        ++done_[key];
    }
}

} // namespace fb
