// The target arrangement of each task: the arrangement its cubes must show for the task to be solved.
#pragma once

#include "tasks/core/TaskSetup.h"

namespace tolvi {

// Index i is the task numbered i + 1, in the same form as TaskSetups(): the hole and the blocked
// cubes where the start position has them, and the cubes 1..K on the other board cells.
const TTaskTable& TaskTargets();

}  // namespace tolvi
