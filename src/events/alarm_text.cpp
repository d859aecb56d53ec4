// The alarm values of an event's text: TRIGGER and DURATION, and the display alarm we write.
#include "alarm_text.h"

#include "ics_lines.h"

namespace fb::events {

std::optional<long long> durationSeconds(std::string_view v) {
    long long sign = 1;
    // The sign applies to the whole total.
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) {
        sign = v[0] == '-' ? -1 : 1;
        v.remove_prefix(1);
    }
    if (v.empty() || v[0] != 'P')
        return std::nullopt;
    v.remove_prefix(1);
    long long total = 0;
    bool inTime = false, any = false;
    while (!v.empty()) {
        // A second T falls through to the number check, finds no digits and is rejected.
        if (v[0] == 'T' && !inTime) {
            inTime = true;
            v.remove_prefix(1);
            continue;
        }
        long long n = 0;
        std::size_t digits = 0;
        // At most nine digits per number keep n * 604800 within range; a tenth digit is taken as
        // the unit and rejected.
        while (digits < v.size() && digits < 9 && v[digits] >= '0' && v[digits] <= '9')
            n = n * 10 + (v[digits++] - '0');
        // Digits that run to the end of the text have no unit.
        if (digits == 0 || digits == v.size())
            return std::nullopt;
        const char unit = v[digits];
        v.remove_prefix(digits + 1);
        // W and D are accepted only before T, and H, M and S only after it, so "P1H" and "PT1D"
        // fail; repeated units add, so "PT1M1M" is 120.
        if (!inTime && unit == 'W')
            total += n * 604800;
        else if (!inTime && unit == 'D')
            total += n * 86400;
        else if (inTime && unit == 'H')
            total += n * 3600;
        else if (inTime && unit == 'M')
            total += n * 60;
        else if (inTime && unit == 'S')
            total += n;
        else
            return std::nullopt;
        any = true;
    }
    // A bare "P" or "PT" is not a duration.
    if (!any)
        return std::nullopt;
    return sign * total;
}

std::string triggerBefore(int minutes) {
    if (minutes <= 0)
        return "PT0S";
    // The largest whole unit is used: 2880 gives "-P2D", 120 gives "-PT2H" and 90 gives "-PT90M".
    if (minutes % 1440 == 0)
        return "-P" + std::to_string(minutes / 1440) + "D";
    if (minutes % 60 == 0)
        return "-PT" + std::to_string(minutes / 60) + "H";
    return "-PT" + std::to_string(minutes) + "M";
}

std::string alarmBlock(int minutes, std::string_view text) {
    // The description is escaped, and both lines are folded with CRLF endings by the ics_lines
    // helpers.
    return "BEGIN:VALARM\r\nACTION:DISPLAY\r\n" + foldedLine("DESCRIPTION", "", escapedText(text)) +
           foldedLine("TRIGGER", "", triggerBefore(minutes)) + "END:VALARM\r\n";
}

} // namespace fb::events
