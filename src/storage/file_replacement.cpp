// Replacing a whole file in one step, the way every whole-file write of the program goes.
#include "file_replacement.h"

#include "random_seed.h"
#include "storage_error.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <random>
#include <string_view>

namespace fb {
namespace {

// Six letters or digits, as mkstemp makes them: 56 billion names.
std::string uniqueEnding() {
    static constexpr char kLetters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random{randomSeed()};
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
    std::string ending(6, ' ');
    for (char &c : ending)
        c = kLetters[pick(random)];
    return ending;
}

bool alreadyThere(const StorageError &e) {
    return e.code() == std::errc::file_exists;
}

} // namespace

std::string hiddenCopyPrefix(const std::string &path) {
    return hiddenBeside(path, ".");
}

void removeStaleCopies(FileSystem &fs, const std::string &path) {
    try {
        const std::string target = fs.resolveLinks(path);
        const std::string prefix = nameOf(hiddenCopyPrefix(target));
        const std::string folder = folderOf(target);
        for (const std::string &name : fs.listHiddenFiles(folder)) {
            const std::string_view ending =
                std::string_view(name).substr(std::min(name.size(), prefix.size()));
            const bool copy = name.starts_with(prefix) && ending.size() == 6 &&
                              std::all_of(ending.begin(), ending.end(), [](char c) {
                                  return std::isalnum(static_cast<unsigned char>(c));
                              });
            if (copy)
                fs.removeFile(joinPath(folder, name));
        }
    } catch (...) {
        // A copy left behind costs only its bytes.
    }
}

FileReplacement::FileReplacement(FileSystem &fs, std::string path, const unsigned char *data,
                                 std::size_t n)
    : fs_(&fs), path_(std::move(path)) {
    try {
        target_ = fs.resolveLinks(path_);
        const FileSystem::Handle h = createCopy();
        try {
            if (n > 0)
                fs.writeAt(h, copy_, 0, data, n);
            fs.sync(h, copy_);
        } catch (...) {
            try {
                fs.close(h, copy_);
            } catch (...) {
            }
            throw;
        }
        fs.close(h, copy_);
    } catch (const StorageError &e) {
        removeCopy();
        // The user knows the file, not the hidden copy it was being written through.
        throw StorageError(e.code(), e.operation(), path_);
    }
}

FileSystem::Handle FileReplacement::createCopy() {
    // Another writer of the same file may have taken the same name a moment ago.
    for (int tries = 0;; ++tries) {
        const std::string copy = hiddenCopyPrefix(target_) + uniqueEnding();
        try {
            const FileSystem::Handle h = fs_->createExclusive(copy, target_);
            copy_ = copy;
            return h;
        } catch (const StorageError &e) {
            if (!alreadyThere(e) || tries == 99)
                throw;
        }
    }
}

void FileReplacement::removeCopy() noexcept {
    if (copy_.empty())
        return;
    try {
        fs_->removeFile(copy_);
    } catch (...) {
        // A hidden copy left behind is never listed.
    }
    copy_.clear();
}

FileReplacement::FileReplacement(FileReplacement &&other) noexcept
    : fs_(other.fs_), path_(std::move(other.path_)), target_(std::move(other.target_)),
      copy_(std::move(other.copy_)) {
    other.copy_.clear();
}

FileReplacement::~FileReplacement() {
    removeCopy();
}

void FileReplacement::commit() {
    try {
        fs_->replaceFile(copy_, target_);
    } catch (const StorageError &e) {
        throw StorageError(e.code(), e.operation(), path_);
    }
    copy_.clear();
    fs_->syncFolder(folderOf(target_));
}

} // namespace fb
