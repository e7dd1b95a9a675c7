// The appearance apply: the stored looks carried onto the main window, and the sound file opened.
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/IniFile.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/MediaPlayer.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "settings/AppearanceCodes.h"
#include "shell/GameState.h"
#include "ui/Unit1.h"

namespace tolvi {

namespace {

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

// Loads the picture of the slot that "POS" selects; false when the path does not load.
bool LoadSlotPicture(const char* section, QImage& picture) {
    const std::string path = ConfIni->ReadString(section, PictureSlotKey(ConfIni->ReadInteger(section, "POS", 1)), "");
    return plat::LoadPictureFile(path, picture);
}

}  // namespace

void TForm1::RfrClick() {
    // 1. Which background is shown; it holds the board panel and the status bar.
    if (ConfIni->ReadInteger("BACK", "VID", 1) == 1) {
        JPanelTexture1->SetVisible(false);
        MaxGradPanel1->SetVisible(true);
        MaxGradPanel1->SetParent(this);
        Panel1->SetParent(MaxGradPanel1);
        StB1->SetParent(MaxGradPanel1);
    } else {
        JPanelTexture1->SetVisible(true);
        MaxGradPanel1->SetVisible(false);
        JPanelTexture1->SetParent(this);
        Panel1->SetParent(JPanelTexture1);
        StB1->SetParent(JPanelTexture1);
    }

    // 2, 3. The looks of both backgrounds, whichever is shown.
    MaxGradPanel1->SetDirection(DirectionFromCode(ConfIni->ReadInteger("BACK", "TYPE", 4)));
    MaxGradPanel1->SetHigherColor(ConfIni->ReadInteger("BACK", "HCOLOR", 16711680));
    MaxGradPanel1->SetLowerColor(ConfIni->ReadInteger("BACK", "LCOLOR", 0));
    JPanelTexture1->SetJStyleTexture(TextureStyleFromCode(ConfIni->ReadInteger("BACK", "STYLE", 4)));
    JPanelTexture1->SetColor(ConfIni->ReadInteger("BACK", "PCOLOR", 8421376));
    JPanelTexture1->SetJTransColor(ConfIni->ReadInteger("BACK", "PCOLOR", 8421376));

    // 4, 5. The board panel's colours and face.
    Panel1->SetColorStart(ConfIni->ReadInteger("FIELD", "HCOLOR", 26367));
    Panel1->SetColorEnd(ConfIni->ReadInteger("FIELD", "LCOLOR", 65535));
    if (ConfIni->ReadInteger("FIELD", "VID", 0) != 0)
        Panel1->SetBackGroundEffect(PictureEffectFromCode(ConfIni->ReadInteger("FIELD", "PIC", 3)));
    else
        Panel1->SetBackGroundEffect(GradientEffectFromCode(ConfIni->ReadInteger("FIELD", "GRAD", 1)));

    // 6. The cube text looks into the template cell.
    Grb->SetTextStyle(TextStyleFromCode(ConfIni->ReadInteger("CUB", "TSTYLE", 2)));
    Grb->SetTextShadeType(ShadeFromCode(ConfIni->ReadInteger("CUB", "TSSTYLE", 1)));
    Grb->SetTxtHiliteClr(ConfIni->ReadInteger("CUB", "STCOLOR", 16777215));
    plat::TFont font = Grb->Font();
    try {
        font.SetName(QString::fromStdString(ConfIni->ReadString("CUB", "FONTNAME", "Comic Sans MS")));
    } catch (const std::exception&) {
        font.SetName(QStringLiteral("Comic Sans MS"));
    }
    font.SetStyle(FontStyleFromCode(ConfIni->ReadInteger("CUB", "FONTSTYLE", 2)));
    font.SetSize(ConfIni->ReadInteger("CUB", "FONTSIZE", 18));
    font.SetSize(CellFontSize(font.Size()));
    font.SetColor(ConfIni->ReadInteger("CUB", "FONTCOLOR", 16711680));
    Grb->SetFont(font);
    Grb->SetSwapColors(ConfIni->ReadInteger("CUB", "INVERS", 0) != 0);

    // 7. From the template to every cell, whatever its state.
    for (int n = 1; n <= kCellCount; ++n) SB(n)->SetTextStyle(Grb->TextStyle());
    for (int n = 1; n <= kCellCount; ++n) SB(n)->SetTextShadeType(Grb->TextShadeType());
    for (int n = 1; n <= kCellCount; ++n) SB(n)->SetTxtHiliteClr(Grb->TxtHiliteClr());
    for (int n = 1; n <= kCellCount; ++n) SB(n)->SetFont(Grb->Font());
    for (int n = 1; n <= kCellCount; ++n) SB(n)->SetSwapColors(Grb->SwapColors());

    // 8, 9. The schemes; the cells take them at the next cube colour pass.
    CubeScheme = ReadScheme("CUB", 65535);
    BlockedScheme = ReadScheme("CUBB", 65280);

    // 10. Which context-menu items are shown; the keys follow this list, not the menu's order.
    plat::TMenuItem* const menuKeys[] = {N20, N21, N22, N23, N24, N25, N26, N27, N30, N31, N32, N12};
    for (int key = 1; key <= 12; ++key)
        menuKeys[key - 1]->SetVisible(ConfIni->ReadBool("MENU", std::to_string(key), true));

    // 11, 12. The pictures of the slots in use.
    // A picture that does not load leaves the panel's previous one.
    if (QImage picture; LoadSlotPicture("BACK", picture)) JPanelTexture1->SetPicture(picture);
    JPanelTexture1->Repaint();
    if (QImage picture; LoadSlotPicture("FIELD", picture)) Panel1->SetPicture(picture);
    Panel1->Repaint();

    // 13. The congratulation sound; any failure only leaves the game silent.
    try {
        MedP1->FileName = plat::TApplication::Instance().ExeFolder() + "Applod.wav";
        MedP1->Open();
        SoundReady = true;
    } catch (const std::exception&) {
        SoundReady = false;
    }
}

}  // namespace tolvi
