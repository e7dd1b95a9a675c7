// The fifteen colour buttons: each gives its colour to the preview looks it governs, from its palette
// or through the colour dialog.
#include "SettingsFixture.h"

#include "platform/ColorPickerButton.h"
#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"

namespace tolvi::testing {
namespace {

using plat::TColor;

struct TGoverned {
    int button;
    // The looks the button governs, in the order its click sets them; CBut3 sets its own colour first.
    std::vector<std::function<TColor()>> looks;
    std::vector<std::function<void(TColor)>> setLooks;
    bool buttonFirst = false;
};

// A button governing one look of a cube preview.
TGoverned CubeLook(int n, plat::TGradBtn* TForm7::*preview, TColor (plat::TGradBtn::*get)() const,
                   void (plat::TGradBtn::*set)(TColor)) {
    return {n, {[=] { return (Form7->*preview->*get)(); }}, {[=](TColor c) { (Form7->*preview->*set)(c); }}};
}

std::vector<TGoverned> Governed() {
    using B = plat::TGradBtn;
    return {
        {1, {[] { return Form7->MGPanel1->HigherColor(); }}, {[](TColor c) { Form7->MGPanel1->SetHigherColor(c); }}},
        {2, {[] { return Form7->MGPanel1->LowerColor(); }}, {[](TColor c) { Form7->MGPanel1->SetLowerColor(c); }}},
        {3,
         {[] { return Form7->JTPanel1->Color(); }, [] { return Form7->JTPanel1->JTransColor(); }},
         {[](TColor c) { Form7->JTPanel1->SetColor(c); }, [](TColor c) { Form7->JTPanel1->SetJTransColor(c); }},
         true},
        {4, {[] { return Form7->GradPan1->ColorStart(); }}, {[](TColor c) { Form7->GradPan1->SetColorStart(c); }}},
        {5, {[] { return Form7->GradPan1->ColorEnd(); }}, {[](TColor c) { Form7->GradPan1->SetColorEnd(c); }}},
        CubeLook(6, &TForm7::GradBtn2, &B::BeginColor, &B::SetBeginColor),
        CubeLook(7, &TForm7::GradBtn2, &B::EndColor, &B::SetEndColor),
        CubeLook(8, &TForm7::GradBtn2, &B::BtnShadowClr, &B::SetBtnShadowClr),
        CubeLook(9, &TForm7::GradBtn2, &B::BtnHiliteClr, &B::SetBtnHiliteClr),
        CubeLook(10, &TForm7::GradBtn1, &B::TxtHiliteClr, &B::SetTxtHiliteClr),
        CubeLook(11, &TForm7::GradBtn1, &B::BtnHiliteClr, &B::SetBtnHiliteClr),
        CubeLook(12, &TForm7::GradBtn1, &B::BtnShadowClr, &B::SetBtnShadowClr),
        CubeLook(13, &TForm7::GradBtn1, &B::BeginColor, &B::SetBeginColor),
        CubeLook(14, &TForm7::GradBtn1, &B::EndColor, &B::SetEndColor),
        {15,
         {[] { return Form7->GradBtn1->Font().Color(); }},
         {[](TColor c) {
             plat::TFont font = Form7->GradBtn1->Font();
             font.SetColor(c);
             Form7->GradBtn1->SetFont(font);
         }}},
    };
}

class ColourButtonsTest : public SettingsFixture {
protected:
    // Every look of `g` holds `color`.
    static void ExpectLooks(const TGoverned& g, TColor color, const char* when) {
        for (const auto& look : g.looks) EXPECT_EQ(look(), color) << "CBut" << g.button << ": " << when;
    }
};

TEST_F(ColourButtonsTest, APaletteColourReachesTheGovernedLooksAndTheButtonsOwnColourDoesNothing) {
    Start(false);
    for (const TGoverned& g : Governed()) {
        plat::TColorPickerButton* button = Form7->CBut(g.button);
        button->SetSelectionColor(0x123456);
        ExpectLooks(g, 0x123456, "a new colour");
        for (const auto& set : g.setLooks) set(1);
        button->SetSelectionColor(0x123456);  // the colour it holds: no change handler
        ExpectLooks(g, 1, "its own colour again");
    }
}

TEST_F(ColourButtonsTest, TheDialogOpensOnTheButtonsColourAndItsColourReachesLooksAndButton) {
    Start(false);
    for (const TGoverned& g : Governed()) {
        plat::TColorPickerButton* button = Form7->CBut(g.button);
        button->SetSelectionColor(0x0000AA);
        colourDialogShown.clear();
        colourAnswers = {Ok<TColor>(0x00BB00)};
        button->Click();
        EXPECT_EQ(colourDialogShown, std::vector<TColor>{0x0000AA}) << g.button;
        EXPECT_EQ(button->SelectionColor(), 0x00BB00) << g.button;
        ExpectLooks(g, 0x00BB00, "a new colour from the dialog");

        // The colour the button already shows still reaches looks that differ from it.
        for (const auto& set : g.setLooks) set(1);
        colourAnswers = {Ok<TColor>(0x00BB00)};
        button->Click();
        ExpectLooks(g, 0x00BB00, "the dialog's OK on the button's own colour");

        // Cancel changes nothing.
        for (const auto& set : g.setLooks) set(1);
        colourAnswers = {TAnswer<TColor>{false}};
        button->Click();
        EXPECT_EQ(button->SelectionColor(), 0x00BB00) << g.button;
        ExpectLooks(g, 1, "a cancelled dialog");
    }
}

// The click sets the looks and then the button, so its change handler finds them set already; CBut3
// sets the button first, and its change handler finds the looks as they were.
TEST_F(ColourButtonsTest, TheClickSetsLooksAndButtonInTheButtonsOrder) {
    Start(false);
    for (const TGoverned& g : Governed()) {
        plat::TColorPickerButton* button = Form7->CBut(g.button);
        button->SetSelectionColor(0x0000AA);
        for (const auto& set : g.setLooks) set(0x0000AA);
        std::vector<TColor> seenByTheChange;
        const plat::TNotifyEvent change = button->OnChange;
        button->OnChange = [&] {
            for (const auto& look : g.looks) seenByTheChange.push_back(look());
            change();
        };
        colourAnswers = {Ok<TColor>(0x00CC00)};
        button->Click();
        button->OnChange = change;
        const TColor expected = g.buttonFirst ? 0x0000AA : 0x00CC00;
        EXPECT_EQ(seenByTheChange, std::vector<TColor>(g.looks.size(), expected)) << g.button;
        ExpectLooks(g, 0x00CC00, "after the click");
    }
}

}  // namespace
}  // namespace tolvi::testing
