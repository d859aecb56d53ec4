// Standard output as a stream that remembers why its writing failed.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>
#include <string>

namespace fb {

// A buffer over a file descriptor. A failed write (a full device, a closed pipe) fails the
// stream and keeps the system's reason, which nothing later overwrites.
class DescriptorBuffer final : public std::streambuf {
public:
    explicit DescriptorBuffer(int fd);
    ~DescriptorBuffer() override;
    DescriptorBuffer(const DescriptorBuffer &) = delete;
    DescriptorBuffer &operator=(const DescriptorBuffer &) = delete;

    // The errno of the first failed write; 0 while every write succeeded.
    int failure() const { return failure_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char *data, std::streamsize n) override;
    int sync() override;

private:
    bool drain();
    bool put(const char *data, std::size_t n);

    int fd_;
    int failure_ = 0;
    std::array<char, 8192> buffer_{};
};

// Flushes `out`; when it cannot be written, throws CompanionError with the system's reason
// (from a DescriptorBuffer) or that the output failed.
void requireWritten(std::ostream &out);

} // namespace fb
