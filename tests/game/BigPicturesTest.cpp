// Big pictures in every slot under a limit on the address space: the game starts showing them, opens
// its settings window, takes OK and closes, without hanging or crashing. Runs the game in a probe.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/MediaTestFiles.h"
#include "platform/core/ExePath.h"
#include "support/ChildProcess.h"

using namespace mediatest;

namespace tolvi::testing {
namespace {

// The limit the game was seen to hang or crash under with one picture of 4096 × 4096 or more.
constexpr const char* kAddressSpaceBytes = "600000000";

// A Conf.ini that shows `picture` as the tiled window background and the tiled board panel, and
// names it in all six slots.
std::string ConfNaming(const std::string& picture) {
    std::string text = "[BACK]\nVID=0\nSTYLE=4\nPOS=1\n";
    for (int n = 1; n <= 3; ++n) text += "PATH" + std::to_string(n) + "=" + picture + "\n";
    text += "[FIELD]\nVID=1\nPIC=3\nPOS=1\n";
    for (int n = 1; n <= 3; ++n) text += "PATH" + std::to_string(n) + "=" + picture + "\n";
    return text;
}

// One decoded copy of the picture fits under the limit, so every panel shows it and no slot is
// disabled; memory taken away after the start leaves a thread no room, and no paint may need one.
TEST(BigPictures, UnderAnAddressSpaceLimitTheGameShowsThemOpensItsSettingsTakesOkAndCloses) {
    struct Case {
        int side;
        const char* freeAfterStartMb;  // nullptr: the address space is left alone after the start
    };
    const Case cases[] = {{4096, nullptr}, {7000, nullptr}, {8192, nullptr}, {8192, "6"}};
    const std::string probe = plat::FolderOfPath(plat::ReadExePath().value()) + "probe_big_pictures";
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.side) + "x" + std::to_string(c.side);
        SCOPED_TRACE(size + (c.freeAfterStartMb ? std::string(", ") + c.freeAfterStartMb + " MB left" : ""));
        TempFolder temp;
        const std::string picture =
            WriteFile(temp.Path("big.bmp"), BuildBmp(Rle8(c.side, c.side, PaintedRows(c.side, c.side))));
        temp.Put("Conf.ini", ConfNaming(picture));
        std::vector<std::string> args{temp.Path("."), kAddressSpaceBytes};
        if (c.freeAfterStartMb) args.push_back(c.freeAfterStartMb);

        const Outcome run = RunProgram(probe, args);
        EXPECT_FALSE(run.timedOut) << "hung after:\n" << run.output;
        EXPECT_TRUE(run.exited) << "ended by signal " << run.status << " after:\n" << run.output;
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.output.substr(0, run.output.rfind("peak")),
                  "started\nsettings shown\npictures " + size + " " + size + " " + size + " " + size +
                      ", slots 111111\nok\nclosed\n");
    }
}

}  // namespace
}  // namespace tolvi::testing
