// The field kinds of fixed-length records.
#include "fields.h"

#include "code_page.h"

#include <algorithm>
#include <cstring>

namespace fb {

void writeInt16(unsigned char *at, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    at[0] = static_cast<unsigned char>(u & 0xFF);
    at[1] = static_cast<unsigned char>(u >> 8);
}

void writeFixedText(unsigned char *at, std::size_t width, std::string_view utf8) {
    const std::string encoded = utf8ToCp1252(utf8);
    const std::size_t n = std::min(width, encoded.size());
    std::memcpy(at, encoded.data(), n);
    std::memset(at + n, ' ', width - n);
}

std::string readFixedText(const unsigned char *at, std::size_t width) {
    return cp1252ToUtf8(std::string_view(reinterpret_cast<const char *>(at), width));
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    // A short text padded to 160 characters ends in a long run of spaces: step over them
    // eight at a time.
    constexpr std::uint64_t kEightSpaces = 0x2020202020202020ULL;
    std::size_t end = text.size();
    while (end - first >= 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + end - 8, 8);
        if (word != kEightSpaces)
            break;
        end -= 8;
    }
    while (text[end - 1] == ' ')
        --end;
    return text.substr(first, end - first);
}

} // namespace fb
