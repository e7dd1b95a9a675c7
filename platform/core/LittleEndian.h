// Numbers stored little-endian, lowest byte first, as bitmap and wave files store theirs.
#pragma once

#include <cstdint>

namespace plat {

// The 16-bit and 32-bit unsigned numbers whose bytes start at `p`.
inline std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::uint32_t Le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace plat
