// The content lines of a stored iCalendar text, for patching single properties in place.
#include "ics_lines.h"

#include <algorithm>
#include <cctype>

namespace fb::events {

// Walks the text once, unfolding each content line and keeping the byte range of its folded form
// so a patch can replace it whole. `open` is a stack of component indices still open: BEGIN
// pushes, END pops, and each line belongs to the innermost open one.
IcsLines IcsLines::split(std::string_view text) {
    IcsLines out;
    std::vector<int> open;
    std::size_t at = 0;
    while (at < text.size()) {
        ContentLine line;
        line.begin = at;
        std::string unfolded;
        // A physical line and the continuations that follow it (a leading space or tab).
        do {
            std::size_t eol = text.find('\n', at);
            const std::size_t next = eol == std::string_view::npos ? text.size() : eol + 1;
            // The CR before an LF is dropped, so CRLF and bare LF ends both split; a last line
            // with no end runs to the text's end.
            std::size_t stop = eol == std::string_view::npos ? text.size() : eol;
            if (stop > at && text[stop - 1] == '\r')
                --stop;
            // The first physical line is kept whole; each continuation loses its one leading space
            // or tab. Example: "SUMMARY:Hel\r\n lo\r\n" unfolds to "SUMMARY:Hello" with begin 0
            // and end 18.
            const bool continuation = at != line.begin;
            unfolded.append(
                text.substr(at + (continuation ? 1 : 0), stop - at - (continuation ? 1 : 0)));
            at = next;
        } while (at < text.size() && (text[at] == ' ' || text[at] == '\t'));
        line.end = at;
        // A blank line gets no entry, so its bytes lie in no line's range.
        if (unfolded.empty())
            continue;
        // The name ends at the first ';' or ':'; the value after the first ':' outside quotes.
        std::size_t nameEnd = unfolded.find_first_of(";:");
        if (nameEnd == std::string::npos)
            nameEnd = unfolded.size();
        line.name = unfolded.substr(0, nameEnd);
        // Names are upper-cased so lookups such as "DTSTART" match a file that writes them in
        // lower case.
        std::transform(line.name.begin(), line.name.end(), line.name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        bool quoted = false;
        std::size_t colon = std::string::npos;
        // Scanning from the name's end with a quote flag keeps a ':' inside a quoted parameter, as
        // in TZID="a:b", from ending the parameters; with no such ':' both params and value stay
        // empty.
        for (std::size_t i = nameEnd; i < unfolded.size(); ++i) {
            if (unfolded[i] == '"')
                quoted = !quoted;
            else if (unfolded[i] == ':' && !quoted) {
                colon = i;
                break;
            }
        }
        if (colon != std::string::npos) {
            line.params = unfolded.substr(nameEnd, colon - nameEnd);
            line.value = unfolded.substr(colon + 1);
        }
        const std::size_t index = out.lines.size();
        // A BEGIN opens a component named by its upper-cased value, parented by the innermost open
        // one; its endLine is this line until an END closes it.
        if (line.name == "BEGIN") {
            ComponentLines c;
            c.name = line.value;
            std::transform(c.name.begin(), c.name.end(), c.name.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
            c.parent = open.empty() ? -1 : open.back();
            c.beginLine = index;
            c.endLine = index;
            out.components.push_back(c);
            open.push_back(static_cast<int>(out.components.size() - 1));
            line.component = open.back();
        } else if (line.name == "END") {
            line.component = open.empty() ? -1 : open.back();
            if (!open.empty()) {
                out.components[static_cast<std::size_t>(open.back())].endLine = index;
                open.pop_back();
            }
        } else {
            line.component = open.empty() ? -1 : open.back();
        }
        out.lines.push_back(std::move(line));
    }
    // Components never closed end at the last line, so lookups still scan their lines.
    for (int c : open)
        out.components[static_cast<std::size_t>(c)].endLine =
            out.lines.empty() ? 0 : out.lines.size() - 1;
    return out;
}

// Only VEVENTs whose parent is a VCALENDAR count; their indices come in BEGIN order.
std::vector<int> IcsLines::events() const {
    std::vector<int> found;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const ComponentLines &c = components[i];
        if (c.name == "VEVENT" && c.parent >= 0 &&
            components[static_cast<std::size_t>(c.parent)].name == "VCALENDAR")
            found.push_back(static_cast<int>(i));
    }
    return found;
}

// Scans strictly between BEGIN and END and keeps only lines of this very component, so a TRIGGER
// inside a VALARM is not taken for the VEVENT's. Names must be given upper case; a negative
// component finds none.
std::vector<std::size_t> IcsLines::properties(int component, std::string_view name) const {
    std::vector<std::size_t> found;
    if (component < 0)
        return found;
    const ComponentLines &c = components[static_cast<std::size_t>(component)];
    for (std::size_t i = c.beginLine + 1; i < c.endLine; ++i)
        if (lines[i].component == component && lines[i].name == name)
            found.push_back(i);
    return found;
}

std::optional<std::size_t> IcsLines::property(int component, std::string_view name) const {
    const std::vector<std::size_t> found = properties(component, name);
    if (found.empty())
        return std::nullopt;
    return found.front();
}

// Width counts octets, and the space that starts a continuation counts as one. Example: 80 ASCII
// bytes give 75, then CRLF, a space and 5 more, ending with CRLF.
std::string foldedLine(std::string_view name, std::string_view params, std::string_view value) {
    const std::string line = std::string(name) + std::string(params) + ":" + std::string(value);
    std::string out;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        // A UTF-8 character is never cut: its length from its first byte.
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // A stray continuation byte (0x80-0xBF) counts as one octet on its own.
        const std::size_t n = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
        if (width + n > 75) {
            out += "\r\n ";
            width = 1;
        }
        out.append(line, i, n);
        width += n;
        i += n;
    }
    return out + "\r\n";
}

// CR is dropped, so CRLF becomes one "\n". Example: "a,b\r\nc" becomes "a\,b\nc".
std::string escapedText(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case ';':
            out += "\\;";
            break;
        case ',':
            out += "\\,";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Offsets refer to the text as given to applyTo, not to the text after earlier edits.
void TextPatch::replace(std::size_t begin, std::size_t end, std::string with) {
    edits_.push_back({begin, end, std::move(with)});
}

// Copies the untouched spans between edits in rising order. Example: on "ABCDEF", replace(1,3,"x")
// then insert(3,"y") give "AxyDEF".
std::string TextPatch::applyTo(std::string_view text) const {
    std::vector<Edit> edits = edits_;
    // Ranges never overlap; insertions at one place keep the order they were made in.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit &a, const Edit &b) { return a.begin < b.begin; });
    std::string out;
    std::size_t at = 0;
    for (const Edit &e : edits) {
        // An edit starting before the previous edit's end is dropped whole.
        if (e.begin < at)
            continue;
        out.append(text.substr(at, e.begin - at));
        out += e.with;
        at = std::max(e.end, e.begin);
    }
    // An end past the text's size copies nothing more.
    out.append(text.substr(std::min(at, text.size())));
    return out;
}

} // namespace fb::events
