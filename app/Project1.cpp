// The game's entry point. The program takes no arguments.
#include "app/MainBlock.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
    plat::TApplicationHost host(argc, argv);
    return tolvi::RunGame();
}
