// What the unsolved-task chooser's handlers remember between its showing and its close.
#pragma once

#include <cstdint>

namespace tolvi {

// CurrentTask when the chooser was last shown; Cancel goes back to it.
extern int SavedTask;
// How many tasks the last showing listed; 0 means every task is solved.
extern int UnsolvedListed;
// 1 once a task was previewed or picked with Enter since the showing: OK then keeps the selection,
// and the close completes the task change.
extern std::uint8_t TaskPicked;

}  // namespace tolvi
