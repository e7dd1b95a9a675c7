// The platform layer where a test cannot stand in for the conditions: a copy of a program run from a
// folder whose name is not UTF-8, and picture loading under a memory limit. Each runs a probe program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/MediaTestFiles.h"
#include "support/ChildProcess.h"
#include "platform/core/ExePath.h"

using namespace mediatest;
using tolvi::testing::Outcome;
using tolvi::testing::RunProgram;

namespace {

// The probes are built into the folder of this test.
std::string Probe(const std::string& name) { return plat::FolderOfPath(plat::ReadExePath().value()) + name; }

TEST(ExeFolder, AFolderWhoseNameIsNotUtf8IsFoundByteForByte) {
    TempFolder temp;
    // Cyrillic in code page 1251 and two bytes no UTF-8 text holds, as an old archive may unpack them.
    const std::string folder = temp.Path("\xC8\xE3\xF0\xFB-\xFF\xFE");
    std::filesystem::create_directory(folder);
    const std::string copy = folder + "/tolvi";
    std::filesystem::copy_file(Probe("probe_exe_folder"), copy);

    const Outcome run = RunProgram(copy);
    ASSERT_TRUE(run.exited);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.output, folder + "/");
    std::ifstream conf(folder + "/Conf.ini", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(conf)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "[OPTIONS]\nLAST=5\n");
}

TEST(ExeFolder, AnUnreadableLinkGivesNoPath) {
    EXPECT_FALSE(plat::ReadExePath("/nonexistent/exe").has_value());
    TempFolder temp;
    std::filesystem::create_symlink("relative/tolvi", temp.Path("link"));
    EXPECT_FALSE(plat::ReadExePath(temp.Path("link")).has_value());
    std::filesystem::create_symlink("/opt/\xFF/tolvi", temp.Path("odd"));
    EXPECT_EQ(plat::ReadExePath(temp.Path("odd")), "/opt/\xFF/tolvi");
    EXPECT_EQ(plat::FolderOfPath("/opt/\xFF/tolvi"), "/opt/\xFF/");
}

// Enough for the probe to load a picture of a few tens of megabytes once, far from enough for
// 8192 × 8192 or for a second copy of 5000 × 5000.
constexpr const char* kHeadroomMb = "128";

struct PictureCase {
    const char* name;
    Bmp bmp;
    const char* expected;
};

Bmp OneBit(std::int32_t width, std::int32_t height) {
    Bmp b;
    b.width = width;
    b.height = height;
    b.bpp = 1;
    b.palette = {{0, 0, 0}, {255, 255, 255}};
    b.colorsUsed = 2;
    b.pixels.assign(static_cast<std::size_t>((width + 31) / 32 * 4) * height, 0x55);
    return b;
}

TEST(PictureUnderAMemoryLimit, NoPictureFileEndsTheProgram) {
    const PictureCase cases[] = {
        // Two bytes of runs that claim 8192 × 8192: refused before anything is allocated.
        {"run-length bomb", Rle8(8192, 8192, {0x00, 0x01}), "refused 1x1\n"},
        // A real picture of 8192 × 8192 in an 8 MB file: no memory for it, so it is not loaded.
        {"8192 x 8192 at one bit a pixel", OneBit(8192, 8192), "refused 1x1\n"},
        {"2040 x 2040 run-length picture", Rle8(2040, 2040, PaintedRows(2040, 2040)), "loaded 2040x2040\n"},
        // 72 MB decoded: it loads when the decoder's pixels become the picture without a copy.
        {"5000 x 5000 run-length picture", Rle8(5000, 5000, PaintedRows(5000, 5000)), "loaded 5000x5000\n"},
    };
    TempFolder temp;
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteFile(temp.Path("picture.bmp"), BuildBmp(c.bmp));
        const Outcome run = RunProgram(Probe("probe_picture_load"), {path, kHeadroomMb});
        EXPECT_TRUE(run.exited) << "ended by signal " << run.status;
        EXPECT_EQ(run.output, c.expected);
    }
}

}  // namespace
