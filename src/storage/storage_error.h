// The one exception type the storage layer throws for file-system failures.
#pragma once

#include <string>
#include <system_error>

namespace fb {

// Carries the operation and the path beside the system's own description, so the top
// level can show the user what failed and where.
class StorageError : public std::system_error {
public:
    // `operation` is a verb marked FB_TRANSLATE_NOOP("fb::StorageError", ...) ("open"), so
    // that the windows can show it translated.
    StorageError(std::error_code code, std::string operation, std::string path);

    const std::string &operation() const { return operation_; }
    const std::string &path() const { return path_; }
    // The system's description of the failure, as the user should read it, in English;
    // failureText (src/i18n) gives it in the user's language.
    std::string description() const;

private:
    std::string operation_;
    std::string path_;
};

// Throws a StorageError built from errno.
[[noreturn]] void throwErrno(const std::string &operation, const std::string &path);

// Why a path that exists cannot serve as a file of records: opening a named pipe or a device
// can wait for ever or reach hardware, so only regular files are opened.
enum class FileKindError { namedPipe = 1, socket, device, other };
const std::error_category &fileKindCategory();
std::error_code make_error_code(FileKindError e);

// Another program held a folder's change lock for longer than a writer waits: nothing was
// written. The error's operation says who is writing what ("another program is writing the
// reminders in") and its path names the folder or file.
enum class LockError { busy = 1 };
const std::error_category &lockCategory();
std::error_code make_error_code(LockError e);
// Throws the busy error for `operation` on `path`.
[[noreturn]] void throwBusy(const std::string &operation, const std::string &path);
// Whether a failure is the busy lock's, after which nothing was written and a later try can work.
bool isBusy(const StorageError &e);

} // namespace fb

template <> struct std::is_error_code_enum<fb::FileKindError> : std::true_type {};
template <> struct std::is_error_code_enum<fb::LockError> : std::true_type {};
