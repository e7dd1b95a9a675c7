// The settings file among running copies and other programs: turns at writing, the kept parse,
// temporary files of killed writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/InChild.h"
#include "core/SafeFileHooks.h"
#include "core/TempFolder.h"
#include "platform/core/IniFile.h"
#include "platform/core/SafeFile.h"

using plat::EIniFileException;
using plat::TIniFile;
using plat::safefile::IsTemporaryName;
using plat::safefile::Stamp;
using plat::safefile::StampOf;
using plat::safefile::WholeFileReads;

namespace {

using Names = std::vector<std::string>;

struct CopiesCase {
    const char* what;
    std::vector<bool> players;  // one copy each: run by a player, or by whoever runs the tests
    mode_t folderMode;
    bool fileFirst;  // a writable Conf.ini is there before they start; else the copies make it
};

// Each copy writes solved markers into the same section, one key after the other, as games would.
// In a folder the players cannot write they rewrite the file where it stands, while the folder's
// owner puts new files in its place: all must take turns on one lock.
TEST(IniSharedFile, CopiesWritingAtOnceLoseNoValue) {
    const CopiesCase cases[] = {
        {"two copies making the file", {false, false}, 0700, false},
        {"three copies making the file", {false, false, false}, 0700, false},
        {"two players in a folder they cannot write", {true, true}, 0555, true},
        {"three players in a folder they cannot write", {true, true, true}, 0555, true},
        {"the folder's owner and a player who cannot write the folder", {false, true}, 0555, true},
    };
    constexpr int kWrites = 200;
    for (const CopiesCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.Path("Conf.ini");
        if (c.fileFirst) {
            folder.Put("Conf.ini", "[GAME]\r\n");
            ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        }
        ASSERT_EQ(::chmod(folder.Root().c_str(), c.folderMode), 0);
        std::vector<pid_t> copies;
        for (std::size_t n = 0; n < c.players.size(); ++n) {
            const std::string prefix(1, static_cast<char>('a' + n));
            copies.push_back(InChild(
                [&, prefix] {
                    TIniFile ini(path);
                    for (int i = 1; i <= kWrites; ++i) ini.WriteInteger("GAME", prefix + std::to_string(i), 100000 + i);
                },
                c.players[n]));
        }
        for (const pid_t copy : copies) EXPECT_EQ(ExitStatus(copy), 0);

        TIniFile ini(path);
        int kept = 0;
        for (std::size_t n = 0; n < c.players.size(); ++n)
            for (int i = 1; i <= kWrites; ++i)
                kept += ini.ReadInteger("GAME", std::string(1, static_cast<char>('a' + n)) + std::to_string(i), 0) ==
                        100000 + i;
        EXPECT_EQ(kept, static_cast<int>(c.players.size()) * kWrites);
        EXPECT_EQ(folder.Entries(), Names{"Conf.ini"});
    }
}

// What a copy that rewrites the file where it stands does: it holds the file and changes its text
// piece by piece. A read meanwhile must wait for the whole new text, not take the half it sees.
TEST(IniSharedFile, AReadWaitsForACopyThatHoldsTheFileToWriteIt) {
    TempFolder folder;
    const std::string path = folder.Path("Conf.ini");
    folder.Put("Conf.ini", "[OPTIONS]\nLAST=3\n");
    TIniFile ini(path);
    ASSERT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 3);

    const int writer = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::flock(writer, LOCK_EX), 0);
    ASSERT_EQ(::ftruncate(writer, 0), 0);
    const std::uint64_t before = WholeFileReads();
    std::int32_t seen = 0;
    std::thread reader([&] { seen = ini.ReadInteger("OPTIONS", "LAST", 0); });
    EXPECT_TRUE(WaitUntil([&] { return WholeFileReads() != before; }));
    const std::string after = "[OPTIONS]\nLAST=12\n";
    EXPECT_EQ(::pwrite(writer, after.data(), after.size(), 0), static_cast<ssize_t>(after.size()));
    ::close(writer);
    reader.join();
    EXPECT_EQ(seen, 12);
}

// Ends a helper process however its test ends.
struct Reaped {
    pid_t pid;
    ~Reaped() {
        if (pid <= 0) return;  // handed on, or never started
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
};

// A stuck copy: it holds the lock on the file and keeps touching it until its test ends it.
pid_t StuckHolder(const std::string& path) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("no pipe");
    Reaped holder{InChild([&] {
        const int fd = ::open(path.c_str(), O_RDWR);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(ready[1], "x", 1) != 1) return;
        for (;;) {
            ::futimens(fd, nullptr);
            ::usleep(10000);
        }
    })};
    ::close(ready[1]);
    char held = 0;
    const ssize_t told = ::read(ready[0], &held, 1);  // one byte once it holds the lock, none if it failed
    ::close(ready[0]);
    if (told != 1) throw std::runtime_error("the stuck copy did not get the lock");
    return std::exchange(holder.pid, -1);
}

// A stuck copy that holds the lock and keeps touching the file: a write gives up after its bound
// however often the stamp changes, instead of freezing the game.
TEST(IniSharedFile, AWriteGivesUpWithinItsBoundOnALockHolderThatKeepsTouchingTheFile) {
    TempFolder folder;
    const std::string path = folder.Path("Conf.ini");
    const std::string before = "[OPTIONS]\nLAST=3\n";
    folder.Put("Conf.ini", before);
    const std::optional<Stamp> untouched = StampOf(path);
    const Reaped holder{StuckHolder(path)};

    const auto start = std::chrono::steady_clock::now();
    const int status = ExitStatus(InChild([&] {
        try {
            TIniFile(path).WriteInteger("OPTIONS", "LAST", 4);
        } catch (const EIniFileException&) {
            return;
        }
        throw std::runtime_error("written past the lock");
    }));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    ::testing::Test::RecordProperty("write_ms", std::to_string(took.count()));
    EXPECT_EQ(status, 0);  // -1: still waiting at the end of the common bound
    EXPECT_GE(took, std::chrono::seconds(10));
    EXPECT_LT(took, std::chrono::seconds(60));
    EXPECT_NE(StampOf(path), untouched);
    EXPECT_EQ(folder.Get("Conf.ini"), before);
}

// The same stuck copy and reads: the first read waits its bound and then reads the file as it is;
// the many reads after it, each of a changed file, do not wait again while the lock stays stuck.
TEST(IniSharedFile, ReadsWaitOnceForALockHolderThatKeepsTouchingTheFile) {
    TempFolder folder;
    const std::string path = folder.Path("Conf.ini");
    folder.Put("Conf.ini", "[OPTIONS]\nLAST=3\n");
    const Reaped holder{StuckHolder(path)};

    const int status = ExitStatus(InChild([&] {
        TIniFile ini(path);
        if (ini.ReadInteger("OPTIONS", "LAST", 0) != 3) throw std::runtime_error("first read");
        const auto start = std::chrono::steady_clock::now();
        for (int read = 0; read < 5; ++read) {
            const std::optional<Stamp> seen = StampOf(path);
            if (!WaitUntil([&] { return StampOf(path) != seen; })) throw std::runtime_error("no change");
            if (ini.ReadInteger("OPTIONS", "LAST", 0) != 3) throw std::runtime_error("later read");
        }
        // Each of them waiting its bound again would take five times ten seconds.
        if (std::chrono::steady_clock::now() - start >= std::chrono::seconds(10)) _exit(3);
    }));
    EXPECT_EQ(status, 0);  // 3: the later reads waited; -1: still waiting at the end of the common bound
}

// A file system that keeps no file locks (some network and user-space ones): the game still
// writes and reads the file, only without taking turns, and so leaves any temporary file alone,
// which may be another copy's at work.
TEST(IniSharedFile, WithoutFileLocksWritesAndReadsGoOnUnlocked) {
    for (const int refusal : {ENOLCK, EOPNOTSUPP, EINVAL}) {
        SCOPED_TRACE(refusal);
        plat::safefile::Hooks lockless;
        lockless.flock = [refusal](int, int) {
            errno = refusal;
            return -1;
        };
        const ScopedHooks set(lockless);
        TempFolder folder;
        const std::string path = folder.Path("Conf.ini");
        const std::string working = ".Conf.ini.4242-0-123456";
        folder.Put(working, "[OPTIONS]\n");
        TIniFile ini(path);
        EXPECT_NO_THROW(ini.WriteInteger("OPTIONS", "LAST", 4));
        EXPECT_EQ(TIniFile(path).ReadInteger("OPTIONS", "LAST", 0), 4);
        EXPECT_EQ(folder.Entries(), (Names{working, "Conf.ini"}));

        // A player in a folder the player cannot write: the file is rewritten where it stands.
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(folder.Root().c_str(), 0555), 0);
        EXPECT_EQ(AsPlayer([&] { TIniFile(path).WriteInteger("OPTIONS", "LAST", 5); }), 0);
        EXPECT_EQ(TIniFile(path).ReadInteger("OPTIONS", "LAST", 0), 5);
    }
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
    const ScopedHooks later(SettledClock());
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
