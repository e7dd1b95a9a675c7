// Entry point of the test binaries that need a QApplication (widgets, pictures, windows).
#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Application.h"

int main(int argc, char** argv) {
    // CTest runs the binary at build time to list its cases, often with no display.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    plat::TApplicationHost host(argc, argv);
    // A run set up for several screens (tests/CMakeLists.txt) must have them: on one screen its cases
    // would pass and show nothing.
    if (const char* screens = std::getenv("TOLVI_SCREENS")) {
        const auto given = QGuiApplication::screens().size();
        if (given != std::atoi(screens)) {
            std::fprintf(stderr, "The run asks for %s screens and Qt gives %d; QT_QPA_PLATFORM=%s\n", screens,
                         int(given), std::getenv("QT_QPA_PLATFORM"));
            return 1;
        }
    }
    return RUN_ALL_TESTS();
}
