// The game's entry point. The program takes no arguments.
#include "platform/Application.h"

int main(int argc, char** argv) {
    plat::TApplicationHost host(argc, argv);
    return 0;
}
