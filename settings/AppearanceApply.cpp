// The appearance apply: the stored looks carried onto the main window, and the sound file opened.
#include <iterator>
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
#include "ui/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

namespace {

// The background kind decides which of the two background panels shows; the shown one holds the
// board panel and the status bar.
void ShowStoredBackground(TForm1& form) {
    if (ConfIni->ReadInteger(kBackSection, "VID", 1) == 1) {
        form.JPanelTexture1->SetVisible(false);
        form.MaxGradPanel1->SetVisible(true);
        form.MaxGradPanel1->SetParent(&form);
        form.Panel1->SetParent(form.MaxGradPanel1);
        form.StB1->SetParent(form.MaxGradPanel1);
    } else {
        form.JPanelTexture1->SetVisible(true);
        form.MaxGradPanel1->SetVisible(false);
        form.JPanelTexture1->SetParent(&form);
        form.Panel1->SetParent(form.JPanelTexture1);
        form.StB1->SetParent(form.JPanelTexture1);
    }
}

// Both backgrounds take their looks, whichever is shown, so a later switch shows them ready.
void ApplyBackgroundLooks(TForm1& form) {
    form.MaxGradPanel1->SetDirection(DirectionFromCode(ConfIni->ReadInteger(kBackSection, "TYPE", 4)));
    form.MaxGradPanel1->SetHigherColor(ConfIni->ReadInteger(kBackSection, "HCOLOR", 16711680));
    form.MaxGradPanel1->SetLowerColor(ConfIni->ReadInteger(kBackSection, "LCOLOR", 0));
    form.JPanelTexture1->SetJStyleTexture(TextureStyleFromCode(ConfIni->ReadInteger(kBackSection, "STYLE", 4)));
    form.JPanelTexture1->SetColor(ConfIni->ReadInteger(kBackSection, "PCOLOR", 8421376));
    form.JPanelTexture1->SetJTransColor(ConfIni->ReadInteger(kBackSection, "PCOLOR", 8421376));
}

// The board panel's colours, then its face: a picture mode or a gradient.
void ApplyBoardPanelLooks(TForm1& form) {
    form.Panel1->SetColorStart(ConfIni->ReadInteger(kFieldSection, "HCOLOR", 26367));
    form.Panel1->SetColorEnd(ConfIni->ReadInteger(kFieldSection, "LCOLOR", 65535));
    if (ConfIni->ReadInteger(kFieldSection, "VID", 0) != 0)
        form.Panel1->SetBackGroundEffect(PictureEffectFromCode(ConfIni->ReadInteger(kFieldSection, "PIC", 3)));
    else
        form.Panel1->SetBackGroundEffect(GradientEffectFromCode(ConfIni->ReadInteger(kFieldSection, "GRAD", 1)));
}

// The cube text looks go into the hidden template cell first; a font name that cannot be read falls
// back to the game's own face, as a missing one does.
void ApplyCubeTextLooksToTheTemplate(TForm1& form) {
    const QString gameFace = QStringLiteral("Comic Sans MS");
    plat::TGradBtn* const grb = form.Grb;
    grb->SetTextStyle(TextStyleFromCode(ConfIni->ReadInteger(kCubeSection, "TSTYLE", 2)));
    grb->SetTextShadeType(ShadeFromCode(ConfIni->ReadInteger(kCubeSection, "TSSTYLE", 1)));
    grb->SetTxtHiliteClr(ConfIni->ReadInteger(kCubeSection, "STCOLOR", 16777215));
    plat::TFont font = grb->Font();
    try {
        font.SetName(QString::fromStdString(ConfIni->ReadString(kCubeSection, "FONTNAME", gameFace.toStdString())));
    } catch (const std::exception&) {
        font.SetName(gameFace);
    }
    font.SetStyle(FontStyleFromCode(ConfIni->ReadInteger(kCubeSection, "FONTSTYLE", 2)));
    font.SetSize(ConfIni->ReadInteger(kCubeSection, "FONTSIZE", 18));
    font.SetSize(CellFontSize(font.Size()));
    font.SetColor(ConfIni->ReadInteger(kCubeSection, "FONTCOLOR", 16711680));
    grb->SetFont(font);
    grb->SetSwapColors(ConfIni->ReadInteger(kCubeSection, "INVERS", 0) != 0);
}

// From the template to every cell, whatever its state, one look after the other.
void CarryTemplateToTheCells(TForm1& form) {
    const plat::TGradBtn* const grb = form.Grb;
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetTextStyle(grb->TextStyle());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetTextShadeType(grb->TextShadeType());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetTxtHiliteClr(grb->TxtHiliteClr());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetFont(grb->Font());
    for (int n = 1; n <= kCellCount; ++n) form.SB(n)->SetSwapColors(grb->SwapColors());
}

TCubeScheme ReadScheme(const char* section, plat::TColor lowerDefault) {
    TCubeScheme scheme;
    scheme.FrameSize = ConfIni->ReadInteger(section, "MARGIN", 2);
    scheme.EdgeColor = ConfIni->ReadInteger(section, "MCOLOR", 16777215);
    scheme.ShadowColor = ConfIni->ReadInteger(section, "SCOLOR", 0);
    scheme.UpperColor = ConfIni->ReadInteger(section, "HCOLOR", 0);
    scheme.LowerColor = ConfIni->ReadInteger(section, "LCOLOR", lowerDefault);
    scheme.GradientStyle = GradientStyleFromCode(ConfIni->ReadInteger(section, "GRAD", 4));
    return scheme;
}

// Which context-menu items are shown; the keys follow this list, not the menu's order.
void ShowStoredMenuItems(TForm1& form) {
    plat::TMenuItem* const menuKeys[] = {form.N20, form.N21, form.N22, form.N23, form.N24, form.N25,
                                         form.N26, form.N27, form.N30, form.N31, form.N32, form.N12};
    for (int key = 1; key <= static_cast<int>(std::size(menuKeys)); ++key)
        menuKeys[key - 1]->SetVisible(ConfIni->ReadBool(kMenuSection, std::to_string(key), true));
}

// Loads the picture of the slot that "POS" selects; false when the path does not load.
bool LoadSlotPicture(const char* section, QImage& picture) {
    const std::string path = ConfIni->ReadString(section, PictureSlotKey(ConfIni->ReadInteger(section, "POS", 1)), "");
    return plat::LoadPictureFile(path, picture);
}

// A picture that does not load leaves the panel's previous one.
void LoadStoredPictures(TForm1& form) {
    if (QImage picture; LoadSlotPicture(kBackSection, picture)) form.JPanelTexture1->SetPicture(picture);
    form.JPanelTexture1->Repaint();
    if (QImage picture; LoadSlotPicture(kFieldSection, picture)) form.Panel1->SetPicture(picture);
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
    ShowStoredBackground(*this);
    ApplyBackgroundLooks(*this);
    ApplyBoardPanelLooks(*this);
    ApplyCubeTextLooksToTheTemplate(*this);
    CarryTemplateToTheCells(*this);
    // The cells take the schemes at the next cube colour pass.
    CubeScheme = ReadScheme(kCubeSection, 65535);
    BlockedScheme = ReadScheme(kBlockedCubeSection, 65280);
    ShowStoredMenuItems(*this);
    LoadStoredPictures(*this);
    OpenCongratulationSound(*this);
}

}  // namespace tolvi
