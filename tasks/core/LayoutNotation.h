// The layout notation of a board: rows top to bottom split by "/", cells left to right split by
// blanks, a number for a cube, 0 for the hole and # for a blocked cube ("3 6 4/8 2 5/1 7 0").
#pragma once

#include <string>
#include <string_view>

#include "tasks/core/TaskSetup.h"

namespace tolvi {

// Reads a rows x cols board written in layout notation. Throws std::invalid_argument, naming the
// fault, for a size outside the grid (1..kGridSide), a wrong number of rows or of cells in a row, or
// an entry that is neither # nor a number 0..rows*cols-1. It checks only the writing, not the rules
// of a task.
TTaskSetup ParseLayout(int rows, int cols, std::string_view text);

// Writes a board back in layout notation, single blanks between cells, no blanks around "/".
std::string FormatLayout(const TTaskSetup& board);

}  // namespace tolvi
