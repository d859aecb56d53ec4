// Writing a whole output into what a path names, whatever kind of file that is.
#pragma once

#include "file_system.h"

#include <cstddef>
#include <string>

namespace fb {

// What the output went into: a regular file, or a stream (a pipe, a terminal, a device),
// which may be standard output itself.
enum class OutputTarget { file, stream };

// Writes the bytes as the whole content of what `path` names, as a user who names a file
// for output expects. A regular file, or none yet, is replaced in one step through the
// hidden copy beside it; through a symbolic link, the link stays and the file it leads to
// is replaced. Anything else that can be written (a pipe, a terminal, a device) is written
// directly. A folder, a file the user may not write and every failed write (a full device,
// a closed pipe) throw StorageError with the system's reason.
OutputTarget writeWholeOutput(FileSystem &fs, const std::string &path, const unsigned char *data,
                              std::size_t n);

// Writes all `n` bytes to the descriptor, going on after interruptions and short writes.
// A pipe whose reader has gone fails with EPIPE instead of ending the process (SIGPIPE).
// Returns 0, or the errno of the failed write.
int writeAllTo(int fd, const char *data, std::size_t n);

} // namespace fb
