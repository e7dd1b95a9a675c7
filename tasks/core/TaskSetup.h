// One task's board: its size and one entry per board cell (a cube number, the hole or a blocked cube).
#pragma once

#include <array>
#include <cstdint>

#include "tasks/core/TaskGrid.h"

namespace tolvi {

// Entry values besides the cube numbers 1..kCellCount - 1.
constexpr std::int8_t kHole = 0;
constexpr std::int8_t kBlocked = -1;
// What EntryOfCell gives for a grid cell that is not on the task's board.
constexpr std::int8_t kOffBoard = -2;

struct TTaskSetup {
    int Rows;
    int Cols;
    // Rows x Cols entries row by row (index r * Cols + c); the rest stay 0 and mean nothing.
    std::array<std::int8_t, kCellCount> Cells;

    constexpr std::int8_t CellAt(int r, int c) const { return Cells[r * Cols + c]; }

    // Whether grid cell sb lies on this task's top-left Rows x Cols rectangle.
    constexpr bool IsBoardCell(int sb) const { return IsCell(sb) && RowOf(sb) < Rows && ColumnOf(sb) < Cols; }

    // The entry of grid cell sb, or kOffBoard when sb is not a board cell.
    constexpr std::int8_t EntryOfCell(int sb) const {
        return IsBoardCell(sb) ? CellAt(RowOf(sb), ColumnOf(sb)) : kOffBoard;
    }

    constexpr bool IsBlockedCell(int sb) const { return EntryOfCell(sb) == kBlocked; }

    // The grid cell number of the hole, or 0 when the board has none.
    constexpr int HoleCell() const {
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < Cols; ++c)
                if (CellAt(r, c) == kHole) return CellNumber(r, c);
        return 0;
    }

    // K: every board cell but the one hole and the blocked cubes holds a numbered cube.
    constexpr int CubeCount() const {
        int blocked = 0;
        for (int i = 0; i < Rows * Cols; ++i)
            if (Cells[i] == kBlocked) ++blocked;
        return Rows * Cols - 1 - blocked;
    }
};

// One entry per task; index i is the task numbered i + 1 (the value of CurrentTask).
using TTaskTable = std::array<TTaskSetup, kTaskCount>;

}  // namespace tolvi
