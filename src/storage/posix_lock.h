// Taking a lock file's lock in turn with other processes, with a limit on the wait.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace fb {

// Opens (creating when missing) the lock file at `path` and takes its lock, waiting at most
// `patience`; returns the open descriptor that holds it, or none when the wait ran out.
// Throws StorageError when the file cannot be opened or locked. Closing the descriptor (or
// the end of the process) lets go.
std::optional<int> takePosixLock(const std::string &path, std::chrono::milliseconds patience);

} // namespace fb
