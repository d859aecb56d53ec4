// The storage layer's exception type.
#include "storage_error.h"

#include "translatable.h"

#include <cctype>
#include <cerrno>

namespace fb {

// The base class is built before the members, so the what-text reads `operation` and `path` before
// they are moved into operation_ and path_. The what-text is the operation, then the path in
// single quotes.
StorageError::StorageError(std::error_code code, std::string operation, std::string path)
    : std::system_error(code, operation + " '" + path + "'"), operation_(std::move(operation)),
      path_(std::move(path)) {}

// Builds one of two forms. A lock error that has an operation becomes a whole sentence: the
// operation capitalised, then the path, then the lock message. Any other error gives the message
// with the operation and path in brackets, for example "<message> (open notes.txt)".
std::string StorageError::description() const {
    // "Another program is writing the reminders in /home/ann/cal: nothing was written; ..."
    if (code().category() == lockCategory() && !operation_.empty()) {
        std::string sentence = operation_;
        // The check above guarantees that sentence[0] exists. The cast to unsigned char keeps
        // std::toupper defined for bytes above 127.
        sentence[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence[0])));
        return sentence + " " + path_ + ": " + code().message() + ".";
    }
    return code().message() + " (" + operation_ + " " + path_ + ")";
}

namespace {

// Gives the English text for each FileKindError. The value `other`, and any value not in the enum,
// falls through to the general text after the switch.
class FileKindCategory final : public std::error_category {
public:
    const char *name() const noexcept override { return "file kind"; }
    std::string message(int value) const override {
        switch (static_cast<FileKindError>(value)) {
        case FileKindError::namedPipe:
            return FB_TRANSLATE_NOOP("fb::StorageError", "Is a named pipe, not a regular file");
        case FileKindError::socket:
            return FB_TRANSLATE_NOOP("fb::StorageError", "Is a socket, not a regular file");
        case FileKindError::device:
            return FB_TRANSLATE_NOOP("fb::StorageError", "Is a device, not a regular file");
        case FileKindError::other:
            break;
        }
        return FB_TRANSLATE_NOOP("fb::StorageError", "Is not a regular file");
    }
};

class LockCategory final : public std::error_category {
public:
    const char *name() const noexcept override { return "lock"; }
    // Ignores the value, so every lock code gives the same text.
    std::string message(int) const override {
        return FB_TRANSLATE_NOOP("fb::StorageError", "nothing was written; try again in a moment");
    }
};

} // namespace

const std::error_category &lockCategory() {
    // A function-local static is built once, on the first call. Every call returns the same
    // object, so error codes compared by category match.
    static const LockCategory category;
    return category;
}

// These overloads are found by argument-dependent lookup. Together with the is_error_code_enum
// specialisations in the header, they let a LockError or FileKindError convert to std::error_code.
std::error_code make_error_code(LockError e) {
    return {static_cast<int>(e), lockCategory()};
}

void throwBusy(const std::string &operation, const std::string &path) {
    throw StorageError(make_error_code(LockError::busy), operation, path);
}

bool isBusy(const StorageError &e) {
    // Compares both the value and the category, so a generic errno that also equals 1 is not taken
    // for busy.
    return e.code() == make_error_code(LockError::busy);
}

const std::error_category &fileKindCategory() {
    static const FileKindCategory category;
    return category;
}

std::error_code make_error_code(FileKindError e) {
    return {static_cast<int>(e), fileKindCategory()};
}

void throwErrno(const std::string &operation, const std::string &path) {
    // Reads errno only when called. It must follow the failing call before anything else can
    // change errno.
    throw StorageError(std::error_code(errno, std::generic_category()), operation, path);
}

} // namespace fb
