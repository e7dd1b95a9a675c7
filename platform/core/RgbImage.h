// A decoded picture: 8-bit red, green and blue triples, rows from top to bottom.
#pragma once

#include <cstdint>
#include <vector>

namespace plat {

struct RgbImage {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;  // Width * Height * 3 bytes

    bool Empty() const { return Width <= 0 || Height <= 0 || Pixels.empty(); }
};

// The largest picture any decoder will build. A header may claim any size; refusing
// more than this before allocating keeps a damaged file from exhausting memory.
constexpr std::int64_t kMaxImagePixels = 64LL * 1024 * 1024;

}  // namespace plat
