// Writing settings: where each value lands, what stays untouched, and writes that must fail.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/InChild.h"
#include "core/TempFolder.h"
#include "platform/core/IniFile.h"

using plat::EIniFileException;
using plat::TIniFile;

namespace {

using Names = std::vector<std::string>;

// Follows links and gives 0 when the path cannot be reached. Equal numbers before and after a
// write mean the file was rewritten where it stands, as a new file renamed over it would bring
// another inode; 0 on both sides means there was no file before or after.
ino_t InodeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// GoogleTest builds this anew for each test, so each starts in a folder of its own without a
// Conf.ini. The one ini lives through all writes of a test, so what it read or wrote earlier must
// not spoil a later step; where the file itself is to be judged, tests use folder.Get or a fresh
// TIniFile.
class IniWrite : public ::testing::Test {
protected:
    TempFolder folder;
    // Must stay below folder: members are initialised in the order of their declaration, and this
    // one asks folder for its path.
    TIniFile ini{folder.Path("Conf.ini")};
};

TEST_F(IniWrite, FirstWriteCreatesTheFileAndLaterOnesAddSectionsAndKeys) {
    ini.WriteInteger("OPTIONS", "LAST", 16);
    EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=16\n");

    ini.WriteInteger("GAME", "1", 123456);
    ini.WriteBool("OPTIONS", "SOUND", false);
    ini.WriteBool("OPTIONS", "STATUS BAR", true);
    ini.WriteInteger("OPTIONS", "TOP", -93);
    ini.WriteInteger("OPTIONS", "LEFT", INT32_MIN);
    // SOUND, STATUS BAR, TOP and LEFT were written after [GAME] existed, yet they stand above it:
    // a new key goes to the end of its own section, not of the file.
    EXPECT_EQ(folder.Get("Conf.ini"),
              "[OPTIONS]\nLAST=16\nSOUND=0\nSTATUS BAR=1\nTOP=-93\nLEFT=-2147483648\n"
              "[GAME]\n1=123456\n");
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LEFT", 0), INT32_MIN);
    EXPECT_FALSE(ini.ReadBool("OPTIONS", "SOUND", true));
    EXPECT_EQ(folder.Entries(), Names{"Conf.ini"});
}

TEST_F(IniWrite, ReplacingAValueKeepsEveryOtherByteOfACrLfFile) {
    const std::string before =
        "; TOLVI\r\n"
        "[OPTIONS]\r\n"
        "  Last = 3   \r\n"
        ";LAST=commented out\r\n"
        "TOP=93\r\n"
        "\r\n"
        "; pictures follow\r\n"
        "[GAME]\r\n"
        "5=111111\r\n";
    folder.Put("Conf.ini", before);

    // The key is found whatever its case and keeps the file's spelling. All up to the equals sign
    // stays and all after it goes, blanks included: "  Last = 3   " becomes "  Last =-7". The line
    // that starts with a semicolon is no match.
    ini.WriteInteger("OPTIONS", "LAST", -7);
    // A new key goes right after the section's last key, TOP, so the empty line and the comment
    // still stand before [GAME].
    ini.WriteString("OPTIONS", "NEW", "x");
    // A section that is not there yet is added at the end, with the CR LF the rest of the file
    // uses.
    ini.WriteString("BACK", "PATH1", "/home/игрок/фон.bmp");
    EXPECT_EQ(folder.Get("Conf.ini"),
              "; TOLVI\r\n"
              "[OPTIONS]\r\n"
              "  Last =-7\r\n"
              ";LAST=commented out\r\n"
              "TOP=93\r\n"
              "NEW=x\r\n"
              "\r\n"
              "; pictures follow\r\n"
              "[GAME]\r\n"
              "5=111111\r\n"
              "[BACK]\r\n"
              "PATH1=/home/игрок/фон.bmp\r\n");
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), -7);
}

TEST_F(IniWrite, AFileWithoutAFinalLineEndGetsOneBeforeTheNewLine) {
    folder.Put("Conf.ini", "[OPTIONS]\nLAST=1");
    ini.WriteInteger("OPTIONS", "TOP", 5);
    EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=1\nTOP=5\n");

    folder.Put("Conf.ini", "[OPTIONS]\nLAST=1");
    ini.WriteInteger("GAME", "2", 7);
    EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=1\n[GAME]\n2=7\n");

    folder.Put("Conf.ini", "[OPTIONS]\nLAST=1");
    // Only an added line needs a line end before it. A value replaced on the unfinished last line
    // leaves that line unfinished.
    ini.WriteInteger("options", "last", 2);
    EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=2");
}

struct StoreCase {
    const char* what;
    std::string before;
    std::string after;  // the file after LAST=6 is stored
};

// The fault these guard against: a value that read as its default was stored back over the
// user's own, or a write went into a second section that no read ever sees. Editors that save
// UTF-8 with a byte-order mark put it before the first section; it stays at the start.
TEST_F(IniWrite, WritesIntoFilesWithStrayCarriageReturnsOrAByteOrderMarkReadBackWhatTheyStored) {
    // Only the touched line is put right: of the doubled CR LF lines LAST gets a plain one, while
    // TOP keeps its two CRs. A lone CR at the end is completed by a line feed before the new line,
    // so "TOP=9\r" becomes "TOP=9\r\n"; the new line itself ends as the file's first line does.
    // "[OPTIONS\r" counts as the section even without its bracket, so no second one is added.
    const StoreCase cases[] = {
        {"doubled CR LF", "[OPTIONS]\r\r\nLAST=5\r\r\nTOP=9\r\r\n", "[OPTIONS]\r\r\nLAST=6\r\nTOP=9\r\r\n"},
        {"a last line that is a section with a lone CR", "[GAME]\n1=1\n[OPTIONS\r", "[GAME]\n1=1\n[OPTIONS\r\nLAST=6\n"},
        {"a last line that is a key with a lone CR", "[OPTIONS]\nTOP=9\r", "[OPTIONS]\nTOP=9\r\nLAST=6\n"},
        {"a mark before the key's section", "\xEF\xBB\xBF[OPTIONS]\r\nLAST=5\r\n",
         "\xEF\xBB\xBF[OPTIONS]\r\nLAST=6\r\n"},
        {"a mark before the section, without the key", "\xEF\xBB\xBF[OPTIONS]\r\nTOP=9\r\n",
         "\xEF\xBB\xBF[OPTIONS]\r\nTOP=9\r\nLAST=6\r\n"},
        {"a mark before another section", "\xEF\xBB\xBF[GAME]\r\n1=1\r\n",
         "\xEF\xBB\xBF[GAME]\r\n1=1\r\n[OPTIONS]\r\nLAST=6\r\n"},
        {"nothing but a mark", "\xEF\xBB\xBF", "\xEF\xBB\xBF[OPTIONS]\nLAST=6\n"},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("Conf.ini", c.before);
        ini.WriteInteger("OPTIONS", "LAST", 6);
        EXPECT_EQ(folder.Get("Conf.ini"), c.after);
        // A fresh object has no text of its own from the write, so this reads what the file holds.
        // The default 1 differs from 6 and would show a value that was not found.
        EXPECT_EQ(TIniFile(folder.Path("Conf.ini")).ReadInteger("OPTIONS", "LAST", 1), 6);
        // The default equals the 9 stored in some cases, so one check serves the cases with TOP
        // and those without it.
        EXPECT_EQ(TIniFile(folder.Path("Conf.ini")).ReadInteger("OPTIONS", "TOP", 9), 9);
    }
}

TEST_F(IniWrite, OnlyTheFirstOfDuplicateSectionsAndKeysChanges) {
    // Names match without regard to case, so [a] repeats [A] and K=2 repeats k=1. K changes the
    // first k only. ONLY stands just in the second section, which reads do not reach, so it is
    // added to the first instead of changing only=4.
    folder.Put("Conf.ini", "[A]\nk=1\nK=2\n[a]\nk=3\nonly=4\n");
    ini.WriteInteger("A", "K", 9);
    ini.WriteInteger("A", "ONLY", 5);
    EXPECT_EQ(folder.Get("Conf.ini"), "[A]\nk=9\nK=2\nONLY=5\n[a]\nk=3\nonly=4\n");
    EXPECT_EQ(ini.ReadInteger("a", "only", 0), 5);
}

TEST_F(IniWrite, EveryStringReadsBackExactlyAsWritten) {
    // Blanks at the ends and quotes around a value are what a reader of key=value lines may strip,
    // so they must survive the round trip. The last value is not valid UTF-8: values are kept as
    // bytes, whatever their encoding.
    const std::string values[] = {
        "",
        "Comic Sans MS",
        " leading blank",
        "trailing blank\t",
        "\"quoted\"",
        "'single'",
        "\"",
        "' '",
        "\"half'",
        "a=b",
        "; not a comment",
        "[not a section]",
        "C:\\Игры\\TOLVI\\фон.bmp",
        std::string("\xC0\xE8\xF1", 3),
    };
    for (const std::string& value : values) {
        SCOPED_TRACE("value \"" + value + "\"");
        ini.WriteString("BACK", "PATH1", value);
        // The default is none of the values, so the empty string must come back as a stored empty
        // value and not as a missing key.
        EXPECT_EQ(TIniFile(folder.Path("Conf.ini")).ReadString("BACK", "PATH1", "<default>"), value);
    }
}

TEST_F(IniWrite, AFolderInTheFilesPlaceOrAMissingFolderRaisesAndChangesNothing) {
    std::filesystem::create_directory(folder.Path("Conf.ini"));
    // The message is compared as well as the type, so EXPECT_THROW would not do. FAIL leaves the
    // test at once if no exception comes.
    try {
        ini.WriteInteger("GAME", "1", 123456);
        FAIL() << "no error raised";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + folder.Path("Conf.ini"));
    }
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("Conf.ini")));
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path("Conf.ini")));

    const std::string lost = folder.Path("missing/Conf.ini");
    TIniFile nowhere(lost);
    try {
        nowhere.WriteString("BACK", "PATH1", "x");
        FAIL() << "no error raised";
    } catch (const EIniFileException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to write to " + lost);
    }
    folder.Put("plain", "text");
    // Here a plain file stands where the path needs a folder, so Conf.ini can be neither opened
    // nor made.
    TIniFile underAFile(folder.Path("plain/Conf.ini"));
    EXPECT_THROW(underAFile.WriteBool("MENU", "1", true), EIniFileException);
    // A pipe is no settings file: the write must neither block on it nor replace it.
    ASSERT_EQ(::mkfifo(folder.Path("pipe.ini").c_str(), 0600), 0);
    TIniFile pipe(folder.Path("pipe.ini"));
    EXPECT_THROW(pipe.WriteInteger("GAME", "1", 123456), EIniFileException);

    EXPECT_EQ(folder.Get("plain"), "text");
    EXPECT_TRUE(std::filesystem::is_fifo(folder.Path("pipe.ini")));
    // The names are listed in sorted order. Besides showing that nothing was replaced, the list
    // shows that the failed writes left no temporary file and did not make the missing folder.
    EXPECT_EQ(folder.Entries(), (Names{"Conf.ini", "pipe.ini", "plain"}));
}

// The game was made for a system where a read-only file refuses every writer, the administrator
// included; CI runs as root, for whom access() allows everything.
TEST_F(IniWrite, AFileWithoutWriteBitsRaisesWhoeverRunsTheGame) {
    const std::string before = "[GAME]\n1=111111\n";
    for (const mode_t mode : {0444, 0400, 0000}) {
        SCOPED_TRACE(mode);
        folder.Put("Conf.ini", before);
        ASSERT_EQ(::chmod(folder.Path("Conf.ini").c_str(), mode), 0);
        try {
            ini.WriteInteger("GAME", "2", 222222);
            // Unlike FAIL this does not return, so the write bits below are still given back and
            // the other modes are still tried.
            ADD_FAILURE() << "no error raised";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + folder.Path("Conf.ini"));
        }
        // Comes before the checks because a user other than root could not read a file of mode
        // 0000, and the next round has to write it again.
        ASSERT_EQ(::chmod(folder.Path("Conf.ini").c_str(), 0644), 0);
        EXPECT_EQ(folder.Get("Conf.ini"), before);
        EXPECT_EQ(folder.Entries(), Names{"Conf.ini"});
    }
    // One write bit is enough, as it is for the owner on any system.
    ASSERT_EQ(::chmod(folder.Path("Conf.ini").c_str(), 0644), 0);
    // The same object has just failed three times; a refused write must not keep it from writing
    // once the file allows it.
    ini.WriteInteger("GAME", "2", 222222);
    EXPECT_EQ(ini.ReadInteger("GAME", "2", 0), 222222);
}

struct PlayerCase {
    const char* what;
    mode_t folderMode;
    mode_t fileMode;  // 0: no file
    bool stored;
};

// A shared install: the game's folder and Conf.ini belong to the administrator (whoever runs the
// tests), and a player (the user nobody, when that is root) plays.
TEST(IniPlayerWrite, AWritableFileIsWrittenWhereTheFolderTakesNoNewFile) {
    // Replacing a file needs a new name in its folder, which 0555 refuses to the player. A sticky
    // folder takes new files but lets nobody rename over another user's file, so there too the
    // text must be written into the existing file.
    const PlayerCase cases[] = {
        {"a writable file in a folder the player cannot write", 0555, 0666, true},
        {"a file without write permission in that folder", 0555, 0444, false},
        {"no file in that folder", 0555, 0, false},
        {"another user's writable file in a sticky folder", 01777, 0666, true},
    };
    const std::string before = "[OPTIONS]\r\nLAST=3\r\n";
    const std::string after = "[OPTIONS]\r\nLAST=4\r\n[GAME]\r\n1=123456\r\n";
    for (const PlayerCase& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const std::string path = folder.Path("Conf.ini");
        if (c.fileMode != 0) {
            folder.Put("Conf.ini", before);
            ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        }
        ASSERT_EQ(::chmod(folder.Root().c_str(), c.folderMode), 0);
        const ino_t inode = InodeOf(path);
        const int status = AsPlayer([&] {
            TIniFile ini(path);
            ini.WriteInteger("OPTIONS", "LAST", 4);
            ini.WriteInteger("GAME", "1", 123456);
            if (ini.ReadInteger("OPTIONS", "LAST", 0) != 4) throw std::runtime_error("not read back");
        });
        // The child ends with 0 when its function returns and with 1 when an exception leaves it.
        // Where nothing can be stored the first write throws, so the second is never tried.
        EXPECT_EQ(status, c.stored ? 0 : 1);
        EXPECT_EQ(folder.Get("Conf.ini"), c.fileMode == 0 ? "" : c.stored ? after : before);
        EXPECT_EQ(folder.Entries(), c.fileMode == 0 ? Names{} : Names{"Conf.ini"});
        // In the 0555 folder the inode must stay the same; with no file it is 0 both times. The
        // sticky folder is left out, since a player who is also the file's owner may replace it
        // there.
        if (c.folderMode == 0555) {
            EXPECT_EQ(InodeOf(path), inode);
        }
    }
}

// Copies once took turns through Conf.ini.lock beside the file; whatever is left under that name,
// by whichever user, stops no write.
TEST(IniPlayerWrite, ALeftoverLockFileOfAnyKindStopsNoWrite) {
    using Make = std::function<void(const std::string& lock)>;
    // Each maker runs before the folder's mode is set. The makers return void because ASSERT_EQ
    // leaves its function with a plain return; a failure there ends the maker only, not the test.
    const std::pair<const char*, Make> kinds[] = {
        {"a directory", [](const std::string& lock) { std::filesystem::create_directory(lock); }},
        {"a link to nothing", [](const std::string& lock) { std::filesystem::create_symlink("gone", lock); }},
        {"a link to the file", [](const std::string& lock) { std::filesystem::create_symlink("Conf.ini", lock); }},
        {"a pipe", [](const std::string& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); }},
        {"a file only its owner may open", [](const std::string& lock) {
             // One check covers both calls: if open fails it gives -1, and closing that fails too.
             ASSERT_EQ(::close(::open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600)), 0);
         }},
    };
    for (const auto& [kind, make] : kinds) {
        for (const mode_t folderMode : {0777, 0555}) {
            for (const bool player : {false, true}) {
                SCOPED_TRACE(std::string(kind) + (folderMode == 0555 ? ", folder 0555" : ", folder 0777") +
                             (player ? ", a player" : ", the owner"));
                TempFolder folder;
                const std::string path = folder.Path("Conf.ini");
                folder.Put("Conf.ini", "[OPTIONS]\nLAST=3\n");
                ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
                make(folder.Path("Conf.ini.lock"));
                ASSERT_EQ(::chmod(folder.Root().c_str(), folderMode), 0);
                // symlink_status looks at the link itself, so a link to nothing still has a type,
                // and a link replaced by a plain file would show in the comparison after the
                // write.
                const auto lockKind = std::filesystem::symlink_status(folder.Path("Conf.ini.lock")).type();
                const pid_t copy = InChild([&] { TIniFile(path).WriteInteger("OPTIONS", "LAST", 4); }, player);
                EXPECT_EQ(ExitStatus(copy), 0);
                EXPECT_EQ(folder.Get("Conf.ini"), "[OPTIONS]\nLAST=4\n");
                EXPECT_EQ(std::filesystem::symlink_status(folder.Path("Conf.ini.lock")).type(), lockKind);
                EXPECT_EQ(folder.Entries(), (Names{"Conf.ini", "Conf.ini.lock"}));
            }
        }
    }
}

// Lowers the largest file this process may write, so a write runs out of room halfway.
class FileSizeLimit {
public:
    // With SIGXFSZ ignored, a write beyond the limit fails with an error instead of killing the
    // process, so the code under test can clean up and raise.
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit lowered = previous_;
        // Only the soft limit is lowered. The hard one stays, so a process without privileges can
        // raise the soft limit again in the destructor.
        lowered.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undone in reverse order: were the handler restored first, a write in between could still
    // meet the low limit and end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// A missing file is made empty for the lock; a first write that fails takes it away again.
TEST_F(IniWrite, AWriteThatFailsHalfwayLeavesTheOldFileOrNoneAndNoTemporaryFile) {
    for (const bool exists : {true, false}) {
        SCOPED_TRACE(exists ? "a file" : "no file");
        const std::string before = "[OPTIONS]\nLAST=3\n";
        std::filesystem::remove(folder.Path("Conf.ini"));
        if (exists) folder.Put("Conf.ini", before);
        {
            // The block ends the limit before the checks. The 10000 byte value cannot fit in 4096
            // bytes, so the write is sure to break off.
            FileSizeLimit limit(4096);
            EXPECT_THROW(ini.WriteString("BACK", "PATH1", std::string(10000, 'p')), EIniFileException);
        }
        EXPECT_EQ(folder.Entries(), exists ? Names{"Conf.ini"} : Names{});
        if (exists) {
            EXPECT_EQ(folder.Get("Conf.ini"), before);
        }
    }
}

TEST_F(IniWrite, AWriteInPlaceThatFailsHalfwayPutsTheOldTextBack) {
    // This text is 3020 bytes, below the limit of 4096, so it can be put back while the limit
    // still holds. The new text would be 8019 bytes and starts to differ at byte 15, so the old
    // text is wholly overwritten by the time the room runs out.
    const std::string before = "[OPTIONS]\nLAST=3\n; " + std::string(3000, 'x') + "\n";
    folder.Put("Conf.ini", before);
    ASSERT_EQ(::chmod(folder.Path("Conf.ini").c_str(), 0666), 0);
    // Without the right to add names to the folder, the player's write has to go into the file
    // itself, which is the path tested here.
    ASSERT_EQ(::chmod(folder.Root().c_str(), 0555), 0);
    const ino_t inode = InodeOf(folder.Path("Conf.ini"));
    // The new text overwrites the old from LAST's value on and runs out of room past 4096 bytes.
    const int status = AsPlayer([&] {
        FileSizeLimit limit(4096);
        // A failed expectation in the child would not reach this process, so the outcome travels
        // as the exit status: the expected exception returns and gives 0, and no exception ends in
        // the throw below and gives 1.
        try {
            TIniFile(folder.Path("Conf.ini")).WriteString("OPTIONS", "LAST", std::string(5000, 'p'));
        } catch (const EIniFileException&) {
            return;
        }
        throw std::runtime_error("no error raised");
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(folder.Get("Conf.ini"), before);
    EXPECT_EQ(InodeOf(folder.Path("Conf.ini")), inode);
    EXPECT_EQ(folder.Entries(), Names{"Conf.ini"});
}

struct InjectionCase {
    const char* what;
    std::string section, key, value;
};

TEST_F(IniWrite, NamesAndValuesThatWouldNotReadBackRaiseAndWriteNothing) {
    const std::string before = "[OPTIONS]\nLAST=3\n";
    // Written as they are, these would change the file's meaning: the first value would add a
    // [GAME] section with a solved marker, and the key "LAST=5" would read back as LAST with the
    // value "5=1". Texts with a NUL need their length given, as a plain literal ends at the NUL;
    // "1\0" "2" is split because \02 would be a single character.
    const InjectionCase cases[] = {
        {"line feed in a value", "OPTIONS", "LAST", "1\n[GAME]\n1=123456"},
        {"carriage return in a value", "OPTIONS", "LAST", "1\r"},
        {"NUL in a value", "OPTIONS", "LAST", std::string("1\0" "2", 3)},
        {"line feed in a key", "OPTIONS", "LAST\nTOP", "1"},
        {"NUL in a key", "OPTIONS", std::string("LA\0ST", 5), "1"},
        {"line feed in a section", "OPTIONS]\n[GAME", "LAST", "1"},
        {"carriage return in a section", "OPT\rIONS", "LAST", "1"},
        {"equals sign in a key", "OPTIONS", "LAST=5", "1"},
        {"key that reads as a comment", "OPTIONS", ";LAST", "1"},
        {"key that reads as a section", "OPTIONS", "[LAST", "1"},
        {"blank around a key", "OPTIONS", " LAST", "1"},
        {"bracket in a section", "OPT]IONS", "LAST", "1"},
        {"blank around a section", "OPTIONS ", "LAST", "1"},
    };
    for (const InjectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("Conf.ini", before);
        try {
            ini.WriteString(c.section, c.key, c.value);
            ADD_FAILURE() << "no error raised";
        } catch (const EIniFileException& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + folder.Path("Conf.ini"));
        }
        EXPECT_EQ(folder.Get("Conf.ini"), before);
        EXPECT_EQ(folder.Entries(), Names{"Conf.ini"});
    }
    // Again without a file: the refused write must not leave behind an empty Conf.ini either.
    std::filesystem::remove(folder.Path("Conf.ini"));
    EXPECT_THROW(ini.WriteString("OPTIONS", "LAST", "1\n"), EIniFileException);
    EXPECT_TRUE(folder.Entries().empty());
}

TEST_F(IniWrite, ReplacingTheFileKeepsItsPermissionBitsAndItsLink) {
    folder.Put("real.ini", "[OPTIONS]\nLAST=1\n");
    ASSERT_EQ(::chmod(folder.Path("real.ini").c_str(), 0640), 0);
    std::filesystem::create_symlink("real.ini", folder.Path("Conf.ini"));

    ini.WriteInteger("OPTIONS", "LAST", 2);

    // A new file renamed onto the name Conf.ini would have replaced the link and left real.ini
    // with its old text, so the write must work on the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("Conf.ini")));
    EXPECT_EQ(folder.Get("real.ini"), "[OPTIONS]\nLAST=2\n");
    struct stat st {};
    ASSERT_EQ(::stat(folder.Path("real.ini").c_str(), &st), 0);
    // The mask drops the file type from st_mode and keeps the permission bits along with the
    // set-id and sticky ones.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), (Names{"Conf.ini", "real.ini"}));
}

}  // namespace
