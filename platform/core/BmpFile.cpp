// Bitmap file decoding: headers, palettes, bit fields and run-length data.
#include "platform/core/BmpFile.h"

#include <algorithm>
#include <array>
#include <bit>
#include <new>
#include <utility>
#include <vector>

#include "platform/core/LittleEndian.h"
#include "platform/core/MediaFile.h"

namespace plat {

namespace {

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kCoreHeaderBytes = 12;
constexpr std::size_t kInfoHeaderBytes = 40;

struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0;  // always positive; topDown tells the row order
    bool topDown = false;
    int bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::array<std::uint32_t, 3> masks{};  // red, green, blue; used for 16 and 32 bits
    std::size_t paletteAt = 0;
    std::size_t paletteEntries = 0;
    std::size_t paletteEntryBytes = 4;
    std::size_t pixelsAt = 0;
};

// Bytes of one stored row: rows are padded to whole 32-bit words.
std::uint64_t RowStride(const Header& h) { return (static_cast<std::uint64_t>(h.width) * h.bpp + 31) / 32 * 4; }

bool KnownInfoHeaderSize(std::size_t bytes) {
    return bytes == 40 || bytes == 52 || bytes == 56 || bytes == 108 || bytes == 124;
}

bool ReadHeader(const std::uint8_t* data, std::size_t size, Header& h) {
    if (size < kFileHeaderBytes + 4 || data[0] != 'B' || data[1] != 'M') return false;
    const std::size_t pixelsAt = Le32(data + 10);
    const std::size_t headerBytes = Le32(data + 14);
    std::size_t headerEnd = kFileHeaderBytes + headerBytes;
    std::uint32_t colorsUsed = 0;

    if (headerBytes == kCoreHeaderBytes) {
        if (size < headerEnd) return false;
        h.width = Le16(data + 18);
        h.height = Le16(data + 20);
        h.bpp = Le16(data + 24);
        if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 24) return false;
        h.paletteEntryBytes = 3;
    } else if (KnownInfoHeaderSize(headerBytes)) {
        if (size < headerEnd) return false;
        const auto width = static_cast<std::int32_t>(Le32(data + 18));
        const auto height = static_cast<std::int32_t>(Le32(data + 22));
        h.width = width;
        h.topDown = height < 0;
        h.height = height < 0 ? -static_cast<std::int64_t>(height) : height;
        h.bpp = Le16(data + 28);
        h.compression = Le32(data + 30);
        colorsUsed = Le32(data + 46);
        if (h.compression == kBiBitfields) {
            // A plain info header is followed by the three masks; the larger ones hold them.
            const std::size_t masksAt = kFileHeaderBytes + kInfoHeaderBytes;
            if (headerBytes == kInfoHeaderBytes) headerEnd += 12;
            if (size < headerEnd) return false;
            for (int i = 0; i < 3; ++i) h.masks[i] = Le32(data + masksAt + 4 * i);
        }
    } else {
        return false;
    }

    if (h.width <= 0 || h.height <= 0 || h.width * h.height > kMaxImagePixels) return false;

    switch (h.compression) {
        case kBiRgb:
            if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32) return false;
            if (h.bpp == 16) h.masks = {0x7C00, 0x03E0, 0x001F};
            if (h.bpp == 32) h.masks = {0xFF0000, 0x00FF00, 0x0000FF};
            break;
        case kBiRle8:
            if (h.bpp != 8) return false;
            break;
        case kBiRle4:
            if (h.bpp != 4) return false;
            break;
        case kBiBitfields:
            if (h.bpp != 16 && h.bpp != 32) return false;
            break;
        default:
            return false;
    }

    if (h.bpp <= 8) {
        const std::size_t full = std::size_t{1} << h.bpp;
        h.paletteEntries = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
        h.paletteAt = headerEnd;
        if (h.paletteAt + h.paletteEntries * h.paletteEntryBytes > size) return false;
    }
    if (pixelsAt < headerEnd || pixelsAt >= size) return false;
    h.pixelsAt = pixelsAt;
    // Uncompressed rows must all be in the file before anything is allocated for them;
    // the last row's padding is sometimes left off, but its pixels must be there.
    if (h.compression == kBiRgb || h.compression == kBiBitfields) {
        const std::uint64_t rowBits = static_cast<std::uint64_t>(h.width) * h.bpp;
        const std::uint64_t needed = RowStride(h) * (h.height - 1) + (rowBits + 7) / 8;
        if (needed > size - h.pixelsAt) return false;
    } else {
        // A run paints at most 255 pixels from two bytes, a literal fewer a byte. A picture its data
        // cannot paint is refused: otherwise a file of a few bytes, whose runs skip the rest, would
        // claim a picture that takes hundreds of megabytes.
        const std::uint64_t paintable = (size - h.pixelsAt) / 2 * 255;
        if (static_cast<std::uint64_t>(h.width * h.height) > paintable) return false;
    }
    return true;
}

// One colour channel of a bit-field pixel: where it sits and how wide it is.
struct Channel {
    int shift = 0;
    int bits = 0;

    std::uint8_t Extract(std::uint32_t pixel) const {
        if (bits == 0) return 0;
        const std::uint64_t max = (std::uint64_t{1} << bits) - 1;
        const std::uint64_t value = (pixel >> shift) & max;
        if (bits >= 8) return static_cast<std::uint8_t>(value >> (bits - 8));
        return static_cast<std::uint8_t>((value * 255 + max / 2) / max);
    }
};

// Masks must be contiguous, disjoint and fit the pixel; anything else is a broken file.
bool MakeChannels(const std::array<std::uint32_t, 3>& masks, int bpp, std::array<Channel, 3>& out) {
    std::uint32_t seen = 0;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t m = masks[i];
        if (m == 0) {
            out[i] = {};
            continue;
        }
        if (bpp == 16 && m > 0xFFFF) return false;
        if (seen & m) return false;
        seen |= m;
        const int shift = std::countr_zero(m);
        const std::uint32_t run = m >> shift;
        if ((run & (run + 1)) != 0) return false;
        out[i] = {shift, std::popcount(run)};
    }
    return seen != 0;
}

using Palette = std::array<std::array<std::uint8_t, 3>, 256>;

// Entries past the stored palette read as black, so no index can reach outside it.
Palette ReadPalette(const std::uint8_t* data, const Header& h) {
    Palette palette{};
    for (std::size_t i = 0; i < h.paletteEntries; ++i) {
        const std::uint8_t* e = data + h.paletteAt + i * h.paletteEntryBytes;
        palette[i] = {e[2], e[1], e[0]};
    }
    return palette;
}

// Where the file's row number `row` (counted in file order) lands in the picture.
std::uint8_t* RowStart(std::vector<std::uint8_t>& pixels, const Header& h, std::int64_t row) {
    const std::int64_t y = h.topDown ? row : h.height - 1 - row;
    return pixels.data() + static_cast<std::size_t>(y * h.width * 3);
}

// Uncompressed and bit-field rows; ReadHeader has checked that every row is in the file.
bool DecodeRows(const std::uint8_t* data, const Header& h, std::vector<std::uint8_t>& pixels) {
    const std::uint64_t stride = RowStride(h);
    std::array<Channel, 3> channels{};
    if ((h.bpp == 16 || h.bpp == 32) && !MakeChannels(h.masks, h.bpp, channels)) return false;
    const Palette palette = ReadPalette(data, h);

    for (std::int64_t row = 0; row < h.height; ++row) {
        const std::uint8_t* src = data + h.pixelsAt + row * stride;
        std::uint8_t* dst = RowStart(pixels, h, row);
        for (std::int64_t x = 0; x < h.width; ++x, dst += 3) {
            switch (h.bpp) {
                case 1:
                case 4:
                case 8: {
                    const std::uint64_t bit = static_cast<std::uint64_t>(x) * h.bpp;
                    const int shift = 8 - h.bpp - static_cast<int>(bit % 8);
                    const int index = (src[bit / 8] >> shift) & ((1 << h.bpp) - 1);
                    std::copy(palette[index].begin(), palette[index].end(), dst);
                    break;
                }
                case 24: {
                    const std::uint8_t* p = src + x * 3;
                    dst[0] = p[2];
                    dst[1] = p[1];
                    dst[2] = p[0];
                    break;
                }
                default: {
                    const std::uint8_t* p = src + x * (h.bpp / 8);
                    const std::uint32_t value = h.bpp == 16 ? Le16(p) : Le32(p);
                    for (int c = 0; c < 3; ++c) dst[c] = channels[c].Extract(value);
                    break;
                }
            }
        }
    }
    return true;
}

// Run-length data (RLE8, or RLE4 with two pixels a byte). Pixels the runs skip keep
// palette colour 0. The stream must reach its end marker or cover every row.
bool DecodeRle(const std::uint8_t* data, std::size_t size, const Header& h, std::vector<std::uint8_t>& pixels) {
    const Palette palette = ReadPalette(data, h);
    for (std::size_t i = 0; i < pixels.size(); i += 3) std::copy(palette[0].begin(), palette[0].end(), &pixels[i]);

    const bool four = h.compression == kBiRle4;
    std::int64_t x = 0, row = 0;
    auto put = [&](int index) {
        if (x < h.width) std::copy(palette[index].begin(), palette[index].end(), RowStart(pixels, h, row) + x * 3);
        ++x;
    };
    std::size_t pos = h.pixelsAt;
    while (row < h.height) {
        if (size - pos < 2) return false;
        const std::uint8_t count = data[pos], value = data[pos + 1];
        pos += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i) put(four ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
            continue;
        }
        switch (value) {
            case 0:  // end of row
                x = 0;
                ++row;
                break;
            case 1:  // end of picture
                return true;
            case 2:  // move right and up
                if (size - pos < 2) return false;
                x += data[pos];
                row += data[pos + 1];
                pos += 2;
                break;
            default: {  // a literal run, padded to an even number of bytes
                const std::size_t bytes = four ? (value + 1) / 2 : value;
                if (size - pos < bytes) return false;
                for (int i = 0; i < value; ++i) {
                    const std::uint8_t b = data[pos + (four ? i / 2 : i)];
                    put(four ? (i % 2 == 0 ? b >> 4 : b & 15) : b);
                }
                pos += bytes + (bytes & 1);
                if (pos > size) pos = size;
                break;
            }
        }
    }
    return true;
}

}  // namespace

bool DecodeBmp(const std::uint8_t* data, std::size_t size, RgbImage& out) {
    if (data == nullptr) return false;
    Header h;
    if (!ReadHeader(data, size, h)) return false;
    std::vector<std::uint8_t> pixels;
    try {
        pixels.resize(static_cast<std::size_t>(h.width * h.height * 3));
    } catch (const std::bad_alloc&) {
        return false;
    }
    const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
    if (!(rle ? DecodeRle(data, size, h, pixels) : DecodeRows(data, h, pixels))) return false;
    out.Width = static_cast<int>(h.width);
    out.Height = static_cast<int>(h.height);
    out.Pixels = std::move(pixels);
    return true;
}

bool LoadBmpFile(const std::string& path, RgbImage& out) {
    std::vector<std::uint8_t> bytes;
    std::size_t fileSize = 0;
    if (!ReadMediaFile(path, kMaxMediaFileBytes, bytes, fileSize)) return false;
    if (bytes.empty()) {
        out = RgbImage{};
        return true;
    }
    return DecodeBmp(bytes.data(), bytes.size(), out);
}

}  // namespace plat
