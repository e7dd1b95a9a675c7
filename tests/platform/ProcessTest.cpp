// The platform layer where a test cannot stand in for the conditions: a copy of a program run from a
// folder whose name is not UTF-8, and picture loading under a memory limit. Each runs a probe program.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/MediaTestFiles.h"
#include "platform/core/ExePath.h"

using namespace mediatest;

namespace {

struct Outcome {
    bool exited = false;  // false when a signal ended the program
    int status = -1;
    std::string output;
};

Outcome RunProgram(const std::string& program, const std::vector<std::string>& args = {}) {
    int out[2];
    if (::pipe(out) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    Outcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) outcome.output.append(buffer, n);
    ::close(out[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : WTERMSIG(status);
    return outcome;
}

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

// Enough for the probe to load a picture of a few megabytes, far from enough for 8192 × 8192.
constexpr const char* kHeadroomMb = "256";

struct PictureCase {
    const char* name;
    Bmp bmp;
    const char* expected;
};

Bmp Rle8(std::int32_t width, std::int32_t height, std::vector<std::uint8_t> runs) {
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

// Every row of a 2040 × 2040 picture painted by eight runs of 255.
std::vector<std::uint8_t> FullRows() {
    std::vector<std::uint8_t> runs;
    for (int row = 0; row < 2040; ++row) {
        for (int run = 0; run < 8; ++run) runs.insert(runs.end(), {0xFF, 1});
        runs.insert(runs.end(), {0x00, 0x00});
    }
    runs.insert(runs.end(), {0x00, 0x01});
    return runs;
}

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
        {"2040 x 2040 run-length picture", Rle8(2040, 2040, FullRows()), "loaded 2040x2040\n"},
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
