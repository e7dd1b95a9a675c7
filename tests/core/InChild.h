// Runs a piece of a test in a child process, as one more copy of the game or as an ordinary player,
// and waits, within the common bound, for it or for a state another process brings about.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <thread>

#include "support/StateWait.h"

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

// Whether the state came to hold within the common bound; a busy machine may take seconds.
inline bool WaitUntil(const std::function<bool()>& holds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStateWaitMs);
    while (!holds()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The child's exit status; -1 when it did not exit by itself. A child still running at the end of
// the common bound is killed, so a hang fails its test instead of stopping the run.
inline int ExitStatus(pid_t pid) {
    int status = 0;
    pid_t ended = 0;
    if (!WaitUntil([&] { return (ended = ::waitpid(pid, &status, WNOHANG)) != 0; })) {
        ::kill(pid, SIGKILL);
        ended = ::waitpid(pid, &status, 0);
    }
    if (ended != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// Runs body as a player and gives its exit status.
inline int AsPlayer(const std::function<void()>& body) { return ExitStatus(InChild(body, true)); }
