// A file system for tests that passes calls to a real one and fails the one it is told to.
#pragma once

#include "storage/file_system.h"

#include <cstddef>
#include <optional>

namespace fb::test {

// Counts every call that can fail (not the exists/isFolder questions, which answer false
// instead of failing) and makes call number `call` fail with EIO: once, or that call and
// every later one. A failing write may first write `tornBytes` of its bytes, as a disk
// that fills up or breaks in the middle of a write does.
class FaultyFileSystem final : public FileSystem {
public:
    struct Fault {
        int call = 0; // from 1; 0 never fails
        bool persistent = false;
        std::optional<std::size_t> tornBytes;
    };

    explicit FaultyFileSystem(Fault fault, FileSystem &real = realFileSystem())
        : fault_(fault), real_(real) {}

    // Whether a failure was injected since construction.
    bool injected() const { return injected_; }
    int calls() const { return calls_; }

    Handle openOrCreate(const std::string &path) override;
    Handle openForReading(const std::string &path) override;
    std::uint64_t size(Handle h, const std::string &path) override;
    std::size_t readAt(Handle h, const std::string &path, std::uint64_t offset, unsigned char *out,
                       std::size_t n) override;
    void writeAt(Handle h, const std::string &path, std::uint64_t offset, const unsigned char *data,
                 std::size_t n) override;
    void sync(Handle h, const std::string &path) override;
    void close(Handle h, const std::string &path) override;
    bool exists(const std::string &path) override;
    bool isFolder(const std::string &path) override;
    void makeFolder(const std::string &path) override;
    void removeFile(const std::string &path) override;
    void replaceFile(const std::string &from, const std::string &to) override;
    std::vector<std::string> listFiles(const std::string &folder) override;

private:
    // Counts the call and answers whether it is to fail.
    bool fails();
    [[noreturn]] void fail(const char *operation, const std::string &path);

    Fault fault_;
    FileSystem &real_;
    int calls_ = 0;
    bool injected_ = false;
};

} // namespace fb::test
