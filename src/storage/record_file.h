// A flat file of equal-length records numbered from 1, opened and closed within one operation.
#pragma once

#include "fields.h"
#include "file_system.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace fb {

class RecordFile {
public:
    explicit RecordFile(FileSystem &fs = realFileSystem()) : fs_(fs) {}
    ~RecordFile();
    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // Opens for reading and writing; a missing file is created empty. The folder must exist.
    void open(const std::string &path, std::size_t recordLength);
    // Opens an existing file for reading only; nothing is created.
    void openForReading(const std::string &path, std::size_t recordLength);

    // Record n (from 1); an all-zero record and end-of-file when fewer than L bytes are left.
    Bytes read(std::uint64_t n);
    bool endOfFile() const { return endOfFile_; }
    // Writing past the end extends the file; skipped records read back as all zero.
    void write(std::uint64_t n, const Bytes &record);
    // Writes whole records from record n on in one call, so they reach the file together.
    void writeRecords(std::uint64_t n, const Bytes &records);
    // The number of whole records; a torn last record does not count.
    std::uint64_t recordCount();
    // Every whole record's bytes in one read, for scans that visit them all.
    Bytes readAllRecords();
    // Reads up to `count` whole records from record `first` into `out` (count x L bytes);
    // returns how many whole records it got. A long file is scanned block by block with
    // this, so the scan needs no buffer of the file's size.
    std::size_t readRecords(std::uint64_t first, unsigned char *out, std::size_t count);
    // Flushes what was written to the device and closes; reports a failure of either.
    void close();

private:
    void attach(const std::string &path, std::size_t recordLength,
                FileSystem::Handle (FileSystem::*opener)(const std::string &));
    void requireOpen() const;

    FileSystem &fs_;
    std::string path_;
    std::size_t length_ = 0;
    FileSystem::Handle handle_ = -1;
    bool endOfFile_ = false;
    bool written_ = false;
};

// Replaces records of a file so that every reader sees either the old file or the new one,
// never a half-written record: the whole new content goes through replaceWholeFile. A failure on
// the way leaves the old file whole. Bytes outside the given records, a torn tail included, are
// kept; a record past the end extends the file, and records skipped over read back as all zero.
// Returns every byte the file held before (nothing when it was missing), which the rewrite had to
// read anyway.
Bytes rewriteRecords(FileSystem &fs, const std::string &path, std::size_t recordLength,
                     const std::vector<std::pair<std::uint64_t, Bytes>> &records);

// Every byte of an existing file, a torn tail included.
Bytes readWholeFile(FileSystem &fs, const std::string &path);

// Puts the bytes in the place of `path` in one step, through a FileReplacement: a failure on
// the way leaves the old file whole and is reported against `path`.
void replaceWholeFile(FileSystem &fs, const std::string &path, const unsigned char *data,
                      std::size_t n);

} // namespace fb
