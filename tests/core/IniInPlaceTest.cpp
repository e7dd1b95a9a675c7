// Rewriting the settings file where it stands: a write stopped by a kill after any of its steps, or
// failing at any of them, leaves a file that reads as the old text or the new one.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/InChild.h"
#include "core/TempFolder.h"
#include "platform/core/IniFile.h"
#include "platform/core/SafeFile.h"

using plat::EIniFileException;
using plat::TIniFile;

namespace {

// The lines that hold anything, without the white space and line ends after them, which a reader
// trims: texts that read alike give the same lines, and a junk line or a second copy of a key shows.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.remove_suffix(1);
        if (!line.empty()) lines.emplace_back(line);
    }
    return lines;
}

// OPTIONS LAST goes from one value to the other.
struct Change {
    const char* what;
    std::string before, last;
    std::string after, value;
};

const Change kChanges[] = {
    {"a longer value, the last line without a line end", "[GAME]\n1=111111\n[OPTIONS]\nTOP=93\nLAST=3", "3",
     "[GAME]\n1=111111\n[OPTIONS]\nTOP=93\nLAST=1234567", "1234567"},
    {"a shorter value in a CR LF file", "[OPTIONS]\r\nLAST=1234567\r\nTOP=93\r\n[GAME]\r\n1=111111\r\n", "1234567",
     "[OPTIONS]\r\nLAST=3\r\nTOP=93\r\n[GAME]\r\n1=111111\r\n", "3"},
    {"a shorter value on the last line", "[OPTIONS]\nTOP=93\nLAST=1234567", "1234567", "[OPTIONS]\nTOP=93\nLAST=3",
     "3"},
    {"a value of the same length", "[OPTIONS]\nLAST=3\nTOP=93\n", "3", "[OPTIONS]\nLAST=4\nTOP=93\n", "4"},
    // Blank lines of an odd number of bytes, in a file whose line end takes two.
    {"a value longer by three bytes in a CR LF file", "[OPTIONS]\r\nLAST=3\r\n", "3", "[OPTIONS]\r\nLAST=3456\r\n",
     "3456"},
    {"a value shorter by three bytes in a CR LF file, the last line without a line end", "[OPTIONS]\r\nLAST=3456",
     "3456", "[OPTIONS]\r\nLAST=3", "3"},
};

// Whether every line end of a CR LF text is still CR LF: a bare LF would mix the file's line ends.
bool KeepsItsLineEnds(std::string_view before, std::string_view text) {
    if (before.find("\r\n") == std::string_view::npos) return true;
    for (std::size_t nl = text.find('\n'); nl != std::string_view::npos; nl = text.find('\n', nl + 1))
        if (nl == 0 || text[nl - 1] != '\r') return false;
    return true;
}

// A Conf.ini that a player may write in a folder the player cannot: writes go in where it stands.
class InPlaceFile {
public:
    explicit InPlaceFile(const std::string& text) {
        folder_.Put("Conf.ini", text);
        ::chmod(Path().c_str(), 0666);
        ::chmod(folder_.Root().c_str(), 0555);
    }
    std::string Path() const { return folder_.Path("Conf.ini"); }
    std::string Text() const { return folder_.Get("Conf.ini"); }

private:
    TempFolder folder_;
};

// How a write run as a player ended: stopped where the step hook ended it, which for the file is a
// kill, or not ended at all, which is how ExitStatus tells a child that hung till the common bound.
enum Outcome {
    kHung = -1,
    kStored = 0,
    kOtherError = 1,
    kWriteError = 10,
    kDamagedError = 11,
    kStoppedAfterTheStep = 42
};

// Runs the change's write as a player, with the hook on each step of the rewrite.
Outcome WriteWithHook(const InPlaceFile& file, const Change& change, std::function<bool(int step)> hook) {
    return static_cast<Outcome>(ExitStatus(InChild(
        [&] {
            plat::safefile::Hooks hooks;
            hooks.inPlaceStep = std::move(hook);
            plat::safefile::SetHooks(hooks);
            try {
                TIniFile(file.Path()).WriteString("OPTIONS", "LAST", change.value);
            } catch (const EIniFileException& e) {
                const std::string plain = "Unable to write to " + file.Path();
                if (e.what() == plain) ::_exit(kWriteError);
                if (e.what() == plain + ". The file may be damaged") ::_exit(kDamagedError);
            }
        },
        true)));
}

TEST(IniInPlace, AWriteKilledAfterAnyStepLeavesTheOldTextOrTheNewOne) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        std::string seen;  // what the file read as after the kill at each step, for the test's record
        bool finished = false;
        for (int stop = 1; stop <= 20 && !finished; ++stop) {
            SCOPED_TRACE("killed after step " + std::to_string(stop));
            const InPlaceFile file(change.before);
            const Outcome outcome = WriteWithHook(file, change, [stop](int step) {
                if (step == stop) ::_exit(kStoppedAfterTheStep);
                return true;
            });
            finished = outcome == kStored;
            if (finished) {
                EXPECT_EQ(file.Text(), change.after);
                EXPECT_GT(stop, 1);
                break;
            }
            ASSERT_EQ(outcome, kStoppedAfterTheStep);
            const std::vector<std::string> lines = Lines(file.Text());
            const bool old = lines == Lines(change.before);
            EXPECT_TRUE(old || lines == Lines(change.after)) << file.Text();
            EXPECT_TRUE(KeepsItsLineEnds(change.before, file.Text())) << file.Text();
            EXPECT_EQ(TIniFile(file.Path()).ReadString("OPTIONS", "LAST", ""), old ? change.last : change.value);
            seen += std::to_string(stop) + (old ? ":old " : ":new ");
        }
        EXPECT_TRUE(finished);
        ::testing::Test::RecordProperty(change.what, seen);
    }
}

// A step that fails puts the old text back byte for byte, and the write raises the plain error.
TEST(IniInPlace, AFailedStepPutsTheOldTextBack) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        bool stored = false;
        for (int failing = 1; failing <= 20 && !stored; ++failing) {
            SCOPED_TRACE("step " + std::to_string(failing) + " fails");
            const InPlaceFile file(change.before);
            const Outcome outcome = WriteWithHook(file, change, [failing](int step) { return step != failing; });
            stored = outcome == kStored;
            if (stored) break;
            EXPECT_EQ(outcome, kWriteError);
            EXPECT_EQ(file.Text(), change.before);
        }
        EXPECT_TRUE(stored);
    }
}

// When putting the old text back fails too, the error says the file may be damaged. A longer text
// first only adds blank lines, so a failure there has nothing to put back.
TEST(IniInPlace, AFailureThatCannotPutTheOldTextBackSaysTheFileMayBeDamaged) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        const InPlaceFile file(change.before);
        const Outcome outcome = WriteWithHook(file, change, [](int) { return false; });
        if (change.after.size() > change.before.size()) {
            EXPECT_EQ(outcome, kWriteError);
            EXPECT_EQ(file.Text(), change.before);
        } else {
            EXPECT_EQ(outcome, kDamagedError);
        }
    }
}

}  // namespace
