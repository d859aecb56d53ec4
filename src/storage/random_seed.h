// A seed for the program's random names, from the system's random source.
#pragma once

#include <cstdint>

namespace fb {

// From getrandom(2); the C++ library's random_device only where that is missing.
std::uint64_t randomSeed();

} // namespace fb
