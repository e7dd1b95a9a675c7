// The settings window's opening: its reads, the defaults, stored values at the edges of what the
// controls show, the picture slots, and what the window held before.
#include <functional>

#include "SettingsFileFixture.h"
#include "platform/BitCheckBox.h"
#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/RadioButton.h"

namespace tolvi::testing {
namespace {

using SettingsOpeningTest = SettingsFileFixture;

// Every read of an opening, in order, with the default it passes. The board panel's part depends on
// whether "FIELD" "VID" is 1.
std::vector<std::string> ExpectedReads(bool boardPanelPicture) {
    // Each entry is the text ReadsOf builds: kind, section, key and default, joined by single
    // spaces. An empty default therefore leaves a trailing space, as in "S BACK PATH1 ", and
    // trimming it would break the match. Entries that appear twice stand for two reads of the same
    // key. The whole vector is compared, so a dropped repeat or a swapped pair fails just as a
    // missing key does.
    std::vector<std::string> reads = {
        "I BACK VID 1", "I BACK TYPE 4", "I BACK HCOLOR 16711680", "I BACK LCOLOR 0", "I BACK STYLE 4",
        "I BACK STYLE 4", "I BACK PCOLOR 8421376", "S BACK PATH1 ", "S BACK PATH2 ", "S BACK PATH3 ",
        "I BACK POS 1", "I FIELD HCOLOR 26367", "I FIELD LCOLOR 65535", "I FIELD VID 0"};
    // The two kinds of board panel differ here alone. The picture kind reads GRAD with default 3
    // and then PIC, while the gradient kind reads GRAD with default 1 and no extra PIC. The PIC
    // read that opens the next block is made for both kinds, so it appears twice in picture mode.
    if (boardPanelPicture)
        reads.insert(reads.end(), {"I FIELD GRAD 3", "I FIELD PIC 3"});
    else
        reads.insert(reads.end(), {"I FIELD GRAD 1"});
    // These 46 reads are common to both kinds: 14 + 1 + 46 gives the 61 of the gradient kind, 14 +
    // 2 + 46 the 62 of the picture kind. The two POS keys come round again at the very end, after
    // the menu keys. Colours are decimal with blue in the high byte, so 16711680, which is
    // 0xFF0000, is clBlue.
    reads.insert(reads.end(), {
        "I FIELD PIC 3", "S FIELD PATH1 ", "S FIELD PATH2 ", "S FIELD PATH3 ", "I FIELD POS 1",
        "I CUB TSTYLE 2", "I CUB TSTYLE 2", "I CUB TSSTYLE 1", "I CUB TSSTYLE 1", "I CUB STCOLOR 16777215",
        "S CUB FONTNAME Comic Sans MS", "I CUB FONTSTYLE 2", "I CUB FONTSIZE 18", "I CUB FONTCOLOR 16711680",
        "I CUB FONTCOLOR 16711680", "I CUB INVERS 0", "I CUB MARGIN 2", "I CUB MARGIN 2",
        "I CUB MCOLOR 16777215", "I CUB SCOLOR 0", "I CUB HCOLOR 0", "I CUB LCOLOR 65535", "I CUB GRAD 4",
        "I CUB GRAD 4", "I CUBB MARGIN 2", "I CUBB MARGIN 2", "I CUBB MCOLOR 16777215", "I CUBB SCOLOR 0",
        "I CUBB HCOLOR 0", "I CUBB LCOLOR 65280", "I CUBB GRAD 4", "I CUBB GRAD 4",
        "B MENU 1 1", "B MENU 2 1", "B MENU 3 1", "B MENU 4 1", "B MENU 5 1", "B MENU 6 1",
        "B MENU 7 1", "B MENU 8 1", "B MENU 9 1", "B MENU 10 1", "B MENU 11 1", "B MENU 12 1",
        "I BACK POS 1", "I FIELD POS 1"});
    return reads;
}

TEST_F(SettingsOpeningTest, ReadsEveryKeyInItsOrderWithItsDefaultAndWritesNothing) {
    // VID=2 is here to show that only the value 1 takes the picture branch; any other kind tried
    // reads as a gradient. The counts are written out by hand rather than taken from
    // ExpectedReads, so a slip in that list shows up as well.
    const struct {
        const char* conf;
        bool picture;
        std::size_t count;
    } cases[] = {{"", false, 61}, {"[FIELD]\nVID=1\n", true, 62}, {"[FIELD]\nVID=2\n", false, 61}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.conf);
        // The file has to be in place before the game is built over it. The restart matters too:
        // the previous case leaves its settings window shown, and the command on a shown window
        // reads nothing, so without a new window the next case would record an empty list.
        WriteConf(c.conf);
        Restart();
        // Only the opening runs under the read hook; whatever the game reads while it starts has
        // already happened in Restart and stays out of the list.
        const std::vector<std::string> reads = ReadsOf(ShowSettings);
        EXPECT_EQ(reads.size(), c.count);
        EXPECT_EQ(reads, ExpectedReads(c.picture));
        // The whole text is compared, so a default written back for an absent key would be
        // noticed.
        EXPECT_EQ(ReadConf(), c.conf);
    }
}

TEST_F(SettingsOpeningTest, WithoutASettingsFileTheFirstOpeningShowsTheDefaults) {
    // Called without a text, OpenSettings writes no settings file, so every value checked below
    // comes from a default passed with a read or from the window's own design.
    OpenSettings();
    TForm7& f = *Form7;
    ASSERT_TRUE(f.Visible());
    // " Задний фон "
    EXPECT_TRUE(f.RadioButton2->Checked());
    EXPECT_FALSE(f.RadioButton1->Checked());
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 4);
    EXPECT_EQ(f.MGPanel1->Direction(), plat::Max_Vertical);
    EXPECT_EQ(f.MGPanel1->HigherColor(), plat::clBlue);
    EXPECT_EQ(f.MGPanel1->LowerColor(), plat::clBlack);
    EXPECT_TRUE(f.RadioButton6->Checked());
    EXPECT_EQ(f.JTPanel1->JStyleTexture(), plat::txTile);
    // One stored colour reaches three places: the picker, the panel's own colour and its
    // transparent colour. They agree here because the colour is not black; for black the picker
    // holds 0 and the panel 1.
    EXPECT_EQ(f.CBut3->SelectionColor(), 8421376);
    EXPECT_EQ(f.JTPanel1->Color(), 8421376);
    EXPECT_EQ(f.JTPanel1->JTransColor(), 8421376);
    for (plat::TEdit* path : {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6}) EXPECT_EQ(path->Text(), "");
    for (plat::TRadioButton* slot : {f.RadioButton7, f.RadioButton8, f.RadioButton9, f.RadioButton15,
                                     f.RadioButton16, f.RadioButton17})
        EXPECT_FALSE(slot->Enabled());
    // Checked and enabled are independent for a slot. With no paths all six slots are disabled,
    // yet the default POS of 1 still checks the first one in each group.
    EXPECT_TRUE(f.RadioButton7->Checked());
    EXPECT_TRUE(f.JTPanel1->Picture().isNull());
    // " Контейнер "
    EXPECT_TRUE(f.RadioButton11->Checked());
    EXPECT_EQ(f.ComboBox2->ItemIndex(), 1);
    EXPECT_EQ(f.GradPan1->BackGroundEffect(), plat::bdHorzIn);
    EXPECT_EQ(f.GradPan1->ColorStart(), 26367);
    EXPECT_EQ(f.GradPan1->ColorEnd(), 65535);
    EXPECT_TRUE(f.RadioButton14->Checked());
    EXPECT_TRUE(f.RadioButton15->Checked());
    // With no path to load, this preview keeps a picture while the background preview above has
    // none. A check for a null picture would not do for both.
    EXPECT_EQ(f.GradPan1->Picture().size(), QSize(50, 50));  // the design picture
    // " Кубики "
    const plat::TGradBtn& cube = *f.GradBtn1;
    EXPECT_EQ(cube.TextStyle(), plat::tsRaised);
    EXPECT_EQ(f.ComboBox4->ItemIndex(), 2);
    EXPECT_EQ(cube.TextShadeType(), plat::stLight);
    EXPECT_EQ(f.ComboBox5->ItemIndex(), 1);
    EXPECT_EQ(cube.TxtHiliteClr(), plat::clWhite);
    // From here to the size, the values are the defaults of the font reads: FONTSTYLE 2 comes out
    // as fsBold, and size 18 applies only when the key is absent. A stored size outside the
    // accepted range gives 12 instead.
    EXPECT_EQ(cube.Font().Name(), "Comic Sans MS");
    EXPECT_EQ(cube.Font().Style(), plat::fsBold);
    EXPECT_EQ(cube.Font().Size(), 18);
    EXPECT_EQ(cube.Font().Color(), plat::clBlue);
    EXPECT_EQ(f.CBut15->SelectionColor(), plat::clBlue);
    EXPECT_FALSE(cube.SwapColors());
    for (const plat::TGradBtn* preview : {f.GradBtn1, f.GradBtn2}) {
        EXPECT_EQ(preview->BtnFrameSize(), 2);
        EXPECT_EQ(preview->BtnHiliteClr(), plat::clWhite);
        EXPECT_EQ(preview->BtnShadowClr(), 1);  // stored black, shown as 1
        EXPECT_EQ(preview->BeginColor(), 1);
        EXPECT_EQ(preview->GradientStyle(), plat::gsVertCenter);
    }
    // The end colour is the one default in which the two cube previews differ: 65535 from CUB and
    // 65280 from CUBB.
    EXPECT_EQ(f.GradBtn1->EndColor(), 65535);
    EXPECT_EQ(f.GradBtn2->EndColor(), 65280);
    // The pickers keep the stored 0 while the previews show 1, so the substitution must not leak
    // back into the value the player sees as selected.
    for (plat::TColorPickerButton* black : {f.CBut12, f.CBut13, f.CBut8, f.CBut6}) EXPECT_EQ(black->SelectionColor(), 0);
    // " Меню "
    for (plat::TBitCheckBox* box : {f.CBox1, f.CBox2, f.CBox3, f.CBox4, f.CBox5, f.CBox6, f.CBox7, f.CBox8, f.CBox9,
                                    f.CBox10, f.CBox11, f.CBox12})
        EXPECT_TRUE(box->Checked());
}

// One stored text and what the window must look like after opening on it. The text sets just the
// keys under test, and everything else falls back to its default.
struct EdgeCase {
    const char* what;
    const char* conf;
    // Several conditions are usually joined into one answer, so a failure tells which case broke
    // but not which condition.
    std::function<bool(const TForm7&)> holds;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EdgeCase. It makes a failing case print its description instead of the bytes of the struct.
void PrintTo(const EdgeCase& c, std::ostream* out) { *out << c.what; }

// The base fixture carries no parameter, so the parameter interface is added beside it. Each case
// is a test with its own SetUp, hence its own game and a first opening, which the black gradient
// case depends on.
class SettingsOpeningEdgeTest : public SettingsFileFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(SettingsOpeningEdgeTest, AStoredValueOpensAsTheControlsCanShowIt) {
    // OpenSettings skips the write for an empty text, so a case with an empty conf would open on
    // no file of its own.
    OpenSettings(GetParam().conf);
    EXPECT_TRUE(GetParam().holds(*Form7));
}

// Bad values are handled in different ways. A number matching no list item leaves the list at -1,
// while the preview still gets a value: MARGIN=12 gives a frame of 12. Font sizes 5 to 35 are kept
// and the others tried become 12. Slots 0 and 4 both select the third slot. For the menu, 0
// unticks, 2 ticks, and the text "abc" falls back to the default 1. The long font name is cut to
// its first 31 characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsOpeningEdgeTest,
    ::testing::Values(
        EdgeCase{"no picture placement", "[BACK]\nSTYLE=1\n",
                 [](const TForm7& f) { return f.RadioButton3->Checked() && f.JTPanel1->JStyleTexture() == plat::txNone; }},
        EdgeCase{"a placement outside 1..4", "[BACK]\nSTYLE=7\n",
                 [](const TForm7& f) { return f.RadioButton6->Checked() && f.JTPanel1->JStyleTexture() == plat::txTile; }},
        EdgeCase{"a black picture colour", "[BACK]\nPCOLOR=0\n",
                 [](const TForm7& f) {
                     // Stored 0 stays 0 in the picker, but the panel gets 1 both as its colour and
                     // as its transparent colour.
                     return f.CBut3->SelectionColor() == 0 && f.JTPanel1->Color() == 1 && f.JTPanel1->JTransColor() == 1;
                 }},
        EdgeCase{"a black cube colour", "[CUB]\nHCOLOR=0\n",
                 [](const TForm7& f) { return f.CBut13->SelectionColor() == 0 && f.GradBtn1->BeginColor() == 1; }},
        EdgeCase{"black board panel colours", "[FIELD]\nHCOLOR=0\nLCOLOR=0\n",
                 [](const TForm7& f) {
                     return f.CBut4->SelectionColor() == 0 && f.CBut5->SelectionColor() == 0 &&
                            f.GradPan1->ColorStart() == 1 && f.GradPan1->ColorEnd() == 1;
                 }},
        // The button already holds black at the first opening, so its handler does not run.
        EdgeCase{"a black gradient colour at the first opening", "[BACK]\nHCOLOR=0\n",
                 [](const TForm7& f) { return f.CBut1->SelectionColor() == 0 && f.MGPanel1->HigherColor() == plat::clBlue; }},
        EdgeCase{"font size 4", "[CUB]\nFONTSIZE=4\n", [](const TForm7& f) { return f.GradBtn1->Font().Size() == 12; }},
        EdgeCase{"font size 5", "[CUB]\nFONTSIZE=5\n", [](const TForm7& f) { return f.GradBtn1->Font().Size() == 5; }},
        EdgeCase{"font size 35", "[CUB]\nFONTSIZE=35\n", [](const TForm7& f) { return f.GradBtn1->Font().Size() == 35; }},
        EdgeCase{"font size 36", "[CUB]\nFONTSIZE=36\n", [](const TForm7& f) { return f.GradBtn1->Font().Size() == 12; }},
        EdgeCase{"font size 0", "[CUB]\nFONTSIZE=0\n", [](const TForm7& f) { return f.GradBtn1->Font().Size() == 12; }},
        EdgeCase{"font size -20", "[CUB]\nFONTSIZE=-20\n", [](const TForm7& f) { return f.GradBtn1->Font().Size() == 12; }},
        EdgeCase{"board panel kind 2 opens as a gradient", "[FIELD]\nVID=2\nGRAD=5\nPIC=2\n",
                 [](const TForm7& f) {
                     // PIC=2 would mean a stretched picture under VID=1. Here it must have no
                     // effect, and GRAD=5 decides both the list item and the effect.
                     return f.RadioButton11->Checked() && f.ComboBox2->ItemIndex() == 5 &&
                            f.GradPan1->BackGroundEffect() == plat::bdUp;
                 }},
        EdgeCase{"picture mode 0", "[FIELD]\nVID=1\nPIC=0\n",
                 [](const TForm7& f) { return f.RadioButton14->Checked() && f.GradPan1->BackGroundEffect() == plat::bdTileImage; }},
        EdgeCase{"picture mode 7", "[FIELD]\nVID=1\nPIC=7\n",
                 [](const TForm7& f) { return f.RadioButton14->Checked() && f.GradPan1->BackGroundEffect() == plat::bdTileImage; }},
        EdgeCase{"picture mode stretched", "[FIELD]\nVID=1\nPIC=2\nGRAD=0\n",
                 [](const TForm7& f) {
                     // GRAD is still read in picture mode and selects its list item, here 0, but
                     // the effect on the preview comes from PIC.
                     return f.RadioButton10->Checked() && f.RadioButton13->Checked() && f.ComboBox2->ItemIndex() == 0 &&
                            f.GradPan1->BackGroundEffect() == plat::bdStretchImage;
                 }},
        EdgeCase{"picture mode without a gradient", "[FIELD]\nVID=1\n",
                 [](const TForm7& f) { return f.ComboBox2->ItemIndex() == 3; }},
        EdgeCase{"a direction that is no item", "[BACK]\nTYPE=7\n",
                 [](const TForm7& f) { return f.ComboBox1->ItemIndex() == -1 && f.MGPanel1->Direction() == plat::Max_Vertical; }},
        EdgeCase{"a board gradient that is no item", "[FIELD]\nVID=0\nGRAD=8\n",
                 [](const TForm7& f) { return f.ComboBox2->ItemIndex() == -1 && f.GradPan1->BackGroundEffect() == plat::bdVertOut; }},
        EdgeCase{"a text style that is no item", "[CUB]\nTSTYLE=5\n",
                 [](const TForm7& f) { return f.ComboBox4->ItemIndex() == -1 && f.GradBtn1->TextStyle() == plat::tsRaised; }},
        EdgeCase{"the shade item Light", "[CUB]\nTSSTYLE=0\n",
                 [](const TForm7& f) { return f.ComboBox5->ItemIndex() == 0 && f.GradBtn1->TextShadeType() == plat::stHeavy; }},
        EdgeCase{"background slot 0", "[BACK]\nPOS=0\n", [](const TForm7& f) { return f.RadioButton9->Checked(); }},
        EdgeCase{"background slot 4", "[BACK]\nPOS=4\n", [](const TForm7& f) { return f.RadioButton9->Checked(); }},
        EdgeCase{"board panel slot 0", "[FIELD]\nPOS=0\n", [](const TForm7& f) { return f.RadioButton17->Checked(); }},
        EdgeCase{"board panel slot 4", "[FIELD]\nPOS=4\n", [](const TForm7& f) { return f.RadioButton17->Checked(); }},
        EdgeCase{"colour swap 7", "[CUB]\nINVERS=7\n",
                 [](const TForm7& f) { return f.CBox14->Checked() && f.GradBtn1->SwapColors(); }},
        EdgeCase{"a frame width that is no item", "[CUB]\nMARGIN=12\n",
                 [](const TForm7& f) { return f.ComboBox8->ItemIndex() == -1 && f.GradBtn1->BtnFrameSize() == 12; }},
        EdgeCase{"a blocked gradient that is no item", "[CUBB]\nGRAD=6\n",
                 [](const TForm7& f) { return f.ComboBox3->ItemIndex() == -1 && f.GradBtn2->GradientStyle() == plat::gsVertical; }},
        EdgeCase{"hexadecimal colour", "[CUBB]\nMCOLOR=0x10\n",
                 [](const TForm7& f) { return f.CBut9->SelectionColor() == 16 && f.GradBtn2->BtnHiliteClr() == 16; }},
        EdgeCase{"menu keys 0 and text", "[MENU]\n3=0\n5=abc\n12=2\n",
                 [](const TForm7& f) { return !f.CBox3->Checked() && f.CBox5->Checked() && f.CBox12->Checked(); }},
        EdgeCase{"a long font name", "[CUB]\nFONTNAME=Liberation Serif Condensed Extra Long Face\n",
                 [](const TForm7& f) { return f.GradBtn1->Font().Name() == "Liberation Serif Condensed Extr"; }},
        EdgeCase{"a font name that is no UTF-8 text", "[CUB]\nFONTNAME=Comic\xE9Sans\n",
                 [](const TForm7& f) {
                     // The byte 0xE9 opens a multi-byte sequence in UTF-8 and "S" cannot continue
                     // it, so the shown name gets one replacement character while the raw bytes
                     // survive unchanged. In the literal the escape ends at "S" because that is no
                     // hexadecimal digit; a letter from a to f in its place would be swallowed by
                     // the escape.
                     return f.GradBtn1->Font().Name() == QString::fromUtf8("Comic\uFFFDSans") &&
                            f.GradBtn1->Font().NameBytes() == "Comic\xE9Sans";
                 }},
        EdgeCase{"an empty font name keeps the preview's", "[CUB]\nFONTNAME=\n",
                 [](const TForm7& f) { return f.GradBtn1->Font().Name() == "MS Sans Serif"; }}));

TEST_F(SettingsOpeningTest, EverySlotIsTriedAndOneWhoseFileFailsIsDisabledNeverToBeEnabledByAnOpening) {
    const std::string red = WriteBitmap("red.bmp", Qt::red);
    const std::string blue = WriteBitmap("blue.bmp", Qt::blue);
    // Only the path is made here. The file stays absent for the first opening, so slot 1 of the
    // board panel fails to load.
    const std::string later = PathOf("later.bmp");
    // The background has files in slots 1 and 3 but selects the empty slot 2. The board panel
    // selects slot 1, whose file is absent, and has a good file in slot 2. In both groups the
    // selected slot is thus the one that fails.
    OpenSettings("[BACK]\nPOS=2\nPATH1=" + red + "\nPATH3=" + blue + "\n[FIELD]\nPOS=1\nPATH1=" + later + "\nPATH2=" +
                 red + "\n");
    TForm7& f = *Form7;
    // The stored slot 2 has no file: selected but disabled, the preview showing the last slot that loads.
    EXPECT_TRUE(f.RadioButton8->Checked());
    EXPECT_FALSE(f.RadioButton8->Enabled());
    EXPECT_TRUE(f.RadioButton7->Enabled());
    EXPECT_TRUE(f.RadioButton9->Enabled());
    // Red from slot 1 loads too, but blue from slot 3 is tried after it and replaces it. The two
    // colours differ so that the pixel tells which file won.
    EXPECT_EQ(ColourOf(f.JTPanel1->Picture()), QColor(Qt::blue));
    EXPECT_EQ(f.Edit3->Text().toStdString(), blue);
    // The board panel's slot 1 names a file that is not there yet.
    EXPECT_TRUE(f.RadioButton15->Checked());
    EXPECT_FALSE(f.RadioButton15->Enabled());
    EXPECT_EQ(f.Edit4->Text().toStdString(), later);
    // Slot 2 is the only one of the three that loads, so its red stands in for the selected slot.
    EXPECT_EQ(ColourOf(f.GradPan1->Picture()), QColor(Qt::red));

    // The file turns up: the next opening loads it, and the slot stays disabled.
    WriteBitmap("later.bmp", Qt::green);
    // The window has to be closed first, since the command on a shown window reloads nothing. The
    // window object is kept, which is why the disabled state can carry over.
    PressCancel();
    ShowSettings();
    EXPECT_FALSE(f.RadioButton15->Enabled());
    // Slot 2 still holds its red file, so green shows that the selected slot, once it loads, takes
    // precedence over a later slot that loads as well.
    EXPECT_EQ(ColourOf(f.GradPan1->Picture()), QColor(Qt::green));
}

TEST_F(SettingsOpeningTest, WhatAnOpeningLeavesDependsOnWhatTheWindowHeld) {
    // 255 is neither black nor the default, so the picker is certain to hold something other than
    // 0 when the second opening comes.
    OpenSettings("[BACK]\nHCOLOR=255\n");
    EXPECT_EQ(Form7->MGPanel1->HigherColor(), 255);
    PressCancel();
    // Now the button holds another colour, so a stored black runs its handler.
    WriteConf("[BACK]\nHCOLOR=0\n");
    // This must be the same window, not one from Restart: a new picker would hold black already,
    // and the panel would keep clBlue as in the edge case for a first opening.
    ShowSettings();
    EXPECT_EQ(Form7->CBut1->SelectionColor(), 0);
    // This panel takes the black as a plain 0, unlike the previews that show 1 for it.
    EXPECT_EQ(Form7->MGPanel1->HigherColor(), 0);
}

TEST_F(SettingsOpeningTest, TheCommandOnAShownWindowReloadsNothing) {
    OpenSettings();
    // Both edits move away from the defaults, 4 for the list and checked for the box, so a reload
    // would put those back and be seen.
    Form7->ComboBox1->SetItemIndex(0);
    Form7->CBox4->SetChecked(false);
    // The empty list proves that the file was not consulted at all; the two checks after it prove
    // that the unsaved edits were not reset by other means.
    EXPECT_TRUE(ReadsOf(ShowSettings).empty());
    EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 0);
    EXPECT_FALSE(Form7->CBox4->Checked());
}

}  // namespace
}  // namespace tolvi::testing
