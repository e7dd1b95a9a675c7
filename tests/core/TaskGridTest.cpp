// The grid and task range every rule counts on: cell numbers, rows, columns, and the task indices.
#include <gtest/gtest.h>

#include "tasks/core/TaskGrid.h"

using namespace tolvi;

TEST(TaskGrid, CellNumbersRowsAndColumnsConvertBothWays) {
    for (int n = 1; n <= kCellCount; ++n) {
        EXPECT_TRUE(IsOnGrid(RowOf(n), ColumnOf(n))) << n;
        EXPECT_EQ(CellNumber(RowOf(n), ColumnOf(n)), n);
    }
    // The corners of the grid, in reading order.
    EXPECT_EQ(CellNumber(0, 0), 1);
    EXPECT_EQ(CellNumber(0, kGridSide - 1), 7);
    EXPECT_EQ(CellNumber(kGridSide - 1, 0), 43);
    EXPECT_EQ(CellNumber(kGridSide - 1, kGridSide - 1), 49);
    EXPECT_FALSE(IsOnGrid(-1, 0));
    EXPECT_FALSE(IsOnGrid(0, kGridSide));
    EXPECT_FALSE(IsCell(0));
    EXPECT_FALSE(IsCell(kCellCount + 1));
}

TEST(TaskGrid, TaskIndicesRunFromTheFirstTaskToTheLast) {
    EXPECT_FALSE(IsTaskIndex(-1));
    EXPECT_TRUE(IsTaskIndex(0));
    EXPECT_TRUE(IsTaskIndex(kLastTask));
    EXPECT_FALSE(IsTaskIndex(kTaskCount));
}
