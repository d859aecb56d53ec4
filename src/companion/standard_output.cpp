// A stream buffer over standard output that keeps the reason of a failed write.
#include "standard_output.h"

#include "invocation.h"
#include "storage/output_file.h"

#include <cstring>

namespace fb {

DescriptorBuffer::DescriptorBuffer(int fd) : fd_(fd) {
    // The whole array is the put area; the stream calls overflow once it is full.
    setp(buffer_.data(), buffer_.data() + buffer_.size());
}

DescriptorBuffer::~DescriptorBuffer() {
    drain();
}

bool DescriptorBuffer::put(const char *data, std::size_t n) {
    // After the first failure nothing more is written, so failure_ keeps the reason of that first
    // write.
    if (failure_ != 0)
        return false;
    failure_ = writeAllTo(fd_, data, n);
    return failure_ == 0;
}

bool DescriptorBuffer::drain() {
    // The put area is reset before writing, so a failed drain still leaves the buffer empty and
    // what waited in it is dropped.
    const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
    setp(buffer_.data(), buffer_.data() + buffer_.size());
    return put(buffer_.data(), n);
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
    if (!drain())
        return traits_type::eof();
    // overflow(eof) is only a flush; after a good drain it answers with a value other than eof.
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize DescriptorBuffer::xsputn(const char *data, std::streamsize n) {
    const auto size = static_cast<std::size_t>(n);
    // With 100 bytes free, a 60-byte text is copied into the buffer; a 200-byte one drains the
    // buffer and is then written directly.
    if (size <= static_cast<std::size_t>(epptr() - pptr())) {
        std::memcpy(pptr(), data, size);
        pbump(static_cast<int>(n));
        return n;
    }
    // A long text (a whole calendar) goes out in one write after what waits before it.
    if (!drain() || !put(data, size))
        return 0;
    return n;
}

int DescriptorBuffer::sync() {
    return drain() ? 0 : -1;
}

void requireWritten(std::ostream &out) {
    out.flush();
    // flush calls sync, whose -1 sets badbit, so the test catches this flush's failure as well as
    // earlier ones.
    if (out)
        return;
    // Any other buffer, such as a string buffer, yields the general reason.
    const auto *buffer = dynamic_cast<const DescriptorBuffer *>(out.rdbuf());
    const QString reason = buffer && buffer->failure() != 0
                               ? QString::fromLocal8Bit(std::strerror(buffer->failure()))
                               : Furrow::tr("the output stream failed");
    throw CompanionError(
        Furrow::tr("cannot write to standard output: %1").arg(reason).toStdString());
}

} // namespace fb
