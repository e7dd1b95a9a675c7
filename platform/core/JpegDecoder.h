// Decoding the JPEG pictures stored with the game's windows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/core/RgbImage.h"

namespace plat {

// Reads only the header: the picture's size, without decoding it. False for data that is
// no JPEG, has no complete header, or claims a picture larger than kMaxImagePixels.
bool ReadJpegSize(const std::uint8_t* data, std::size_t size, int& width, int& height);

// Decodes the whole picture into RGB; grayscale and CMYK pictures are converted.
// False, with out untouched, for empty, damaged or truncated data; never ends the process.
bool DecodeJpeg(const std::uint8_t* data, std::size_t size, RgbImage& out);

}  // namespace plat
