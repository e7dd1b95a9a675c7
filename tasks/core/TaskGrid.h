// The game's fixed sizes: the task range and the 7 × 7 grid of cells SB1..SB49, with their conversions.
#pragma once

namespace tolvi {

// Tasks are numbered 1..kTaskCount for the player and in the settings file; the code holds the
// index 0..kLastTask (CurrentTask), which is the number less one.
inline constexpr int kTaskCount = 115;
inline constexpr int kLastTask = kTaskCount - 1;

constexpr bool IsTaskIndex(int index) { return index >= 0 && index <= kLastTask; }

// Every task plays on the top-left corner of one fixed grid; cells are numbered 1..kCellCount in
// reading order, rows and columns counted from 0.
inline constexpr int kGridSide = 7;
inline constexpr int kCellCount = kGridSide * kGridSide;

constexpr int RowOf(int cell) { return (cell - 1) / kGridSide; }
constexpr int ColumnOf(int cell) { return (cell - 1) % kGridSide; }
constexpr int CellNumber(int row, int column) { return kGridSide * row + column + 1; }

constexpr bool IsCell(int cell) { return cell >= 1 && cell <= kCellCount; }
constexpr bool IsOnGrid(int row, int column) {
    return row >= 0 && row < kGridSide && column >= 0 && column < kGridSide;
}

}  // namespace tolvi
