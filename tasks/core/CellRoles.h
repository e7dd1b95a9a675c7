// The role each grid cell plays for a board of a given size, and where a cell sits on the board panel.
#pragma once

#include "tasks/core/TaskGrid.h"

namespace tolvi {

// A cell's home position on the board panel; neighbours share a one-pixel edge.
constexpr int HomeLeft(int cell) { return 8 + 40 * ColumnOf(cell); }
constexpr int HomeTop(int cell) { return 8 + 40 * RowOf(cell); }
constexpr int kCellSize = 41;

// The board panel's size for a board of that many columns or rows.
constexpr int BoardPanelExtent(int cells) { return 40 * cells + 17; }

enum class TCellRole {
    Board,       // on the task's board
    ColumnWall,  // the column just right of the board, in the board's rows
    RowWall,     // the row just below the board, in the board's columns
    WallCorner,  // where the two walls meet
    Outside,     // beyond the walls
};

constexpr TCellRole RoleOf(int rows, int cols, int cell) {
    const int r = RowOf(cell), c = ColumnOf(cell);
    if (r < rows && c < cols) return TCellRole::Board;
    if (r < rows && c == cols) return TCellRole::ColumnWall;
    if (r == rows && c < cols) return TCellRole::RowWall;
    if (r == rows && c == cols) return TCellRole::WallCorner;
    return TCellRole::Outside;
}

}  // namespace tolvi
