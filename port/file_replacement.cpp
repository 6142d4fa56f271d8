#include "port/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace zorvik {
namespace {

/// The permissions of a new file before the process's mask takes some away, as for any file it creates.
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t PERMISSION_BITS = 07777;

/// The end of the links from `path`, or `path` itself while it names nothing.
std::string file_behind(const std::string& path) {
    std::error_code missing;
    const std::filesystem::path file = std::filesystem::canonical(path, missing);
    return missing ? path : file.string();
}

/// A name in the same folder as `path`, so that the rename stays within one file system.
std::string temporary_beside(const std::string& path) {
    const std::filesystem::path file(path);
    return (file.parent_path() / ("." + file.filename().string() + ".XXXXXX")).string();
}

mode_t process_mask() {
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

/// Gives the new contents what the old file had, or what a new file gets.
bool take_over_attributes(int descriptor, const struct stat* former) {
    if (!former) return fchmod(descriptor, NEW_FILE_MODE & ~process_mask()) == 0;
    // Only a privileged process may give a file away, as when it writes a user's record.
    [[maybe_unused]] const int owner_kept = fchown(descriptor, former->st_uid, former->st_gid);
    return fchmod(descriptor, former->st_mode & PERMISSION_BITS) == 0;
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : path_(file_behind(path)) {
    struct stat former {};
    const bool exists = stat(path_.c_str(), &former) == 0;
    if (exists && !S_ISREG(former.st_mode)) {
        descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE);
        return;
    }
    temporary_ = temporary_beside(path_);
    descriptor_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (descriptor_ < 0) {
        temporary_.clear();
    } else if (!take_over_attributes(descriptor_, exists ? &former : nullptr)) {
        failed_ = true;
    }
}

FileReplacement::~FileReplacement() { throw_away(); }

bool FileReplacement::write(std::string_view text) {
    while (!failed_ && !text.empty()) {
        const ssize_t count = ::write(descriptor_, text.data(), text.size());
        if (count < 0 && errno != EINTR) failed_ = true;
        if (count > 0) text.remove_prefix(count);
    }
    return !failed_;
}

bool FileReplacement::commit() {
    if (!is_open()) return false;
    // The contents reach the disk before the name, so that even a failing power finds one or the other.
    if (!temporary_.empty() && fsync(descriptor_) != 0) failed_ = true;
    if (close(descriptor_) != 0) failed_ = true;
    descriptor_ = -1;
    if (!failed_ && !temporary_.empty() && std::rename(temporary_.c_str(), path_.c_str()) != 0)
        failed_ = true;
    if (failed_) {
        throw_away();
        return false;
    }
    temporary_.clear();
    return true;
}

void FileReplacement::throw_away() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
}

}  // namespace zorvik
