// The main block: creates the windows in their start-up order and runs the message loop.
#include "platform/Application.h"

int main(int argc, char** argv) {
    plat::TApplicationHost host(argc, argv);
    return 0;
}
