// Cutting a calendar text into its events and time zones as written.
#include "calendar_pieces.h"

#include <algorithm>
#include <cctype>

namespace fb::ical {
namespace {

// The physical lines of a text as libical's reader is handed them (see the import's line
// source): up to each LF, or up to a CR where no LF is left; without their ends.
std::vector<std::string_view> physicalLines(std::string_view text) {
    // A three-byte mark at the very start is skipped, so that the first line can still be
    // recognised as a BEGIN line.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        // A CR counts as a line end only where no LF follows anywhere. "A\rB\nC" gives the lines
        // "A\rB" and "C", while "A\rB\rC" gives "A", "B" and "C".
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos)
            end = text.find('\r', at);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        std::string_view line = text.substr(at, end - at);
        // A CR LF end loses its CR too, so CR LF and LF texts give the same lines.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // A text ending in a line end gives no empty last line, because the loop stops at the
        // text's end.
        at = end + 1;
    }
    return lines;
}

bool sameWord(std::string_view a, std::string_view b) {
    // The comparison ignores ASCII case. The cast to unsigned char keeps toupper defined for bytes
    // above 127.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

// "BEGIN:VEVENT" -> "VEVENT" when the line begins or ends a component; empty otherwise.
std::string_view componentOf(std::string_view line, std::string_view word) {
    // A line must be longer than the word, so a bare "BEGIN:" names nothing. Trailing blanks go:
    // "end:vevent  " read with "END:" gives "vevent", with its case kept.
    if (line.size() <= word.size() || !sameWord(line.substr(0, word.size()), word))
        return {};
    std::string_view name = line.substr(word.size());
    while (!name.empty() && (name.back() == ' ' || name.back() == '\t'))
        name.remove_suffix(1);
    return name;
}

// A TEXT value as it reads: Outlook writes "TZID:Kuala Lumpur\\, Singapore" for the zone
// its events name as TZID="Kuala Lumpur, Singapore".
std::string textValue(std::string_view value) {
    // Only the escapes of a comma, a semicolon and a backslash are undone. "a\,b" becomes "a,b",
    // while "a\nb" stays as written.
    std::string text;
    text.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() &&
            (value[i + 1] == ',' || value[i + 1] == ';' || value[i + 1] == '\\'))
            ++i;
        text += value[i];
    }
    return text;
}

} // namespace

// `open` is a stack of component names. `piece` gathers the lines of the component now open
// directly inside a VCALENDAR, and `tzid` gathers that component's TZID value.
CalendarPieces::CalendarPieces(std::string_view text) {
    const std::vector<std::string_view> lines = physicalLines(text);
    // The names of the components open at each line: the calendar, then what it holds.
    std::vector<std::string> open;
    std::string piece;
    std::string tzid;
    bool inTzid = false;
    for (std::string_view line : lines) {
        // A folded continuation line never begins or ends a component, even when its text reads
        // "BEGIN:".
        const bool continued = !line.empty() && (line.front() == ' ' || line.front() == '\t');
        const std::string_view begins =
            continued ? std::string_view{} : componentOf(line, "BEGIN:");
        const std::string_view ends = continued ? std::string_view{} : componentOf(line, "END:");
        // Taken before this line's BEGIN is pushed. An END line pushes nothing, so on such a line
        // this is the depth of the component being closed.
        const bool inPiece = open.size() >= 2 && sameWord(open[0], "VCALENDAR");
        if (!begins.empty()) {
            open.emplace_back(begins);
            // A new component directly inside a VCALENDAR starts an empty piece and an empty TZID.
            if (open.size() == 2 && sameWord(open[0], "VCALENDAR")) {
                piece.clear();
                tzid.clear();
            }
        }
        // The BEGIN line is added after its push and the END line before its pop, so a piece runs
        // from its own BEGIN to its own END, nested VALARMs included.
        if (open.size() >= 2 && sameWord(open[0], "VCALENDAR")) {
            piece.append(line);
            piece += "\r\n";
        }
        // Only TZID lines standing directly in the VTIMEZONE count, not those inside its nested
        // components. A continuation keeps the value going by dropping the fold's one blank.
        if (open.size() == 2 && sameWord(open[1], "VTIMEZONE")) {
            if (continued && inTzid) {
                tzid.append(line.substr(1));
            } else if (!continued) {
                inTzid = isPropertyLine(line, "TZID");
                if (inTzid)
                    tzid = std::string(line.substr(line.find(':') + 1));
            }
        } else {
            // Outside a VTIMEZONE, a continuation line can never extend a TZID left over from
            // earlier.
            inTzid = false;
        }
        // The END's name is not compared with the open one: any END closes the innermost
        // component. An END with nothing open is ignored.
        if (!ends.empty() && !open.empty()) {
            if (open.size() == 2 && inPiece) {
                // Other components directly inside the calendar, such as a VTODO, are gathered and
                // then dropped here.
                if (sameWord(open[1], "VEVENT"))
                    events_.push_back(std::move(piece));
                else if (sameWord(open[1], "VTIMEZONE"))
                    zones_.push_back({textValue(tzid), std::move(piece)});
                piece.clear();
            }
            open.pop_back();
        }
    }
}

// "TZID:x" and "tzid;X=y:x" match, but "TZIDX:x" does not, and neither does a bare "TZID" with
// nothing after the name.
bool isPropertyLine(std::string_view line, std::string_view name) {
    return line.size() > name.size() && sameWord(line.substr(0, name.size()), name) &&
           (line[name.size()] == ':' || line[name.size()] == ';');
}

std::size_t valueColonOf(std::string_view line) {
    // Each quote toggles quoting, so in DTSTART;TZID="A:B":2020 the colon found is the one after
    // the closing quote.
    bool quoted = false;
    std::size_t colon = 0;
    for (; colon < line.size(); ++colon) {
        if (line[colon] == '"')
            quoted = !quoted;
        else if (line[colon] == ':' && !quoted)
            break;
    }
    return colon;
}

bool anyPropertyValue(std::string_view piece, std::string_view name,
                      const std::function<bool(std::string_view value)> &accept) {
    // Lines are split at CR LF only. A continuation line starts with a blank, so it never matches
    // a name, and only the value's first physical line reaches `accept`. A last line without CR LF
    // is still checked.
    for (std::size_t at = 0; at < piece.size();) {
        const std::size_t end = piece.find("\r\n", at);
        const std::string_view line =
            piece.substr(at, (end == std::string_view::npos ? piece.size() : end) - at);
        if (isPropertyLine(line, name)) {
            const std::size_t colon = valueColonOf(line);
            // A colon at the line's length means the line has no value, and `accept` is not called
            // for it.
            if (colon < line.size() && accept(line.substr(colon + 1)))
                return true;
        }
        if (end == std::string_view::npos)
            break;
        at = end + 2;
    }
    return false;
}

std::vector<std::string> zonesNamedIn(std::string_view text) {
    std::vector<std::string> names;
    std::string unfolded;
    unfolded.reserve(text.size());
    // Only a CR LF followed by a space or tab is unfolded, as CalendarPieces ends its lines; the
    // blank goes with it.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 3, "\r\n ") == 0 || text.compare(i, 3, "\r\n\t") == 0) {
            i += 2;
            continue;
        }
        unfolded += text[i];
    }
    for (const std::string_view line : physicalLines(unfolded)) {
        const std::size_t colon = valueColonOf(line);
        // Only the part before the value's colon is searched, so a ";TZID=" inside a value is
        // never taken.
        const std::string_view params = line.substr(0, colon);
        for (std::size_t at = params.find(';'); at != std::string_view::npos;
             at = params.find(';', at + 1)) {
            // The count is clamped to what is left after the ';'. A shorter rest fails the size
            // test in sameWord, so it never matches.
            if (!sameWord(params.substr(at + 1, std::min<std::size_t>(5, params.size() - at - 1)),
                          "TZID="))
                continue;
            // A value ends at the closing quote, or else at the next ';' or the end of the
            // parameters. Each name is kept once, where it first appears.
            std::string_view value = params.substr(at + 6);
            if (value.starts_with('"')) {
                value.remove_prefix(1);
                value = value.substr(0, value.find('"'));
            } else {
                value = value.substr(0, value.find(';'));
            }
            if (std::find(names.begin(), names.end(), value) == names.end())
                names.emplace_back(value);
        }
    }
    return names;
}

} // namespace fb::ical
