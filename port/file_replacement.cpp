#include "port/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <random>
#include <utility>

namespace zorvik {
namespace {

/// The permissions of a new file before the process's mask takes some away, as for any file it creates.
constexpr mode_t NEW_FILE_MODE = 0666;
constexpr mode_t PERMISSION_BITS = 07777;
/// What the new contents allow until they take over the attributes of the file they replace.
constexpr mode_t OWNER_ONLY = 0600;
/// Hidden names to try, should others already have taken them.
constexpr int NAME_ATTEMPTS = 100;
constexpr int RANDOM_LETTERS = 6;
constexpr std::size_t COPY_BUFFER_SIZE = 1 << 16;

/// The end of the links from `path`, or `path` itself while it names nothing.
std::string file_behind(const std::string& path) {
    std::error_code missing;
    const std::filesystem::path file = std::filesystem::canonical(path, missing);
    return missing ? path : file.string();
}

/// A fresh hidden name in the same folder as `path`, so that the rename stays within one file system.
std::string hidden_name_beside(const std::string& path) {
    static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937 random_numbers{std::random_device{}()};
    std::uniform_int_distribution<int> letter(0, sizeof LETTERS - 2);
    const std::filesystem::path file(path);
    std::string name = "." + file.filename().string() + ".";
    for (int k = 0; k < RANDOM_LETTERS; k++) name += LETTERS[letter(random_numbers)];
    return (file.parent_path() / name).string();
}

/// A file with no name in the folder of `path`, which vanishes when it is closed unless it is given one
/// first; -1 where the system or the file system cannot make it.
int open_unnamed_beside([[maybe_unused]] const std::string& path) {
#ifdef O_TMPFILE
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    return open(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, OWNER_ONLY);
#else
    return -1;
#endif
}

/// Gives the unnamed file at `descriptor` the name `name`; false, with the reason in errno, if refused.
bool link_unnamed([[maybe_unused]] int descriptor, [[maybe_unused]] const std::string& name) {
#ifdef __linux__
    if (linkat(descriptor, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    // A process without the privilege to link a descriptor itself may still link the file that it names.
    const std::string named_by_descriptor = "/proc/self/fd/" + std::to_string(descriptor);
    return linkat(AT_FDCWD, named_by_descriptor.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
#else
    errno = ENOTSUP;
    return false;
#endif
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

bool write_all(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t count = ::write(descriptor, text.data(), text.size());
        if (count < 0 && errno != EINTR) return false;
        if (count > 0) text.remove_prefix(count);
    }
    return true;
}

bool copy_contents(int from, int to) {
    char buffer[COPY_BUFFER_SIZE];
    for (off_t offset = 0;;) {
        const ssize_t count = pread(from, buffer, sizeof buffer, offset);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return count == 0;
        if (!write_all(to, std::string_view(buffer, count))) return false;
        offset += count;
    }
}

}  // namespace

FileReplacement::FileReplacement(const std::string& path) : path_(file_behind(path)) {
    struct stat former {};
    const bool exists = stat(path_.c_str(), &former) == 0;
    if (exists && !S_ISREG(former.st_mode)) {
        staging_ = Staging::IN_PLACE;
        descriptor_ = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE);
        return;
    }
    descriptor_ = open_unnamed_beside(path_);
    if (descriptor_ >= 0) {
        staging_ = Staging::UNNAMED;
    } else if (!begin_named()) {
        return;
    }
    if (!take_over_attributes(descriptor_, exists ? &former : nullptr)) failed_ = true;
}

FileReplacement::~FileReplacement() { throw_away(); }

bool FileReplacement::write(std::string_view text) {
    if (!failed_ && !write_all(descriptor_, text)) failed_ = true;
    return !failed_;
}

bool FileReplacement::commit() {
    if (!is_open()) return false;
    if (staging_ == Staging::IN_PLACE) {
        if (close(std::exchange(descriptor_, -1)) != 0) failed_ = true;
        return !failed_;
    }
    // The contents reach the disk before the name, so that even a failing power finds one or the other.
    if (fsync(descriptor_) != 0) failed_ = true;
    // The name that the unnamed contents get now is theirs for one call only, until the rename.
    if (!failed_ && staging_ == Staging::UNNAMED && !name_contents()) failed_ = true;
    if (!failed_ && std::rename(temporary_.c_str(), path_.c_str()) != 0) failed_ = true;
    if (!failed_) {
        temporary_.clear();
        guard_.reset();
    }
    if (descriptor_ >= 0 && close(std::exchange(descriptor_, -1)) != 0) failed_ = true;
    if (failed_) {
        throw_away();
        return false;
    }
    return true;
}

/// Draws hidden names beside the file until `take` makes one of them the new contents' own. A name that is
/// taken already is drawn again; any other refusal ends the search.
template <typename Take>
bool FileReplacement::claim_hidden_name(Take take) {
    for (int attempt = 0; attempt < NAME_ATTEMPTS; attempt++) {
        const std::string name = hidden_name_beside(path_);
        guard_.emplace(name);
        if (take(name)) {
            temporary_ = name;
            return true;
        }
        const int refusal = errno;
        guard_.reset();
        if (refusal != EEXIST) break;
    }
    return false;
}

/// A hidden file beside the one that is replaced, created afresh.
bool FileReplacement::begin_named() {
    return claim_hidden_name([this](const std::string& name) {
        descriptor_ = open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_ONLY);
        return descriptor_ >= 0;
    });
}

/// Gives the unnamed contents a hidden name, or failing that copies them to a hidden file.
bool FileReplacement::name_contents() {
    return claim_hidden_name([this](const std::string& name) { return link_unnamed(descriptor_, name); }) ||
           copy_to_named();
}

bool FileReplacement::copy_to_named() {
    const int unnamed = std::exchange(descriptor_, -1);
    struct stat attributes {};
    const bool copied = fstat(unnamed, &attributes) == 0 && begin_named() &&
                        take_over_attributes(descriptor_, &attributes) &&
                        copy_contents(unnamed, descriptor_) && fsync(descriptor_) == 0;
    close(unnamed);
    return copied;
}

void FileReplacement::throw_away() {
    if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
    if (!temporary_.empty()) unlink(temporary_.c_str());
    temporary_.clear();
    guard_.reset();
}

}  // namespace zorvik
