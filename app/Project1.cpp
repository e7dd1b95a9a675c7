// The game's entry point. The program takes no arguments.
#include <cstdlib>

#include "app/MainBlock.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    // The game places its windows itself (the stored placement, the chooser's place), which Wayland
    // does not let a program do: on a Wayland desktop it runs through XWayland.
    if (!std::getenv("QT_QPA_PLATFORM") && std::getenv("DISPLAY")) setenv("QT_QPA_PLATFORM", "xcb", 1);
    plat::TApplicationHost host(argc, argv);
    return tolvi::RunGame();
}
