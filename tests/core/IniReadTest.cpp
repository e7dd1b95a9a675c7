// Reading settings: defaults, hand-edited files, the length limit of texts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/TempFolder.h"
#include "platform/core/IniFile.h"

using plat::TIniFile;

namespace {

// Puts whole settings texts on disk and checks what TIniFile's typed reads give back for them.
// Each test has its own temporary folder and one reader bound to Conf.ini there; most put a text
// in place first, then ask by section and key, often from a table of cases. This text is the
// default handed to string reads: no stored value equals it, so a key that is not found (NOKEY)
// can be told from one stored empty (Empty=), which reads as "".
const char kMissing[] = "<default>";

// A file as someone might have edited it by hand.
const char kHandEdited[] =
    "ORPHAN=before any section\n"
    "; hand-edited settings\n"
    "[OPTIONS]\n"
    "LAST=16\n"
    "  top  =  93   \n"
    "Empty=\n"
    "Blank=   \t\n"
    "Quoted=\"  spaced out  \"\n"
    "Single='single'\n"
    "Mismatch=\"half'\n"
    "OnlyQuotes=\"\"\n"
    "Dup=first\n"
    "dup=second\n"
    ";Hidden=1\n"
    "   ; Indented=1\n"
    "not a key line\n"
    "Path=C:\\Игры\\TOLVI\\фон.bmp\n"
    "Equals=a=b\n"
    "Semicolon=x ; y\n"
    "SOUND=yes\n"
    "STATUS BAR=2\n"
    "Hex=0x10\n"
    "\n"
    "[ game ]\n"
    "1=123456\n"
    "[Options]\n"
    "Later=never read\n"
    "LAST=99\n";

class IniRead : public ::testing::Test {
protected:
    // Must stay declared before ini: members are initialised in declaration order, and ini's
    // initialiser asks folder for its path.
    TempFolder folder;
    TIniFile ini{folder.Path("Conf.ini")};
};

struct StringCase {
    const char* section;
    const char* key;
    // kMissing where the key must not be found.
    std::string expected;
};

// The text holds OPTIONS twice, the second time as [Options]. Names match without regard to case
// and the first match wins, for sections as for keys: LAST is 16, not 99, Later is not found
// although it stands in the second section, and DUP is "first". Quotes go only as a matching pair
// and protect the blanks inside them; "half' keeps both marks.
TEST_F(IniRead, HandEditedTextReadsAsTheProfileFunctionsWouldReadIt) {
    folder.Put("Conf.ini", kHandEdited);
    const StringCase cases[] = {
        {"OPTIONS", "LAST", "16"},
        {"options", "last", "16"},
        {"OPTIONS", "TOP", "93"},
        {"OPTIONS", "EMPTY", ""},
        {"OPTIONS", "Blank", ""},
        {"OPTIONS", "Quoted", "  spaced out  "},
        {"OPTIONS", "Single", "single"},
        {"OPTIONS", "Mismatch", "\"half'"},
        {"OPTIONS", "OnlyQuotes", ""},
        {"OPTIONS", "DUP", "first"},
        {"OPTIONS", "Hidden", kMissing},
        {"OPTIONS", ";Hidden", kMissing},
        {"OPTIONS", "Indented", kMissing},
        {"OPTIONS", "not a key line", kMissing},
        {"OPTIONS", "Path", "C:\\Игры\\TOLVI\\фон.bmp"},
        {"OPTIONS", "Equals", "a=b"},
        {"OPTIONS", "Semicolon", "x ; y"},
        {"OPTIONS", "STATUS BAR", "2"},
        {"OPTIONS", "Later", kMissing},
        {"OPTIONS", "ORPHAN", kMissing},
        {"OPTIONS", "NOKEY", kMissing},
        {"GAME", "1", "123456"},
        {"GAME", "LAST", kMissing},
        {"CUB", "FONT", kMissing},
    };
    for (const StringCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " / " + c.key);
        EXPECT_EQ(ini.ReadString(c.section, c.key, kMissing), c.expected);
    }
}

TEST_F(IniRead, IntegersAndBooleansFallBackOnMissingEmptyAndForeignValues) {
    folder.Put("Conf.ini", kHandEdited);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 16);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "TOP", 0), 93);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "Hex", 0), 16);
    EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 123456);
    // A key that is there but empty counts as no integer, so the default comes back and not 0.
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "Empty", 93), 93);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "Quoted", 7), 7);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "NOKEY", -1), -1);
    EXPECT_EQ(ini.ReadInteger("NOSECTION", "LAST", 215), 215);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "STATUS BAR", 1), 2);

    // Asked with both defaults, since one answer alone could also come from reading "yes" as a
    // fixed true or false.
    EXPECT_TRUE(ini.ReadBool("OPTIONS", "SOUND", true));    // "yes" is no integer: the default
    EXPECT_FALSE(ini.ReadBool("OPTIONS", "SOUND", false));
    EXPECT_TRUE(ini.ReadBool("OPTIONS", "STATUS BAR", false));  // 2 is non-zero
    EXPECT_TRUE(ini.ReadBool("OPTIONS", "NOKEY", true));
    EXPECT_FALSE(ini.ReadBool("OPTIONS", "Empty", false));
}

// The blanks after the font name stand before the CR, so both must be trimmed, while those inside
// the name stay. A CR left on 18 would spoil the integer and give the default 12.
TEST_F(IniRead, CrLfLineEndsReadLikeLfOnes) {
    folder.Put("Conf.ini", "[CUB]\r\nFONT = Comic Sans MS  \r\nFONTSIZE=18\r\n[MENU]\r\n12=0\r\n");
    EXPECT_EQ(ini.ReadString("CUB", "FONT", kMissing), "Comic Sans MS");
    EXPECT_EQ(ini.ReadInteger("CUB", "FONTSIZE", 12), 18);
    EXPECT_FALSE(ini.ReadBool("MENU", "12", true));
}

struct LineEndCase {
    const char* what;
    std::string text;
};

// Carriage returns outside CR LF pairs: doubled line ends from a careless converter, a last line
// ending in a lone CR, white space the profile functions trim along with blanks.
TEST_F(IniRead, CarriageReturnsOutsideLineEndsAreTrimmedLikeBlanks) {
    const LineEndCase cases[] = {
        {"doubled CR LF", "[OPTIONS]\r\r\nLAST=5\r\r\nPATH=/home/игрок/фон.bmp\r\r\n"},
        {"lone CR on the last line", "[OPTIONS]\r\nPATH=/home/игрок/фон.bmp\r\nLAST=5\r"},
        {"CR before the names", "\r[OPTIONS]\n\rLAST\r=\r5\r\nPATH=/home/игрок/фон.bmp\t\v\f\r\n"},
        {"section line without its bracket", "[OPTIONS\r\nLAST=5\r\nPATH=/home/игрок/фон.bmp\r\n"},
    };
    for (const LineEndCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("Conf.ini", c.text);
        // The default 1 differs from the stored 5, so a CR left next to the digit shows as a
        // failure.
        EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 1), 5);
        EXPECT_EQ(ini.ReadString("OPTIONS", "PATH", kMissing), "/home/игрок/фон.bmp");
    }
}

TEST_F(IniRead, WithoutAFileEveryReadGivesItsDefaultAndCreatesNothing) {
    EXPECT_EQ(ini.FileName(), folder.Path("Conf.ini"));
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LAST", 0), 0);
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "TOP", 93), 93);
    EXPECT_TRUE(ini.ReadBool("OPTIONS", "SOUND", true));
    EXPECT_EQ(ini.ReadString("CUB", "FONT", "Comic Sans MS"), "Comic Sans MS");
    EXPECT_EQ(ini.ReadString("CUB", "FONT", ""), "");
    // Checked after the reads above, so a read that left an empty Conf.ini behind would show here.
    EXPECT_TRUE(folder.Entries().empty());

    // A folder or a pipe in the file's place reads the same way, and the pipe does not block.
    std::filesystem::create_directory(folder.Path("Conf.ini"));
    EXPECT_EQ(ini.ReadInteger("OPTIONS", "LEFT", 215), 215);
    EXPECT_EQ(ini.ReadString("BACK", "PATH1", kMissing), kMissing);
    // Opening a pipe for reading normally waits for a writer, and this one has none, so a plain
    // blocking open would hang the test.
    ASSERT_EQ(::mkfifo(folder.Path("pipe.ini").c_str(), 0600), 0);
    EXPECT_EQ(TIniFile(folder.Path("pipe.ini")).ReadString("BACK", "PATH1", kMissing), kMissing);
}

// One reader object sees three states of the file, so nothing may be kept between reads. The two
// texts have the same length: a change noticed by file size alone would be missed.
TEST_F(IniRead, EveryReadSeesTheFileAsItIsNow) {
    folder.Put("Conf.ini", "[GAME]\n1=111111\n");
    EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 111111);
    folder.Put("Conf.ini", "[GAME]\n1=222222\n");
    EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 222222);
    std::filesystem::remove(folder.Path("Conf.ini"));
    EXPECT_EQ(ini.ReadInteger("GAME", "1", 0), 0);
}

// Editors that save UTF-8 with a mark put it before the first section's name.
TEST_F(IniRead, AByteOrderMarkHidesNoSection) {
    const StringCase cases[] = {
        {"OPTIONS", "LAST", "5"},
        {"OPTIONS", "TOP", "93"},
        {"GAME", "1", "123456"},
    };
    // The mark stands right before the section in the first text and alone on its line in the
    // second.
    for (const char* text : {"\xEF\xBB\xBF[OPTIONS]\r\nLAST=5\r\nTOP=93\r\n[GAME]\r\n1=123456\r\n",
                             "\xEF\xBB\xBF\r\n[OPTIONS]\nLAST=5\nTOP=93\n[GAME]\n1=123456\n"}) {
        SCOPED_TRACE(text);
        folder.Put("Conf.ini", text);
        for (const StringCase& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, kMissing), c.expected) << c.key;
    }
    // Only at the start is it a mark; elsewhere the bytes are part of a name.
    folder.Put("Conf.ini", "[GAME]\n\xEF\xBB\xBF""1=7\n");
    EXPECT_EQ(ini.ReadString("GAME", "1", kMissing), kMissing);
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 1 would join \xBF.
    EXPECT_EQ(ini.ReadString("GAME", "\xEF\xBB\xBF""1", kMissing), "7");
}

struct CutCase {
    const char* what;
    std::string stored;
    std::string expected;
};

// Repeats a unit of several bytes, which std::string's count constructor cannot; a count of 0
// gives an empty text.
std::string Repeat(const std::string& unit, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += unit;
    return out;
}

TEST_F(IniRead, LongTextsAreCutTo2047BytesWithoutSplittingAUtf8Character) {
    // Two bytes short of the limit, so the letters added next fall on the cut. With "a" and then
    // "Ж", the letter takes bytes 2047 and 2048 and is dropped whole, leaving 2046; with "Ж" alone
    // it ends at 2047 and stays.
    const std::string a2045 = Repeat("a", 2045);
    // "C:\" and 408 times "папк\" is 3 + 408 * 9 = 3675 bytes; byte 2047 falls inside a letter.
    const std::string longPath = "C:\\" + Repeat("папк\\", 408);
    // The \xC0 row is not valid UTF-8, so there is no character to spare and it is cut at exactly
    // 2047. In the long path 227 units end at byte 3 + 227 * 9 = 2046, and the next letter would
    // need 2047 and 2048, hence 2046 bytes.
    const CutCase cases[] = {
        {"plain bytes", Repeat("a", 3000), Repeat("a", 2047)},
        {"exactly the limit", Repeat("b", 2047), Repeat("b", 2047)},
        {"two-byte letter across the cut", a2045 + "a" + "Ж" + "zz", a2045 + "a"},
        {"two-byte letter ending at the cut", a2045 + "Ж" + "zz", a2045 + "Ж"},
        {"three-byte sign across the cut", a2045 + "€z", a2045},
        {"four-byte sign across the cut", a2045 + "a" + "\xF0\x9F\x98\x80", a2045 + "a"},
        {"single-byte code page", Repeat("\xC0", 2050), Repeat("\xC0", 2047)},
        {"a long picture path", longPath, longPath.substr(0, 2046)},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Put("Conf.ini", "[FIELD]\nPATH1=" + c.stored + "\n");
        EXPECT_EQ(ini.ReadString("FIELD", "PATH1", kMissing), c.expected);
        // A default that long is cut the same way.
        EXPECT_EQ(ini.ReadString("FIELD", "PATH2", c.stored), c.expected);
    }
}

TEST_F(IniRead, TheReadHookSeesEachTypedReadOnceWithItsDefault) {
    folder.Put("Conf.ini", "[MENU]\n3=0\n");
    std::vector<plat::TIniRead> seen;
    // The hook is set outside the fixture and holds a reference to the local seen, so it must be
    // cleared before this test ends. The checks up to that point are EXPECTs, which do not return
    // early and skip the clearing.
    plat::SetIniReadHook([&](const plat::TIniRead& read) { seen.push_back(read); });
    EXPECT_EQ(ini.ReadInteger("BACK", "VID", -7), -7);
    // The stored 0 gives false while the default is true, so the record below shows that the hook
    // is told the default, not the result.
    EXPECT_FALSE(ini.ReadBool("MENU", "3", true));
    EXPECT_EQ(ini.ReadString("CUB", "FONTNAME", "Comic Sans MS"), "Comic Sans MS");
    ini.WriteInteger("BACK", "VID", 1);  // writes are not reads
    plat::SetIniReadHook(nullptr);
    // Also proves that the write above reached the file: the default here is 0.
    EXPECT_EQ(ini.ReadInteger("BACK", "VID", 0), 1);  // no hook, nothing seen
    using Kind = plat::TIniRead::Kind;
    const std::vector<plat::TIniRead> expected = {
        {Kind::Integer, "BACK", "VID", "-7"},
        {Kind::Bool, "MENU", "3", "1"},  // a boolean read is one read, not an integer read as well
        {Kind::String, "CUB", "FONTNAME", "Comic Sans MS"},
    };
    // Compares order and count too, so a read reported twice fails, as would the write or the read
    // made after clearing the hook.
    EXPECT_EQ(seen, expected);
}

}  // namespace
