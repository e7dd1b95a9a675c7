// What the window manager is told of a window that draws its own caption bar and frame.
#pragma once

class QWidget;

namespace plat {

// Asks the window manager to draw no frame of its own round `window` and to offer only moving and,
// with `closable`, closing it: no resizing, minimizing or maximizing. Qt itself would leave every
// function open for a window without a frame. Nothing happens off X11 (the tests' offscreen screen).
void TellOwnFrame(QWidget* window, bool closable);

}  // namespace plat
