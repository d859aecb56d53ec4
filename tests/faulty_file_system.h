// A file system for tests that passes calls to a real one and fails the ones it is told to.
#pragma once

#include "storage/file_system.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fb::test {

// Passes every call to the real file system until it is given a fault. Then the calls the
// fault counts fail with EIO once enough of them have succeeded: that call only, or every
// later one too. A failing write may first write some of its bytes, as a disk that fills up
// or breaks in the middle of a write does. The exists/isFolder questions are never counted:
// the store takes their answers as they come.
class FaultyFileSystem final : public FileSystem {
public:
    enum class Call {
        any,
        open,
        size,
        read,
        write,
        sync,
        close,
        makeFolder,
        remove,
        replace,
        list,
        lock
    };

    // What to fail, said step by step: Fault().on(Call::remove).under(folder).after(1).
    class Fault {
    public:
        // Counts only this kind of call; every call that can fail when not said.
        Fault &on(Call call) {
            call_ = call;
            return *this;
        }
        // Counts only calls on this folder or on paths inside it.
        Fault &under(std::string folder) {
            while (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            folder_ = std::move(folder);
            return *this;
        }
        // Lets this many counted calls succeed first.
        Fault &after(int successes) {
            successes_ = successes;
            return *this;
        }
        // Fails every counted call after the first failure too.
        Fault &fromThenOn(bool persistent = true) {
            persistent_ = persistent;
            return *this;
        }
        // Writes this many bytes of a failing write first.
        Fault &tornWrite(std::optional<std::size_t> bytes) {
            tornBytes_ = bytes;
            return *this;
        }
        // A failing lock is held by another program past the wait, instead of a lock file
        // that cannot be opened.
        Fault &busy() {
            busy_ = true;
            return *this;
        }

    private:
        friend class FaultyFileSystem;
        Call call_ = Call::any;
        std::string folder_; // empty: every path
        int successes_ = 0;
        bool persistent_ = false;
        std::optional<std::size_t> tornBytes_;
        bool busy_ = false;
    };

    explicit FaultyFileSystem(FileSystem &real = realFileSystem()) : real_(real) {}
    explicit FaultyFileSystem(Fault fault, FileSystem &real = realFileSystem()) : real_(real) {
        failOn(std::move(fault));
    }

    // Starts counting afresh for a new fault and forgets the earlier failures.
    void failOn(Fault fault);
    // Passes every call from now on.
    void failNothing() { fault_.reset(); }

    // Whether a failure was injected since the fault was set.
    bool injected() const { return failures_ > 0; }
    int failures() const { return failures_; }
    // Every path the file system was asked about after the first failure, in order.
    const std::vector<std::string> &pathsAfterFailure() const { return pathsAfterFailure_; }
    // The kind of the first call that failed.
    std::optional<Call> firstFailure() const { return firstFailure_; }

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
    Handle createExclusive(const std::string &path, const std::string &like) override;
    std::optional<Handle> lock(const std::string &path,
                               std::chrono::milliseconds patience) override;
    void unlock(Handle h, const std::string &path) override { real_.unlock(h, path); }
    std::string resolveLinks(const std::string &path) override { return real_.resolveLinks(path); }
    void syncFolder(const std::string &folder) override { real_.syncFolder(folder); }
    // Counted as a sync: it is the one push to the device of a group of new files.
    void syncFileSystem(const std::string &folder) override;

private:
    // Notes the call and answers whether it is to fail.
    bool fails(Call call, const std::string &path);
    bool counts(Call call, const std::string &path) const;
    [[noreturn]] void fail(const char *operation, const std::string &path);

    FileSystem &real_;
    std::optional<Fault> fault_;
    int counted_ = 0;
    int failures_ = 0;
    std::vector<std::string> pathsAfterFailure_;
    std::optional<Call> firstFailure_;
};

} // namespace fb::test
