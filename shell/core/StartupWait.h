// The pause at start-up that keeps the splash window on screen for a moment.
#pragma once

#include <cstdint>
#include <functional>

namespace tolvi {

// How long the wait lasts when the first reading of the millisecond counter is `firstCount`:
// until the counter's whole-second count has risen by 2, that is 1001 to 2000 milliseconds.
constexpr std::uint32_t StartupWaitMilliseconds(std::uint32_t firstCount) { return 2000 - firstCount % 1000; }

// Waits that long, handling no message meanwhile. The counter may wrap around during the wait:
// the elapsed time is taken as an unsigned difference, so the wait still ends on time.
void StartupWait(const std::function<std::uint32_t()>& ticks, const std::function<void(std::uint32_t)>& sleep);

}  // namespace tolvi
