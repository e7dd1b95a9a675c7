// Row n of a family's table, counted from 1, and the stop for a number outside the table, which
// holds in every build type (this one included).
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "platform/core/Rows.h"

namespace {

constexpr auto kRows = std::to_array({10, 20, 30});
// A row is at hand at compile time too; a number outside the table would not compile here.
static_assert(plat::NthRow(kRows, 1) == 10 && plat::NthRow(kRows, 3) == 30);

int RowOfThree(int n) { return plat::NthRow(kRows, n); }

TEST(Rows, RowNIsTheNthCountedFromOne) {
    EXPECT_EQ(RowOfThree(1), 10);
    EXPECT_EQ(RowOfThree(2), 20);
    EXPECT_EQ(RowOfThree(3), 30);
}

TEST(RowsDeathTest, ANumberOutsideTheTableStopsTheProgramNamingTheAccessor) {
    for (int n : {0, 4, -1, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(n);
        EXPECT_DEATH(RowOfThree(n), "RowOfThree.*: row " + std::to_string(n) + " is not one of 1\\.\\.3");
    }
}

}  // namespace
