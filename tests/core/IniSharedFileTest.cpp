// The settings file among running copies and other programs: turns at writing, the kept parse,
// temporary files of killed writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/TempFolder.h"
#include "platform/core/IniFile.h"
#include "platform/core/SafeFile.h"

using plat::TIniFile;
using plat::safefile::IsTemporaryName;
using plat::safefile::WholeFileReads;

namespace {

using Names = std::vector<std::string>;

// Runs body in a child process, which exits with 0 when body returns and 1 when it throws.
pid_t InChild(const std::function<void()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        try {
            body();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    return pid;
}

// The child's exit status; -1 when it did not exit by itself.
int ExitStatus(pid_t pid) {
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(IniSharedFile, TwoCopiesWritingAtOnceLoseNoValue) {
    TempFolder folder;
    const std::string path = folder.Path("Conf.ini");
    constexpr int kWrites = 200;
    // Both write solved markers into the same section, one key after the other, as two games would.
    const auto writer = [&](const std::string& prefix) {
        return InChild([&, prefix] {
            TIniFile ini(path);
            for (int i = 1; i <= kWrites; ++i) ini.WriteInteger("GAME", prefix + std::to_string(i), 100000 + i);
        });
    };
    const pid_t first = writer("a");
    const pid_t second = writer("b");
    ASSERT_EQ(ExitStatus(first), 0);
    ASSERT_EQ(ExitStatus(second), 0);

    TIniFile ini(path);
    int kept = 0;
    for (const char* prefix : {"a", "b"})
        for (int i = 1; i <= kWrites; ++i) kept += ini.ReadInteger("GAME", prefix + std::to_string(i), 0) == 100000 + i;
    EXPECT_EQ(kept, 2 * kWrites);
    EXPECT_EQ(folder.Entries(), (Names{"Conf.ini", "Conf.ini.lock"}));
}

// A settings file padded to several megabytes, with the keys a start reads at its end.
std::string LargeFile() {
    std::string text = "[OPTIONS]\nLAST=16\nTOP=93\n";
    const std::string padding = "; " + std::string(1000, '-') + "\n";
    for (int i = 0; i < 4000; ++i) text += padding;
    text += "[GAME]\n";
    for (int task = 1; task <= 115; ++task) text += std::to_string(task) + "=" + std::to_string(200000 + task) + "\n";
    return text;
}

TEST(IniSharedFile, ALargeFileIsReadOnceForAWholeStartAndNotAgainForOurOwnWrites) {
    TempFolder folder;
    folder.Put("Conf.ini", LargeFile());
    TIniFile ini(folder.Path("Conf.ini"));
    const std::uint64_t before = WholeFileReads();

    // What a start reads: the options, two rounds of the 115 solved markers, the looks.
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 16);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "TOP", 0), 93);
    for (int round = 0; round < 2; ++round)
        for (int task = 1; task <= 115; ++task)
            EXPECT_EQ(ini.ReadInteger("GAME", std::to_string(task), 0), 200000 + task);
    for (const char* key : {"VID", "TYPE", "HCOLOR", "LCOLOR", "STYLE", "PCOLOR", "POS", "PATH1"})
        EXPECT_EQ(ini.ReadString("BACK", key, "<default>"), "<default>");
    EXPECT_EQ(WholeFileReads() - before, 1u);

    // A write starts from the text already read and keeps what it wrote.
    ini.WriteInteger("GAME", "116", 7);
    ini.WriteInteger("OPTIONS", "LAST", 17);
    EXPECT_EQ(ini.ReadInteger("GAME", "116", 0), 7);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 17);
    EXPECT_EQ(WholeFileReads() - before, 1u);
    EXPECT_EQ(TIniFile(folder.Path("Conf.ini")).ReadInteger("GAME", "115", 0), 200115);
}

TEST(IniSharedFile, AChangeByAnotherProgramIsSeenByTheNextReadAndKeptByTheNextWrite) {
    TempFolder folder;
    const std::string path = folder.Path("Conf.ini");
    folder.Put("Conf.ini", "[GAME]\n1=111111\n");
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 111111);

    // Another copy records a task: a whole new file in the old one's place.
    TIniFile other(path);
    other.WriteInteger("GAME", "2", 222222);
    EXPECT_EQ(ini.ReadInteger("GAME", "2", 0), 222222);

    // An editor rewrites the file in place with text of the same size.
    folder.Put("Conf.ini", "[GAME]\n1=333333\n2=222222\n");
    ini.WriteInteger("GAME", "3", 444444);
    EXPECT_EQ(folder.Get("Conf.ini"), "[GAME]\n1=333333\n2=222222\n3=444444\n");

    // A file moved into the place with the old one's size and times.
    folder.Put("new.ini", "[GAME]\n1=555555\n2=222222\n3=444444\n");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.Path("new.ini").c_str(), times, 0), 0);
    ASSERT_EQ(std::rename(folder.Path("new.ini").c_str(), path.c_str()), 0);
    EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 555555);

    std::filesystem::remove(path);
    EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 0);
}

TEST(IniSharedFile, AWriteRemovesTheTemporaryFilesOfKilledWritesAndNothingElse) {
    TempFolder folder;
    folder.Put("Conf.ini", "[OPTIONS]\nLAST=3\n");
    const Names stale = {".Conf.ini.4242-0-123456", ".Conf.ini.1-17-9"};
    const Names others = {".Conf.ini.swp", ".Conf.ini.4242-0", ".Conf.ini.4242-0-12x", ".Other.ini.4242-0-123456",
                          "Conf.ini.4242-0-123456", "notes.txt"};
    for (const std::string& name : stale) folder.Put(name, std::string(100, 'x'));
    for (const std::string& name : others) folder.Put(name, "keep");

    TIniFile(folder.Path("Conf.ini")).WriteInteger("OPTIONS", "LAST", 4);

    Names expected = others;
    expected.push_back("Conf.ini");
    expected.push_back("Conf.ini.lock");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder.Entries(), expected);
    EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=4\n");
}

TEST(IniSharedFile, AWriteKilledHalfwayLeavesTheOldFileAndTheNextWriteClearsUp) {
    TempFolder folder;
    const std::string before = "[OPTIONS]\nLAST=3\n";
    folder.Put("Conf.ini", before);
    const std::string path = folder.Path("Conf.ini");
    // The system kills the child when its temporary file outgrows the child's file size limit.
    const pid_t child = InChild([&] {
        const rlimit noCore{0, 0};
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &small);
        std::signal(SIGXFSZ, SIG_DFL);
        TIniFile(path).WriteString("BACK", "PATH1", std::string(10000, 'p'));
    });
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);

    const auto temporaries = [&] {
        int count = 0;
        for (const std::string& name : folder.Entries()) count += IsTemporaryName(name, "Conf.ini");
        return count;
    };
    EXPECT_EQ(folder.Get("Conf.ini"), before);
    EXPECT_EQ(temporaries(), 1);

    TIniFile(path).WriteInteger("OPTIONS", "LAST", 4);
    EXPECT_EQ(temporaries(), 0);
    EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=4\n");
}

}  // namespace
