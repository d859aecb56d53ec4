// The autostart entry of `furrow notify`.
#include "autostart.h"

#include "i18n/plain_text.h"
#include "invocation.h"
#include "storage/record_file.h"
#include "storage/storage_error.h"

#include <QDir>

namespace fb {

std::string desktopExecArgument(const std::string &path) {
    std::string quoted = "\"";
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw CompanionError(Furrow::tr("the path '%1' holds a control character, which an "
                                            "autostart entry cannot start")
                                     .arg(QString::fromStdString(path))
                                     .toStdString());
        switch (c) {
        case '"':
        case '`':
        case '$':
            quoted += '\\';
            quoted += c;
            break;
        case '\\':
            // Escaped for the quoted argument, and each backslash again for the string.
            quoted += "\\\\\\\\";
            break;
        case '%':
            quoted += "%%";
            break;
        default:
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string installAutostart(const std::string &home, const std::string &executable,
                             FileSystem &fs) {
    const QString folder = QDir(QString::fromStdString(home)).filePath(".config/autostart");
    if (!QDir().mkpath(folder))
        throw CompanionError(Furrow::tr("cannot create the folder '%1'").arg(folder).toStdString());
    const QString path = QDir(folder).filePath("furrow.desktop");
    const std::string entry =
        "[Desktop Entry]\n"
        "Type=Application\n"
        "Name=Furrowbook reminders\n"
        "Comment=Shows each reminder of the Furrowbook calendar when it is due\n"
        "Exec=" +
        desktopExecArgument(executable) +
        " notify\n"
        "Terminal=false\n"
        "NoDisplay=true\n"
        "X-GNOME-Autostart-enabled=true\n";
    // Through the program's one whole-file replace: a failure never leaves half an entry,
    // and an entry the user keeps as a link or with its own permissions stays so.
    try {
        replaceWholeFile(fs, path.toStdString(),
                         reinterpret_cast<const unsigned char *>(entry.data()), entry.size());
    } catch (const StorageError &e) {
        throw CompanionError(
            Furrow::tr("cannot write '%1': %2").arg(path, failureText(e)).toStdString());
    }
    return path.toStdString();
}

} // namespace fb
