// The pause at start-up.
#include "shell/core/StartupWait.h"

namespace tolvi {

// Sleeps only for what remains and reads the counter again afterwards, so a sleep that returns
// early is followed by a shorter one.
void StartupWait(const std::function<std::uint32_t()>& ticks, const std::function<void(std::uint32_t)>& sleep) {
    const std::uint32_t start = ticks();
    const std::uint32_t wait = StartupWaitMilliseconds(start);
    for (;;) {
        const std::uint32_t elapsed = ticks() - start;
        if (elapsed >= wait) return;
        sleep(wait - elapsed);
    }
}

}  // namespace tolvi
