// A file descriptor with one owner, which closes it on every way out of the code that opened it.
#pragma once

#include <unistd.h>

namespace plat {

class UniqueFd {
public:
    // Takes `fd` as it came from open(); a negative one, a failed open, is never closed.
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    // Hands the descriptor on to a new owner.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

}  // namespace plat
