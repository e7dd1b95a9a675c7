// The fixed catalogue of the game's 115 tasks: board size and start position of each.
#pragma once

#include <array>

#include "tasks/TaskSetup.h"

namespace tolvi {

// Index i is the task numbered i + 1 (the value of CurrentTask). Built on first use; a line of the
// table that cannot be read throws std::logic_error naming the task.
const std::array<TTaskSetup, 115>& TaskSetups();

}  // namespace tolvi
