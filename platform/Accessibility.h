// What the controls tell accessibility tools: their role, caption and state, and a press for buttons.
#pragma once

namespace plat {

// Registers our controls with Qt's accessibility, as Qt does for its own widgets.
void InstallAccessibility();

}  // namespace plat
