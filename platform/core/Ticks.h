// The system tick counter: milliseconds since an arbitrary start, as an unsigned 32-bit count.
#pragma once

#include <cstdint>

namespace plat {

// Wraps around every 2^32 milliseconds (about 49.7 days), as the counter the game was designed on.
std::uint32_t GetTickCount();
void SleepMilliseconds(std::uint32_t ms);

}  // namespace plat
