// Hrefs as keys and as places: decoding and the test that one lies inside the collection.
#include "caldav/dav_server.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace fb::caldav {

std::string decodedHref(const std::string &href) {
    std::string out;
    for (std::size_t i = 0; i < href.size(); ++i) {
        if (href[i] == '%' && i + 2 < href.size() &&
            std::isxdigit(static_cast<unsigned char>(href[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(href[i + 2]))) {
            out += static_cast<char>(std::stoi(href.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += href[i];
        }
    }
    return out;
}

bool hrefInside(const std::string &path, const std::string &collection) {
    std::string base = decodedHref(collection);
    if (base.empty() || base.back() != '/')
        base += '/';
    const std::string decoded = decodedHref(path);
    if (!path.starts_with('/') || decoded.size() <= base.size() || !decoded.starts_with(base))
        return false;
    // An encoded slash is a segment boundary to us and none to the server; refuse it with the
    // dot segments, the backslash and what ends a path, rather than guess.
    std::string lower = path;
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.find("%2f") != std::string::npos ||
        decoded.find_first_of(std::string_view("\\?#\0", 4)) != std::string::npos)
        return false;
    for (std::size_t at = 0; at <= decoded.size();) {
        const std::size_t end = std::min(decoded.find('/', at), decoded.size());
        const std::string_view segment(decoded.data() + at, end - at);
        if (segment == "." || segment == "..")
            return false;
        at = end + 1;
    }
    return true;
}

} // namespace fb::caldav
