// A small puzzle solver for the tests that play whole tasks through the cells.
#pragma once

#include <optional>
#include <vector>

#include "tasks/core/TaskSetup.h"

namespace tolvi::testing {

// The cells to click, one cube move each, that bring `start` to `target` with the hole back in the
// hole cell; nothing when no solution is found within the search budget. Meant for small boards.
std::optional<std::vector<int>> SolveByClicks(const TTaskSetup& start, const TTaskSetup& target);

}  // namespace tolvi::testing
