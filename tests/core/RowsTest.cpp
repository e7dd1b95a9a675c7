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
// An accessor that checks the number itself before it finds its row another way.
int CheckedOfThree(int n) {
    plat::CheckRowNumber(n, kRows.size());
    return kRows[static_cast<std::size_t>(n - 1)];
}

TEST(Rows, RowNIsTheNthCountedFromOne) {
    EXPECT_EQ(RowOfThree(1), 10);
    EXPECT_EQ(RowOfThree(2), 20);
    EXPECT_EQ(RowOfThree(3), 30);
    EXPECT_EQ(CheckedOfThree(3), 30);
}

TEST(RowsDeathTest, ANumberOutsideTheTableStopsTheProgramNamingTheAccessor) {
    const struct {
        const char* accessor;
        int (*use)(int);
    } accessors[] = {{"RowOfThree", RowOfThree}, {"CheckedOfThree", CheckedOfThree}};
    for (const auto& accessor : accessors) {
        for (int n : {0, 4, -1, INT_MIN, INT_MAX}) {
            SCOPED_TRACE(std::string(accessor.accessor) + " " + std::to_string(n));
            // The accessor's own file and line, not the row check's.
            EXPECT_DEATH(accessor.use(n), "RowsTest\\.cpp:[0-9]+: " + std::string(accessor.accessor) + ": row " +
                                              std::to_string(n) + " is not one of 1\\.\\.3");
        }
    }
}

}  // namespace
