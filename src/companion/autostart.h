// The desktop's autostart entry that runs `furrow notify` at every login.
#pragma once

#include "storage/file_system.h"

#include <string>

namespace fb {

// The path as one quoted argument of a desktop entry's Exec key: quoted, with the characters
// quoting reserves escaped, then escaped again as the key's string value requires, and '%'
// doubled so it is no field code. Throws CompanionError for a path with a control character,
// which no Exec line can hold.
std::string desktopExecArgument(const std::string &path);

// Writes `home`/.config/autostart/furrow.desktop, creating its folders, so that the desktop
// runs `executable notify` at login; returns the entry's path. Throws CompanionError.
std::string installAutostart(const std::string &home, const std::string &executable,
                             FileSystem &fs = realFileSystem());

} // namespace fb
