// Runs a piece of a test in a child process, as one more copy of the game or as an ordinary player.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Runs body in a child process, which exits with 0 when body returns and 1 when it throws.
// As a player, the child leaves root for the unprivileged user nobody first (exit 2 when it
// cannot): CI runs as root, whom no permission bit stops. Run by anyone else it is that user.
inline pid_t InChild(const std::function<void()>& body, bool asPlayer = false) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        if (asPlayer && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(2);
        try {
            body();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return pid;
}

// The child's exit status; -1 when it did not exit by itself.
inline int ExitStatus(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs body as a player and gives its exit status.
inline int AsPlayer(const std::function<void()>& body) { return ExitStatus(InChild(body, true)); }
