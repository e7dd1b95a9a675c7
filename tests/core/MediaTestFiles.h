// Scratch folder and file helpers for the picture and sound loader tests, and a bitmap file writer.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Colors.h"

namespace mediatest {

// Replaces a file already at that path and returns the path, so a call can stand directly in a
// loader's argument. Binary mode keeps the bytes unconverted.
inline std::string WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Low byte first, as bitmap files require; bits above the sixteenth are dropped.
inline void Put16(std::vector<std::uint8_t>& v, std::uint32_t x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}

// Low half first, so 0x12345678 becomes 78 56 34 12.
inline void Put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

// A bitmap file as its fields say, written field by field, so a test can store any header it likes.
struct Bmp {
    // 12 selects the short header with 16-bit sizes; other values use the 40-byte field layout,
    // padded with zeros when larger.
    int headerBytes = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    int bpp = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> masks;  // after a 40-byte header, inside a larger one
    std::vector<plat::Rgb> palette;
    // Written as given and not taken from palette, so the two may disagree.
    std::uint32_t colorsUsed = 0;
    // Stored unchanged, so the caller pads the rows to four bytes: the default 3 × 2 at 24 bits
    // needs two rows of 12.
    std::vector<std::uint8_t> pixels;
};

// Headers, masks and palette are gathered first because the file header needs their length. With a
// 40-byte header, no palette and 24 pixel bytes, the pixels start at 14 + 40 = 54 and the file
// size is 78.
inline std::vector<std::uint8_t> BuildBmp(const Bmp& b) {
    std::vector<std::uint8_t> info;
    if (b.headerBytes == 12) {
        Put32(info, 12);
        Put16(info, static_cast<std::uint32_t>(b.width));
        Put16(info, static_cast<std::uint32_t>(b.height));
        Put16(info, 1);
        Put16(info, b.bpp);
    } else {
        Put32(info, b.headerBytes);
        Put32(info, static_cast<std::uint32_t>(b.width));
        Put32(info, static_cast<std::uint32_t>(b.height));
        Put16(info, 1);
        Put16(info, b.bpp);
        Put32(info, b.compression);
        Put32(info, static_cast<std::uint32_t>(b.pixels.size()));
        Put32(info, 2835);
        Put32(info, 2835);
        Put32(info, b.colorsUsed);
        Put32(info, 0);
        for (std::uint32_t m : b.masks) Put32(info, m);
        // Masks already added count towards the larger header; the zeros fill the rest of it.
        if (b.headerBytes > 40) info.resize(b.headerBytes, 0);
    }
    for (const plat::Rgb& c : b.palette) {
        info.insert(info.end(), {c.b, c.g, c.r});
        // Palette entries have a fourth, zero byte except after the 12-byte header.
        if (b.headerBytes != 12) info.push_back(0);
    }
    std::vector<std::uint8_t> file{'B', 'M'};
    Put32(file, static_cast<std::uint32_t>(14 + info.size() + b.pixels.size()));
    Put32(file, 0);
    Put32(file, static_cast<std::uint32_t>(14 + info.size()));
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), b.pixels.begin(), b.pixels.end());
    return file;
}

// A run-length (RLE8) bitmap of two colours whose pixel data are the given runs.
inline Bmp Rle8(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> runs) {
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = 8;
    b.compression = 1;
    b.palette = {{0, 0, 0}, {255, 0, 0}};
    b.colorsUsed = 2;
    b.pixels = std::move(runs);
    return b;
}

// Runs that paint every pixel of every row in the second colour, 255 pixels a run: a picture that
// is big when decoded and small as a file (8192 x 8192 in 557 KB).
inline std::vector<std::uint8_t> PaintedRows(int width, int height) {
    std::vector<std::uint8_t> runs;
    for (int row = 0; row < height; ++row) {
        for (int left = width; left > 0; left -= 255) runs.insert(runs.end(), {static_cast<std::uint8_t>(std::min(left, 255)), 1});
        runs.insert(runs.end(), {0x00, 0x00});
    }
    runs.insert(runs.end(), {0x00, 0x01});
    return runs;
}

}  // namespace mediatest
