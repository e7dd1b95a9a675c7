// Entry point of the test binaries that need a QApplication (widgets, pictures, windows).
#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
    // CTest runs the binary at build time to list its cases, often with no display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    plat::TApplicationHost host(argc, argv);
    return RUN_ALL_TESTS();
}
