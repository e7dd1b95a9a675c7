// Reading a file whole, and replacing it under a lock through a synced temporary file and a rename.
#include "platform/core/SafeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>

#include "platform/core/UniqueFd.h"

namespace plat::safefile {

namespace {

std::atomic<std::uint64_t> wholeReads{0};

// Another copy holds the lock only while it rewrites the file; one that holds it longer is stuck,
// and the write fails rather than hanging the game.
constexpr std::chrono::seconds kLockWait{10};
constexpr std::chrono::milliseconds kLockRetry{5};

bool SameTime(const std::timespec& a, const std::timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

Stamp StampFrom(const struct stat& st) {
    return {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
}

std::optional<Stamp> StampOfFd(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampFrom(st);
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A symbolic link stays a link: the file it points to is the one replaced.
std::optional<std::string> ResolveLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return std::nullopt;
    std::string target(real);
    std::free(real);
    return target;
}

// A rename would succeed over a read-only file, so the file's own permission is checked first.
// Root passes every access() test; a file with no write bit at all is read-only for root too,
// as the read-only attribute is for everyone on the system the game was made for.
bool Writable(const std::string& path, const struct stat& st) {
    return S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// Whether the target can be replaced; exists tells whether there is a file to replace.
bool CheckTarget(const std::string& target, struct stat& st, bool& exists) {
    exists = false;
    if (::stat(target.c_str(), &st) == 0) {
        exists = true;
        return Writable(target, st);
    }
    return errno == ENOENT;
}

bool CheckFolder(const std::string& folder) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// The lock file stays in place for good: removing it would let a copy that waits on the old one
// and a copy that makes a new one both go ahead. flock needs no write access to the lock file.
int TakeLock(const std::string& target) {
    const std::string lockPath = target + ".lock";
    const int fd = ::open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    struct stat st {};
    const auto deadline = std::chrono::steady_clock::now() + kLockWait;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        for (;;) {
            if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) break;
            std::this_thread::sleep_for(kLockRetry);
        }
    }
    ::close(fd);
    return -1;
}

bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// Every rewrite holds the lock while its temporary file exists, so one found under the lock
// belongs to a rewrite that was killed.
void RemoveStaleTemporaries(const std::string& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    while (const dirent* entry = ::readdir(dir)) {
        if (IsTemporaryName(entry->d_name, name)) ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

// A fresh name beside the file; O_EXCL makes a clash with anything present fail and retry.
int CreateTemporary(const std::string& folder, const std::string& name, std::string& tempPath) {
    static std::atomic<unsigned> counter{0};
    const auto stamp = static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + "/." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                   std::to_string(stamp % 1000000);
        // 0666 lets the umask decide the bits of a file that did not exist before.
        int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// Gives the stamp of the new file, taken from the temporary file's descriptor after the rename,
// so it is the stamp of what we wrote even if someone replaces the file right after.
bool ReplaceWith(const std::string& target, const std::string& folder, std::string_view bytes,
                 const struct stat* previous, std::optional<Stamp>& written) {
    std::string tempPath;
    UniqueFd fd(CreateTemporary(folder, NameOf(target), tempPath));
    if (fd.get() < 0) return false;

    bool ok = WriteAll(fd.get(), bytes);
    if (ok && previous != nullptr) {
        // Only root can hand the file back to another owner; anyone else gets a no-op or a refusal.
        [[maybe_unused]] const int owned = ::fchown(fd.get(), previous->st_uid, previous->st_gid);
        ok = ::fchmod(fd.get(), previous->st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd.get()) == 0;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is complete either way.
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    written = StampOfFd(fd.get());
    return true;
}

}  // namespace

bool Stamp::operator==(const Stamp& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           SameTime(modified, other.modified) && SameTime(changed, other.changed);
}

std::optional<Stamp> StampOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampFrom(st);
}

std::optional<Snapshot> ReadWhole(const std::string& path) {
    // O_NONBLOCK keeps a pipe or device put in the file's place from hanging the game.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    const std::optional<Stamp> before = StampOfFd(fd.get());
    if (!before) return std::nullopt;
    ++wholeReads;
    Snapshot snapshot;
    try {
        snapshot.bytes.reserve(static_cast<std::size_t>(before->size));
        char buffer[65536];
        for (;;) {
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return std::nullopt;
            if (n == 0) break;
            snapshot.bytes.append(buffer, static_cast<std::size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // a file too large for memory reads like a missing one
    }
    if (StampOfFd(fd.get()) == before) snapshot.stamp = before;
    return snapshot;
}

std::uint64_t WholeFileReads() { return wholeReads; }

bool IsTemporaryName(std::string_view name, std::string_view target) {
    if (name.size() < target.size() + 2 || name[0] != '.' || name.substr(1, target.size()) != target ||
        name[target.size() + 1] != '.')
        return false;
    // The rest is "<process>-<count>-<time>".
    std::string_view rest = name.substr(target.size() + 2);
    for (int part = 0; part < 3; ++part) {
        const std::size_t dash = part < 2 ? rest.find('-') : rest.size();
        if (dash == std::string_view::npos || !AllDigits(rest.substr(0, dash))) return false;
        rest.remove_prefix(part < 2 ? dash + 1 : dash);
    }
    return true;
}

std::optional<Snapshot> Rewrite(const std::string& path, const std::function<std::string(std::string_view)>& edit,
                                const std::optional<Known>& known) {
    if (path.empty()) return std::nullopt;
    const std::optional<std::string> target = ResolveLink(path);
    if (!target) return std::nullopt;
    const std::string folder = FolderOf(*target);

    // Checked before the lock, so a write that cannot succeed leaves no lock file behind.
    struct stat st {};
    bool exists = false;
    if (!CheckTarget(*target, st, exists) || !CheckFolder(folder)) return std::nullopt;
    const UniqueFd lock(TakeLock(*target));
    if (lock.get() < 0) return std::nullopt;
    // Another copy may have changed the file while we waited.
    if (!CheckTarget(*target, st, exists)) return std::nullopt;
    RemoveStaleTemporaries(folder, NameOf(*target));

    std::string current;
    std::string_view before;
    if (exists) {
        if (known && StampFrom(st) == known->stamp) {
            before = known->bytes;
        } else {
            std::optional<Snapshot> read = ReadWhole(*target);
            if (!read) return std::nullopt;  // replacing a file we could not read would lose it
            current = std::move(read->bytes);
            before = current;
        }
    }
    Snapshot written{edit(before), std::nullopt};
    if (!ReplaceWith(*target, folder, written.bytes, exists ? &st : nullptr, written.stamp)) return std::nullopt;
    return written;
}

}  // namespace plat::safefile
