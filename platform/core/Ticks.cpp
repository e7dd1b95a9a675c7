// The system tick counter.
#include "platform/core/Ticks.h"

#include <chrono>
#include <thread>

namespace plat {

std::uint32_t GetTickCount() {
    // The steady clock keeps changes to the system time from moving the count.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    // Keeping only the low 32 bits produces the wrap.
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Blocks the calling thread for at least `ms`.
void SleepMilliseconds(std::uint32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace plat
