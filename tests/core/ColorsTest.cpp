// Colour values as the settings file stores them.
#include <gtest/gtest.h>

#include "platform/core/Colors.h"

using namespace plat;

TEST(Colors, PlainValuesHoldRedInTheLowestByte) {
    EXPECT_EQ(ColorToRgb(255), (Rgb{255, 0, 0}));
    EXPECT_EQ(ColorToRgb(65280), (Rgb{0, 255, 0}));
    EXPECT_EQ(ColorToRgb(16711680), (Rgb{0, 0, 255}));
    EXPECT_EQ(ColorToRgb(26367), (Rgb{255, 102, 0}));
    EXPECT_EQ(RgbToColor({255, 102, 0}), 26367);
}

TEST(Colors, SystemColoursComeFromTheTableAndNeverReadOutsideIt) {
    EXPECT_EQ(ColorToRgb(clBtnFace), (Rgb{0xC0, 0xC0, 0xC0}));
    EXPECT_EQ(ColorToRgb(clBtnHighlight), (Rgb{255, 255, 255}));
    // Indices past the table, and the largest negative value, fall back to the button face.
    EXPECT_EQ(ColorToRgb(SystemColor(21)), ColorToRgb(clBtnFace));
    EXPECT_EQ(ColorToRgb(static_cast<TColor>(0xFFFFFFFFu)), ColorToRgb(clBtnFace));
    EXPECT_EQ(ColorToRgb(static_cast<TColor>(0x80000000u)), ColorToRgb(clScrollBar));
}
