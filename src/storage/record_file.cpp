// A flat file of equal-length records numbered from 1.
#include "record_file.h"

#include "file_replacement.h"
#include "storage_error.h"

#include <algorithm>
#include <stdexcept>

namespace fb {

// Closes without syncing and swallows any error; only close() reports failures and pushes written
// bytes to the device.
RecordFile::~RecordFile() {
    if (handle_ >= 0) {
        try {
            fs_.close(handle_, path_);
        } catch (...) {
            // Only reached when an operation already failed and is unwinding.
        }
    }
}

void RecordFile::open(const std::string &path, std::size_t recordLength) {
    attach(path, recordLength, &FileSystem::openOrCreate);
}

void RecordFile::openForReading(const std::string &path, std::size_t recordLength) {
    attach(path, recordLength, &FileSystem::openForReading);
}

void RecordFile::attach(const std::string &path, std::size_t recordLength,
                        FileSystem::Handle (FileSystem::*opener)(const std::string &)) {
    // Both checks come before the opener runs, so a rejected call opens nothing; if the opener
    // throws, handle_ stays -1 and the object is still closed.
    if (handle_ >= 0)
        throw std::logic_error("record file already open");
    if (recordLength == 0)
        throw std::logic_error("records need a length");
    handle_ = (fs_.*opener)(path);
    path_ = path;
    length_ = recordLength;
    endOfFile_ = false;
    written_ = false;
}

void RecordFile::requireOpen() const {
    if (handle_ < 0)
        throw std::logic_error("record file not open");
}

Bytes RecordFile::read(std::uint64_t n) {
    requireOpen();
    if (n == 0)
        throw std::logic_error("records are numbered from 1");
    Bytes record(length_, 0);
    // Record n starts at byte (n - 1) * L: with n = 2 and L = 16 the read starts at byte 16.
    const std::size_t got = fs_.readAt(handle_, path_, (n - 1) * length_, record.data(), length_);
    if (got < length_) {
        // A short read leaves no partial record: the bytes that were read are cleared too.
        std::fill(record.begin(), record.end(), 0);
        endOfFile_ = true;
    } else {
        endOfFile_ = false;
    }
    return record;
}

void RecordFile::write(std::uint64_t n, const Bytes &record) {
    requireOpen();
    if (n == 0)
        throw std::logic_error("records are numbered from 1");
    if (record.size() != length_)
        throw std::logic_error("record of the wrong length");
    fs_.writeAt(handle_, path_, (n - 1) * length_, record.data(), length_);
    written_ = true;
}

void RecordFile::writeRecords(std::uint64_t n, const Bytes &records) {
    requireOpen();
    if (n == 0)
        throw std::logic_error("records are numbered from 1");
    if (records.empty() || records.size() % length_ != 0)
        throw std::logic_error("records of the wrong length");
    // One write of all the bytes: 48 bytes with L = 16 cover records n, n+1 and n+2.
    fs_.writeAt(handle_, path_, (n - 1) * length_, records.data(), records.size());
    written_ = true;
}

std::uint64_t RecordFile::recordCount() {
    requireOpen();
    // Integer division drops a torn tail: 50 bytes with L = 16 give 3 records.
    return fs_.size(handle_, path_) / length_;
}

Bytes RecordFile::readAllRecords() {
    Bytes all(recordCount() * length_);
    // recordCount() also does the open check; got can fall short of all.size() when the file
    // shrank between the size query and the read.
    const std::size_t got = fs_.readAt(handle_, path_, 0, all.data(), all.size());
    // A file that shrank under us keeps only its whole records.
    all.resize(got - got % length_);
    return all;
}

std::size_t RecordFile::readRecords(std::uint64_t first, unsigned char *out, std::size_t count) {
    requireOpen();
    if (first == 0)
        throw std::logic_error("records are numbered from 1");
    // Bounded by the file's size: a device behind the path may never report an end.
    const std::uint64_t whole = recordCount();
    if (first > whole)
        return 0;
    // Clamped to the records left: with 10 whole records, first = 8 and count = 5, 3 records are
    // read.
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, whole - (first - 1)));
    const std::size_t got = fs_.readAt(handle_, path_, (first - 1) * length_, out, count * length_);
    return got / length_;
}

void RecordFile::close() {
    if (handle_ < 0)
        return;
    const FileSystem::Handle h = handle_;
    // The handle is cleared before the sync, so a failed sync leaves the object closed and neither
    // a second close() nor the destructor touches the handle again.
    handle_ = -1;
    if (written_) {
        try {
            fs_.sync(h, path_);
        } catch (...) {
            // The handle is still closed after a failed sync, but its own error is dropped so that
            // the sync's error is the one thrown.
            try {
                fs_.close(h, path_);
            } catch (...) {
            }
            throw;
        }
    }
    fs_.close(h, path_);
}

Bytes readWholeFile(FileSystem &fs, const std::string &path) {
    RecordFile file(fs);
    // A record length of 1 makes every byte a whole record, so readAllRecords keeps the torn tail.
    file.openForReading(path, 1);
    Bytes content = file.readAllRecords();
    file.close();
    return content;
}

void replaceWholeFile(FileSystem &fs, const std::string &path, const unsigned char *data,
                      std::size_t n) {
    FileReplacement(fs, path, data, n).commit();
}

Bytes rewriteRecords(FileSystem &fs, const std::string &path, std::size_t recordLength,
                     const std::vector<std::pair<std::uint64_t, Bytes>> &records) {
    Bytes before;
    if (fs.exists(path))
        before = readWholeFile(fs, path);
    // Edits a copy, so `before` can be returned unchanged.
    Bytes content = before;
    for (const auto &[n, record] : records) {
        if (n == 0 || record.size() != recordLength)
            throw std::logic_error("record of the wrong number or length");
        const std::size_t at = (n - 1) * recordLength;
        // A record past the end extends the content with zeros: writing record 5 with length 10
        // into 25 bytes grows it to 50, and bytes 25 to 39 stay zero.
        if (content.size() < at + recordLength)
            content.resize(at + recordLength, 0);
        std::copy(record.begin(), record.end(), content.begin() + static_cast<std::ptrdiff_t>(at));
    }
    // Empty content means the file was missing or empty and no records were given, so nothing is
    // written and no file is created.
    if (!content.empty())
        replaceWholeFile(fs, path, content.data(), content.size());
    return before;
}

} // namespace fb
