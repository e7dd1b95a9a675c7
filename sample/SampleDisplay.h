// The sample display's saved play position.
#pragma once

#include <array>
#include <cstdint>

namespace tolvi {

// Indexed by board position 1..49 (reading order over the task's rows × cols board); entry 0 and 50
// are never read.
extern std::array<bool, 51> SavedHidden;
extern std::array<std::int32_t, 51> SavedNumbers;

}  // namespace tolvi
