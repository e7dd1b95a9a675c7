// A file descriptor with one owner, which closes it on every way out of the code that opened it.
#pragma once

#include <unistd.h>

#include <utility>

namespace plat {

class UniqueFd {
public:
    // Takes `fd` as it came from open(); a negative one, a failed open, is never closed.
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd() = default;
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;
    UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        UniqueFd old(std::exchange(fd_, other.release()));
        return *this;
    }

    int get() const { return fd_; }
    // Hands the descriptor on to a new owner.
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_ = -1;
};

}  // namespace plat
