// Loading Windows bitmap (.bmp) picture files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/RgbImage.h"

namespace plat {

// Decodes a whole bitmap file held in memory: the file header, then an info header of
// 12 (core), 40, 52, 56, 108 or 124 bytes; 1, 4 and 8 bits per pixel with a palette,
// 16 (555 or bit-field masks), 24 and 32; uncompressed, bit fields, RLE8 and RLE4;
// bottom-up or top-down rows. False, with out untouched, for anything damaged,
// truncated, unsupported, larger than kMaxImagePixels, or run-length data too short to
// paint the picture its header claims.
bool DecodeBmp(const std::uint8_t* data, std::size_t size, RgbImage& out);

// Loads a bitmap file. Only regular files are opened (never waits on a FIFO or device)
// and only up to kMaxMediaFileBytes. The whole file is read before out changes; on
// failure out keeps its picture. A file of zero bytes loads as an empty picture.
bool LoadBmpFile(const std::string& path, RgbImage& out);

}  // namespace plat
