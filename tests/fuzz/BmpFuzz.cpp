// Fuzzes the bitmap decoder. Properties: a decoded picture holds exactly its pixels, and no picture
// is larger than its bytes can paint (a run of two bytes paints at most 255 pixels, a byte of
// uncompressed data at most 8), so a small file never takes a large amount of memory.
#include "FuzzCheck.h"
#include "platform/core/BmpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::RgbImage image;
    if (!plat::DecodeBmp(data, size, image)) {
        FUZZ_CHECK(image.Pixels.empty() && image.Width == 0);
        return 0;
    }
    const auto pixels = static_cast<std::uint64_t>(image.Width) * static_cast<std::uint64_t>(image.Height);
    FUZZ_CHECK(image.Width > 0 && image.Height > 0);
    FUZZ_CHECK(image.Pixels.size() == pixels * 3);
    FUZZ_CHECK(pixels <= 128 * static_cast<std::uint64_t>(size));
    return 0;
}
