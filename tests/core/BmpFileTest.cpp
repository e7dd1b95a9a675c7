// Loading bitmap files: every stored depth and compression, damaged headers and odd paths.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <vector>

#include "MediaTestFiles.h"
#include "platform/core/BmpFile.h"
#include "platform/core/Colors.h"
#include "platform/core/MediaFile.h"

using namespace plat;
using namespace mediatest;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Checks the bitmap decoder against files assembled in memory: a test fills in a Bmp, Rows packs
// its pixel values, BuildBmp makes the file bytes, and the decoded result is compared pixel by
// pixel. Files store the bottom row first unless the height is negative, while expected pictures
// list the top row first, so most pixel data here looks upside down beside its expectation. Input
// that must be refused is decoded into the Marker picture, and ExpectMarker then shows that the
// refusal left the caller's picture unchanged. The last two tests go through LoadBmpFile and real
// paths.
constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255},
    kYellow{255, 255, 0}, kCyan{0, 255, 255}, kMagenta{255, 0, 255};

// Palette used by the indexed cases: index n is the n-th colour here.
const std::vector<Rgb> kPalette{kBlack, kRed, kGreen, kBlue, kWhite, kYellow, kCyan, kMagenta};

// The 3 × 2 picture most cases store, top row first.
const std::array<Rgb, 6> kPicture{kRed, kGreen, kBlue, kWhite, kYellow, kCyan};

// Packs rows (in file order) of `bpp`-bit values, each row padded to four bytes.
Bytes Rows(int bpp, const std::vector<std::vector<std::uint32_t>>& rows) {
    Bytes out;
    for (const auto& row : rows) {
        Bytes r;
        if (bpp < 8) {
            // Rounds up to whole bytes: three 4-bit values are 12 bits and take 2 bytes. The zero
            // fill matters because the values are OR-ed in.
            r.assign((row.size() * bpp + 7) / 8, 0);
            // The leftmost pixel takes the highest bits of its byte: the 4-bit row 4, 5, 6 becomes
            // 0x45 0x60, and the 1-bit row 1, 1, 0 becomes 0xC0.
            for (std::size_t x = 0; x < row.size(); ++x)
                r[x * bpp / 8] |= static_cast<std::uint8_t>(row[x] << (8 - bpp - x * bpp % 8));
        } else {
            // Whole-byte values go out low byte first, so the 24-bit value 0xFF0000 is stored as
            // 00 00 FF.
            for (std::uint32_t v : row)
                for (int i = 0; i < bpp / 8; ++i) r.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
        // Three 24-bit pixels make 9 bytes and are padded to 12; three 16-bit pixels make 6 and
        // are padded to 8.
        r.resize((r.size() + 3) / 4 * 4, 0);
        out.insert(out.end(), r.begin(), r.end());
    }
    return out;
}

// A direct-colour value of a colour made of full and empty channels.
std::uint32_t Value(Rgb c, std::array<std::uint32_t, 3> masks) {
    // A full channel equals its whole mask, so no scaling is needed: yellow in 565 is 0xF800 |
    // 0x07E0 = 0xFFE0. A partly filled channel would come out as full.
    return (c.r ? masks[0] : 0) | (c.g ? masks[1] : 0) | (c.b ? masks[2] : 0);
}

// kPicture stored bottom-up in a direct-colour format.
Bytes DirectRows(int bpp, std::array<std::uint32_t, 3> masks) {
    auto row = [&](int first) {
        return std::vector<std::uint32_t>{Value(kPicture[first], masks), Value(kPicture[first + 1], masks),
                                          Value(kPicture[first + 2], masks)};
    };
    // The bottom row (white, yellow, cyan) starts at index 3 of kPicture and goes first.
    return Rows(bpp, {row(3), row(0)});
}

Bytes Bgr24Rows() {
    return DirectRows(24, {0xFF0000, 0x00FF00, 0x0000FF});
}

// Decoded pixels are three bytes each in red, green, blue order, top row first and without row
// padding. The position must lie inside the picture.
Rgb At(const RgbImage& img, int x, int y) {
    const std::uint8_t* p = &img.Pixels[(static_cast<std::size_t>(y) * img.Width + x) * 3];
    return {p[0], p[1], p[2]};
}

// The size checks come first because At indexes straight into Pixels. A failed ASSERT leaves only
// this helper, not the test that called it. Index 4 is x 1, y 1.
void ExpectPicture(const RgbImage& img, const std::array<Rgb, 6>& expected) {
    ASSERT_EQ(img.Width, 3);
    ASSERT_EQ(img.Height, 2);
    ASSERT_EQ(img.Pixels.size(), 18u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(img, i % 3, i / 3), expected[i]) << "pixel " << i;
}

// A picture no test file here contains, so that any write to the output by a refused decode shows
// up in ExpectMarker.
RgbImage Marker() {
    RgbImage img;
    img.Width = 1;
    img.Height = 1;
    img.Pixels = {7, 8, 9};
    return img;
}

void ExpectMarker(const RgbImage& img) {
    EXPECT_EQ(img.Width, 1);
    EXPECT_EQ(img.Height, 1);
    EXPECT_EQ(img.Pixels, (Bytes{7, 8, 9}));
}

}  // namespace

TEST(BmpDecoder, DecodesEveryDepthAndHeader) {
    Bmp oneBit;
    oneBit.bpp = 1;
    oneBit.palette = {kRed, kCyan};
    // The first row listed is the bottom one: cyan, cyan, red. Two palette entries cover both
    // values a single bit can hold.
    oneBit.pixels = Rows(1, {{1, 1, 0}, {0, 1, 0}});

    Bmp fourBits;
    fourBits.bpp = 4;
    fourBits.palette = kPalette;
    fourBits.colorsUsed = 8;
    fourBits.pixels = Rows(4, {{4, 5, 6}, {1, 2, 3}});

    Bmp eightBits = fourBits;
    eightBits.bpp = 8;
    eightBits.pixels = Rows(8, {{4, 5, 6}, {1, 2, 3}});

    Bmp coreFourBits = fourBits;  // the old header: three-byte palette entries, always 16 of them
    coreFourBits.headerBytes = 12;
    // Filling up with black keeps indices 0 to 7 as they were, so the fourBits pixels still give
    // kPicture.
    coreFourBits.palette.resize(16, kBlack);

    Bmp rgb555;
    rgb555.bpp = 16;
    // With no masks given, 16-bit pixels must be read as five bits per channel, the top bit
    // unused.
    rgb555.pixels = DirectRows(16, {0x7C00, 0x03E0, 0x001F});

    Bmp rgb565 = rgb555;
    rgb565.compression = 3;
    // Green has six bits here. Its 0x07E0 read as 555 would gain a red of 1 in 31, so a decoder
    // that ignores the masks fails this case.
    rgb565.masks = {0xF800, 0x07E0, 0x001F};
    rgb565.pixels = DirectRows(16, {0xF800, 0x07E0, 0x001F});

    Bmp v5rgb565 = rgb565;
    v5rgb565.headerBytes = 124;

    Bmp bgr24;
    bgr24.pixels = Bgr24Rows();

    Bmp lastRowUnpadded = bgr24;
    // Each row has 9 bytes of pixels and 3 of padding. Dropping the final 3 removes padding only,
    // so every pixel is still there and the file must load.
    lastRowUnpadded.pixels.resize(lastRowUnpadded.pixels.size() - 3);

    Bmp xrgb32;
    xrgb32.bpp = 32;
    xrgb32.pixels = DirectRows(32, {0xFF0000, 0x00FF00, 0x0000FF});

    Bmp xbgr32 = xrgb32;
    xbgr32.compression = 3;
    // Red and blue change places against xrgb32, so falling back on the usual channel order would
    // swap them in the result.
    xbgr32.masks = {0x0000FF, 0x00FF00, 0xFF0000};
    xbgr32.pixels = DirectRows(32, {0x0000FF, 0x00FF00, 0xFF0000});

    Bmp v4xbgr32 = xbgr32;
    v4xbgr32.headerBytes = 108;

    struct Case {
        const char* name;
        Bmp bmp;
        std::array<Rgb, 6> expected;
    };
    const Case cases[] = {
        {"1 bit", oneBit, {kRed, kCyan, kRed, kCyan, kCyan, kRed}},
        {"4 bits", fourBits, kPicture},
        {"8 bits", eightBits, kPicture},
        {"core header, 4 bits", coreFourBits, kPicture},
        {"16 bits, default 555", rgb555, kPicture},
        {"16 bits, 565 bit fields", rgb565, kPicture},
        {"16 bits, 565 in a V5 header", v5rgb565, kPicture},
        {"24 bits", bgr24, kPicture},
        {"24 bits, last row unpadded", lastRowUnpadded, kPicture},
        {"32 bits", xrgb32, kPicture},
        {"32 bits, bit fields", xbgr32, kPicture},
        {"32 bits, bit fields in a V4 header", v4xbgr32, kPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = BuildBmp(c.bmp);
        RgbImage img;
        // A failed decode ends the whole test, since there is no picture to compare; the cases
        // after it do not run.
        ASSERT_TRUE(DecodeBmp(file.data(), file.size(), img));
        ExpectPicture(img, c.expected);
    }
}

TEST(BmpDecoder, NegativeHeightStoresTheTopRowFirst) {
    Bmp b;
    b.height = -2;
    // Listed top row first, as the negative height demands. If the sign were ignored, white,
    // yellow and cyan would land on top.
    b.pixels = Rows(24, {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0xFFFF00, 0x00FFFF}});
    const Bytes file = BuildBmp(b);
    RgbImage img;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), img));
    ExpectPicture(img, kPicture);
}

TEST(BmpDecoder, BitFieldChannelsScaleToEightBits) {
    Bmp b;
    b.width = 2;
    b.height = 1;
    b.bpp = 16;
    b.pixels = Rows(16, {{0x4210, 0x7FFF}});  // 16 of 31 in each channel; full white
    Bytes file = BuildBmp(b);
    RgbImage img;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), img));
    // 16 * 255 / 31 is 131.6, so the channel must be scaled and rounded: cutting off gives 131 and
    // a bare shift by three bits gives 128.
    EXPECT_EQ(At(img, 0, 0), (Rgb{132, 132, 132}));
    EXPECT_EQ(At(img, 1, 0), kWhite);

    b.compression = 3;
    b.masks = {0xF800, 0x07E0, 0x001F};
    b.pixels = Rows(16, {{0x0400, 0x0001}});  // green 32 of 63; blue 1 of 31
    file = BuildBmp(b);
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), img));
    // 32 * 255 / 63 is 129.5, which rounds to 130; the blue below is 1 * 255 / 31 = 8.2, which
    // gives 8.
    EXPECT_EQ(At(img, 0, 0), (Rgb{0, 130, 0}));
    EXPECT_EQ(At(img, 1, 0), (Rgb{0, 0, 8}));
}

TEST(BmpDecoder, IndicesPastTheStoredPaletteReadAsBlack) {
    Bmp b;
    b.width = 2;
    b.height = 1;
    b.bpp = 8;
    b.palette = {kRed, kGreen};
    b.colorsUsed = 2;
    // Index 200 lies far beyond the two stored colours; it must give black rather than fail the
    // file or read the bytes after the palette.
    b.pixels = Rows(8, {{1, 200}});
    const Bytes file = BuildBmp(b);
    RgbImage img;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), img));
    EXPECT_EQ(At(img, 0, 0), kGreen);
    EXPECT_EQ(At(img, 1, 0), kBlack);
}

TEST(BmpDecoder, RunLengthDataWithLiteralsMovesAndClipping) {
    Bmp rle8;
    rle8.width = 4;
    rle8.height = 3;
    rle8.bpp = 8;
    rle8.compression = 1;
    rle8.palette = kPalette;
    rle8.colorsUsed = 8;
    // The end of row puts the position at x 0 of the middle row, so the move lands on x 1 of the
    // top row. Pixels that no code paints take index 0, which is black in kPalette.
    rle8.pixels = {
        0x02, 1,                // bottom row: two red,
        0x00, 0x03, 2, 3, 4, 0, // then green, blue and a white past the right edge (padded literal)
        0x00, 0x00,             // end of row
        0x00, 0x02, 1, 1,       // move one right and one up: the middle row stays colour 0
        0x01, 4,                // one white
        0x00, 0x01,             // end of picture
    };
    Bytes file = BuildBmp(rle8);
    RgbImage img;
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), img));
    ASSERT_EQ(img.Width, 4);
    ASSERT_EQ(img.Height, 3);
    const Rgb rle8Expected[12] = {kBlack, kWhite, kBlack, kBlack,   // top: the file's last row
                                  kBlack, kBlack, kBlack, kBlack,
                                  kRed,   kRed,   kGreen, kBlue};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(At(img, i % 4, i / 4), rle8Expected[i]) << "RLE8 pixel " << i;

    Bmp rle4 = rle8;
    rle4.width = 5;
    rle4.height = 2;
    rle4.bpp = 4;
    rle4.compression = 2;
    // A run alternates the two halves of its colour byte, so five pixels of 0x12 are 1, 2, 1, 2,
    // 1. The literal's three values fill 0x34 and the high half of 0x50; that is already two
    // bytes, so no padding byte follows, unlike the literal above.
    rle4.pixels = {
        0x05, 0x12,             // bottom row: red, green, red, green, red
        0x00, 0x00,
        0x00, 0x03, 0x34, 0x50, // literal: blue, white, yellow
        0x00, 0x01,
    };
    file = BuildBmp(rle4);
    ASSERT_TRUE(DecodeBmp(file.data(), file.size(), img));
    ASSERT_EQ(img.Width, 5);
    const Rgb rle4Expected[10] = {kBlue, kWhite, kYellow, kBlack, kBlack, kRed, kGreen, kRed, kGreen, kRed};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(At(img, i % 5, i / 5), rle4Expected[i]) << "RLE4 pixel " << i;
}

// A few bytes of runs that skip to the end must not claim a picture of any size they like.
TEST(BmpDecoder, RunLengthPicturesClaimNoMoreThanTheirRunsCanPaint) {
    Bmp b;
    b.bpp = 8;
    b.compression = 1;
    b.palette = kPalette;
    b.colorsUsed = 8;
    // Two runs of 255 and the end of the picture: three two-byte codes may paint 765 pixels.
    b.pixels = {0xFF, 1, 0xFF, 2, 0x00, 0x01};
    // 255 x 3 and 765 x 1 both hold exactly 765 pixels and load, while 766 x 1 is one too many.
    // The bound counts all three codes at 255 pixels each, even the end code, although the two
    // runs paint 510 at most.
    const struct {
        std::int32_t width, height;
        bool loads;
    } cases[] = {{255, 3, true}, {765, 1, true}, {766, 1, false}, {64, 64, false}, {8192, 8192, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        b.width = c.width;
        b.height = c.height;
        const Bytes file = BuildBmp(b);
        RgbImage img = Marker();
        EXPECT_EQ(DecodeBmp(file.data(), file.size(), img), c.loads);
        if (c.loads) EXPECT_EQ(At(img, 0, c.height - 1), kRed);  // the first run, on the bottom row
        else ExpectMarker(img);
    }
}

TEST(BmpDecoder, RejectsDamagedOrUnsupportedFiles) {
    Bmp good;
    good.pixels = Bgr24Rows();
    const Bytes goodFile = BuildBmp(good);

    // Changes a copy of the good picture before the file is built, so each case differs from a
    // loadable file only in what its lambda sets.
    auto with = [&](auto change) {
        Bmp b = good;
        change(b);
        return BuildBmp(b);
    };
    // Overwrites four bytes of the finished file, low byte first. Offset 10 holds the position of
    // the pixel data.
    auto patched = [&](std::size_t at, std::uint32_t value) {
        Bytes f = goodFile;
        for (int i = 0; i < 4; ++i) f[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return f;
    };
    Bmp rle = good;
    rle.bpp = 8;
    rle.compression = 1;
    rle.palette = kPalette;
    rle.colorsUsed = 8;
    // The default 3 x 2 size stays under the run-length pixel bound even with a single code, so
    // the short streams are refused for their own damage and not for their size.
    auto rleWith = [&](Bytes stream, std::int32_t width = 3, std::int32_t height = 2) {
        Bmp b = rle;
        b.width = width;
        b.height = height;
        b.pixels = std::move(stream);
        return BuildBmp(b);
    };

    struct Case {
        const char* name;
        Bytes file;
    };
    // Some cuts are chosen with care: removing 6 bytes takes 3 of padding, which may be missing,
    // and 3 of the last pixel, which may not. The overlapping masks share bit 0x0800, and the
    // scattered red mask 0xF00F has a gap between its bits.
    const Case cases[] = {
        {"shorter than the file header", Bytes(goodFile.begin(), goodFile.begin() + 10)},
        {"no signature", [&] { Bytes f = goodFile; f[0] = 'X'; return f; }()},
        {"cut inside the info header", Bytes(goodFile.begin(), goodFile.begin() + 30)},
        {"pixel data cut short", Bytes(goodFile.begin(), goodFile.end() - 6)},
        {"pixel data offset past the end", patched(10, static_cast<std::uint32_t>(goodFile.size() + 10))},
        {"pixel data offset inside the header", patched(10, 20)},
        {"zero width", with([](Bmp& b) { b.width = 0; })},
        {"negative width", with([](Bmp& b) { b.width = -3; })},
        {"zero height", with([](Bmp& b) { b.height = 0; })},
        {"100000 x 100000 claimed", with([](Bmp& b) { b.width = b.height = 100000; })},
        {"run-length picture past the pixel limit", rleWith({0x00, 0x01}, 10000, 10000)},
        {"JPEG compression", with([](Bmp& b) { b.compression = 4; })},
        {"RLE8 on 4 bits", with([](Bmp& b) { b.compression = 1; b.bpp = 4; })},
        {"bit fields on 24 bits", with([](Bmp& b) { b.compression = 3; b.masks = {0xFF0000, 0xFF00, 0xFF}; })},
        {"2 bits per pixel", with([](Bmp& b) { b.bpp = 2; })},
        {"unknown header size", with([](Bmp& b) { b.headerBytes = 64; })},
        {"overlapping masks", with([](Bmp& b) { b.bpp = 16; b.compression = 3; b.masks = {0xF800, 0x0FE0, 0x001F}; })},
        {"scattered mask", with([](Bmp& b) { b.bpp = 16; b.compression = 3; b.masks = {0xF00F, 0x0FF0, 0}; })},
        {"palette past the end", with([](Bmp& b) { b.bpp = 8; b.palette = kPalette; b.pixels = Rows(8, {{1, 2, 3}, {1, 2, 3}}); })},
        {"run-length data without an end", rleWith({0x02, 1})},
        {"run-length literal past the end", rleWith({0x00, 0x08, 1, 2})},
        {"run-length move cut short", rleWith({0x00, 0x02, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RgbImage img = Marker();
        EXPECT_FALSE(DecodeBmp(c.file.data(), c.file.size(), img));
        ExpectMarker(img);
    }
    RgbImage img = Marker();
    // No data at all must be refused as well, without reading through the null pointer.
    EXPECT_FALSE(DecodeBmp(nullptr, 0, img));
    ExpectMarker(img);
}

TEST(BmpFile, LoadsARegularFileAndAnEmptyOneAsAnEmptyPicture) {
    TempFolder dir;
    Bmp b;
    b.pixels = Bgr24Rows();
    RgbImage img = Marker();
    ASSERT_TRUE(LoadBmpFile(WriteFile(dir.Path("a.bmp"), BuildBmp(b)), img));
    ExpectPicture(img, kPicture);

    // The picture still holds the 3 x 2 result of the load above, so the checks below show that an
    // empty file counts as success and clears it.
    ASSERT_TRUE(LoadBmpFile(WriteFile(dir.Path("empty.bmp"), {}), img));
    EXPECT_TRUE(img.Empty());
    EXPECT_EQ(img.Width, 0);
    EXPECT_TRUE(img.Pixels.empty());
}

TEST(BmpFile, PathsThatAreNoReadableBitmapLeaveThePicture) {
    TempFolder dir;
    Bmp b;
    b.pixels = Bgr24Rows();
    const Bytes file = BuildBmp(b);

    const std::string fifo = dir.Path("pipe.bmp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string folder = dir.Path("folder.bmp");
    // The folder carries a .bmp name, so the name alone cannot decide whether the path is loaded.
    std::filesystem::create_directory(folder);
    // A valid picture followed by zeros up to one byte past the limit: refused unread.
    const std::string huge = WriteFile(dir.Path("huge.bmp"), file);
    std::filesystem::resize_file(huge, kMaxMediaFileBytes + 1);

    // Cutting 8 bytes goes past the 3 of row padding into real pixels, so cut.bmp cannot pass as a
    // file with an unpadded last row.
    const std::string paths[] = {
        "",
        dir.Path("missing.bmp"),
        fifo,  // no writer: a blocking open would never return
        folder,
        huge,
        WriteFile(dir.Path("cut.bmp"), Bytes(file.begin(), file.end() - 8)),
        WriteFile(dir.Path("text.bmp"), Bytes{'h', 'e', 'l', 'l', 'o'}),
    };
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        RgbImage img = Marker();
        EXPECT_FALSE(LoadBmpFile(path, img));
        ExpectMarker(img);
    }
}
