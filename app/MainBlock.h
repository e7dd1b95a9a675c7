// The start-up order of the windows, shared by the game's main() and the tests of the whole game.
#pragma once

namespace tolvi {

// Creates every window in its start-up order behind the splash window (when asked for), which is
// hidden and freed once all others exist. The main window's creation handler runs on the way.
void CreateWindows(bool withSplash);

// The whole program: the windows, then the message loop until the main window has closed.
int RunGame();

}  // namespace tolvi
