// Reading the command lines furrow runs without the full companion, in plain C++: each
// option as the companion's parser reads it, and the plain `notify`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fb {

// Reads the option at `at` ("--name VALUE" or "--name=VALUE") into `value` when it is
// `name`, moving `at` past its value. Returns false for another option, a missing value, or
// an option given before: the full companion words each of these (or takes the last).
bool readOption(const std::vector<std::string_view> &arguments, std::size_t &at,
                std::string_view name, std::optional<std::string_view> &value);

// Reads the --folder given before `verb` into `folder` and answers where the verb stands;
// none when something else comes before it or the verb is missing.
std::optional<std::size_t> findVerb(const std::vector<std::string_view> &arguments,
                                    std::string_view verb, std::optional<std::string_view> &folder);

// A command line that is exactly `[--folder DIR] notify [--folder DIR]` (each option also as
// --name=value, once each): the notifier, which waits all day, then runs in the notify
// module, which holds nothing else. Its help, an argument it refuses and every other command
// line are the full companion's.
struct PlainNotify {
    std::optional<std::string> folder; // the verb's --folder, else the one before it
};
std::optional<PlainNotify> readPlainNotifyLine(const std::vector<std::string_view> &arguments);

} // namespace fb
