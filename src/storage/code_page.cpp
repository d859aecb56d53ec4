// Windows-1252 <-> UTF-8.
#include "code_page.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace fb {
namespace {

// Code points of bytes 0x80-0x9F; the five undefined bytes keep their C1 value.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

int byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<int>(0x80 + i);
    return '?';
}

void appendUtf8(std::string &out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at i; a malformed one yields U+FFFD and consumes one byte.
char32_t nextCodePoint(std::string_view s, std::size_t &i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms would smuggle ASCII (even NUL) past the check; surrogates and code
    // points past U+10FFFF are not characters.
    constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return 0xFFFD;
    }
    i += extra + 1;
    return cp;
}

} // namespace

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();)
        out += static_cast<char>(byteOf(nextCodePoint(utf8, i)));
    return out;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string scratch;
    const std::string_view utf8 = cp1252AsUtf8(bytes, scratch);
    return utf8.data() == scratch.data() ? std::move(scratch) : std::string(utf8);
}

std::string_view cp1252AsUtf8(std::string_view bytes, std::string &scratch) {
    // Plain ASCII, by far the usual text, is already UTF-8. Every byte is looked at, with
    // no early exit, so the compiler can test many at once.
    unsigned char any = 0;
    for (char c : bytes)
        any |= static_cast<unsigned char>(c);
    if ((any & 0x80) == 0)
        return bytes;
    scratch.clear();
    scratch.reserve(bytes.size() * 2);
    for (char c : bytes)
        appendUtf8(scratch, codePointOf(static_cast<unsigned char>(c)));
    return scratch;
}

std::string withoutControls(std::string_view utf8) {
    std::string text;
    appendWithoutControls(text, utf8);
    return text;
}

void appendWithoutControls(std::string &out, std::string_view utf8) {
    out.reserve(out.size() + utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c == 0xC2 && i + 1 < utf8.size() &&
                   static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
            // U+0080-U+009F: 8-bit terminals take U+009B as ESC [.
            out += ' ';
            ++i;
        } else {
            out += static_cast<char>(c);
        }
    }
}

} // namespace fb
