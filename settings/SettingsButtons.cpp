// The settings window's three buttons: OK stores the pages and applies what is stored, Cancel
// applies what is stored, Apply carries the previews over to the main window without storing them.
#include <cstddef>
#include <optional>
#include <span>

#include "platform/BitCheckBox.h"
#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/Menus.h"
#include "platform/PageControl.h"
#include "platform/StdCtrls.h"
#include "settings/AppearanceCodes.h"
#include "settings/LookKeys.h"
#include "settings/MainWindowLooks.h"
#include "settings/SettingsControls.h"
#include "ui/Unit1.h"
#include "ui/Unit7.h"

namespace tolvi {

namespace {

using namespace settings;

// OK stores what the controls show, in the order of the pages. Colours come from the colour buttons,
// not from the previews, which may hold 1 for a stored black. Every write reaches the file at once;
// a write that fails raises, so the writes after it, the apply and the closing are skipped.

void StoreColour(const TForm7& f, const TColourButton& b) { Write(b.key, f.CBut(b.n)->SelectionColor()); }

// The code of the selected button of a group; each button is tested in turn, so with none selected
// nothing is written.
void StoreChoice(std::span<plat::TRadioButton* const> choices, const TLookKey& key) {
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i]->Checked()) Write(key, static_cast<int>(i) + 1);
}

void StoreBackgroundPage(const TForm7& f) {
    Write(looks::BackKind, f.RadioButton2->Checked() ? 1 : 0);
    Write(looks::BackDirection, f.ComboBox1->ItemIndex());
    for (const TColourButton& b : kGradientColours) StoreColour(f, b);
    StoreChoice(f.PlacementChoices(), looks::BackPlacement);
    StoreColour(f, kPictureColour);
    StoreChoice(SlotChoices(f, kBackgroundSlots), kBackgroundSlots.slot);
}

void StoreBoardPanelPage(const TForm7& f) {
    for (const TColourButton& b : kBoardPanelColours) StoreColour(f, b);
    Write(looks::FieldKind, f.RadioButton10->Checked() ? 1 : 0);
    Write(looks::FieldGradient, f.ComboBox2->ItemIndex());
    StoreChoice(f.PictureModeChoices(), looks::FieldPictureMode);
    StoreChoice(SlotChoices(f, kBoardPanelSlots), kBoardPanelSlots.slot);
}

// The text looks come from the playing-cube preview. A text style list without an item stores the
// raised style, a shade list without one stores nothing, and a strike-out font no style.
void StorePlayingCubeText(const TForm7& f) {
    const int textStyle = f.ComboBox4->ItemIndex();
    Write(looks::CubeTextStyle, textStyle == 0 || textStyle == 1 ? textStyle : 2);
    if (const int shade = f.ComboBox5->ItemIndex(); shade == 0 || shade == 1) Write(looks::CubeTextShade, shade);
    Write(looks::CubeShadeColor, f.GradBtn1->TxtHiliteClr());
    const plat::TFont& font = f.GradBtn1->Font();
    Write(looks::CubeFontName, font.NameBytes());
    if (const std::optional<int> style = FontStyleCode(font.Style())) Write(looks::CubeFontStyle, *style);
    Write(looks::CubeFontSize, font.Size());
    Write(looks::CubeFontColor, font.Color());
    Write(looks::CubeColourSwap, f.CBox14->Checked() ? 1 : 0);
}

// A list without an item stores -1.
void StoreCubeGroup(const TForm7& f, const TCubeGroup& group) {
    Write(group.keys.FrameSize, (f.*group.frameWidth)->ItemIndex());
    for (std::size_t i = 0; i < kSchemeColours.size(); ++i)
        Write(group.keys.*kSchemeColours[i].key, f.CBut(group.colours[i])->SelectionColor());
    Write(group.keys.GradientStyle, (f.*group.gradient)->ItemIndex());
}

void StoreMenuPage(const TForm7& f) {
    for (int n = 1; n <= looks::MenuKeyCount; ++n) WriteMenuKey(n, f.CBox(n)->Checked());
}

// Apply copies the previews, unchanged and unclamped, and only the shown background's.

void CarryBackground(const TForm7& f, TForm1& main) {
    if (f.RadioButton1->Checked()) {
        ShowBackground(main, TBackgroundKind::Picture);
        main.JPanelTexture1->SetPicture(f.JTPanel1->Picture());
        main.JPanelTexture1->Repaint();
        main.JPanelTexture1->SetJStyleTexture(f.JTPanel1->JStyleTexture());
        main.JPanelTexture1->SetJTransColor(f.JTPanel1->JTransColor());
        main.JPanelTexture1->SetColor(f.JTPanel1->Color());
    } else {
        ShowBackground(main, TBackgroundKind::Gradient);
        main.MaxGradPanel1->SetDirection(f.MGPanel1->Direction());
        main.MaxGradPanel1->SetHigherColor(f.MGPanel1->HigherColor());
        main.MaxGradPanel1->SetLowerColor(f.MGPanel1->LowerColor());
    }
}

void CarryBoardPanel(const TForm7& f, TForm1& main) {
    main.Panel1->SetColorStart(f.GradPan1->ColorStart());
    main.Panel1->SetColorEnd(f.GradPan1->ColorEnd());
    main.Panel1->SetBackGroundEffect(f.GradPan1->BackGroundEffect());
    main.Panel1->SetPicture(f.GradPan1->Picture());
}

// The frame width is the list's index (-1 without an item), the colours the preview's; a gradient
// list without an item leaves the scheme's gradient as it was.
void CarryScheme(const TForm7& f, const TCubeGroup& group) {
    const plat::TGradBtn* const preview = f.*group.preview;
    group.scheme.FrameSize = (f.*group.frameWidth)->ItemIndex();
    for (const TSchemeColour& colour : kSchemeColours) group.scheme.*colour.field = (preview->*colour.get)();
    if (const int gradient = (f.*group.gradient)->ItemIndex(); gradient >= 0 && gradient <= 5)
        group.scheme.GradientStyle = GradientStyleFromCode(gradient);
}

void CarryMenuItems(const TForm7& f, TForm1& main) {
    for (int n = 1; n <= looks::MenuKeyCount; ++n) looks::MenuItem(main, n)->SetVisible(f.CBox(n)->Checked());
}

}  // namespace

// Apply.
void TForm7::EncartaButton1Click() {
    CarryBackground(*this, *Form1);
    CarryBoardPanel(*this, *Form1);
    CarryTextLooks(*GradBtn1, *Form1);
    CarryScheme(*this, kPlayingCube);
    CarryScheme(*this, kBlockedCube);
    CarryMenuItems(*this, *Form1);
    Form1->RfrColor->Click();
}

// Cancel: the main window goes back to what the file holds, undoing what Apply carried over.
void TForm7::EncartaButton2Click() {
    PageControl1->SetFocus();
    Form1->Rfr->Click();
    Form1->RfrColor->Click();
    Close();
}

// OK. The picture paths are not written here: the file buttons store them as soon as they are chosen.
void TForm7::EncartaButton3Click() {
    StoreBackgroundPage(*this);
    StoreBoardPanelPage(*this);
    StorePlayingCubeText(*this);
    StoreCubeGroup(*this, kPlayingCube);
    StoreCubeGroup(*this, kBlockedCube);
    StoreMenuPage(*this);
    Form1->Rfr->Click();
    Form1->RfrColor->Click();
    Close();
}

}  // namespace tolvi
