// The solved marker of each task: the value stored under "GAME" that records the task as solved.
#pragma once

#include "tasks/core/TaskGrid.h"

namespace tolvi {

// The six-digit marker of task number 1..kTaskCount; -1 for any other number, which no task's key holds
// and which is not the 0 that a missing key reads as.
int SolvedMarker(int taskNumber);

}  // namespace tolvi
