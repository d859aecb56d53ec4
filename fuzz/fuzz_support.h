// What the harnesses share: a scratch program folder and a check that stops the run.
#pragma once

#include "storage/fields.h"

#include <cstddef>
#include <string>

namespace fb::fuzz {

// A program folder with its twelve month folders, made once per run (in memory where the
// machine offers /dev/shm) and removed at exit.
const std::string &scratchFolder();

void writeFile(const std::string &path, const unsigned char *data, std::size_t size);
Bytes readFile(const std::string &path);

// Reports a broken invariant and aborts, which libFuzzer records as a crash.
void check(bool holds, const char *what);

} // namespace fb::fuzz
