// The storage layer's exception type.
#include "storage_error.h"

#include <cerrno>

namespace fb {

StorageError::StorageError(std::error_code code, std::string operation, std::string path)
    : std::system_error(code, operation + " '" + path + "'"), operation_(std::move(operation)),
      path_(std::move(path)) {}

std::string StorageError::description() const {
    return code().message() + " (" + operation_ + " " + path_ + ")";
}

void throwErrno(const std::string &operation, const std::string &path) {
    throw StorageError(std::error_code(errno, std::generic_category()), operation, path);
}

} // namespace fb
