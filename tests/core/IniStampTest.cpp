// Stamps that cannot tell a change: one taken within a clock tick of the file's last change is not
// trusted, so an edit that keeps the size and the times is still seen by another copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <optional>
#include <string>

#include "core/InChild.h"
#include "core/SafeFileHooks.h"
#include "core/TempFolder.h"
#include "platform/core/IniFile.h"
#include "platform/core/SafeFile.h"

using plat::TIniFile;
using plat::safefile::Hooks;
using plat::safefile::Stamp;
using plat::safefile::StampOf;
using plat::safefile::WholeFileReads;

namespace {

// The later of the file's modification and change times.
std::timespec LastChange(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    const bool changedLater =
        st.st_ctim.tv_sec > st.st_mtim.tv_sec ||
        (st.st_ctim.tv_sec == st.st_mtim.tv_sec && st.st_ctim.tv_nsec > st.st_mtim.tv_nsec);
    return changedLater ? st.st_ctim : st.st_mtim;
}

std::timespec Plus(std::timespec t, long milliseconds) {
    t.tv_sec += milliseconds / 1000;
    t.tv_nsec += (milliseconds % 1000) * 1000000;
    if (t.tv_nsec < 0) {
        t.tv_nsec += 1000000000;
        --t.tv_sec;
    } else if (t.tv_nsec >= 1000000000) {
        t.tv_nsec -= 1000000000;
        ++t.tv_sec;
    }
    return t;
}

struct ClockCase {
    long afterChangeMs;  // when the stamps are taken, counted from the file's last change
    bool trusted;
};

// A read, the next read and a write each go to the file again while the kept stamp is not trusted.
TEST(IniStamp, AStampTakenWithinAClockTickOfTheLastChangeIsNotTrusted) {
    const ClockCase cases[] = {
        {-5000, false}, {0, false}, {1000, false}, {2999, false}, {3000, true}, {3600000, true},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.afterChangeMs) + " ms after the change");
        TempFolder folder;
        const std::string path = folder.Path("Conf.ini");
        folder.Put("Conf.ini", "[OPTIONS]\nLAST=3\n");
        // Given an older modification time, as a copy that keeps the times gives it: the change
        // time still tells when the text came.
        const timespec older[2] = {{0, UTIME_OMIT}, ClockIn(-10)};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), older, 0), 0);
        Hooks hooks;
        hooks.now = [taken = Plus(LastChange(path), c.afterChangeMs)] { return taken; };
        const ScopedHooks set(hooks);
        TIniFile ini(path);

        std::uint64_t before = WholeFileReads();
        EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 3);
        EXPECT_EQ(WholeFileReads() - before, 1u);
        before = WholeFileReads();
        EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 3);
        EXPECT_EQ(WholeFileReads() - before, c.trusted ? 0u : 1u);
        before = WholeFileReads();
        ini.WriteInteger("OPTIONS", "TOP", 93);
        EXPECT_EQ(WholeFileReads() - before, c.trusted ? 0u : 1u);
        EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=3\nTOP=93\n");
    }
}

struct CopyCase {
    const char* what;
    bool ownWrite;   // the copy's text is what it wrote itself, else what it read
    bool thenWrite;  // it next writes another key, else it reads
};

// A file system with coarse times, where an edit within the same tick keeps the times: simulated
// on a fine one by stamps whose change time is their modification time, and the modification time
// set back after the edit. One copy holds the text, a player's copy rewrites the file in place with
// text of the same size; the first must not take its own text for the file's.
TEST(IniStamp, AnEditThatKeepsTheSizeAndTheTimesIsSeenByAnotherCopy) {
    const CopyCase cases[] = {
        {"text from a read, then a read", false, false},
        {"text from a read, then a write", false, true},
        {"text from its own write, then a read", true, false},
        {"text from its own write, then a write", true, true},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.Path("Conf.ini");
        folder.Put("Conf.ini", "[OPTIONS]\nLAST=2\n");
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        Hooks hooks;
        hooks.stamp = [](Stamp& stamp) { stamp.changed = stamp.modified; };
        // Within the tick after the file's making, and so after none of the changes below.
        hooks.now = [taken = Plus(LastChange(path), 1000)] { return taken; };
        const ScopedHooks set(hooks);

        TIniFile copy(path);
        if (c.ownWrite) {
            copy.WriteInteger("OPTIONS", "LAST", 3);
        } else {
            folder.Put("Conf.ini", "[OPTIONS]\nLAST=3\n");
            EXPECT_EQ(copy.ReadInteger("OPTIONS", "LAST", 0), 3);
        }
        const std::optional<Stamp> held = StampOf(path);
        ASSERT_TRUE(held);
        ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
        ASSERT_EQ(::chmod(folder.Root().c_str(), 0555), 0);
        EXPECT_EQ(AsPlayer([&] { TIniFile(path).WriteInteger("OPTIONS", "LAST", 4); }), 0);
        const timespec times[2] = {{0, UTIME_OMIT}, held->modified};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        ASSERT_EQ(StampOf(path), held);  // the edit hides behind the stamp

        if (c.thenWrite) {
            copy.WriteInteger("OPTIONS", "TOP", 93);
            EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=4\nTOP=93\n");
        } else {
            EXPECT_EQ(copy.ReadInteger("OPTIONS", "LAST", 0), 4);
        }
    }
}

}  // namespace
