// Reading a file whole with the stamp of its version, and replacing it under a lock through a synced
// temporary file and a rename, or where it stands.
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
#include <limits>
#include <mutex>
#include <new>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/core/RewriteInPlace.h"
#include "platform/core/UniqueFd.h"

namespace plat::safefile {

namespace {

std::atomic<std::uint64_t> wholeReads{0};

// Another copy holds the lock only while it rewrites the file; one that holds it longer is stuck,
// and the write fails rather than hanging the game.
constexpr std::chrono::seconds kLockWait{10};
constexpr std::chrono::milliseconds kLockRetry{5};

// A file system stamps a change in ticks of its own clock: 2 s on FAT, the coarsest in use, 1 s on
// some network and older file systems, finer elsewhere; and the system takes those times from a
// clock that may lag the real-time clock by a scheduler tick. Two versions within one tick can
// share a stamp, so a stamp is trusted only once this long has passed since the file's last
// change: FAT's tick and a second to spare.
constexpr std::chrono::seconds kClockTick{3};

bool SameTime(const std::timespec& a, const std::timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

bool Before(const std::timespec& a, const std::timespec& b) {
    return std::tie(a.tv_sec, a.tv_nsec) < std::tie(b.tv_sec, b.tv_nsec);
}

Hooks& TestHooks() {
    static Hooks hooks;
    return hooks;
}

std::timespec Now() {
    if (TestHooks().now) return TestHooks().now();
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

Stamp StampFrom(const struct stat& st) {
    Stamp stamp{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    if (TestHooks().stamp) TestHooks().stamp(stamp);
    return stamp;
}

std::optional<Stamp> StampOfFd(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return StampFrom(st);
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

int Flock(int fd, int operation) { return TestHooks().flock ? TestHooks().flock(fd, operation) : ::flock(fd, operation); }

enum class Lock { Missed, Had, None };

// An open file and whether its lock is had; None on a file system that keeps no file locks, where
// copies cannot take turns and go on without.
struct Held {
    UniqueFd fd;
    Lock lock = Lock::Missed;
};

// A lock that kept a read waiting its whole wait is held by a stuck copy. The reads after it look
// at the lock once and go on without it until the lock is had again, by a read or a write: a
// handler makes many reads, and each would wait again whenever the stuck copy changes the file.
// A write waits its whole wait all the same, as it may not go on without the lock.
class StuckLocks {
public:
    bool Holds(const struct stat& file) {
        const std::lock_guard guard(mutex_);
        return stuck_ == std::pair(file.st_dev, file.st_ino);
    }
    void Mark(const struct stat& file) {
        const std::lock_guard guard(mutex_);
        stuck_ = std::pair(file.st_dev, file.st_ino);
    }
    void Clear(const struct stat& file) {
        const std::lock_guard guard(mutex_);
        if (stuck_ == std::pair(file.st_dev, file.st_ino)) stuck_.reset();
    }

private:
    std::mutex mutex_;
    std::optional<std::pair<dev_t, ino_t>> stuck_;
};

StuckLocks& Stuck() {
    static StuckLocks stuck;
    return stuck;
}

// Opens what the name points at, when it is a regular file, and holds a flock of the given kind on
// it: LOCK_SH for a read, LOCK_EX for a write. A rewrite puts a new file under the name while
// others wait on the old one, so a lock counts only once the name still points at the file held;
// else the name is opened again. No descriptor when there is no regular file to open; Missed when
// the lock is not had in time. A read looks only once at a lock found stuck before.
Held OpenHeld(const std::string& path, int flags, int kind) {
    const bool reading = kind == LOCK_SH;
    // The wait is bounded as a whole: a stuck copy that keeps changing the file, or putting new
    // files in its place, must not keep the game waiting any longer than one that sits still.
    auto deadline = std::chrono::steady_clock::now() + kLockWait;
    const auto late = [&] { return std::chrono::steady_clock::now() >= deadline; };
    for (;;) {
        Held held{UniqueFd(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC))};
        struct stat opened {};
        if (held.fd.get() < 0 || ::fstat(held.fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode)) return {};
        if (reading && Stuck().Holds(opened)) deadline = std::chrono::steady_clock::now();
        const auto ending = [&](Lock lock) {
            held.lock = lock;
            if (lock == Lock::Had) Stuck().Clear(opened);
            if (lock == Lock::Missed && reading) Stuck().Mark(opened);
            return std::move(held);
        };
        while (Flock(held.fd.get(), kind | LOCK_NB) != 0) {
            if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) return ending(Lock::None);
            if ((errno != EWOULDBLOCK && errno != EINTR) || late()) return ending(Lock::Missed);
            std::this_thread::sleep_for(kLockRetry);
        }
        struct stat named {};
        if (::stat(path.c_str(), &named) == 0 && named.st_dev == opened.st_dev && named.st_ino == opened.st_ino)
            return ending(Lock::Had);
        if (late()) return ending(Lock::Missed);
    }
}

// The whole content of an open file, read from its start; nothing when a read fails.
std::optional<std::string> ReadFrom(int fd, off_t sizeHint) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(sizeHint));
    char buffer[65536];
    for (off_t at = 0;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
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

enum class Replaced { Done, Refused, Failed };

// Puts a new file with the bytes in the target's place, with the old file's owner and permission
// bits. Gives the stamp of the new file, taken from the temporary file's descriptor after the
// rename, so it is the stamp of what we wrote even if someone replaces the file right after. A
// copy that rewrites the new file in place at once makes a change within a tick of the stamp,
// which is not trusted then (Settled), so its text is not taken for ours.
// Refused, with nothing left behind, when the folder lets us make no file or replace this one
// (a sticky folder keeps other users' files from being replaced).
Replaced ReplaceWith(const std::string& target, const std::string& folder, std::string_view bytes,
                     const struct stat& previous, std::optional<Stamp>& written) {
    const auto refusal = [] { return errno == EACCES || errno == EPERM; };
    std::string tempPath;
    UniqueFd fd(CreateTemporary(folder, NameOf(target), tempPath));
    if (fd.get() < 0) return refusal() ? Replaced::Refused : Replaced::Failed;

    // Only root can hand the file back to another owner; anyone else gets a no-op or a refusal.
    bool ok = WriteAllAt(fd.get(), bytes, 0);
    [[maybe_unused]] const int owned = ok ? ::fchown(fd.get(), previous.st_uid, previous.st_gid) : 0;
    ok = ok && ::fchmod(fd.get(), previous.st_mode & 07777) == 0;
    ok = ok && ::fsync(fd.get()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return Replaced::Failed;
    }
    if (::rename(tempPath.c_str(), target.c_str()) != 0) {
        const bool refused = refusal();
        ::unlink(tempPath.c_str());
        return refused ? Replaced::Refused : Replaced::Failed;
    }
    // Make the rename itself durable; the new file is complete either way.
    UniqueFd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    written = StampOfFd(fd.get());
    return Replaced::Done;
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

bool Settled(const Stamp& stamp, const std::timespec& taken) {
    const std::timespec& last = Before(stamp.modified, stamp.changed) ? stamp.changed : stamp.modified;
    // A file stamped in the future, by a clock set back or by hand, is not settled until then.
    if (last.tv_sec > std::numeric_limits<std::time_t>::max() - kClockTick.count()) return false;
    return !Before(taken, std::timespec{last.tv_sec + kClockTick.count(), last.tv_nsec});
}

std::optional<Snapshot> ReadWhole(const std::string& path) {
    // A copy that rewrites the file where it stands holds it alone meanwhile, so a reader waits for
    // its whole text. O_NONBLOCK keeps a pipe or device put in the file's place from hanging the
    // game. Reads never fail: when the lock is not had in time, the file is read as it is.
    ++wholeReads;
    const UniqueFd fd = OpenHeld(path, O_RDONLY, LOCK_SH).fd;
    if (fd.get() < 0) return std::nullopt;
    Snapshot snapshot;
    // Taken before the stamp, so a change after the stamp comes after this time too.
    snapshot.taken = Now();
    const std::optional<Stamp> before = StampOfFd(fd.get());
    if (!before) return std::nullopt;
    try {
        std::optional<std::string> bytes = ReadFrom(fd.get(), before->size);
        if (!bytes) return std::nullopt;
        snapshot.bytes = std::move(*bytes);
    } catch (const std::bad_alloc&) {
        return std::nullopt;  // a file too large for memory reads like a missing one
    }
    if (StampOfFd(fd.get()) == before) snapshot.stamp = before;
    return snapshot;
}

std::uint64_t WholeFileReads() { return wholeReads; }

void SetHooks(Hooks hooks) { TestHooks() = std::move(hooks); }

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

Rewritten Rewrite(const std::string& path, const std::function<std::string(std::string_view)>& edit,
                  const std::optional<Known>& known) {
    if (path.empty()) return {};
    const std::optional<std::string> target = ResolveLink(path);
    if (!target) return {};
    const std::string folder = FolderOf(*target);

    // Checked before anything is made, so a write that cannot succeed leaves nothing behind.
    struct stat st {};
    bool exists = false;
    if (!CheckTarget(*target, st, exists)) return {};
    const bool folderWritable = CheckFolder(folder);
    if (!exists && !folderWritable) return {};
    // Every copy takes turns on the file itself, so a missing one is made empty first; an empty
    // file reads like none, and it goes again when this write fails.
    std::optional<ino_t> made;
    if (!exists) {
        UniqueFd fresh(::open(target->c_str(), O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        struct stat created {};
        if (fresh.get() >= 0 && ::fstat(fresh.get(), &created) == 0) made = created.st_ino;
        else if (errno != EEXIST) return {};
    }

    const Held held = OpenHeld(*target, O_RDWR | O_NOFOLLOW, LOCK_EX);
    if (held.fd.get() < 0 || held.lock == Lock::Missed) return {};
    const UniqueFd& fd = held.fd;
    const auto fail = [&](bool damaged = false) -> Rewritten {
        struct stat now {};
        if (made && ::fstat(fd.get(), &now) == 0 && now.st_ino == *made && now.st_size == 0)
            ::unlink(target->c_str());
        return {std::nullopt, damaged};
    };
    // Another copy may have changed the file while we waited.
    if (::fstat(fd.get(), &st) != 0 || !Writable(*target, st)) return fail();
    // Without file locks a temporary file may be another copy's at work, so none is removed.
    if (folderWritable && held.lock == Lock::Had) RemoveStaleTemporaries(folder, NameOf(*target));

    // A new file may be made from the text already known; a rewrite in place works on what the file
    // holds, which a failed write must be able to put back.
    std::string current;
    const auto readCurrent = [&] {
        ++wholeReads;
        std::optional<std::string> read = ReadFrom(fd.get(), st.st_size);
        if (read) current = std::move(*read);
        return read.has_value();
    };
    const bool fromKnown =
        folderWritable && known && StampFrom(st) == known->stamp && Settled(known->stamp, known->taken);
    if (!fromKnown && !readCurrent()) return fail();  // replacing a file we could not read would lose it
    Snapshot written{edit(fromKnown ? known->bytes : std::string_view(current)), std::nullopt, {}};
    // Taken before the new text is under the name, where other copies may change it again.
    written.taken = Now();
    const Replaced replaced =
        folderWritable ? ReplaceWith(*target, folder, written.bytes, st, written.stamp) : Replaced::Refused;
    if (replaced == Replaced::Failed) return fail();
    if (replaced == Replaced::Refused) {
        if (fromKnown) {
            if (!readCurrent()) return fail();
            written.bytes = edit(current);
        }
        // The folder takes no new file: the file itself gets the new text, under the lock that
        // also keeps readers out meanwhile.
        const InPlace done = RewriteInPlace(fd.get(), current, written.bytes, TestHooks().inPlaceStep);
        if (done != InPlace::Written) return fail(done == InPlace::Damaged);
        written.stamp = StampOfFd(fd.get());
    }
    return {std::move(written)};
}

}  // namespace plat::safefile
