// The families of the settings window's controls that its opening, OK and Apply walk, each with the
// stored keys it stands for: the colour buttons, the two cube groups, the radio choices and the
// picture slots. The menu boxes are TForm7::CBox(n), box n for "MENU" key n.
#pragma once

#include <array>

#include "platform/core/Colors.h"
#include "platform/ComboBox.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/RadioButton.h"
#include "settings/LookKeys.h"
#include "ui/GameState.h"
#include "ui/Unit7.h"

namespace tolvi::settings {

static_assert(TForm7::kMenuBoxCount == looks::MenuKeyCount, "one menu box per \"MENU\" key");

// Colour button CButn and the key it is loaded from and stored under, and whether the opening's
// zero-colour rule follows the button's setting.
struct TColourButton {
    int n;
    TLookKey key;
    bool zeroColourRule = false;
};

// Gives the preview looks that colour button CButn governs the colour, as its change handler does
// (settings/ColourButtons.cpp).
void SetColourButtonLooks(TForm7& form, int n, plat::TColor color);

// The gradient background's two colours; their change handlers alone give the preview its colours.
inline const auto kGradientColours =
    std::to_array<TColourButton>({{1, looks::BackHigherColor}, {2, looks::BackLowerColor}});
// The picture background's colour, which is also its transparent colour.
inline const TColourButton kPictureColour{3, looks::BackPictureColor, true};
// The board panel's two colours.
inline const auto kBoardPanelColours = std::to_array<TColourButton>({
    {4, looks::FieldStartColor, true},
    {5, looks::FieldEndColor, true},
});
// The playing cube's text shade colour and text colour; OK stores the preview's for their keys.
inline const TColourButton kShadeColour{10, looks::CubeShadeColor};
inline const TColourButton kTextColour{15, looks::CubeFontColor};

// The four colours of a cube scheme: the key, the scheme's field, and the cube preview's look, which
// is also the look a cube colour pass gives a cell.
struct TSchemeColour {
    TLookKey TSchemeKeys::*key;
    plat::TColor TCubeScheme::*field;
    plat::TColor (plat::TGradBtn::*get)() const;
};
inline constexpr auto kSchemeColours = std::to_array<TSchemeColour>({
    {&TSchemeKeys::EdgeColor, &TCubeScheme::EdgeColor, &plat::TGradBtn::BtnHiliteClr},
    {&TSchemeKeys::ShadowColor, &TCubeScheme::ShadowColor, &plat::TGradBtn::BtnShadowClr},
    {&TSchemeKeys::UpperColor, &TCubeScheme::UpperColor, &plat::TGradBtn::BeginColor},
    {&TSchemeKeys::LowerColor, &TCubeScheme::LowerColor, &plat::TGradBtn::EndColor},
});

// One of the cubes page's two groups, the playing cube and the blocked cube, and the scheme it
// edits: its frame-width list, its colour buttons in the order of kSchemeColours (the zero-colour
// rule follows each), its gradient list and its preview.
struct TCubeGroup {
    const TSchemeKeys& keys;
    plat::TComboBox* TForm7::*frameWidth;
    std::array<int, kSchemeColours.size()> colours;
    plat::TComboBox* TForm7::*gradient;
    plat::TGradBtn* TForm7::*preview;
    TCubeScheme& scheme;
};
inline const TCubeGroup kPlayingCube{looks::CubeSchemeKeys, &TForm7::ComboBox8, {11, 12, 13, 14},
                                     &TForm7::ComboBox6,    &TForm7::GradBtn1,  CubeScheme};
inline const TCubeGroup kBlockedCube{looks::BlockedSchemeKeys, &TForm7::ComboBox7, {9, 8, 6, 7},
                                     &TForm7::ComboBox3,       &TForm7::GradBtn2,  BlockedScheme};

// The radio groups whose buttons stand for the codes 1, 2, ... of one key are the window's own, as its
// definition binds their handlers: TForm7::PlacementChoices for "BACK" "STYLE" and
// TForm7::PictureModeChoices for "FIELD" "PIC".

// The three picture slots of a page, TForm7::Slot(first) to Slot(first + 2), with the key of the
// slot in use ("POS") and the stored paths.
struct TPictureSlots {
    int first;
    TLookKey slot;
    const std::array<TLookText, 3>& paths;
};
inline const TPictureSlots kBackgroundSlots{1, looks::BackSlot, looks::BackPaths};
inline const TPictureSlots kBoardPanelSlots{4, looks::FieldSlot, looks::FieldPaths};
// "POS": the slot radio buttons.
inline auto SlotChoices(const TForm7& f, const TPictureSlots& page) {
    return std::to_array({f.Slot(page.first).Choice, f.Slot(page.first + 1).Choice, f.Slot(page.first + 2).Choice});
}

}  // namespace tolvi::settings
