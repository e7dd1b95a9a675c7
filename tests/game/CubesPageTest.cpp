// The cubes page: the lists, the colour-swap box and the font button on the two cube previews.
#include "SettingsFixture.h"

#include "platform/BitCheckBox.h"
#include "platform/ColorPickerButton.h"
#include "platform/FancyButton.h"
#include "platform/GradBtn.h"

namespace tolvi::testing {
namespace {

using CubesPageTest = SettingsFixture;

// Each row picks one item of a list and then asks its preview for the look that item should give.
// The rows share one settings window and nothing is reset between them, so the last row for a list
// decides what the expectations after the loop find: reordering the table can break them.
TEST_F(CubesPageTest, EachListItemGivesItsPreviewTheLookOfItsStoredCode) {
    Start(false);
    const struct {
        plat::TComboBox* TForm7::*combo;
        int item;
        // Called only after the pick, so it reads the preview as the list's handler has left it.
        std::function<bool()> holds;
    } cases[] = {
        {&TForm7::ComboBox4, 0, [] { return Form7->GradBtn1->TextStyle() == plat::tsInset; }},
        {&TForm7::ComboBox4, 1, [] { return Form7->GradBtn1->TextStyle() == plat::tsNormal; }},
        {&TForm7::ComboBox4, 2, [] { return Form7->GradBtn1->TextStyle() == plat::tsRaised; }},
        // "Light" is the heavy shade and "Heavy" the light one, as the stored codes are read.
        {&TForm7::ComboBox5, 0, [] { return Form7->GradBtn1->TextShadeType() == plat::stHeavy; }},
        {&TForm7::ComboBox5, 1, [] { return Form7->GradBtn1->TextShadeType() == plat::stLight; }},
        {&TForm7::ComboBox6, 0, [] { return Form7->GradBtn1->GradientStyle() == plat::gsElliptic; }},
        {&TForm7::ComboBox6, 1, [] { return Form7->GradBtn1->GradientStyle() == plat::gsHorizCenter; }},
        {&TForm7::ComboBox6, 5, [] { return Form7->GradBtn1->GradientStyle() == plat::gsVertical; }},
        {&TForm7::ComboBox3, 2, [] { return Form7->GradBtn2->GradientStyle() == plat::gsHorizontal; }},
        {&TForm7::ComboBox3, 3, [] { return Form7->GradBtn2->GradientStyle() == plat::gsRectangle; }},
        {&TForm7::ComboBox3, 4, [] { return Form7->GradBtn2->GradientStyle() == plat::gsVertCenter; }},
        {&TForm7::ComboBox8, 0, [] { return Form7->GradBtn1->BtnFrameSize() == 0; }},
        {&TForm7::ComboBox8, 9, [] { return Form7->GradBtn1->BtnFrameSize() == 9; }},
        {&TForm7::ComboBox7, 4, [] { return Form7->GradBtn2->BtnFrameSize() == 4; }},
    };
    for (const auto& c : cases) {
        Pick(Form7->*c.combo, c.item);
        EXPECT_TRUE(c.holds()) << (Form7->*c.combo)->Items()[c.item].toStdString();
    }
    // Only a pick runs a list's handler; one of the other cube's lists leaves this cube alone.
    Form7->ComboBox4->SetItemIndex(0);
    // Item 0 would have given tsInset, as the first row shows. The style is still the one from the
    // last pick, item 2.
    EXPECT_EQ(Form7->GradBtn1->TextStyle(), plat::tsRaised);
    // The ComboBox3 rows ran after ComboBox6's item 5 and gave GradBtn2 three other gradients;
    // GradBtn1 still holds the gradient of its own list.
    EXPECT_EQ(Form7->GradBtn1->GradientStyle(), plat::gsVertical);
}

// An index of -1 means no item is chosen. A list that maps items to codes has no code for it and
// must leave the look alone, while a frame list uses the index itself as the size.
TEST_F(CubesPageTest, WithNoItemShownTheMappedListsKeepTheirLookAndTheFrameListsPassTheirIndexOn) {
    Start(false);
    // Items 0 and 2 give tsInset and tsRaised, so a handler that took -1 for either of them would
    // show.
    Form7->GradBtn1->SetTextStyle(plat::tsNormal);
    for (plat::TComboBox* combo : {Form7->ComboBox3, Form7->ComboBox4, Form7->ComboBox5, Form7->ComboBox6,
                                   Form7->ComboBox7, Form7->ComboBox8})
        combo->SetItemIndex(-1);
    // Setting the index from code runs no handler, so the test calls each one itself.
    Form7->ComboBox4Change();
    Form7->ComboBox5Change();
    Form7->ComboBox6Change();
    Form7->ComboBox3Change();
    EXPECT_EQ(Form7->GradBtn1->TextStyle(), plat::tsNormal);
    // This look and the two gradients below are the ones the start-up gave; the test itself set
    // only the text style.
    EXPECT_EQ(Form7->GradBtn1->TextShadeType(), plat::stLight);
    EXPECT_EQ(Form7->GradBtn1->GradientStyle(), plat::gsVertical);
    EXPECT_EQ(Form7->GradBtn2->GradientStyle(), plat::gsVertCenter);
    Form7->ComboBox8Change();
    Form7->ComboBox7Change();
    // The frame size is the index unchanged: 9 gives 9, 4 gives 4, and so -1 gives -1.
    EXPECT_EQ(Form7->GradBtn1->BtnFrameSize(), -1);
    EXPECT_EQ(Form7->GradBtn2->BtnFrameSize(), -1);
}

TEST_F(CubesPageTest, TheSwapBoxGivesThePreviewItsStateOnEveryClickAndNothingWhenSetFromCode) {
    Start(false);
    Form7->CBox14->Click();
    EXPECT_TRUE(Form7->GradBtn1->SwapColors());
    Form7->CBox14->Click();
    EXPECT_FALSE(Form7->GradBtn1->SwapColors());
    // The second click left the box clear, so this ticks it without a click. The preview stays
    // unswapped although the box is now ticked.
    Form7->CBox14->SetChecked(true);
    EXPECT_FALSE(Form7->GradBtn1->SwapColors());
}

// One preview goes through three dialogs in turn: cancel, OK with the same colour, OK with a new
// one. Each step starts from the font and button colour the step before left, so their order
// matters.
TEST_F(CubesPageTest, TheFontDialogOpensOnThePreviewsFontAndOnOkGivesItTheWholeFont) {
    Start(false);
    // The second argument is the font's height. The dialog is expected to show -24 as size 18,
    // which is 24 * 72 / 96.
    Form7->GradBtn1->SetFont(plat::TFont(QStringLiteral("Comic Sans MS"), -24, 0x0000FF, plat::fsBold));
    // The button must hold the font's colour before the counter goes in. This keeps the setup out
    // of the count and makes the first OK a colour that is no change.
    Form7->CBut15->SetSelectionColor(0x0000FF);
    int changes = 0;
    const plat::TNotifyEvent change = Form7->CBut15->OnChange;
    // The wrapper counts and then calls the saved handler, so the page still reacts as it does in
    // the game.
    Form7->CBut15->OnChange = [&] {
        ++changes;
        change();
    };

    // Cancel: nothing changes.
    fontAnswers = {TAnswer<plat::TFont>{false}};
    Form7->DsFancyButton1->Click();
    // An assertion that stops the case, because the lines below index the first entry.
    ASSERT_EQ(fontDialogShown.size(), 1u);
    EXPECT_EQ(fontDialogShown[0].Name(), "Comic Sans MS");
    EXPECT_EQ(fontDialogShown[0].Size(), 18);
    EXPECT_EQ(fontDialogShown[0].Color(), 0x0000FF);
    EXPECT_EQ(fontDialogShown[0].Style(), plat::fsBold);
    EXPECT_EQ(Form7->GradBtn1->Font().Height(), -24);

    // OK with the colour untouched: the font changes, the text-colour button keeps its colour.
    const plat::TFont struck(QStringLiteral("DejaVu Serif"), -20, 0x0000FF, plat::fsItalic | plat::fsStrikeOut);
    fontAnswers = {Ok(struck)};
    Form7->DsFancyButton1->Click();
    EXPECT_EQ(Form7->GradBtn1->Font(), struck);
    // The new font has the colour the button already holds, and a button given its own colour runs
    // no change handler.
    EXPECT_EQ(changes, 0);

    // OK with a new colour: the button follows, and its change handler writes the same colour again.
    plat::TFont green = struck;
    green.SetColor(0x00FF00);
    fontAnswers = {Ok(green)};
    Form7->DsFancyButton1->Click();
    // The whole font is compared, so the handler that writes the colour again must keep the name,
    // height and style.
    EXPECT_EQ(Form7->GradBtn1->Font(), green);
    EXPECT_EQ(Form7->CBut15->SelectionColor(), 0x00FF00);
    EXPECT_EQ(changes, 1);
}

// A blocked cube is known by its disabled state, the same state that GameFixture::Board prints as
// #.
TEST_F(CubesPageTest, TheBlockedCubePreviewIsDisabledAndCaptionless) {
    Start(false);
    EXPECT_FALSE(Form7->GradBtn2->Enabled());
    EXPECT_TRUE(Form7->GradBtn2->Caption().isEmpty());
    EXPECT_EQ(Form7->GradBtn1->Caption(), "1");
    EXPECT_FALSE(Form7->GradBtn1->ShowFocus());
}

}  // namespace
}  // namespace tolvi::testing
