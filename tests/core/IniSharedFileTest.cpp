// The settings file among running copies and other programs: turns at writing, the wait for a stuck
// copy's lock, the kept parse, temporary files of killed writes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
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
#include "platform/core/IniText.h"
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

// What a stuck copy does while it holds the lock on the file: touch it now and then, or put a new
// file in its place again and again, each locked before it takes the name, so that a waiter that
// gets the lock of the file it opened finds the name pointing at another one.
enum class Holding { Touching, Replacing };

// A stuck copy: it holds the lock on the file and goes on holding it until its test ends it.
pid_t StuckHolder(const std::string& path, Holding holding = Holding::Touching) {
    int ready[2];
    if (::pipe(ready) != 0) throw std::runtime_error("no pipe");
    Reaped holder{InChild([&] {
        int fd = ::open(path.c_str(), O_RDWR);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) return;
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string next = path + ".next";
        if (::write(ready[1], "x", 1) != 1) return;
        for (;;) {
            if (holding == Holding::Touching) {
                ::futimens(fd, nullptr);
            } else {
                const int replacement = ::open(next.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
                if (replacement < 0 || ::write(replacement, text.data(), text.size()) != static_cast<ssize_t>(text.size()) ||
                    ::flock(replacement, LOCK_EX) != 0 || ::rename(next.c_str(), path.c_str()) != 0)
                    return;
                ::close(std::exchange(fd, replacement));
            }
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

// How long a read or a write waits for a lock that is not given up.
constexpr auto kLockBound = std::chrono::seconds(10);

// A stuck copy holds the lock, whatever it does meanwhile: a read waits its bound and then reads
// the file as it is, a write waits its bound and gives up, instead of freezing the game. The bound
// is for the whole wait, however often the file changes or the name points at a new file.
TEST(IniSharedFile, AReadOrAWriteWaitsItsBoundOnceForAStuckLockHolderWhateverItDoes) {
    const struct {
        const char* what;
        Holding holding;
        bool write;
    } cases[] = {
        {"a write, the holder touching the file", Holding::Touching, true},
        {"a write, the holder replacing the file", Holding::Replacing, true},
        {"a read, the holder touching the file", Holding::Touching, false},
        {"a read, the holder replacing the file", Holding::Replacing, false},
    };
    // How a waiter ended; -1 is one still waiting at the end of the common bound.
    enum Ending { kWithinBound = 0, kThrew = 1, kWrongResult = 3, kBeforeTheBound = 4, kAfterTwiceTheBound = 5 };
    const std::string text = "[OPTIONS]\nLAST=3\n";
    // The cases wait side by side, each on a holder of its own.
    struct Waiting {
        TempFolder folder;
        std::optional<Stamp> untouched;
        Reaped holder{-1};
        Reaped waiter{-1};
    };
    std::vector<std::unique_ptr<Waiting>> waits;
    for (const auto& c : cases) {
        Waiting& w = *waits.emplace_back(std::make_unique<Waiting>());
        const std::string path = w.folder.Path("Conf.ini");
        w.folder.Put("Conf.ini", text);
        w.untouched = StampOf(path);
        w.holder.pid = StuckHolder(path, c.holding);
        w.waiter.pid = InChild([&] {
            const auto start = std::chrono::steady_clock::now();
            bool right = false;
            if (c.write) {
                try {
                    TIniFile(path).WriteInteger("OPTIONS", "LAST", 4);
                } catch (const EIniFileException&) {
                    right = true;
                }
            } else {
                right = TIniFile(path).ReadInteger("OPTIONS", "LAST", 0) == 3;
            }
            const auto took = std::chrono::steady_clock::now() - start;
            if (!right) ::_exit(kWrongResult);
            if (took < kLockBound) ::_exit(kBeforeTheBound);
            if (took >= 2 * kLockBound) ::_exit(kAfterTwiceTheBound);
        });
    }
    for (std::size_t n = 0; n < waits.size(); ++n) {
        SCOPED_TRACE(cases[n].what);
        Waiting& w = *waits[n];
        EXPECT_EQ(ExitStatus(std::exchange(w.waiter.pid, -1)), kWithinBound);
        EXPECT_NE(StampOf(w.folder.Path("Conf.ini")), w.untouched);  // the holder was at work
        EXPECT_EQ(w.folder.Get("Conf.ini"), text);
    }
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

// A live copy's rewrite where the file stands, as another game in a folder its player cannot
// write does it: it takes the lock, and cuts the file before it writes the new text.
class LiveRewrite {
public:
    explicit LiveRewrite(const std::string& path) : fd_(::open(path.c_str(), O_RDWR | O_CLOEXEC)) {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0 || ::ftruncate(fd_, 0) != 0)
            throw std::runtime_error("no live rewrite");
    }
    ~LiveRewrite() { Finish(); }
    // Writes the new text and gives the lock up.
    void Finish(const std::string& text = {}) {
        if (fd_ < 0) return;
        if (!text.empty() && ::pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("no new text");
        ::close(std::exchange(fd_, -1));
    }

private:
    int fd_;
};

// After a first read found the lock stuck, the stuck copy goes and a live one rewrites the file
// while the probe reads or writes it. The probe must wait for the whole new text, and a write must
// keep the live copy's value: a write never goes on without the lock, and the mark is gone once a
// read or a write has had the lock again. The live copy changes the file only once the probe has
// been kept waiting (or has gone on without waiting).
TEST(IniSharedFile, AfterALockFoundStuckAWriteStillWaitsAndTheLockHadAgainIsWaitedFor) {
    const struct {
        const char* what;
        bool player;  // in a folder the player cannot write, so a write keeps the file's inode
        std::function<void(const std::string& path)> between;  // what comes after the stuck copy goes
        bool probeWrites;
    } cases[] = {
        {"a write, right after", false, [](const std::string&) {}, true},
        {"a read, after a read had the lock",
         false, [](const std::string& path) { TIniFile(path).ReadInteger("OPTIONS", "LAST", 0); }, false},
        {"a read, after a write had the lock",
         true, [](const std::string& path) { TIniFile(path).WriteInteger("OPTIONS", "TOP", 93); }, false},
    };
    const std::string rewritten = "[OPTIONS]\nLAST=12\nLEFT=30\n";
    enum Ending { kRight = 0, kThrew = 1, kNotPlayer = 2, kWrongRead = 3 };
    struct Probing {
        TempFolder folder;
        Reaped probe{-1};
    };
    std::vector<std::unique_ptr<Probing>> probes;
    for (const auto& c : cases) {
        Probing& p = *probes.emplace_back(std::make_unique<Probing>());
        const std::string path = p.folder.Path("Conf.ini");
        p.folder.Put("Conf.ini", "[OPTIONS]\nLAST=3\n");
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        if (c.player) {
            ASSERT_EQ(::chmod(p.folder.Root().c_str(), 0555), 0);
        }
        p.probe.pid = InChild(
            [&] {
                {
                    const Reaped stuck{StuckHolder(path)};
                    TIniFile(path).ReadInteger("OPTIONS", "LAST", 0);  // waits its bound: the lock is stuck
                }
                c.between(path);

                std::atomic<int> refused{0};
                plat::safefile::Hooks counting;
                counting.flock = [&](int fd, int operation) {
                    const int done = ::flock(fd, operation);
                    if (done != 0 && errno == EWOULDBLOCK) ++refused;
                    return done;
                };
                plat::safefile::SetHooks(counting);
                LiveRewrite live(path);
                std::atomic<bool> probed{false};
                std::int32_t read = 0;
                std::thread probe([&] {
                    if (c.probeWrites) TIniFile(path).WriteInteger("GAME", "1", 111111);
                    else read = TIniFile(path).ReadInteger("OPTIONS", "LAST", 0);
                    probed = true;
                });
                // Waiting is trying again and again; one look goes on without the lock.
                WaitUntil([&] { return refused >= 2 || probed; });
                live.Finish(rewritten);
                probe.join();
                if (!c.probeWrites && read != 12) ::_exit(kWrongRead);
            },
            c.player);
    }
    for (std::size_t n = 0; n < probes.size(); ++n) {
        SCOPED_TRACE(cases[n].what);
        Probing& p = *probes[n];
        EXPECT_EQ(ExitStatus(std::exchange(p.probe.pid, -1)), kRight);  // 3: a read took a half-written text
        const TIniFile ini(p.folder.Path("Conf.ini"));
        EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 12);
        EXPECT_EQ(ini.ReadInteger("OPTIONS", "LEFT", 0), 30);
        if (cases[n].probeWrites) {
            EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 111111);
        }
    }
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

// Once the stamps have settled, a start reads the file once and our own writes add no read.
TEST(IniSharedFile, OnceItsStampHasSettledALargeFileIsReadOnceForAWholeStartAndNotAgainForOurOwnWrites) {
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

// Within a clock tick of the file's last change, as right after any write, the stamp cannot tell
// the file from another version, so every read reads the file again; but bytes that are the same
// keep the parse they have, so a start's reads parse the file once and each write once.
TEST(IniSharedFile, WithinAClockTickOfAChangeEachReadReadsTheFileAgainButKeepsItsParse) {
    TempFolder folder;
    std::string text = "[OPTIONS]\nLAST=16\n[GAME]\n";
    for (int task = 1; task <= 115; ++task) text += std::to_string(task) + "=" + std::to_string(200000 + task) + "\n";
    folder.Put("Conf.ini", text);
    // The clock stands still when the file was written: the whole test lies within its tick.
    plat::safefile::Hooks still;
    still.now = [at = ClockIn(0)] { return at; };
    const ScopedHooks set(still);
    TIniFile ini(folder.Path("Conf.ini"));
    ASSERT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 16);

    const auto aRound = [&] {
        const std::uint64_t reads = WholeFileReads(), made = plat::ini::Document::Made();
        for (int task = 1; task <= 115; ++task)
            EXPECT_EQ(ini.ReadInteger("GAME", std::to_string(task), 0), 200000 + task);
        EXPECT_EQ(WholeFileReads() - reads, 115u);
        EXPECT_EQ(plat::ini::Document::Made() - made, 0u);
    };
    aRound();
    const std::uint64_t made = plat::ini::Document::Made();
    ini.WriteInteger("OPTIONS", "LAST", 17);
    EXPECT_EQ(plat::ini::Document::Made() - made, 1u);
    aRound();
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 17);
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
