// A real file system that fails chosen calls on demand, to show what a failure part-way leaves.
#pragma once

#include "storage/file_system.h"
#include "storage/storage_error.h"

#include <cerrno>
#include <string>
#include <system_error>

namespace fb::test {

// Passes every call to the real file system, except that calls of one kind whose path
// contains `pathPart` fail with `error` once `skip` of them have succeeded.
class FailingFileSystem final : public FileSystem {
public:
    enum class Call {
        open,
        size,
        read,
        write,
        sync,
        close,
        exists,
        isFolder,
        makeFolder,
        remove,
        list
    };

    void failOn(Call call, std::string pathPart = {}, int skip = 0, int error = EIO) {
        call_ = call;
        pathPart_ = std::move(pathPart);
        skip_ = skip;
        error_ = error;
        armed_ = true;
    }
    // How many calls the rule has made fail so far.
    int failures() const { return failures_; }

    Handle openOrCreate(const std::string &path) override {
        check(Call::open, path);
        return real_.openOrCreate(path);
    }
    Handle openForReading(const std::string &path) override {
        check(Call::open, path);
        return real_.openForReading(path);
    }
    std::uint64_t size(Handle h, const std::string &path) override {
        check(Call::size, path);
        return real_.size(h, path);
    }
    std::size_t readAt(Handle h, const std::string &path, std::uint64_t offset, unsigned char *out,
                       std::size_t n) override {
        check(Call::read, path);
        return real_.readAt(h, path, offset, out, n);
    }
    void writeAt(Handle h, const std::string &path, std::uint64_t offset, const unsigned char *data,
                 std::size_t n) override {
        check(Call::write, path);
        real_.writeAt(h, path, offset, data, n);
    }
    void sync(Handle h, const std::string &path) override {
        check(Call::sync, path);
        real_.sync(h, path);
    }
    void close(Handle h, const std::string &path) override {
        // The handle is released even when the call reports a failure, as close(2) does.
        real_.close(h, path);
        check(Call::close, path);
    }
    bool exists(const std::string &path) override {
        check(Call::exists, path);
        return real_.exists(path);
    }
    bool isFolder(const std::string &path) override {
        check(Call::isFolder, path);
        return real_.isFolder(path);
    }
    void makeFolder(const std::string &path) override {
        check(Call::makeFolder, path);
        real_.makeFolder(path);
    }
    void removeFile(const std::string &path) override {
        check(Call::remove, path);
        real_.removeFile(path);
    }
    std::vector<std::string> listFiles(const std::string &folder) override {
        check(Call::list, folder);
        return real_.listFiles(folder);
    }

private:
    void check(Call call, const std::string &path) {
        if (!armed_ || call != call_ || path.find(pathPart_) == std::string::npos)
            return;
        if (skip_ > 0) {
            --skip_;
            return;
        }
        ++failures_;
        throw StorageError(std::error_code(error_, std::generic_category()), "test failure", path);
    }

    PosixFileSystem real_;
    bool armed_ = false;
    Call call_ = Call::open;
    std::string pathPart_;
    int skip_ = 0;
    int error_ = EIO;
    int failures_ = 0;
};

} // namespace fb::test
