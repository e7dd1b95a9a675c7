// Start-up and shut-down of the main window: what its creation and close handlers share with tests.
#pragma once

#include <functional>

namespace tolvi {

// The pause at the start of the main window's creation, while the splash window is on screen:
// StartupWaitOnTheTickCounter, which tests that build the main window many times replace.
extern std::function<void()> StartupPause;
void StartupWaitOnTheTickCounter();

}  // namespace tolvi
