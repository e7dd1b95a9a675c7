// Reading a file whole, and replacing it through a synced temporary file and a rename.
#include "platform/SafeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace plat::safefile {

namespace {

// Closes the descriptor on every way out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { if (fd_ >= 0) ::close(fd_); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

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

bool ReplaceWith(const std::string& target, const std::string& folder, std::string_view bytes,
                 const struct stat* previous) {
    std::string tempPath;
    Fd fd(CreateTemporary(folder, NameOf(target), tempPath));
    if (fd.get() < 0) return false;

    bool ok = WriteAll(fd.get(), bytes);
    if (ok && previous != nullptr) {
        // Only root can hand the file back to another owner; anyone else gets a no-op or a refusal.
        [[maybe_unused]] const int owned = ::fchown(fd.get(), previous->st_uid, previous->st_gid);
        ok = ::fchmod(fd.get(), previous->st_mode & 07777) == 0;
    }
    ok = ok && ::fsync(fd.get()) == 0;
    ok = fd.Close() && ok;
    ok = ok && ::rename(tempPath.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    // Make the rename itself durable; the new file is complete either way.
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
    return true;
}

}  // namespace

std::optional<std::string> ReadWhole(const std::string& path) {
    // O_NONBLOCK keeps a pipe or device put in the file's place from hanging the game.
    Fd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string bytes;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

bool Rewrite(const std::string& path, const std::function<std::string(std::string_view)>& edit) {
    if (path.empty()) return false;
    const std::optional<std::string> target = ResolveLink(path);
    if (!target) return false;

    // A rename would succeed over a read-only file, so its writability is checked first.
    struct stat st {};
    bool exists = false;
    if (::stat(target->c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) || ::access(target->c_str(), W_OK) != 0) return false;
        exists = true;
    } else if (errno != ENOENT) {
        return false;
    }
    const std::string folder = FolderOf(*target);
    struct stat folderSt {};
    if (::stat(folder.c_str(), &folderSt) != 0 || !S_ISDIR(folderSt.st_mode) ||
        ::access(folder.c_str(), W_OK | X_OK) != 0)
        return false;

    std::string current;
    if (exists) {
        std::optional<std::string> bytes = ReadWhole(*target);
        if (!bytes) return false;  // replacing a file we could not read would lose it
        current = std::move(*bytes);
    }
    return ReplaceWith(*target, folder, edit(current), exists ? &st : nullptr);
}

}  // namespace plat::safefile
