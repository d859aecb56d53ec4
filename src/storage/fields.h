// The field kinds of fixed-length records: Int16, Flag16 and FixedText(N).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

using Bytes = std::vector<unsigned char>;

constexpr std::int16_t kTrue = -1;
constexpr std::int16_t kFalse = 0;

// Little-endian 16-bit integers, packed with no gaps.
inline std::int16_t readInt16(const unsigned char *at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(at[0] | (at[1] << 8)));
}
void writeInt16(unsigned char *at, std::int16_t value);

// Only exactly -1 counts as true.
inline bool isTrue(std::int16_t flag) {
    return flag == kTrue;
}
inline std::int16_t toFlag(bool value) {
    return value ? kTrue : kFalse;
}

// Stores UTF-8 text as Windows-1252 in width bytes: cut after encoding, padded with spaces.
void writeFixedText(unsigned char *at, std::size_t width, std::string_view utf8);
// Yields all width characters as UTF-8, padding and NULs included.
std::string readFixedText(const unsigned char *at, std::size_t width);

// Removes leading and trailing spaces only (not tabs, not NULs).
std::string_view trimSpaces(std::string_view text);

} // namespace fb
