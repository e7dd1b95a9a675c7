// The settings window's opening: every control and preview loaded from Conf.ini when it is shown.
//
// Many previews reach their stored looks through the pages' own handlers, which the opening's writes
// run: selecting a radio button that is not selected runs its click handler, and giving a colour
// button another colour runs its change handler. A write that changes nothing runs nothing, so what
// an opening leaves also depends on what the window held before it (the window lives as long as the
// game and every opening starts from what the last one and the player left). The steps therefore
// keep their order, each reading its key right where it is used, even where a key is read twice.
#include <cstddef>
#include <span>

#include "platform/BitCheckBox.h"
#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/RadioButton.h"
#include "settings/AppearanceCodes.h"
#include "settings/LookKeys.h"
#include "settings/PictureSlots.h"
#include "settings/SettingsControls.h"
#include "ui/Unit7.h"

namespace tolvi {

namespace {

using namespace settings;

// In picture mode the board panel's gradient list opens on "Max_Left" when no gradient is stored.
constexpr TLookKey kFieldGradientInPictureMode{kFieldSection, "GRAD", 3};

// Selects the button of `code` (1 for the first); a code outside the group selects the last button
// when `othersTakeTheLast`, else none.
void SelectChoice(std::span<plat::TRadioButton* const> choices, int code, bool othersTakeTheLast) {
    const int count = static_cast<int>(choices.size());
    if (code >= 1 && code <= count)
        choices[code - 1]->SetChecked(true);
    else if (othersTakeTheLast)
        choices[count - 1]->SetChecked(true);
}

void SetFromStore(TForm7& f, const TColourButton& b) { f.CBut(b.n)->SetSelectionColor(Read(b.key)); }

// The zero-colour rule: a stored black stays 0 on the button, so OK stores it back as black, while
// the preview looks the button governs get 1, whether or not its change handler ran.
void ApplyZeroColourRule(TForm7& f, int n) {
    if (f.CBut(n)->SelectionColor() == 0) SetColourButtonLooks(f, n, 1);
}
void ApplyZeroColourRule(TForm7& f, const TColourButton& b) {
    if (b.zeroColourRule) ApplyZeroColourRule(f, b.n);
}

// The path fields always show the stored paths, whether or not their files load, and keep their bytes.
void ShowStoredPaths(TForm7& f, const TPictureSlots& page) {
    for (int i = 0; i < 3; ++i) f.Slot(page.first + i).Path->SetBytes(Read(page.paths[i]));
}

// " Задний фон ": the kind, the gradient, the placement and colour of the picture, the slots.
void OpenBackgroundPage(TForm7& f) {
    // Only 1 is the gradient background, as for the appearance apply. Neither button has a handler.
    (Read(looks::BackKind) == 1 ? f.RadioButton2 : f.RadioButton1)->SetChecked(true);
    f.ComboBox1->SetItemIndex(Read(looks::BackDirection));
    f.MGPanel1->SetDirection(DirectionFromCode(f.ComboBox1->ItemIndex()));
    // Their change handlers alone give the gradient preview its colours.
    for (const TColourButton& b : kGradientColours) SetFromStore(f, b);
    // The placement buttons' handlers set the preview's placement too, when they run.
    SelectChoice(f.PlacementChoices(), Read(looks::BackPlacement), true);
    f.JTPanel1->SetJStyleTexture(TextureStyleFromCode(Read(looks::BackPlacement)));
    SetFromStore(f, kPictureColour);
    ApplyZeroColourRule(f, kPictureColour);
    ShowStoredPaths(f, kBackgroundSlots);
    // A slot button's handler loads the path just shown in its field.
    SelectChoice(SlotChoices(f, kBackgroundSlots), Read(kBackgroundSlots.slot), true);
}

// " Контейнер ": the colours, the kind with its gradient or picture mode, the slots.
void OpenBoardPanelPage(TForm7& f) {
    for (const TColourButton& b : kBoardPanelColours) SetFromStore(f, b);
    for (const TColourButton& b : kBoardPanelColours) ApplyZeroColourRule(f, b);
    // Only 1 opens in picture mode (the appearance apply takes any value but 0 as a picture mode).
    if (Read(looks::FieldKind) == 1) {
        f.ComboBox2->SetItemIndex(Read(kFieldGradientInPictureMode));
        // Its handler gives the preview the picture mode that is selected now.
        f.RadioButton10->SetChecked(true);
        if (const int mode = Read(looks::FieldPictureMode); mode >= 1 && mode <= 3)
            f.GradPan1->SetBackGroundEffect(PictureEffectFromCode(mode));
    } else {
        // Its handler maps the gradient the list shows before the stored one is put there.
        f.RadioButton11->SetChecked(true);
        f.ComboBox2->SetItemIndex(Read(looks::FieldGradient));
        f.GradPan1->SetBackGroundEffect(GradientEffectFromCode(f.ComboBox2->ItemIndex()));
    }
    SelectChoice(f.PictureModeChoices(), Read(looks::FieldPictureMode), true);
    ShowStoredPaths(f, kBoardPanelSlots);
    // Unlike the background's, a stored slot outside 1..3 selects none here; the pictures settle it.
    SelectChoice(SlotChoices(f, kBoardPanelSlots), Read(kBoardPanelSlots.slot), false);
}

// " Кубики ", the playing cube's text: style, shade, shade colour, font, text colour, colour swap.
void OpenPlayingCubeText(TForm7& f) {
    f.ComboBox4->SetItemIndex(Read(looks::CubeTextStyle));
    f.GradBtn1->SetTextStyle(TextStyleFromCode(Read(looks::CubeTextStyle)));
    f.ComboBox5->SetItemIndex(Read(looks::CubeTextShade));
    f.GradBtn1->SetTextShadeType(ShadeFromCode(Read(looks::CubeTextShade)));
    SetFromStore(f, kShadeColour);
    plat::TFont font = f.GradBtn1->Font();
    SetStoredFaceName(font);
    font.SetStyle(FontStyleFromCode(Read(looks::CubeFontStyle)));
    // The size is checked before it is turned into pixels: a huge one would not fit.
    font.SetSize(PreviewFontSize(Read(looks::CubeFontSize)));
    font.SetColor(Read(looks::CubeFontColor));
    // The preview has its font before the text colour button's handler changes that font's colour.
    f.GradBtn1->SetFont(font);
    SetFromStore(f, kTextColour);
    f.CBox14->SetChecked(Read(looks::CubeColourSwap) != 0);
    f.GradBtn1->SetSwapColors(f.CBox14->Checked());
}

// A cube group: frame width, the four scheme colours, each with the zero-colour rule, the gradient.
// A stored width or gradient that is no item's index leaves its list empty; the preview still gets it.
void OpenCubeGroup(TForm7& f, const TCubeGroup& group) {
    plat::TGradBtn* const preview = f.*group.preview;
    (f.*group.frameWidth)->SetItemIndex(Read(group.keys.FrameSize));
    preview->SetBtnFrameSize(Read(group.keys.FrameSize));
    for (std::size_t i = 0; i < kSchemeColours.size(); ++i) {
        f.CBut(group.colours[i])->SetSelectionColor(Read(group.keys.*kSchemeColours[i].key));
        ApplyZeroColourRule(f, group.colours[i]);
    }
    (f.*group.gradient)->SetItemIndex(Read(group.keys.GradientStyle));
    preview->SetGradientStyle(GradientStyleFromCode(Read(group.keys.GradientStyle)));
}

// " Меню ": box n from key n.
void OpenMenuPage(TForm7& f) {
    for (int n = 1; n <= looks::MenuKeyCount; ++n) f.CBox(n)->SetChecked(ReadMenuKey(n));
}

// Loads slot n's file into its preview. A slot whose file does not load is disabled; the opening
// never enables one again: only a file chosen for that slot with its file button does.
void TrySlotPicture(TForm7& f, int n) {
    if (!LoadSlotPicture(f, n)) f.Slot(n).Choice->SetEnabled(false);
}

// Every slot's file is tried, then the stored slot's once more, so the preview shows the stored
// slot's picture when it loads, else the last slot's that does.
void OpenPictures(TForm7& f, const TPictureSlots& page) {
    for (int i = 0; i < 3; ++i) TrySlotPicture(f, page.first + i);
    const int stored = page.first + PictureSlot(Read(page.slot)) - 1;
    f.Slot(stored).Choice->SetChecked(true);
    TrySlotPicture(f, stored);
    RepaintSlotPreview(f, stored);
}

}  // namespace

// Runs each time the hidden window is shown, before it is drawn; it only reads the settings file and
// touches nothing outside the window.
void TForm7::FormShow() {
    OpenBackgroundPage(*this);
    OpenBoardPanelPage(*this);
    OpenPlayingCubeText(*this);
    OpenCubeGroup(*this, kPlayingCube);
    OpenCubeGroup(*this, kBlockedCube);
    OpenMenuPage(*this);
    OpenPictures(*this, kBackgroundSlots);
    OpenPictures(*this, kBoardPanelSlots);
}

}  // namespace tolvi
