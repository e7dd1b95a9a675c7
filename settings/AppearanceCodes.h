// The codes the settings file stores for the appearance choices, and the looks they stand for.
#pragma once

#include <optional>

#include "platform/Font.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"

namespace tolvi {

// Each table gives a fallback for every code it does not list, so no stored value is an error.

// "GRAD" of "CUB" and "CUBB": the cells' gradient style.
constexpr plat::TGradientStyle GradientStyleFromCode(int code) {
    switch (code) {
    case 0: return plat::gsElliptic;
    case 1: return plat::gsHorizCenter;
    case 2: return plat::gsHorizontal;
    case 3: return plat::gsRectangle;
    case 4: return plat::gsVertCenter;
    default: return plat::gsVertical;
    }
}

// "BACK" "TYPE": the gradient background's direction.
constexpr plat::TMaxDirection DirectionFromCode(int code) {
    switch (code) {
    case 0: return plat::Max_Elliptic;
    case 1: return plat::Max_Horizontal;
    case 2: return plat::Max_LDiagonal;
    case 3: return plat::Max_RDiagonal;
    default: return plat::Max_Vertical;
    }
}

// "BACK" "STYLE": how the picture background places its picture.
constexpr plat::TTextureStyle TextureStyleFromCode(int code) {
    switch (code) {
    case 1: return plat::txNone;
    case 2: return plat::txCenter;
    case 3: return plat::txStretch;
    default: return plat::txTile;
    }
}

// "FIELD" "GRAD": the board panel's gradient.
constexpr plat::TBackGroundEffect GradientEffectFromCode(int code) {
    switch (code) {
    case 0: return plat::bdDown;
    case 1: return plat::bdHorzIn;
    case 2: return plat::bdHorzOut;
    case 3: return plat::bdLeft;
    case 4: return plat::bdRight;
    case 5: return plat::bdUp;
    case 6: return plat::bdVertIn;
    default: return plat::bdVertOut;
    }
}

// "FIELD" "PIC": the board panel's picture mode.
constexpr plat::TBackGroundEffect PictureEffectFromCode(int code) {
    switch (code) {
    case 1: return plat::bdFlat;
    case 2: return plat::bdStretchImage;
    default: return plat::bdTileImage;
    }
}

// "CUB" "TSTYLE" and "TSSTYLE": the caption's text style and shade. The shade codes run against the
// captions of the settings window's list ("Light" stores 0, which is the heavy shade), and stored
// files rely on that pairing.
constexpr plat::TTextStyle TextStyleFromCode(int code) {
    return code == 0 ? plat::tsInset : code == 1 ? plat::tsNormal : plat::tsRaised;
}
constexpr plat::TShadeType ShadeFromCode(int code) { return code == 0 ? plat::stHeavy : plat::stLight; }

// "CUB" "FONTSTYLE": 1 plus the sum of bold 1, italic 2 and underline 4; anything else is all three.
constexpr plat::TFontStyles FontStyleFromCode(int code) {
    return (code >= 1 && code <= 8) ? static_cast<plat::TFontStyles>(code - 1)
                                    : plat::fsBold | plat::fsItalic | plat::fsUnderline;
}

// The code of a font style; nothing for a style with strike-out, which has no code.
constexpr std::optional<int> FontStyleCode(plat::TFontStyles style) {
    if (style & plat::fsStrikeOut) return std::nullopt;
    return 1 + static_cast<int>(style & (plat::fsBold | plat::fsItalic | plat::fsUnderline));
}

// "CUB" "FONTSIZE" as the cells use it, and as the settings window's playing-cube preview does.
constexpr int CellFontSize(int points) { return (points < 6 || points > 26) ? 12 : points; }
constexpr int PreviewFontSize(int points) { return (points < 5 || points > 35) ? 12 : points; }

// "POS" of "BACK" or "FIELD": the picture slot in use, 1..3.
constexpr int PictureSlot(int position) { return position == 1 || position == 2 ? position : 3; }

}  // namespace tolvi
