// The fixed catalogue of the game's tasks: board size and start position of each.
#pragma once

#include "tasks/core/TaskSetup.h"

namespace tolvi {

// Index i is the task numbered i + 1 (the value of CurrentTask). Built on first use; a line of the
// table that cannot be read throws std::logic_error naming the task.
const TTaskTable& TaskSetups();

}  // namespace tolvi
