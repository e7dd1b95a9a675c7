// Fuzzes the JPEG decoder. Properties: a picture that decodes has the size its header gives and
// holds exactly its pixels; nothing ends the process.
#include "FuzzCheck.h"
#include "platform/core/JpegDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int width = 0, height = 0;
    const bool header = plat::ReadJpegSize(data, size, width, height);
    plat::RgbImage image;
    if (!plat::DecodeJpeg(data, size, image)) return 0;
    FUZZ_CHECK(header && image.Width == width && image.Height == height);
    FUZZ_CHECK(image.Pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3);
    return 0;
}
