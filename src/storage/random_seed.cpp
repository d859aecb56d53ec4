// A seed for the program's random names, from the system's random source.
#include "random_seed.h"

#include <cerrno>
#include <random>
#include <sys/random.h>

namespace fb {

// getrandom costs one system call, where random_device first works out which source it was
// asked for: a start that writes one hidden copy then touches none of that code.
std::uint64_t randomSeed() {
    std::uint64_t seed = 0;
    ssize_t got;
    do
        got = getrandom(&seed, sizeof seed, 0);
    while (got < 0 && errno == EINTR);
    if (got == static_cast<ssize_t>(sizeof seed))
        return seed;
    std::random_device source;
    return (static_cast<std::uint64_t>(source()) << 32) | source();
}

} // namespace fb
