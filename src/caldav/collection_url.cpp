// The collection's URL in its normal form, the calendar's identity in the sync state.
#include "caldav/sync_run.h"

#include <cctype>
#include <string_view>

namespace fb::caldav {
namespace {

// The URL without a "user:password@" part, which has no place in the state file.
std::string withoutUserInfo(const std::string &url) {
    // The scheme is found first so that the user info is looked for only in the authority. A URL
    // without "://" is searched from its first character.
    const std::size_t scheme = url.find("://");
    const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const std::size_t end = url.find_first_of("/?#", start);
    const std::size_t at = url.rfind('@', end == std::string::npos ? url.size() : end);
    // With no '@' in the authority, the URL is returned as it came.
    if (at == std::string::npos || at < start)
        return url;
    return url.substr(0, start) + url.substr(at + 1);
}

// Lowers ASCII letters byte by byte. The cast to unsigned char keeps std::tolower defined for
// bytes above 127.
std::string lowered(std::string text) {
    for (char &c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Returns -1 for a byte that is not a hex digit, and callers test it with >= 0.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Decodes each %XX, then encodes again every byte outside the letters, digits and "-._~/:@",
// always with uppercase hex. Two spellings of one path then compare equal. Example: "/a%7euser/my
// cal" gives "/a~user/my%20cal".
std::string normalUrlPath(const std::string &path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        auto c = static_cast<unsigned char>(path[i]);
        if (c == '%' && i + 2 < path.size() && hexValue(path[i + 1]) >= 0 &&
            hexValue(path[i + 2]) >= 0) {
            c = static_cast<unsigned char>(hexValue(path[i + 1]) * 16 + hexValue(path[i + 2]));
            // Skips the two hex digits just read.
            i += 2;
            // An encoded slash is part of a name, not a step of the path.
            if (c == '/') {
                // Written as uppercase "%2F", so "%2f" and "%2F" give one form.
                out += "%2F";
                continue;
            }
        } else if (c == '%') {
            // A '%' not followed by two hex digits is taken as a literal percent sign.
            out += "%25";
            continue;
        }
        if (std::isalnum(c) ||
            std::string_view("-._~/:@").find(static_cast<char>(c)) != std::string_view::npos) {
            out += static_cast<char>(c);
        } else {
            // Example: a space (0x20) becomes '%', kHex[2], kHex[0], that is "%20".
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string normalCollectionUrl(const std::string &url) {
    const std::string plain = withoutUserInfo(url);
    const std::size_t schemeEnd = plain.find("://");
    // Without "://", nothing but the user info is changed.
    if (schemeEnd == std::string::npos)
        return plain;
    const std::string scheme = lowered(plain.substr(0, schemeEnd));
    const std::size_t hostStart = schemeEnd + 3;
    std::size_t hostEnd = plain.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos)
        hostEnd = plain.size();
    std::string authority = lowered(plain.substr(hostStart, hostEnd - hostStart));
    // The port after the host (past an IPv6 address's brackets), dropped when it is the
    // scheme's own or empty.
    const std::size_t colon = authority.rfind(':');
    // A ']' after the last colon means that colon lies inside an IPv6 literal. So "[::1]" keeps
    // everything, while "[::1]:8080" has port 8080.
    if (colon != std::string::npos && authority.find(']', colon) == std::string::npos) {
        const std::string port = authority.substr(colon + 1);
        if (port.empty() || (scheme == "http" && port == "80") ||
            (scheme == "https" && port == "443"))
            authority.resize(colon);
    }
    std::size_t pathEnd = plain.find_first_of("?#", hostEnd);
    if (pathEnd == std::string::npos)
        pathEnd = plain.size();
    std::string path = normalUrlPath(plain.substr(hostEnd, pathEnd - hostEnd));
    // "/cal", "/cal/" and "/cal//" all end as "/cal/", and an empty path becomes "/".
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    path += '/';
    // The query is kept as it stands; only the fragment is cut off.
    std::string rest = plain.substr(pathEnd);
    if (const std::size_t fragment = rest.find('#'); fragment != std::string::npos)
        rest.resize(fragment);
    return scheme + "://" + authority + path + rest;
}

} // namespace fb::caldav
