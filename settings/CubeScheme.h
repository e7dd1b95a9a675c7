// The six frame and gradient looks the cube colour pass gives a cell, and their stored gradient codes.
#pragma once

#include <cstdint>

#include "platform/Colors.h"

namespace tolvi {

// The cells' gradient kinds, in the order of the cell control's own enumeration.
enum TGradientStyle : std::uint8_t { gsHorizontal, gsVertical, gsElliptic, gsRectangle, gsVertCenter, gsHorizCenter };

struct TCubeScheme {
    std::int32_t FrameSize = 0;
    plat::TColor EdgeColor = 0;
    plat::TColor ShadowColor = 0;
    plat::TColor UpperColor = 0;
    plat::TColor LowerColor = 0;
    TGradientStyle GradientStyle = gsHorizontal;
    bool operator==(const TCubeScheme&) const = default;
};

// The gradient style a stored "GRAD" code of "CUB" or "CUBB" stands for.
constexpr TGradientStyle GradientStyleFromCode(int code) {
    switch (code) {
    case 0: return gsElliptic;
    case 1: return gsHorizCenter;
    case 2: return gsHorizontal;
    case 3: return gsRectangle;
    case 4: return gsVertCenter;
    default: return gsVertical;
    }
}

}  // namespace tolvi
