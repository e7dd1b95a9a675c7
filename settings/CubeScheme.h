// The six frame and gradient looks the cube colour pass gives a cell.
#pragma once

#include <cstdint>

#include "platform/Colors.h"
#include "platform/GradBtn.h"

namespace tolvi {

struct TCubeScheme {
    std::int32_t FrameSize = 0;
    plat::TColor EdgeColor = 0;
    plat::TColor ShadowColor = 0;
    plat::TColor UpperColor = 0;
    plat::TColor LowerColor = 0;
    plat::TGradientStyle GradientStyle = plat::gsHorizontal;
    bool operator==(const TCubeScheme&) const = default;
};

}  // namespace tolvi
