// The completion check's draw of the congratulation window.
#pragma once

#include <functional>

namespace tolvi {

// The last draw, 0..4: which of Form2..Form6 the last completion showed.
extern int CongratulationPick;

// Draws the pick: DrawPickFromTheClock, which reseeds from the clock first. Tests replace it to
// choose the window.
extern std::function<int()> DrawCongratulationPick;
int DrawPickFromTheClock();

}  // namespace tolvi
