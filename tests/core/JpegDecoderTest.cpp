// Decoding the windows' JPEG pictures: round trips, colour models and damaged data.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

#include "platform/core/JpegDecoder.h"

using namespace plat;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Compresses a picture whose samples come from `sample(x, y, component)`; only the tests compress.
Bytes Encode(int width, int height, int components, J_COLOR_SPACE space,
             const std::function<std::uint8_t(int, int, int)>& sample) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr err;
    // The error manager has to be in place before jpeg_create_compress, which may already report
    // errors through it. The standard one ends the process on a fatal error, so the sizes and
    // component counts passed in must be valid.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    // A null buffer makes jpeg_mem_dest allocate one and enlarge it as needed. The library stores
    // the final pointer and length here when compression finishes.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // The defaults depend on in_color_space, so that must be set before, and the quality after, or
    // it would be overwritten.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 95, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // One row of interleaved samples, reused for each line.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(width * components));
    // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
    while (cinfo.next_scanline < cinfo.image_height) {
        const int y = static_cast<int>(cinfo.next_scanline);
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < components; ++c) row[x * components + c] = sample(x, y, c);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copied after finishing, when size is final. Destroying the compressor does not release the
    // output buffer, so it is freed separately.
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// 64 × 32: red, green on the top half, blue, white below; each quarter one whole MCU
// so the colours keep clear of each other's edges.
Bytes Quarters() {
    static const std::uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    // The index picks the quarter: x = 48, y = 8 gives 0 * 2 + 1, green; x = 16, y = 24 gives 1 *
    // 2 + 0, blue.
    return Encode(64, 32, 3, JCS_RGB, [](int x, int y, int c) { return colours[(y / 16) * 2 + x / 32][c]; });
}

// Pixels are read as three bytes each, rows from the top and without padding: in a picture 64
// wide, x = 48, y = 8 starts at byte (8 * 64 + 48) * 3 = 1680. The tolerance of 12 allows for
// lossy compression.
void ExpectNear(const RgbImage& img, int x, int y, int r, int g, int b) {
    const std::uint8_t* p = &img.Pixels[(static_cast<std::size_t>(y) * img.Width + x) * 3];
    EXPECT_NEAR(p[0], r, 12) << "at " << x << "," << y;
    EXPECT_NEAR(p[1], g, 12) << "at " << x << "," << y;
    EXPECT_NEAR(p[2], b, 12) << "at " << x << "," << y;
}

// Sets the frame header's height and width (big-endian, after the SOF0 marker).
void PatchSize(Bytes& jpeg, int width, int height) {
    // After the two marker bytes come two of length and one of precision, which puts the height at
    // +5 and the width at +7. A size of 65000 is stored as FD E8. The bound keeps the last byte
    // written, +8, inside the data.
    for (std::size_t i = 0; i + 9 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(height);
            jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(width);
            return;
        }
    ADD_FAILURE() << "no SOF0 marker";
}

// Where the compressed picture data begins (the start-of-scan marker).
std::size_t ScanStart(const Bytes& jpeg) {
    for (std::size_t i = 0; i + 1 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xDA) return i;
    ADD_FAILURE() << "no SOS marker";
    return 0;
}

}  // namespace

TEST(JpegDecoder, RoundTripKeepsSizeRowOrderAndColours) {
    const Bytes jpeg = Quarters();
    int w = 0, h = 0;
    ASSERT_TRUE(ReadJpegSize(jpeg.data(), jpeg.size(), w, h));
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 32);

    RgbImage img;
    ASSERT_TRUE(DecodeJpeg(jpeg.data(), jpeg.size(), img));
    ASSERT_EQ(img.Width, 64);
    ASSERT_EQ(img.Height, 32);
    ASSERT_EQ(img.Pixels.size(), 64u * 32 * 3);
    EXPECT_FALSE(img.Empty());
    // The four points are the centres of the quarters, as far from the colour edges as possible.
    // Swapped rows or swapped red and blue would each show up.
    ExpectNear(img, 16, 8, 255, 0, 0);
    ExpectNear(img, 48, 8, 0, 255, 0);
    ExpectNear(img, 16, 24, 0, 0, 255);
    ExpectNear(img, 48, 24, 255, 255, 255);
}

TEST(JpegDecoder, GrayscaleAndCmykComeOutAsRgb) {
    const Bytes gray = Encode(16, 16, 1, JCS_GRAYSCALE, [](int, int, int) { return std::uint8_t{100}; });
    RgbImage img;
    ASSERT_TRUE(DecodeJpeg(gray.data(), gray.size(), img));
    ASSERT_EQ(img.Pixels.size(), 16u * 16 * 3);
    ExpectNear(img, 8, 8, 100, 100, 100);

    // The library marks CMYK pictures as Adobe ones, which store the inks inverted (255 = no ink):
    // red is full magenta and yellow ink on the left, nothing at all on the right.
    const Bytes cmyk = Encode(32, 16, 4, JCS_CMYK, [](int x, int, int c) {
        static const std::uint8_t red[4] = {255, 0, 0, 255};
        return x < 16 ? red[c] : std::uint8_t{255};
    });
    // Decodes into the picture that still holds the gray one, so the width of 32 also proves that
    // a success replaces the old contents.
    ASSERT_TRUE(DecodeJpeg(cmyk.data(), cmyk.size(), img));
    ASSERT_EQ(img.Width, 32);
    ExpectNear(img, 4, 8, 255, 0, 0);
    ExpectNear(img, 28, 8, 255, 255, 255);
}

TEST(JpegDecoder, DamagedDataFailsAndLeavesThePictureAlone) {
    const Bytes good = Quarters();
    // The data is built when the case runs; the lambdas refer to good, which outlives the table.
    struct Case {
        const char* name;
        std::function<Bytes()> make;
    };
    const Case cases[] = {
        {"empty", [] { return Bytes{}; }},
        {"not a JPEG", [] { return Bytes{'B', 'M', 0, 0, 1, 2, 3, 4, 5, 6, 7, 8}; }},
        {"start marker only", [] { return Bytes{0xFF, 0xD8}; }},
        {"cut in the header", [&] { return Bytes(good.begin(), good.begin() + 100); }},
        {"cut in the picture data", [&] { return Bytes(good.begin(), good.begin() + (ScanStart(good) + good.size()) / 2); }},
        {"zero width", [&] { Bytes b = good; PatchSize(b, 0, 32); return b; }},
        {"absurd size", [&] { Bytes b = good; PatchSize(b, 65000, 65000); return b; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes data = c.make();
        // A recognisable 1 × 1 picture: if the decoder stored sizes or pixels before it was sure
        // of success, these values would change.
        RgbImage img;
        img.Width = 1;
        img.Height = 1;
        img.Pixels = {1, 2, 3};
        EXPECT_FALSE(DecodeJpeg(data.data(), data.size(), img));
        EXPECT_EQ(img.Width, 1);
        EXPECT_EQ(img.Pixels, (Bytes{1, 2, 3}));
    }
    int w = -1, h = -1;
    Bytes huge = good;
    // 65000 is below the library's own limit of 65500 per side, so the refusal has to come from
    // the code under test. Decoded, the picture would take 65000 * 65000 * 3 bytes, over 12 GB.
    PatchSize(huge, 65000, 65000);
    EXPECT_FALSE(ReadJpegSize(huge.data(), huge.size(), w, h));
    EXPECT_FALSE(ReadJpegSize(nullptr, 0, w, h));
    const Bytes text{'h', 'e', 'l', 'l', 'o'};
    EXPECT_FALSE(ReadJpegSize(text.data(), text.size(), w, h));
    // Three failed calls have passed by now, and none of them may touch the caller's width.
    EXPECT_EQ(w, -1);
}
