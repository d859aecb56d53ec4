// Conversion between UTF-8 and the Windows-1252 bytes that text fields are stored in.
#pragma once

#include <string>
#include <string_view>

namespace fb {

// Each character becomes one byte; a character Windows-1252 lacks becomes '?'.
// Malformed UTF-8 bytes count as characters it lacks.
std::string utf8ToCp1252(std::string_view utf8);

// Each byte becomes one character; bytes Windows-1252 leaves undefined decode to the C1
// control of the same value, so every byte survives a round trip.
std::string cp1252ToUtf8(std::string_view bytes);
// The same text without a copy when the bytes are plain ASCII, which is already UTF-8;
// otherwise decoded into `scratch`, which the result then points into.
std::string_view cp1252AsUtf8(std::string_view bytes, std::string &scratch);

// UTF-8 text with each control character (C0, DEL and C1, such as the ESC that starts a
// terminal's escape sequence) replaced by a space: what iCalendar text may carry and what a
// terminal shows as text. Every printout of stored or received text goes through this.
std::string withoutControls(std::string_view utf8);
// The same text appended to `out`, for printouts that build one line after another.
void appendWithoutControls(std::string &out, std::string_view utf8);

} // namespace fb
