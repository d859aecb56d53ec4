// Any bytes as a file of the events folder: parsing never fails otherwise than as a bad file,
// and a year's expansion lists dates of the range, real times, and no day beyond its cap.
#include "fuzz_support.h"

#include "events/event_file.h"

#include <cstdlib>
#include <ctime>
#include <map>

using namespace fb;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static const bool zoneSet = [] {
        ::setenv("TZ", "Europe/Berlin", 1);
        ::tzset();
        return true;
    }();
    (void)zoneSet;
    auto parsed = events::EventFile::parse(
        std::string_view(reinterpret_cast<const char *>(data), size), "f.ics");
    if (auto *bad = std::get_if<events::BadFile>(&parsed)) {
        fuzz::check(!bad->why.empty(), "a bad file without a reason");
        return 0;
    }
    const events::EventFile &file = std::get<events::EventFile>(parsed);
    std::vector<events::Occurrence> found;
    file.occurrences({1, 1, 2026}, {31, 12, 2026}, found);
    std::map<std::pair<int, int>, int> perDay;
    for (const events::Occurrence &o : found) {
        fuzz::check(o.date.year == 2026, "an occurrence outside the range");
        fuzz::check(o.date.day >= 1 && o.date.day <= daysInMonth(o.date.month, o.date.year),
                    "an occurrence on no day");
        fuzz::check(!o.time || (o.time->hour >= 0 && o.time->hour < 24 && o.time->minute >= 0 &&
                                o.time->minute < 60),
                    "an occurrence at no time of day");
        fuzz::check(++perDay[{o.date.month, o.date.day}] <= events::kMaxPerDay,
                    "a day beyond its cap");
    }
    return 0;
}
