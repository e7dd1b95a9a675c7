// The settings window's OK, Cancel and Apply: what OK stores and what fails, what Apply carries to
// the main window and what Cancel puts back, and the next start over the stored file.
#include <QApplication>
#include <QFile>
#include <sys/stat.h>

#include "SettingsFileFixture.h"
#include "platform/BitCheckBox.h"
#include "platform/ColorPickerButton.h"
#include "platform/ComboBox.h"
#include "platform/Edit.h"
#include "platform/FancyButton.h"
#include "platform/FontDialog.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/PageControl.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"

namespace tolvi::testing {
namespace {

using SettingsButtonsTest = SettingsFileFixture;

// The whole file that OK writes over no settings file: every key with the value the opening loaded
// from its default, in the order of the writes, and no picture path.
const char kStoredDefaults[] =
    "[BACK]\nVID=1\nTYPE=4\nHCOLOR=16711680\nLCOLOR=0\nSTYLE=4\nPCOLOR=8421376\nPOS=1\n"
    "[FIELD]\nHCOLOR=26367\nLCOLOR=65535\nVID=0\nGRAD=1\nPIC=3\nPOS=1\n"
    "[CUB]\nTSTYLE=2\nTSSTYLE=1\nSTCOLOR=16777215\nFONTNAME=Comic Sans MS\nFONTSTYLE=2\nFONTSIZE=18\n"
    "FONTCOLOR=16711680\nINVERS=0\nMARGIN=2\nMCOLOR=16777215\nSCOLOR=0\nHCOLOR=0\nLCOLOR=65535\nGRAD=4\n"
    "[CUBB]\nMARGIN=2\nMCOLOR=16777215\nSCOLOR=0\nHCOLOR=0\nLCOLOR=65280\nGRAD=4\n"
    "[MENU]\n1=1\n2=1\n3=1\n4=1\n5=1\n6=1\n7=1\n8=1\n9=1\n10=1\n11=1\n12=1\n";

TEST_F(SettingsButtonsTest, OkRightAfterAFreshStartStoresEveryDefaultAndHidesTheWindow) {
    OpenSettings();
    PressOk();
    EXPECT_EQ(ReadConf(), kStoredDefaults);
    EXPECT_FALSE(Form7->Visible());
    EXPECT_TRUE(errors.isEmpty());
    // The face is stored by the name the game gives it, whichever installed face draws it.
    EXPECT_EQ(Stored("CUB", "FONTNAME"), "Comic Sans MS");
}

// The real font dialog, closed with OK and nothing changed, gives the name back as it was named: a
// face a stand-in draws, and a name from another code page, whose bytes its shown form does not give.
TEST_F(SettingsButtonsTest, TheFontDialogKeepsTheFaceNameThatAStandInDraws) {
    for (const std::string name : {"Comic Sans MS", "Comic\xE9Sans"}) {
        SCOPED_TRACE(name);
        WriteConf("[CUB]\nFONTNAME=" + name + "\n");
        Restart();
        plat::ResetFontDialogHook();
        ShowSettings();
        WhenModal([] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->accept();
        });
        Form7->DsFancyButton1->Click();
        EXPECT_EQ(Form7->GradBtn1->Font().Name(), QString::fromStdString(name));
        EXPECT_EQ(Form7->GradBtn1->Font().NameBytes(), name);
        PressOk();
        EXPECT_EQ(Stored("CUB", "FONTNAME"), name);
    }
}

struct StoreBackCase {
    const char* what;
    const char* conf;
    // Section, key and what OK leaves stored there; nullptr for no key at all.
    std::vector<std::array<const char*, 3>> stored;
};
void PrintTo(const StoreBackCase& c, std::ostream* out) { *out << c.what; }

class SettingsStoreBackTest : public SettingsFileFixture, public ::testing::WithParamInterface<StoreBackCase> {};

TEST_P(SettingsStoreBackTest, OkRightAfterOpeningStoresWhatTheControlsShow) {
    OpenSettings(GetParam().conf);
    PressOk();
    ASSERT_TRUE(errors.isEmpty());
    for (const auto& [section, key, value] : GetParam().stored) {
        SCOPED_TRACE(std::string(section) + " " + key);
        if (value)
            EXPECT_EQ(Stored(section, key), std::optional<std::string>(value));
        else
            EXPECT_EQ(Stored(section, key), std::nullopt);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsStoreBackTest,
    ::testing::Values(
        StoreBackCase{"stored values come back", "[BACK]\nVID=0\nTYPE=2\nSTYLE=3\nPOS=2\n[CUB]\nTSSTYLE=0\nFONTSIZE=9\n",
                      {{"BACK", "VID", "0"}, {"BACK", "TYPE", "2"}, {"BACK", "STYLE", "3"}, {"BACK", "POS", "2"},
                       {"CUB", "TSSTYLE", "0"}, {"CUB", "FONTSIZE", "9"}}},
        StoreBackCase{"a background kind that is no integer", "[BACK]\nVID=abc\n", {{"BACK", "VID", "1"}}},
        StoreBackCase{"a background kind other than 1", "[BACK]\nVID=2\n", {{"BACK", "VID", "0"}}},
        StoreBackCase{"a placement outside 1..4", "[BACK]\nSTYLE=7\n", {{"BACK", "STYLE", "4"}}},
        StoreBackCase{"a direction that is no item", "[BACK]\nTYPE=7\n", {{"BACK", "TYPE", "-1"}}},
        StoreBackCase{"background slot 0", "[BACK]\nPOS=0\n", {{"BACK", "POS", "3"}}},
        // The slot's button is disabled, its file being missing, and still counts as selected.
        StoreBackCase{"a slot whose file fails", "[FIELD]\nPOS=2\n", {{"FIELD", "POS", "2"}}},
        StoreBackCase{"board panel kind 2", "[FIELD]\nVID=2\n", {{"FIELD", "VID", "0"}}},
        StoreBackCase{"picture mode without a gradient", "[FIELD]\nVID=1\n", {{"FIELD", "VID", "1"}, {"FIELD", "GRAD", "3"}}},
        StoreBackCase{"a board gradient that is no item", "[FIELD]\nGRAD=8\n", {{"FIELD", "GRAD", "-1"}}},
        StoreBackCase{"picture mode 0", "[FIELD]\nPIC=0\n", {{"FIELD", "PIC", "3"}}},
        StoreBackCase{"board panel slot 4", "[FIELD]\nPOS=4\n", {{"FIELD", "POS", "3"}}},
        StoreBackCase{"a text style that is no item", "[CUB]\nTSTYLE=5\n", {{"CUB", "TSTYLE", "2"}}},
        StoreBackCase{"a shade that is no item is left", "[CUB]\nTSSTYLE=7\n", {{"CUB", "TSSTYLE", "7"}}},
        StoreBackCase{"font style 0", "[CUB]\nFONTSTYLE=0\n", {{"CUB", "FONTSTYLE", "8"}}},
        StoreBackCase{"font style 9", "[CUB]\nFONTSTYLE=9\n", {{"CUB", "FONTSTYLE", "8"}}},
        StoreBackCase{"font style 5", "[CUB]\nFONTSTYLE=5\n", {{"CUB", "FONTSTYLE", "5"}}},
        StoreBackCase{"font size 36", "[CUB]\nFONTSIZE=36\n", {{"CUB", "FONTSIZE", "12"}}},
        StoreBackCase{"font size 30, which the cells do not take", "[CUB]\nFONTSIZE=30\n", {{"CUB", "FONTSIZE", "30"}}},
        StoreBackCase{"font size 5", "[CUB]\nFONTSIZE=5\n", {{"CUB", "FONTSIZE", "5"}}},
        StoreBackCase{"a long font name", "[CUB]\nFONTNAME=Liberation Serif Condensed Extra Long Face\n",
                      {{"CUB", "FONTNAME", "Liberation Serif Condensed Extr"}}},
        StoreBackCase{"an empty font name", "[CUB]\nFONTNAME=\n", {{"CUB", "FONTNAME", "MS Sans Serif"}}},
        StoreBackCase{"a font name that is no UTF-8 text", "[CUB]\nFONTNAME=Comic\xE9Sans\n",
                      {{"CUB", "FONTNAME", "Comic\xE9Sans"}}},
        // 31 characters, whatever their bytes: one each from another code page, two each in Cyrillic.
        StoreBackCase{"a long font name of another code page",
                      "[CUB]\nFONTNAME=\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                      "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF\xE0\xE1\n",
                      {{"CUB", "FONTNAME",
                        "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"
                        "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE"}}},
        StoreBackCase{"a long Cyrillic font name", "[CUB]\nFONTNAME=Шрифт с очень длинным именем для кубиков\n",
                      {{"CUB", "FONTNAME", "Шрифт с очень длинным именем дл"}}},
        StoreBackCase{"colour swap 7", "[CUB]\nINVERS=7\n", {{"CUB", "INVERS", "1"}}},
        StoreBackCase{"a frame width that is no item", "[CUB]\nMARGIN=12\n[CUBB]\nMARGIN=-3\n",
                      {{"CUB", "MARGIN", "-1"}, {"CUBB", "MARGIN", "-1"}}},
        StoreBackCase{"a gradient that is no item", "[CUB]\nGRAD=6\n", {{"CUB", "GRAD", "-1"}}},
        StoreBackCase{"black stays black on the buttons", "[BACK]\nPCOLOR=0\n[FIELD]\nHCOLOR=0\n[CUB]\nHCOLOR=0\n",
                      {{"BACK", "PCOLOR", "0"}, {"FIELD", "HCOLOR", "0"}, {"CUB", "HCOLOR", "0"}}},
        StoreBackCase{"a hexadecimal colour", "[CUBB]\nMCOLOR=0x10\n", {{"CUBB", "MCOLOR", "16"}}},
        StoreBackCase{"menu values", "[MENU]\n3=abc\n5=0\n7=2\n", {{"MENU", "3", "1"}, {"MENU", "5", "0"}, {"MENU", "7", "1"}}},
        StoreBackCase{"the paths are never written", "[BACK]\nPATH2=/nowhere/b.bmp\n",
                      {{"BACK", "PATH2", "/nowhere/b.bmp"}, {"BACK", "PATH1", nullptr}, {"FIELD", "PATH3", nullptr}}}));

TEST_F(SettingsButtonsTest, OkKeepsEveryOtherLineOfTheFile) {
    const std::string other = "; kept by hand\n[OPTIONS]\nLAST=16\nSTATUS BAR=0\n[GAME]\n1=123456\n";
    OpenSettings(other + "[BACK]\nEXTRA=mine\nVID=0\n");
    PressOk();
    const std::string text = ReadConf();
    EXPECT_EQ(text.rfind(other, 0), 0u) << text;
    EXPECT_EQ(Stored("BACK", "EXTRA"), "mine");
    EXPECT_EQ(Stored("BACK", "VID"), "0");
    EXPECT_EQ(Stored("MENU", "12"), "1");
}

// A settings file that no write reaches: a folder in its place, or a file without write permission.
class SettingsUnwritableTest : public SettingsFileFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsUnwritableTest, OkShowsTheErrorOnceAndLeavesTheWindowOpenWithNothingStored) {
    const bool folderInPlace = GetParam();
    const std::string conf = "[MENU]\n1=0\n";
    WriteConf(conf);
    if (folderInPlace)
        MakeConfUnwritable();
    else
        ASSERT_EQ(::chmod(ConfPath().c_str(), 0444), 0);
    OpenSettings();
    // Something applied, to see that OK applies nothing.
    Form7->CBox2->Click();
    PressApply();
    ASSERT_FALSE(Form1->N21->Visible());
    PressOk();
    EXPECT_EQ(errors, QStringList{QString::fromStdString("Unable to write to " + ConfPath() + ".")});
    EXPECT_TRUE(Form7->Visible());
    EXPECT_FALSE(Form1->N21->Visible());
    if (!folderInPlace) {
        EXPECT_EQ(ReadConf(), conf);
    }
    // Cancel writes nothing, so it meets no error and closes the window.
    PressCancel();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_FALSE(Form7->Visible());
    EXPECT_TRUE(Form1->N21->Visible());
    EXPECT_EQ(Form1->N20->Visible(), folderInPlace);  // the read-only file is still read
}

INSTANTIATE_TEST_SUITE_P(Ways, SettingsUnwritableTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AFolderInPlace" : "AFileWithoutWriteBits"; });

TEST_F(SettingsButtonsTest, AWriteThatFailsMidwayKeepsTheKeysBeforeItAndSkipsTheRest) {
    OpenSettings("[OPTIONS]\nLAST=5\n");
    // A face name the file cannot hold on one line: "FONTNAME" is the 17th write.
    plat::TFont font = Form7->GradBtn1->Font();
    font.SetName(QStringLiteral("Two\nLines"));
    Form7->GradBtn1->SetFont(font);
    PressOk();
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(Form7->Visible());
    EXPECT_EQ(ReadConf(),
              "[OPTIONS]\nLAST=5\n"
              "[BACK]\nVID=1\nTYPE=4\nHCOLOR=16711680\nLCOLOR=0\nSTYLE=4\nPCOLOR=8421376\nPOS=1\n"
              "[FIELD]\nHCOLOR=26367\nLCOLOR=65535\nVID=0\nGRAD=1\nPIC=3\nPOS=1\n"
              "[CUB]\nTSTYLE=2\nTSSTYLE=1\nSTCOLOR=16777215\n");
}

TEST_F(SettingsButtonsTest, AStrikeOutFontStoresNoStyleAndTheCellsTakeTheStoredOne) {
    OpenSettings("[CUB]\nFONTSTYLE=6\n");
    plat::TFont struck(QStringLiteral("DejaVu Serif"), -24, 255, plat::fsItalic | plat::fsStrikeOut);
    fontAnswers.push_back(Ok(struck));
    Form7->DsFancyButton1->Click();
    ASSERT_EQ(Form7->GradBtn1->Font().Style(), plat::fsItalic | plat::fsStrikeOut);
    PressOk();
    EXPECT_EQ(Stored("CUB", "FONTSTYLE"), "6");
    EXPECT_EQ(Stored("CUB", "FONTNAME"), "DejaVu Serif");
    EXPECT_EQ(Stored("CUB", "FONTSIZE"), "18");
    EXPECT_EQ(Stored("CUB", "FONTCOLOR"), "255");
    EXPECT_EQ(Cell(1)->Font().Style(), plat::fsBold | plat::fsUnderline);
}

// The frame widths the cells show: the cubes' (and the hole's), and the blocked cubes'.
void ExpectFrames(int cubes, int blocked) {
    for (int n = 1; n <= kCellCount; ++n)
        EXPECT_EQ(Form1->SB(n)->BtnFrameSize(), Form1->SB(n)->Enabled() ? cubes : blocked) << n;
}

const plat::TGradBtn* FirstCube() {
    for (int n = 1; n <= kCellCount; ++n)
        if (Form1->SB(n)->Enabled()) return Form1->SB(n);
    return nullptr;
}

// The playing cube's looks as a cell or the preview shows them.
struct CubeLooks {
    plat::TTextStyle text;
    plat::TShadeType shade;
    plat::TColor shadeColour;
    plat::TFont font;
    bool swap;
    bool operator==(const CubeLooks&) const = default;
};
CubeLooks LooksOf(const plat::TGradBtn& cube) {
    return {cube.TextStyle(), cube.TextShadeType(), cube.TxtHiliteClr(), cube.Font(), cube.SwapColors()};
}

TEST_F(SettingsButtonsTest, ApplyCarriesThePreviewsToTheMainWindowAndCancelPutsTheStoredLooksBack) {
    OpenSettings("[CUB]\nHCOLOR=0\n");
    const std::string conf = ReadConf();
    const CubeLooks stored = LooksOf(*Cell(1));
    const TCubeScheme storedCubes = CubeScheme, storedBlocked = BlockedScheme;
    TForm7& f = *Form7;
    Pick(f.ComboBox1, 0);  // Max_Elliptic
    f.CBut2->SetSelectionColor(255);
    Pick(f.ComboBox2, 5);  // Max_Up
    f.CBut4->SetSelectionColor(65280);
    Pick(f.ComboBox4, 0);  // Inset
    Pick(f.ComboBox5, 0);  // Light: the heavy shade
    f.CBox14->Click();
    Pick(f.ComboBox8, 4);
    f.CBut14->SetSelectionColor(255);
    Pick(f.ComboBox3, 0);  // Elliptic
    f.CBox5->Click();

    PressApply();
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(ReadConf(), conf);
    EXPECT_EQ(Form1->MaxGradPanel1->Direction(), plat::Max_Elliptic);
    EXPECT_EQ(Form1->MaxGradPanel1->LowerColor(), 255);
    EXPECT_EQ(Form1->Panel1->BackGroundEffect(), plat::bdUp);
    EXPECT_EQ(Form1->Panel1->ColorStart(), 65280);
    const CubeLooks applied = LooksOf(*f.GradBtn1);
    EXPECT_EQ(applied.text, plat::tsInset);
    EXPECT_EQ(applied.shade, plat::stHeavy);
    EXPECT_TRUE(applied.swap);
    // Every cell: the hole, the blocked cubes, the cells off the board.
    for (int n = 1; n <= kCellCount; ++n) EXPECT_EQ(LooksOf(*Cell(n)), applied) << n;
    EXPECT_EQ(CubeScheme.FrameSize, 4);
    EXPECT_EQ(CubeScheme.LowerColor, 255);
    EXPECT_EQ(CubeScheme.UpperColor, 1);  // the preview's colour for a stored black, not the button's
    EXPECT_EQ(BlockedScheme.GradientStyle, plat::gsElliptic);
    ExpectFrames(4, 2);  // the colour pass ran
    EXPECT_FALSE(Form1->N24->Visible());
    // The template cell keeps what the last appearance apply gave it.
    EXPECT_EQ(LooksOf(*Form1->Grb), stored);

    f.ComboBox1->SetFocus();
    PressCancel();
    EXPECT_FALSE(f.Visible());
    // The page control's tabs hold the window's keyboard focus, where the next showing finds it.
    QWidget* const focus = f.focusWidget();
    EXPECT_TRUE(focus == f.PageControl1 || f.PageControl1->isAncestorOf(focus));
    EXPECT_FALSE(f.TabSheet1->isAncestorOf(focus));
    EXPECT_EQ(ReadConf(), conf);
    EXPECT_EQ(Form1->MaxGradPanel1->Direction(), plat::Max_Vertical);
    EXPECT_EQ(Form1->MaxGradPanel1->LowerColor(), 0);
    EXPECT_EQ(Form1->Panel1->BackGroundEffect(), plat::bdHorzIn);
    for (int n = 1; n <= kCellCount; ++n) EXPECT_EQ(LooksOf(*Cell(n)), stored) << n;
    EXPECT_EQ(CubeScheme, storedCubes);
    EXPECT_EQ(BlockedScheme, storedBlocked);
    ExpectFrames(2, 2);
    EXPECT_TRUE(Form1->N24->Visible());
    // The edits stay in the hidden window until the next opening loads the file again.
    EXPECT_EQ(f.ComboBox1->ItemIndex(), 0);
}

TEST_F(SettingsButtonsTest, ApplyThenTheCloseBoxKeepsTheAppliedLooksAndTheNextOpeningShowsTheStoredOnes) {
    OpenSettings();
    Pick(Form7->ComboBox1, 1);  // Max_Horizontal
    Form7->CBox9->Click();
    PressApply();
    CloseBox();
    EXPECT_FALSE(Form7->Visible());
    EXPECT_EQ(Form1->MaxGradPanel1->Direction(), plat::Max_Horizontal);
    EXPECT_FALSE(Form1->N30->Visible());
    ShowSettings();
    EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 4);
    EXPECT_TRUE(Form7->CBox9->Checked());
    EXPECT_EQ(Form1->MaxGradPanel1->Direction(), plat::Max_Horizontal);
    EXPECT_FALSE(Form1->N30->Visible());
    EXPECT_TRUE(ReadConf().empty());
}

TEST_F(SettingsButtonsTest, ApplyTakesWhatTheOpeningLeftUnclampedAndLeavesAGradientWithoutAnItem) {
    OpenSettings("[CUB]\nFONTSIZE=30\nMARGIN=12\n[CUBB]\nGRAD=2\n");
    ASSERT_EQ(Cell(1)->Font().Size(), 12);  // the appearance apply's clamp
    Form7->ComboBox3->SetItemIndex(-1);     // as an opening over a code that is no item leaves it
    PressApply();
    for (int n = 1; n <= kCellCount; ++n) EXPECT_EQ(Cell(n)->Font().Size(), 30) << n;
    ExpectFrames(-1, 2);  // no frame on the cubes
    EXPECT_EQ(CubeScheme.FrameSize, -1);
    EXPECT_EQ(Form7->GradBtn1->BtnFrameSize(), 12);
    EXPECT_EQ(BlockedScheme.GradientStyle, plat::gsHorizontal);  // as the appearance apply left it
}

// The board panel and the status bar, shown on the background that holds them.
void ExpectBoardShownOn(QWidget* background) {
    for (plat::TControl* control : {static_cast<plat::TControl*>(Form1->Panel1), static_cast<plat::TControl*>(Form1->StB1)}) {
        EXPECT_EQ(control->Parent(), background);
        EXPECT_TRUE(control->Visible());
        EXPECT_TRUE(control->QWidget::isVisible());
    }
    EXPECT_EQ(background->parentWidget(), Form1->Client());
    EXPECT_TRUE(background->isVisible());
}

TEST_F(SettingsButtonsTest, ApplyMovesTheBoardAndTheStatusBarOntoTheBackgroundItShows) {
    const std::string red = WriteBitmap("red.bmp", Qt::red);
    const std::string blue = WriteBitmap("blue.bmp", Qt::blue);
    WriteConf("[BACK]\nVID=0\nPATH1=" + red + "\nPATH2=" + blue + "\n");
    Start();
    ShowSettings();
    ExpectBoardShownOn(Form1->JPanelTexture1);

    Form7->RadioButton2->Click();  // " Заливка"
    Form7->CBut1->SetSelectionColor(255);
    PressApply();
    EXPECT_FALSE(Form1->JPanelTexture1->Visible());
    EXPECT_TRUE(Form1->MaxGradPanel1->Visible());
    ExpectBoardShownOn(Form1->MaxGradPanel1);
    EXPECT_EQ(Form1->MaxGradPanel1->HigherColor(), 255);

    Form7->RadioButton8->Click();  // slot 2 into the preview
    Form7->RadioButton1->Click();  // " Рисунок"
    Form7->RadioButton5->Click();  // stretched
    Form7->CBut3->SetSelectionColor(65280);
    Form7->CBut1->SetSelectionColor(65535);
    PressApply();
    EXPECT_TRUE(Form1->JPanelTexture1->Visible());
    EXPECT_FALSE(Form1->MaxGradPanel1->Visible());
    ExpectBoardShownOn(Form1->JPanelTexture1);
    EXPECT_EQ(ColourOf(Form1->JPanelTexture1->Picture()), QColor(Qt::blue));
    EXPECT_EQ(Form1->JPanelTexture1->JStyleTexture(), plat::txStretch);
    EXPECT_EQ(Form1->JPanelTexture1->Color(), 65280);
    EXPECT_EQ(Form1->JPanelTexture1->JTransColor(), 65280);
    // The hidden gradient keeps what the last Apply gave it.
    EXPECT_EQ(Form1->MaxGradPanel1->HigherColor(), 255);
    // Another picture in the preview reaches the main window only at the next press.
    Form7->RadioButton7->Click();
    EXPECT_EQ(ColourOf(Form7->JTPanel1->Picture()), QColor(Qt::red));
    EXPECT_EQ(ColourOf(Form1->JPanelTexture1->Picture()), QColor(Qt::blue));

    PressCancel();
    ExpectBoardShownOn(Form1->JPanelTexture1);
    EXPECT_EQ(ColourOf(Form1->JPanelTexture1->Picture()), QColor(Qt::red));
    EXPECT_EQ(Form1->JPanelTexture1->JStyleTexture(), plat::txTile);
    // The status bar keeps its own option on whichever background holds it.
    Form1->N18->Click();
    ShowSettings();
    Form7->RadioButton2->Click();
    PressApply();
    EXPECT_EQ(Form1->StB1->Parent(), Form1->MaxGradPanel1);
    EXPECT_FALSE(Form1->StB1->Visible());
    EXPECT_TRUE(Form1->Panel1->QWidget::isVisible());
}

TEST_F(SettingsButtonsTest, TheMenuBoxesShowTheContextMenuItemsAndOkStoresThem) {
    OpenSettings("[MENU]\n4=0\n");
    const bool soundOn = SoundOn;
    EXPECT_FALSE(Form7->CBox4->Checked());
    Form7->CBox12->Click();  // " Звук"
    Form7->CBox4->Click();
    PressApply();
    EXPECT_FALSE(Form1->N12->Visible());
    EXPECT_TRUE(Form1->N23->Visible());
    // Only the context menu's item: the sound option and its main-menu command stay.
    EXPECT_TRUE(Form1->N11->Visible());
    EXPECT_EQ(SoundOn, soundOn);
    PressOk();
    for (int key = 1; key <= 12; ++key)
        EXPECT_EQ(Stored("MENU", std::to_string(key)), key == 12 ? "0" : "1") << key;
    EXPECT_FALSE(Form1->N12->Visible());
    EXPECT_TRUE(Form1->N23->Visible());
}

TEST_F(SettingsButtonsTest, APathChosenWhileTheWindowIsOpenStaysStoredAfterCancel) {
    OpenSettings();
    const std::string green = WriteBitmap("green.bmp", Qt::green);
    pictureAnswers.push_back(Ok(QString::fromStdString(green)));
    Form7->Slot(4).File->Click();  // the board panel's slot 1, the stored slot
    PressCancel();
    EXPECT_EQ(Stored("FIELD", "PATH1"), green);
    EXPECT_EQ(ColourOf(Form1->Panel1->Picture()), QColor(Qt::green));
    ShowSettings();
    EXPECT_EQ(Form7->Edit4->Text().toStdString(), green);
    EXPECT_TRUE(Form7->RadioButton15->Enabled());
}

// Every stored number of the five sections at the ends of the 32-bit range, and at one whose size in
// pixels lies beyond it: the game starts, the settings window opens, applies and draws with them, the
// font size comes to its fallback on every cell and on the cube preview, and OK stores back what the
// controls then show, without an error.
TEST_F(SettingsButtonsTest, NumbersAtTheEndsOfTheRangeComeToTheirFallbacks) {
    // Section, key and what OK stores back; nullptr for the stored number itself.
    const std::array<const char*, 3> keys[] = {
        {"BACK", "VID", "0"},        {"BACK", "TYPE", "-1"},       {"BACK", "HCOLOR", nullptr},
        {"BACK", "LCOLOR", nullptr}, {"BACK", "STYLE", "4"},       {"BACK", "PCOLOR", nullptr},
        {"BACK", "POS", "3"},        {"FIELD", "HCOLOR", nullptr}, {"FIELD", "LCOLOR", nullptr},
        {"FIELD", "VID", "0"},       {"FIELD", "GRAD", "-1"},      {"FIELD", "PIC", "3"},
        {"FIELD", "POS", "3"},       {"CUB", "TSTYLE", "2"},       {"CUB", "TSSTYLE", nullptr},
        {"CUB", "STCOLOR", nullptr}, {"CUB", "FONTSTYLE", "8"},    {"CUB", "FONTSIZE", "12"},
        {"CUB", "FONTCOLOR", nullptr}, {"CUB", "INVERS", "1"},     {"CUB", "MARGIN", "-1"},
        {"CUB", "MCOLOR", nullptr},  {"CUB", "SCOLOR", nullptr},   {"CUB", "HCOLOR", nullptr},
        {"CUB", "LCOLOR", nullptr},  {"CUB", "GRAD", "-1"},        {"CUBB", "MARGIN", "-1"},
        {"CUBB", "MCOLOR", nullptr}, {"CUBB", "SCOLOR", nullptr},  {"CUBB", "HCOLOR", nullptr},
        {"CUBB", "LCOLOR", nullptr}, {"CUBB", "GRAD", "-1"},       {"MENU", "1", "1"},
        {"MENU", "12", "1"}};
    for (const std::string value : {"1610612736", "-2147483648", "2147483647"}) {
        SCOPED_TRACE(value);
        std::string conf, section;
        for (const auto& [s, key, stored] : keys) {
            if (s != section) conf += "[" + (section = s) + "]\n";
            conf += std::string(key) + "=" + value + "\n";
        }
        WriteConf(conf);
        Restart(true);
        for (int n = 1; n <= kCellCount; ++n) ASSERT_EQ(Cell(n)->Font().Size(), 12) << n;
        ShowSettings();
        EXPECT_EQ(Form7->GradBtn1->Font().Size(), 12);
        Form7->grab();
        PressApply();
        Form1->grab();
        PressOk();
        Form1->grab();
        ASSERT_TRUE(errors.isEmpty());
        for (const auto& [s, key, stored] : keys)
            EXPECT_EQ(Stored(s, key), std::optional<std::string>(stored ? stored : value)) << s << " " << key;
        ShowSettings();
        PressCancel();
    }
}

// A path from another code page is kept as its bytes by the opening, so its slot stays usable, Apply
// shows its picture and OK leaves it stored as it was.
TEST_F(SettingsButtonsTest, AStoredPathThatIsNoUtf8TextOpensLoadsAndStaysAsStored) {
    const std::string red = WriteBitmap("fon\xEE.bmp", Qt::red);
    const std::string blue = WriteBitmap("blue.bmp", Qt::blue);
    const std::string green = WriteBitmap("\xEF\xEE\xEB\xE5.bmp", Qt::green);
    // With the stored slot's file out of reach the picture of another slot would show.
    OpenSettings("[BACK]\nVID=0\nPOS=1\nPATH1=" + red + "\nPATH2=" + blue + "\n[FIELD]\nVID=1\nPIC=2\nPOS=3\nPATH3=" +
                 green + "\n");
    TForm7& f = *Form7;
    EXPECT_EQ(f.Edit1->Bytes(), red);
    EXPECT_EQ(f.Edit1->Text(), QFile::decodeName(QByteArray::fromStdString(red)));
    EXPECT_EQ(f.Edit6->Bytes(), green);
    EXPECT_TRUE(f.RadioButton7->Enabled());
    EXPECT_TRUE(f.RadioButton17->Enabled());
    EXPECT_EQ(ColourOf(f.JTPanel1->Picture()), QColor(Qt::red));
    EXPECT_EQ(ColourOf(f.GradPan1->Picture()), QColor(Qt::green));
    PressApply();
    EXPECT_EQ(ColourOf(Form1->JPanelTexture1->Picture()), QColor(Qt::red));
    EXPECT_EQ(ColourOf(Form1->Panel1->Picture()), QColor(Qt::green));
    // Another slot chosen and this one again loads the bytes once more.
    f.RadioButton8->Click();
    f.RadioButton7->Click();
    EXPECT_EQ(ColourOf(f.JTPanel1->Picture()), QColor(Qt::red));
    PressOk();
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(Stored("BACK", "PATH1"), red);
    EXPECT_EQ(Stored("FIELD", "PATH3"), green);
    EXPECT_EQ(ColourOf(Form1->JPanelTexture1->Picture()), QColor(Qt::red));
    EXPECT_EQ(ColourOf(Form1->Panel1->Picture()), QColor(Qt::green));
}

TEST_F(SettingsButtonsTest, TheNextStartShowsWhatOkStored) {
    const std::string red = WriteBitmap("red.bmp", Qt::red);
    OpenSettings();
    TForm7& f = *Form7;
    f.RadioButton1->Click();  // the picture background
    Pick(f.ComboBox1, 2);
    f.RadioButton3->Click();
    f.CBut3->SetSelectionColor(255);
    pictureAnswers.push_back(Ok(QString::fromStdString(red)));
    f.Slot(3).File->Click();
    f.RadioButton10->Click();  // the board panel's picture
    f.RadioButton13->Click();
    Pick(f.ComboBox4, 1);
    Pick(f.ComboBox5, 0);
    fontAnswers.push_back(Ok(plat::TFont(QStringLiteral("DejaVu Sans"), -32, 128, plat::fsItalic)));
    f.DsFancyButton1->Click();
    f.CBox14->Click();
    Pick(f.ComboBox8, 7);
    f.CBut13->SetSelectionColor(16711935);
    Pick(f.ComboBox7, 0);
    Pick(f.ComboBox3, 3);
    f.CBox1->Click();
    PressOk();
    ASSERT_TRUE(errors.isEmpty());

    Restart(true);
    EXPECT_TRUE(Form1->JPanelTexture1->Visible());
    ExpectBoardShownOn(Form1->JPanelTexture1);
    EXPECT_EQ(Form1->JPanelTexture1->JStyleTexture(), plat::txNone);
    EXPECT_EQ(Form1->JPanelTexture1->Color(), 255);
    EXPECT_EQ(ColourOf(Form1->JPanelTexture1->Picture()), QColor(Qt::red));
    EXPECT_EQ(Form1->MaxGradPanel1->Direction(), plat::Max_LDiagonal);
    EXPECT_EQ(Form1->Panel1->BackGroundEffect(), plat::bdStretchImage);
    const plat::TGradBtn& cell = *FirstCube();
    EXPECT_EQ(cell.TextStyle(), plat::tsNormal);
    EXPECT_EQ(cell.TextShadeType(), plat::stHeavy);
    EXPECT_EQ(cell.Font().Name(), "DejaVu Sans");
    EXPECT_EQ(cell.Font().Size(), 24);
    EXPECT_EQ(cell.Font().Style(), plat::fsItalic);
    EXPECT_EQ(cell.Font().Color(), 128);
    EXPECT_TRUE(cell.SwapColors());
    EXPECT_EQ(cell.BtnFrameSize(), 7);
    EXPECT_EQ(cell.BeginColor(), 16711935);
    EXPECT_EQ(BlockedScheme.FrameSize, 0);
    EXPECT_EQ(BlockedScheme.GradientStyle, plat::gsRectangle);
    EXPECT_FALSE(Form1->N20->Visible());

    ShowSettings();
    EXPECT_TRUE(Form7->RadioButton1->Checked());
    EXPECT_TRUE(Form7->RadioButton9->Checked());
    EXPECT_EQ(Form7->ComboBox1->ItemIndex(), 2);
    EXPECT_EQ(Form7->ComboBox8->ItemIndex(), 7);
    EXPECT_EQ(Form7->GradBtn1->Font().Name(), "DejaVu Sans");
    EXPECT_FALSE(Form7->CBox1->Checked());
    EXPECT_EQ(Form7->CBut13->SelectionColor(), 16711935);
}

}  // namespace
}  // namespace tolvi::testing
