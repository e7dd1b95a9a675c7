// The appearance apply: stored looks, their fallbacks, both backgrounds, pictures, fonts, menu items, sound.
#include "GameFixture.h"

#include <QImage>
#include <sys/stat.h>

#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"

namespace tolvi::testing {
namespace {

// Writes settings text, has the game apply it, and reads the result from the form's widgets and
// the global colour schemes. The first apply happens at the start and later ones by clicking Rfr,
// so the settings file must be written before either. Many tests send several texts through one
// running game, which means widgets carry state from case to case; some checks depend on that,
// such as pictures that survive a failed load. Cell frames and gradients follow only with a
// separate colour pass.
class AppearanceTest : public GameFixture {
protected:
    void StartWith(const std::string& conf) {
        WriteConf(conf);
        Start(false);
    }
    // Applies another settings text to the running game.
    void Reapply(const std::string& conf) {
        WriteConf(conf);
        Form1->Rfr->Click();
    }
};

TEST_F(AppearanceTest, WithoutASettingsFileTheDefaultLooksApply) {
    Start(false);
    EXPECT_TRUE(Form1->MaxGradPanel1->Visible());
    EXPECT_FALSE(Form1->JPanelTexture1->Visible());
    EXPECT_EQ(Form1->MaxGradPanel1->Parent(), Form1->Client());
    EXPECT_EQ(Form1->Panel1->Parent(), Form1->MaxGradPanel1);
    EXPECT_EQ(Form1->StB1->Parent(), Form1->MaxGradPanel1);
    EXPECT_EQ(Form1->MaxGradPanel1->Direction(), plat::Max_Vertical);
    EXPECT_EQ(Form1->MaxGradPanel1->HigherColor(), plat::clBlue);
    EXPECT_EQ(Form1->MaxGradPanel1->LowerColor(), plat::clBlack);
    EXPECT_EQ(Form1->Panel1->BackGroundEffect(), plat::bdHorzIn);
    // The low byte is red and the next one green: 26367 is 102 * 256 + 255, an orange, and 65535
    // has both at 255, which is yellow.
    EXPECT_EQ(Form1->Panel1->ColorStart(), 26367);
    EXPECT_EQ(Form1->Panel1->ColorEnd(), 65535);
    EXPECT_EQ(Form1->Panel1->Picture().size(), QSize(50, 50));  // the design picture
    // The first, middle and last cell of the seven by seven grid stand for the rest.
    for (int n : {1, 25, 49}) {
        const plat::TGradBtn* c = Cell(n);
        EXPECT_EQ(c->TextStyle(), plat::tsRaised);
        EXPECT_EQ(c->TextShadeType(), plat::stLight);
        EXPECT_EQ(c->TxtHiliteClr(), plat::clWhite);
        EXPECT_EQ(c->Font().Name(), "Comic Sans MS");
        EXPECT_EQ(c->Font().Size(), 18);
        EXPECT_EQ(c->Font().Style(), plat::fsBold);
        EXPECT_EQ(c->Font().Color(), plat::clBlue);
        EXPECT_FALSE(c->SwapColors());
    }
    for (auto* item : {Form1->N20, Form1->N21, Form1->N22, Form1->N23, Form1->N24, Form1->N25, Form1->N26, Form1->N27,
                       Form1->N12, Form1->N30, Form1->N31, Form1->N32})
        EXPECT_TRUE(item->Visible());
    EXPECT_FALSE(SoundReady);  // no Applod.wav beside this game
    EXPECT_FALSE(Form1->Grb->Visible());
}

TEST_F(AppearanceTest, AnyBackgroundKindButOneShowsThePictureBackgroundHoldingBoardAndStatusBar) {
    // Numbers other than 1 select the picture, even negative ones, while text that is no number
    // ends up with the gradient like 1 does. The order makes the background change over between
    // cases.
    const struct {
        const char* vid;
        bool picture;
    } cases[] = {{"0", true}, {"2", true}, {"-1", true}, {"abc", false}, {"1", false}};
    Start(false);
    for (const auto& c : cases) {
        Reapply(std::string("[BACK]\nVID=") + c.vid + "\n");
        EXPECT_EQ(Form1->JPanelTexture1->Visible(), c.picture) << c.vid;
        EXPECT_EQ(Form1->MaxGradPanel1->Visible(), !c.picture) << c.vid;
        // The cast gives both branches a common pointer type, since the two backgrounds are
        // different classes.
        QWidget* holder = c.picture ? static_cast<QWidget*>(Form1->JPanelTexture1) : Form1->MaxGradPanel1;
        EXPECT_EQ(Form1->Panel1->Parent(), holder) << c.vid;
        EXPECT_EQ(Form1->StB1->Parent(), holder) << c.vid;
        // The holder's own parent is checked as well, so that board and status bar still hang from
        // the window's client area after the move.
        EXPECT_EQ(holder->parentWidget(), Form1->Client()) << c.vid;
    }
    // The status bar keeps its own option whichever background holds it.
    Form1->N18->Click();
    // The last case left the gradient showing, so this apply moves the status bar to the other
    // background, and the move must not make it visible again.
    Reapply("[BACK]\nVID=0\n");
    EXPECT_FALSE(Form1->StB1->Visible());
}

TEST_F(AppearanceTest, StoredCodesMapByTheirTablesWithAFallbackForEveryOtherValue) {
    Start(false);
    // Each check is a function so that it reads the widgets after its text is applied, not while
    // the table is built. Direction codes 0 and 3 have entries of their own, while -1 and 5 both
    // give the vertical gradient. The board's VID decides whether PIC or GRAD counts: with VID=2
    // and PIC=2 the stored GRAD=0 has no effect. Hexadecimal is read too, so a margin of 0x10 is
    // 16, and a menu entry of abc leaves its item visible.
    const struct {
        const char* conf;
        std::function<bool()> holds;
    } cases[] = {
        {"[BACK]\nTYPE=0\n", [] { return Form1->MaxGradPanel1->Direction() == plat::Max_Elliptic; }},
        {"[BACK]\nTYPE=3\n", [] { return Form1->MaxGradPanel1->Direction() == plat::Max_RDiagonal; }},
        {"[BACK]\nTYPE=-1\n", [] { return Form1->MaxGradPanel1->Direction() == plat::Max_Vertical; }},
        {"[BACK]\nTYPE=5\n", [] { return Form1->MaxGradPanel1->Direction() == plat::Max_Vertical; }},
        {"[BACK]\nSTYLE=2\n", [] { return Form1->JPanelTexture1->JStyleTexture() == plat::txCenter; }},
        {"[BACK]\nSTYLE=9\n", [] { return Form1->JPanelTexture1->JStyleTexture() == plat::txTile; }},
        {"[BACK]\nPCOLOR=255\n",
         [] { return Form1->JPanelTexture1->Color() == 255 && Form1->JPanelTexture1->JTransColor() == 255; }},
        {"[FIELD]\nVID=2\nPIC=2\nGRAD=0\n", [] { return Form1->Panel1->BackGroundEffect() == plat::bdStretchImage; }},
        {"[FIELD]\nVID=1\nPIC=7\n", [] { return Form1->Panel1->BackGroundEffect() == plat::bdTileImage; }},
        {"[FIELD]\nVID=0\nGRAD=0\nPIC=1\n", [] { return Form1->Panel1->BackGroundEffect() == plat::bdDown; }},
        {"[FIELD]\nGRAD=-1\n", [] { return Form1->Panel1->BackGroundEffect() == plat::bdVertOut; }},
        {"[FIELD]\nGRAD=8\n", [] { return Form1->Panel1->BackGroundEffect() == plat::bdVertOut; }},
        {"[CUB]\nTSTYLE=0\n", [] { return Form1->SB(3)->TextStyle() == plat::tsInset; }},
        {"[CUB]\nTSTYLE=3\n", [] { return Form1->SB(3)->TextStyle() == plat::tsRaised; }},
        {"[CUB]\nTSSTYLE=0\n", [] { return Form1->SB(3)->TextShadeType() == plat::stHeavy; }},
        {"[CUB]\nTSSTYLE=5\n", [] { return Form1->SB(3)->TextShadeType() == plat::stLight; }},
        {"[CUB]\nGRAD=-1\n", [] { return CubeScheme.GradientStyle == plat::gsVertical; }},
        {"[CUBB]\nGRAD=6\n", [] { return BlockedScheme.GradientStyle == plat::gsVertical; }},
        {"[CUBB]\nGRAD=0\n", [] { return BlockedScheme.GradientStyle == plat::gsElliptic; }},
        {"[CUB]\nMARGIN=0x10\n", [] { return CubeScheme.FrameSize == 16; }},
        {"[CUB]\nINVERS=3\n", [] { return Form1->SB(40)->SwapColors(); }},
        {"[MENU]\n3=0\n5=abc\n", [] { return !Form1->N22->Visible() && Form1->N24->Visible(); }},
        {"[MENU]\n12=0\n9=0\n", [] { return !Form1->N12->Visible() && !Form1->N30->Visible() && Form1->N27->Visible(); }},
    };
    for (const auto& c : cases) {
        Reapply(c.conf);
        EXPECT_TRUE(c.holds()) << c.conf;
    }
}

TEST_F(AppearanceTest, TheCubeFontFollowsTheStoredNameStyleSizeAndColour) {
    // Sizes from 6 to 26 are taken as they are. The neighbours 5 and 27, as well as zero and
    // negative numbers, give 12.
    Start(false);
    const struct {
        const char* size;
        int points;
    } sizes[] = {{"5", 12}, {"6", 6}, {"26", 26}, {"27", 12}, {"0", 12}, {"-8", 12}};
    for (const auto& s : sizes) {
        Reapply(std::string("[CUB]\nFONTSIZE=") + s.size + "\n");
        EXPECT_EQ(Cell(1)->Font().Size(), s.points) << s.size;
    }
    // Code 1 is the plain style, with no flags set. Both 0 and 9 lie outside the table and give
    // bold, italic and underlined together, which is not the bold a missing key leads to.
    const struct {
        const char* code;
        plat::TFontStyles style;
    } styles[] = {{"1", 0}, {"4", plat::fsBold | plat::fsItalic}, {"7", plat::fsItalic | plat::fsUnderline},
                  {"0", plat::fsBold | plat::fsItalic | plat::fsUnderline},
                  {"9", plat::fsBold | plat::fsItalic | plat::fsUnderline}};
    for (const auto& s : styles) {
        Reapply(std::string("[CUB]\nFONTSTYLE=") + s.code + "\n");
        EXPECT_EQ(Cell(1)->Font().Style(), s.style) << s.code;
    }
    Reapply("[CUB]\nFONTNAME=Liberation Serif Condensed Extra Long Face Name\nFONTCOLOR=255\n");
    // The face name is cut to 31 characters, so this one ends in the middle of a word, at "Extr".
    EXPECT_EQ(Cell(9)->Font().Name(), QString("Liberation Serif Condensed Extra Long Face Name").left(31));
    EXPECT_EQ(Cell(9)->Font().Color(), 255);
}

TEST_F(AppearanceTest, AnEmptyFontNameKeepsTheTemplateCellsOwnFace) {
    // The key is present but empty, which differs from a missing key: without one the cells get
    // Comic Sans MS.
    StartWith("[CUB]\nFONTNAME=\n");
    EXPECT_EQ(Cell(1)->Font().Name(), "MS Sans Serif");
}

TEST_F(AppearanceTest, FrameWidthsOverFifteenAreRefusedByTheCells) {
    StartWith("[CUB]\nMARGIN=16\n[CUBB]\nMARGIN=15\n");
    // The scheme keeps the number as stored and the limit is applied by the cell, so 16 shows up
    // here but not on the cell below.
    EXPECT_EQ(CubeScheme.FrameSize, 16);
    EXPECT_EQ(Cell(1)->BtnFrameSize(), 1);  // the cell's design width stays
    // Task 1 is three cells wide, so cell 4, in the fourth column of the first row, lies outside
    // its board.
    EXPECT_EQ(Cell(4)->BtnFrameSize(), 15);  // a wall cell of task 1 takes the blocked looks
}

TEST_F(AppearanceTest, PicturesLoadFromTheSelectedSlotAndAFailedLoadKeepsTheOldPicture) {
    // The two pictures differ in size, so the size alone tells which one a panel holds.
    const std::string red = WriteBitmap("red.bmp", Qt::red, 8);
    const std::string blue = WriteBitmap("blue.bmp", Qt::blue, 12);
    // The background reads the path its POS names. The board's POS of 7 leads to PATH3.
    StartWith("[BACK]\nVID=0\nPOS=2\nPATH2=" + red + "\n[FIELD]\nPOS=7\nPATH3=" + blue + "\n");
    EXPECT_EQ(Form1->JPanelTexture1->Picture().size(), QSize(8, 8));
    EXPECT_EQ(Form1->Panel1->Picture().size(), QSize(12, 12));
    // Another slot's path, a missing file, a file that is no bitmap and a pipe all keep the pictures.
    QFile junk(QString::fromStdString(PathOf("junk.bmp")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a bitmap at all");
    junk.close();
    // Nothing ever writes to this pipe, so a load that simply opened and read it would hang the
    // test.
    ASSERT_EQ(mkfifo(PathOf("pipe.bmp").c_str(), 0600), 0);
    for (const std::string& path : {PathOf("missing.bmp"), PathOf("junk.bmp"), PathOf("pipe.bmp"), std::string()}) {
        // The text no longer names the blue bitmap, so a board picture of 12 by 12 can only be the
        // one loaded at the start.
        Reapply("[BACK]\nVID=0\nPOS=3\nPATH2=" + red + "\nPATH3=" + path + "\n[FIELD]\nPOS=1\nPATH1=" + path + "\n");
        EXPECT_EQ(Form1->JPanelTexture1->Picture().size(), QSize(8, 8)) << path;
        EXPECT_EQ(Form1->Panel1->Picture().size(), QSize(12, 12)) << path;
    }
}

TEST_F(AppearanceTest, TheShownBackgroundIsWhatTheWindowDraws) {
    const std::string red = WriteBitmap("red.bmp", Qt::red, 8);
    Start();
    // Grabs the window anew on each call, so a colour shows the state at that moment and has to be
    // stored if it is to be compared later.
    const auto pixel = [](QPoint at) {
        const QImage shot = Form1->Client()->grab().toImage();
        return QColor(shot.pixel(at));
    };
    // Gradient background, blue at the top to black at the bottom; the board panel orange to yellow.
    const QColor top = pixel({5, 2});
    // Bounds are used because the gradient has already begun to blend two pixels down, so the
    // colour need not be pure blue.
    EXPECT_GT(top.blue(), 200);
    EXPECT_LT(top.red(), 40);
    EXPECT_LT(pixel({5, Form1->ClientHeight() - 25}).blue(), 60);
    Reapply("[BACK]\nVID=0\nSTYLE=4\nPATH1=" + red + "\n");
    // Lets pending events, such as repaints after the change of background, run before the window
    // is grabbed again.
    QApplication::processEvents();
    // The same point as before the change, so blue turning to red shows that the other background
    // is now the one drawn.
    const QColor tiled = pixel({5, 2});
    EXPECT_GT(tiled.red(), 200);
    EXPECT_LT(tiled.blue(), 40);
    // The board panel came along: its face still shows inside it.
    const QPoint inside = Form1->Panel1->geometry().topLeft() + QPoint(3, 3);
    // If the board had stayed behind with the hidden background, this point would show the red
    // tile.
    EXPECT_NE(pixel(inside), tiled);
}

TEST_F(AppearanceTest, SoundIsReadyExactlyWhenTheWaveFileBesideTheGameOpens) {
    Start(false);
    EXPECT_FALSE(SoundReady);
    ShipSound();
    // The flag is set by the apply, so a click has to follow each change to the file. Removing the
    // file again shows that a later apply can also take the flag back.
    Form1->Rfr->Click();
    EXPECT_TRUE(SoundReady);
    QFile::remove(QString::fromStdString(PathOf("Applod.wav")));
    Form1->Rfr->Click();
    EXPECT_FALSE(SoundReady);
}

TEST_F(AppearanceTest, TheApplyLeavesTheCellsFramesAndGradientsToTheNextColourPass) {
    Start(false);
    Reapply("[CUB]\nLCOLOR=255\n");
    // The apply fills the scheme at once, but the cell still has the yellow end colour, 65535,
    // from the earlier pass. Only the click on RfrColor carries 255 over to it, so code that
    // changes a scheme needs that second step before the cells show it.
    EXPECT_EQ(CubeScheme.LowerColor, 255);
    EXPECT_EQ(Cell(1)->EndColor(), 65535);
    Form1->RfrColor->Click();
    EXPECT_EQ(Cell(1)->EndColor(), 255);
}

}  // namespace
}  // namespace tolvi::testing
