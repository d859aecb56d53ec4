// Finding the listed reminders of every day file whose text holds the words of a query.
#pragma once

#include "date.h"
#include "file_system.h"
#include "reminder_store.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// One reminder a day view lists, where it lives and what it shows.
struct FoundReminder {
    int month = 1;
    int day = 1;
    // The one-day reminder's year; for a yearly reminder, the year shown when it was added.
    int year = 0;
    bool yearly = false;
    // Its number in its day file, from 1: tells apart reminders of equal text.
    std::uint64_t recordNumber = 0;
    std::string time; // UTF-8, trimmed
    std::string text; // UTF-8, trimmed
    friend bool operator==(const FoundReminder &, const FoundReminder &) = default;
};

// The words of a query in the form the stored text is compared in: Windows-1252 bytes
// with the letters in lower case. Empty when the query holds no word at all.
class SearchWords {
public:
    explicit SearchWords(std::string_view utf8Query);

    bool empty() const { return words_.empty(); }
    // Whether the record text (Windows-1252 bytes as stored) holds every word, whatever
    // the letter case; accents count as typed.
    bool foundIn(std::string_view storedText) const;

private:
    std::vector<std::string> words_;
    // A word holds a character the stored text cannot: no record can match.
    bool unmatchable_ = false;
};

// Reads the day files of the program folder and never writes, creates or removes one.
class ReminderSearch {
public:
    explicit ReminderSearch(std::string programFolder, FileSystem &fs = realFileSystem());

    // Every reminder listed in some year (yearly ones whose text is not blank, one-day
    // ones of any year but 0) whose text holds all the words of `query`, whatever their
    // case; accents count as typed. Ordered as the calendar runs: by month and day, so the
    // list reads like the year; on one day, yearly reminders first, as they hold in every
    // year, then the one-day ones by year; equal ones in file order. A query without words
    // finds nothing. Missing month folders and day files hold nothing. `abandon`, when
    // given, is asked between day files; once it answers true the search stops and finds
    // nothing.
    std::vector<FoundReminder> find(std::string_view query,
                                    const std::function<bool()> &abandon = {}) const;

private:
    ReminderStore store_;
};

} // namespace fb
