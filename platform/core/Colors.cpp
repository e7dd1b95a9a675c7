// Turning stored colour values into red, green and blue.
#include "platform/core/Colors.h"

#include <array>

namespace plat {

namespace {
// The classic desktop scheme, indexed by system colour number (0..20).
constexpr std::array<Rgb, 21> kSystemColors{{
    {0xC8, 0xC8, 0xC8},  // scroll bar
    {0x00, 0x80, 0x80},  // desktop background
    {0x00, 0x00, 0x80},  // active caption
    {0x80, 0x80, 0x80},  // inactive caption
    {0xC0, 0xC0, 0xC0},  // menu
    {0xFF, 0xFF, 0xFF},  // window
    {0x00, 0x00, 0x00},  // window frame
    {0x00, 0x00, 0x00},  // menu text
    {0x00, 0x00, 0x00},  // window text
    {0xFF, 0xFF, 0xFF},  // caption text
    {0xC0, 0xC0, 0xC0},  // active border
    {0xC0, 0xC0, 0xC0},  // inactive border
    {0x80, 0x80, 0x80},  // application work space
    {0x00, 0x00, 0x80},  // highlight
    {0xFF, 0xFF, 0xFF},  // highlight text
    {0xC0, 0xC0, 0xC0},  // button face
    {0x80, 0x80, 0x80},  // button shadow
    {0x80, 0x80, 0x80},  // grey text
    {0x00, 0x00, 0x00},  // button text
    {0xC0, 0xC0, 0xC0},  // inactive caption text
    {0xFF, 0xFF, 0xFF},  // button highlight
}};
constexpr int kBtnFace = 15;
}  // namespace

Rgb ColorToRgb(TColor color) {
    const auto bits = static_cast<std::uint32_t>(color);
    if (bits & 0x80000000u) {
        const std::uint32_t index = bits & 0x00FFFFFFu;
        return index < kSystemColors.size() ? kSystemColors[index] : kSystemColors[kBtnFace];
    }
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
            static_cast<std::uint8_t>((bits >> 16) & 0xFF)};
}

}  // namespace plat
