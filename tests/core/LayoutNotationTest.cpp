// Reading and writing boards in layout notation.
#include <gtest/gtest.h>

#include <stdexcept>

#include "tasks/core/LayoutNotation.h"

using namespace tolvi;

TEST(LayoutNotation, ReadsCubesHoleAndBlockedCubesRowByRow) {
    const TTaskSetup board = ParseLayout(3, 5, "11 1 6 10 7/3 # 0 # 2/4 8 5 12 9");
    EXPECT_EQ(board.Rows, 3);
    EXPECT_EQ(board.Cols, 5);
    EXPECT_EQ(board.CellAt(0, 0), 11);
    EXPECT_EQ(board.CellAt(1, 1), kBlocked);
    EXPECT_EQ(board.CellAt(1, 2), kHole);
    EXPECT_EQ(board.CellAt(2, 4), 9);
    EXPECT_EQ(FormatLayout(board), "11 1 6 10 7/3 # 0 # 2/4 8 5 12 9");
}

TEST(LayoutNotation, ToleratesExtraBlanksAndWritesThemSingle) {
    EXPECT_EQ(FormatLayout(ParseLayout(3, 3, " 3 6  4 / 8 2 5 /1 7 0")), "3 6 4/8 2 5/1 7 0");
}

TEST(LayoutNotation, RefusesMiswrittenBoards) {
    struct Case {
        int rows, cols;
        const char* text;
    };
    const Case cases[] = {
        {3, 3, "3 6 4/8 2 5"},            // a row missing
        {3, 3, "3 6 4/8 2 5/1 7 0/"},     // an empty row too many
        {3, 3, "3 6 4/8 2/1 7 0 5"},      // cells shifted between rows
        {3, 3, "3 6 4/8 2 5/1 7 x"},      // neither a number nor #
        {3, 3, "3 6 4/8 2 -5/1 7 0"},     // signs are no part of the notation
        {3, 3, "3 6 4/8 2 5/1 9 0"},      // larger than the board can number
        {3, 3, "3 6 4/8 2 5/1 7 ##"},
        {3, 3, ""},
        {8, 8, "0"},                      // does not fit the grid
        {0, 3, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_THROW(ParseLayout(c.rows, c.cols, c.text), std::invalid_argument);
    }
}
