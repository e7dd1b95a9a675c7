// The sample display's saved play position.
#pragma once

#include <array>
#include <cstdint>

#include "tasks/core/TaskGrid.h"

namespace tolvi {

// Indexed by board position 1..kCellCount (reading order over the task's rows × cols board); entry 0
// is never read.
extern std::array<bool, kCellCount + 1> SavedHidden;
extern std::array<std::int32_t, kCellCount + 1> SavedNumbers;

}  // namespace tolvi
