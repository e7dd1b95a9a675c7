// The appearance apply: the stored looks carried onto the main window, and the sound file opened.
#include <array>
#include <string>

#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/core/IniFile.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/MediaPlayer.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "settings/AppearanceCodes.h"
#include "settings/LookKeys.h"
#include "settings/MainWindowLooks.h"
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

namespace {

// Both backgrounds take their looks, whichever is shown, so a later switch shows them ready.
void ApplyBackgroundLooks(TForm1& form) {
    form.MaxGradPanel1->SetDirection(DirectionFromCode(Read(looks::BackDirection)));
    form.MaxGradPanel1->SetHigherColor(Read(looks::BackHigherColor));
    form.MaxGradPanel1->SetLowerColor(Read(looks::BackLowerColor));
    form.JPanelTexture1->SetJStyleTexture(TextureStyleFromCode(Read(looks::BackPlacement)));
    form.JPanelTexture1->SetColor(Read(looks::BackPictureColor));
    form.JPanelTexture1->SetJTransColor(Read(looks::BackPictureColor));
}

// The board panel's colours, then its face: a picture mode or a gradient.
void ApplyBoardPanelLooks(TForm1& form) {
    form.Panel1->SetColorStart(Read(looks::FieldStartColor));
    form.Panel1->SetColorEnd(Read(looks::FieldEndColor));
    if (Read(looks::FieldKind) != 0)
        form.Panel1->SetBackGroundEffect(PictureEffectFromCode(Read(looks::FieldPictureMode)));
    else
        form.Panel1->SetBackGroundEffect(GradientEffectFromCode(Read(looks::FieldGradient)));
}

// The cube text looks go into the hidden template cell first.
void ApplyCubeTextLooksToTheTemplate(TForm1& form) {
    plat::TGradBtn* const grb = form.Grb;
    grb->SetTextStyle(TextStyleFromCode(Read(looks::CubeTextStyle)));
    grb->SetTextShadeType(ShadeFromCode(Read(looks::CubeTextShade)));
    grb->SetTxtHiliteClr(Read(looks::CubeShadeColor));
    plat::TFont font = grb->Font();
    SetStoredFaceName(font);
    font.SetStyle(FontStyleFromCode(Read(looks::CubeFontStyle)));
    // The size is checked before it is turned into pixels: a huge one would not fit.
    font.SetSize(CellFontSize(Read(looks::CubeFontSize)));
    font.SetColor(Read(looks::CubeFontColor));
    grb->SetFont(font);
    grb->SetSwapColors(Read(looks::CubeColourSwap) != 0);
}

TCubeScheme ReadScheme(const TSchemeKeys& keys) {
    TCubeScheme scheme;
    scheme.FrameSize = Read(keys.FrameSize);
    scheme.EdgeColor = Read(keys.EdgeColor);
    scheme.ShadowColor = Read(keys.ShadowColor);
    scheme.UpperColor = Read(keys.UpperColor);
    scheme.LowerColor = Read(keys.LowerColor);
    scheme.GradientStyle = GradientStyleFromCode(Read(keys.GradientStyle));
    return scheme;
}

// Which context-menu items are shown.
void ShowStoredMenuItems(TForm1& form) {
    for (int n = 1; n <= looks::MenuKeyCount; ++n) looks::MenuItem(form, n)->SetVisible(ReadMenuKey(n));
}

// Loads the picture of the slot that "POS" selects; false when the path does not load.
bool LoadSlotPicture(const TLookKey& slot, const std::array<TLookText, 3>& paths, QImage& picture) {
    return plat::LoadPictureFile(Read(paths[PictureSlot(Read(slot)) - 1]), picture);
}

// A picture that does not load leaves the panel's previous one.
void LoadStoredPictures(TForm1& form) {
    if (QImage picture; LoadSlotPicture(looks::BackSlot, looks::BackPaths, picture))
        form.JPanelTexture1->SetPicture(picture);
    form.JPanelTexture1->Repaint();
    if (QImage picture; LoadSlotPicture(looks::FieldSlot, looks::FieldPaths, picture))
        form.Panel1->SetPicture(picture);
    form.Panel1->Repaint();
}

// Any failure only leaves the game silent.
void OpenCongratulationSound(TForm1& form) {
    try {
        form.MedP1->FileName = plat::TApplication::Instance().ExeFolder() + "Applod.wav";
        form.MedP1->Open();
        SoundReady = true;
    } catch (const std::exception&) {
        SoundReady = false;
    }
}

}  // namespace

void TForm1::RfrClick() {
    ShowBackground(*this, Read(looks::BackKind) == 1 ? TBackgroundKind::Gradient : TBackgroundKind::Picture);
    ApplyBackgroundLooks(*this);
    ApplyBoardPanelLooks(*this);
    ApplyCubeTextLooksToTheTemplate(*this);
    CarryTextLooks(*Grb, *this);
    // The cells take the schemes at the next cube colour pass.
    CubeScheme = ReadScheme(looks::CubeSchemeKeys);
    BlockedScheme = ReadScheme(looks::BlockedSchemeKeys);
    ShowStoredMenuItems(*this);
    LoadStoredPictures(*this);
    OpenCongratulationSound(*this);
}

}  // namespace tolvi
