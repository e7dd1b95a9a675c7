// The integer grammar of stored settings values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/core/IniFile.h"

using plat::ParseIniInteger;

namespace {

struct IntegerCase {
    std::string text;
    bool ok;
    std::int32_t value;
};

const IntegerCase kIntegerCases[] = {
    // Values a hand-edited or damaged "LAST" may hold.
    {"abc", false, 0},
    {"", false, 0},
    {"0x10", true, 16},
    {"$72", true, 114},
    {"500", true, 500},
    {"-3", true, -3},
    {"114", true, 114},
    {"yes", false, 0},
    {"2", true, 2},
    // Hexadecimal: every prefix, either case of digits, the 32-bit pattern.
    {"x1f", true, 31},
    {"X1F", true, 31},
    {"0XaB", true, 171},
    {"$FFFFFFFF", true, -1},
    {"0xffffffff", true, -1},
    {"$80000000", true, INT32_MIN},
    {"$7FFFFFFF", true, INT32_MAX},
    {"$00000001", true, 1},
    {"$123456789", false, 0},
    {"0x000000001", false, 0},
    {"0x", false, 0},
    {"$", false, 0},
    {"x", false, 0},
    {"0xG", false, 0},
    {"-$10", false, 0},
    {"+0x10", false, 0},
    {"-x1", false, 0},
    {"0x-1", false, 0},
    {"$ 1", false, 0},
    // Decimal: sign, range ends, leading zeros.
    {"0", true, 0},
    {"-0", true, 0},
    {"+7", true, 7},
    {"007", true, 7},
    {"2147483647", true, INT32_MAX},
    {"-2147483648", true, INT32_MIN},
    {"2147483648", false, 0},
    {"-2147483649", false, 0},
    {"99999999999999999999", false, 0},
    {"00000000000000000000012", true, 12},
    {"-", false, 0},
    {"+", false, 0},
    {"+-1", false, 0},
    // Blanks only in front; anything after the number spoils it.
    {"  42", true, 42},
    {"\t-42", true, -42},
    {"  $10", true, 16},
    {"42 ", false, 0},
    {"4 2", false, 0},
    {"12abc", false, 0},
    {"0x10h", false, 0},
    {"1.5", false, 0},
    {"1e3", false, 0},
    {"- 1", false, 0},
    {std::string("1\0", 2), false, 0},
};

TEST(IniInteger, FollowsTheGrammarAndLeavesTheResultAloneOnFailure) {
    for (const IntegerCase& c : kIntegerCases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        std::int32_t out = 12345;
        EXPECT_EQ(ParseIniInteger(c.text, out), c.ok);
        EXPECT_EQ(out, c.ok ? c.value : 12345);
    }
}

}  // namespace
