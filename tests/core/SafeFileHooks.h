// The shared file's test hooks set for one test and put back after it, and a clock to set them to.
#pragma once

#include <ctime>
#include <utility>

#include "platform/core/SafeFile.h"

class ScopedHooks {
public:
    explicit ScopedHooks(plat::safefile::Hooks hooks) { plat::safefile::SetHooks(std::move(hooks)); }
    ~ScopedHooks() { plat::safefile::SetHooks({}); }
    ScopedHooks(const ScopedHooks&) = delete;
    ScopedHooks& operator=(const ScopedHooks&) = delete;
};

// The real-time clock moved on by seconds.
inline std::timespec ClockIn(std::time_t seconds) {
    std::timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    now.tv_sec += seconds;
    return now;
}

// Hooks whose clock stands a minute on, by when every stamp a test takes has settled.
inline plat::safefile::Hooks SettledClock() {
    plat::safefile::Hooks hooks;
    hooks.now = [] { return ClockIn(60); };
    return hooks;
}
