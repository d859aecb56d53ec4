// The content lines of a stored iCalendar text, for patching single properties in place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb::events {

// One content line, unfolded, with where its folded form lies in the text.
struct ContentLine {
    std::size_t begin = 0; // first byte of its first physical line
    std::size_t end = 0;   // just after the line end of its last physical line
    std::string name;      // upper case ("DTSTART", "BEGIN")
    std::string params;    // ";TZID=Europe/Berlin" as written, or empty
    std::string value;     // after the first ':' outside quotes, unfolded
    int component = -1;    // the component it belongs to (its BEGIN and END belong to it too)
};

struct ComponentLines {
    std::string name; // "VEVENT"
    int parent = -1;
    std::size_t beginLine = 0; // index of BEGIN in lines
    std::size_t endLine = 0;   // index of END
};

// The text split into content lines and components. Text that does not nest is still split;
// its components then end at the text's end.
struct IcsLines {
    std::vector<ContentLine> lines;
    std::vector<ComponentLines> components;

    static IcsLines split(std::string_view text);

    // The events directly inside a calendar.
    std::vector<int> events() const;
    // The first direct property of the component with this name; none when it has none.
    std::optional<std::size_t> property(int component, std::string_view name) const;
    std::vector<std::size_t> properties(int component, std::string_view name) const;
};

// A content line as stored: "NAME" params ":" value, folded at 75 octets (never inside a
// UTF-8 character), ended with CRLF.
std::string foldedLine(std::string_view name, std::string_view params, std::string_view value);
// A TEXT value escaped as RFC 5545 asks (backslash, semicolon, comma, line end).
std::string escapedText(std::string_view text);

// Edits of byte ranges of one text, applied together from the last to the first.
class TextPatch {
public:
    void replace(std::size_t begin, std::size_t end, std::string with);
    void insert(std::size_t at, std::string text) { replace(at, at, std::move(text)); }
    std::string applyTo(std::string_view text) const;
    bool empty() const { return edits_.empty(); }

private:
    struct Edit {
        std::size_t begin, end;
        std::string with;
    };
    std::vector<Edit> edits_;
};

} // namespace fb::events
