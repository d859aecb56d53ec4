// The options of the plain command lines, as the full companion's parser reads them.
#include "plain_options.h"

namespace fb {

bool readOption(const std::vector<std::string_view> &arguments, std::size_t &at,
                std::string_view name, std::optional<std::string_view> &value) {
    const std::string_view argument = arguments[at];
    if (argument.size() < name.size() + 2 || argument.substr(0, 2) != "--" ||
        argument.substr(2, name.size()) != name || value)
        return false;
    const std::string_view rest = argument.substr(2 + name.size());
    if (rest.empty()) {
        // As the parser does, the next argument is the value, whatever it looks like.
        if (at + 1 >= arguments.size())
            return false;
        value = arguments[++at];
        return true;
    }
    if (rest[0] != '=')
        return false;
    value = rest.substr(1);
    return true;
}

std::optional<std::size_t> findVerb(const std::vector<std::string_view> &arguments,
                                    std::string_view verb,
                                    std::optional<std::string_view> &folder) {
    std::size_t at = 0;
    for (; at < arguments.size() && arguments[at] != verb; ++at)
        if (!readOption(arguments, at, "folder", folder))
            return std::nullopt;
    if (at == arguments.size())
        return std::nullopt;
    return at;
}

std::optional<PlainNotify> readPlainNotifyLine(const std::vector<std::string_view> &arguments) {
    std::optional<std::string_view> globalFolder, folder;
    const std::optional<std::size_t> verb = findVerb(arguments, "notify", globalFolder);
    if (!verb)
        return std::nullopt;
    for (std::size_t at = *verb + 1; at < arguments.size(); ++at)
        if (!readOption(arguments, at, "folder", folder))
            return std::nullopt;
    // The verb's --folder replaces the one given before it.
    if (!folder)
        folder = globalFolder;
    PlainNotify line;
    if (folder)
        line.folder = std::string(*folder);
    return line;
}

} // namespace fb
