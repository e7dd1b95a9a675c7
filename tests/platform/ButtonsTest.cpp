// The settings window's buttons: the colour button with its palette, the picture and shaped buttons,
// and every flat button's keyboard rule.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "platform/ColorPickerButton.h"
#include "platform/EncartaButton.h"
#include "platform/Edit.h"
#include "platform/FancyButton.h"
#include "platform/Glyphs.h"
#include "platform/Shading.h"
#include "platform/SpeedButton.h"
#include "support/ControlWindow.h"

using namespace plat;

namespace {

// A colour button that counts its paints, to tell whether it was drawn before OnChange ran.
class CountingColorButton : public TColorPickerButton {
public:
    using TColorPickerButton::TColorPickerButton;
    // Grows by one with each paint event; the fixture compares it with an earlier count and never
    // resets it.
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        TColorPickerButton::paintEvent(event);
    }
};

// Records, for each run of OnChange, the colour the button held at that moment and whether it had
// been painted since paintsBefore was taken. Tests change the colour through Write or
// PickInPalette, which take that count just before the change.
class ColorButtonTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        button = new CountingColorButton(&form);
        button->SetBounds(16, 16, 97, 33);
        button->SetCaption("Верхний цвет");
        button->SetDropDownArrowColor(clTeal);
        button->SetPopupSpacing(8);
        button->OnChange = [this] {
            changes.push_back(button->SelectionColor());
            // True only if a paint has already happened inside the setter. A repaint merely queued
            // for the event loop would come after this handler and leave false here.
            paintedFirst.push_back(button->paints > paintsBefore);
        };
        button->OnClick = [this] { ++clicks; };
        // Delivers what the set-up has queued, so that the first paint of the window is over
        // before a test begins to count.
        QApplication::processEvents();
    }
    void TearDown() override {
        // A case may end with the palette still open, for instance when an assertion stops it
        // halfway, so it is hidden before the window is taken down.
        button->Palette()->hide();
        ControlWindow::TearDown();
    }
    void Write(TColor color) {
        // The count must be taken before the setter, since OnChange runs inside it and compares
        // against this value.
        paintsBefore = button->paints;
        button->SetSelectionColor(color);
    }
    // Picks a colour as the player does: a click on the arrow opens the palette, a second click
    // hits the cell. The ASSERT leaves this helper alone, not the test that called it, so the
    // caller goes on with its own checks after a failure here.
    void PickInPalette(int index) {
        QTest::mouseClick(button, ::Qt::LeftButton, {}, button->ArrowRect().center());
        ASSERT_TRUE(button->Palette()->isVisible());
        // Taken after the palette has opened, so that paints caused by opening it do not count as
        // the drawing of the new colour.
        paintsBefore = button->paints;
        QTest::mouseClick(button->Palette(), ::Qt::LeftButton, {}, button->PaletteCellRect(index).center());
    }
    CountingColorButton* button = nullptr;
    std::vector<TColor> changes;
    std::vector<bool> paintedFirst;
    int paintsBefore = 0;
    int clicks = 0;
};

// The colours to write in order, and the shorter or equal list of those that should reach
// OnChange.
struct WritesCase {
    const char* name;
    std::vector<TColor> writes;
    std::vector<TColor> changes;  // the colour each OnChange found stored
};
void PrintTo(const WritesCase& c, std::ostream* os) { *os << c.name; }

class ColorWritesTest : public ColorButtonTest, public ::testing::WithParamInterface<WritesCase> {};

TEST_P(ColorWritesTest, ANewColourIsStoredAndDrawnBeforeOnChangeRunsTheHeldOneRunsNothing) {
    for (TColor c : GetParam().writes) Write(c);
    EXPECT_EQ(changes, GetParam().changes);
    // Expects one true per change: each new colour was on the screen before its handler ran.
    EXPECT_EQ(paintedFirst, std::vector<bool>(GetParam().changes.size(), true));
    EXPECT_EQ(button->SelectionColor(), GetParam().writes.empty() ? 0 : GetParam().writes.back());
    EXPECT_EQ(clicks, 0);
}

// A new button already holds 0, so writing black first runs nothing, while red and then black runs
// twice. The system colour is expected back as the same constant, which means the button stores it
// unresolved and looks up its real colour when drawing.
INSTANTIATE_TEST_SUITE_P(Writes, ColorWritesTest,
                         ::testing::Values(WritesCase{"ANewButtonHoldsBlack", {}, {}},
                                           WritesCase{"BlackOnANewButtonRunsNothing", {0}, {}},
                                           WritesCase{"ANewColour", {clRed}, {clRed}},
                                           WritesCase{"TheSameColourAgain", {clRed, clRed}, {clRed}},
                                           WritesCase{"BackToBlack", {clRed, 0}, {clRed, 0}},
                                           WritesCase{"ASystemColour", {clBtnFace, clBtnFace}, {clBtnFace}}),
                         [](const ::testing::TestParamInfo<WritesCase>& info) { return std::string(info.param.name); });

TEST_F(ColorButtonTest, TheSwatchShowsTheColourASystemColourAsItsTableColour) {
    Write(clBtnFace);
    EXPECT_EQ(button->grab().toImage().pixelColor(10, 24), QColor(192, 192, 192));
    // A TColor keeps red in its lowest byte: 0x563412 is red 0x12, green 0x34, blue 0x56, the
    // reverse of the usual RRGGBB order.
    Write(0x563412);
    EXPECT_EQ(button->grab().toImage().pixelColor(10, 24), QColor(0x12, 0x34, 0x56));
}

TEST_F(ColorButtonTest, AClickOnTheFaceRunsOnClickAndOpensNothing) {
    // The point lies on the face, left of the arrow's rectangle; the arrow has its own action and
    // does not run OnClick.
    QTest::mouseClick(button, ::Qt::LeftButton, {}, QPoint(10, 16));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Palette()->isVisible());
    EXPECT_TRUE(changes.empty());
}

// A pick must behave like a write from code: stored, drawn, then reported once. The second pick of
// cell 9 finds that colour already held, so the list of changes stays at one entry.
TEST_F(ColorButtonTest, APaletteColourGoesThroughTheSameSetter) {
    PickInPalette(9);
    EXPECT_FALSE(button->Palette()->isVisible());
    EXPECT_EQ(button->SelectionColor(), PaletteColors()[9]);
    EXPECT_EQ(changes, std::vector<TColor>{PaletteColors()[9]});
    EXPECT_EQ(paintedFirst, std::vector<bool>{true});
    // The colour the button holds, picked again, runs nothing; neither does the arrow run OnClick.
    PickInPalette(9);
    EXPECT_EQ(changes.size(), 1u);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ColorButtonTest, EscapeClosesThePalettePickingNothing) {
    QTest::mouseClick(button, ::Qt::LeftButton, {}, button->ArrowRect().center());
    ASSERT_TRUE(button->Palette()->isVisible());
    QTest::keyClick(button->Palette(), ::Qt::Key_Escape);
    EXPECT_FALSE(button->Palette()->isVisible());
    EXPECT_EQ(button->SelectionColor(), 0);
    EXPECT_TRUE(changes.empty());
}

// Both parts of the button are tried, as the arrow and the face lead to different actions.
TEST_F(ColorButtonTest, ADisabledButtonOpensNoPaletteAndRunsNoClick) {
    button->SetEnabled(false);
    QTest::mouseClick(button, ::Qt::LeftButton, {}, button->ArrowRect().center());
    QTest::mouseClick(button, ::Qt::LeftButton, {}, QPoint(10, 16));
    EXPECT_FALSE(button->Palette()->isVisible());
    EXPECT_EQ(clicks, 0);
}

TEST(ColorPalette, HoldsTheSixteenBasicColoursAndNoSystemColour) {
    const auto& colors = PaletteColors();
    // A plain colour has a zero top byte, while a system colour carries a mark there. The cast to
    // unsigned keeps the mask free of sign trouble.
    for (TColor c : colors) EXPECT_EQ(static_cast<std::uint32_t>(c) & 0xFF000000u, 0u) << std::hex << c;
    for (TColor basic : {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray, clSilver, clRed, clLime,
                         clYellow, clBlue, clFuchsia, clAqua, clWhite})
        EXPECT_NE(std::find(colors.begin(), colors.end(), basic), colors.end()) << std::hex << basic;
}

// Every button the settings window works with the mouse alone.
struct FlatKind {
    const char* name;
    std::function<TControl*(QWidget*)> make;
};
void PrintTo(const FlatKind& k, std::ostream* os) { *os << k.name; }

class FlatButtonTest : public ControlWindow, public ::testing::WithParamInterface<FlatKind> {};

// An edit field holds the keyboard focus throughout. The click on the button has to run the
// handler without taking that focus, and the keys that commonly press a button must then leave the
// count at 1.
TEST_P(FlatButtonTest, AClickRunsOnClickOnceAndNoKeyReachesIt) {
    auto* field = new TEdit(&form);
    field->SetBounds(8, 8, 100, 21);
    TControl* button = GetParam().make(&form);
    button->SetBounds(8, 60, 86, 22);
    int clicks = 0;
    button->OnClick = [&] { ++clicks; };
    field->SetFocus();
    QTest::mouseClick(button, ::Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(field->hasFocus());
    // The field is the window's only tab stop, and no key presses the button.
    Key(::Qt::Key_Tab);
    EXPECT_TRUE(field->hasFocus());
    for (int key : {::Qt::Key_Return, ::Qt::Key_Enter, ::Qt::Key_Escape, ::Qt::Key_Space}) Key(key);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->focusPolicy(), ::Qt::NoFocus);
}

// The lambdas return their own button type, which converts to the TControl pointer that make
// promises. The speed button needs SetFlat and a glyph to match the others; the name of each row
// becomes part of the test's name, so it has to be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FlatButtonTest,
    ::testing::Values(FlatKind{"Encarta", [](QWidget* p) { return new TEncartaButton(p); }},
                      FlatKind{"Speed",
                               [](QWidget* p) {
                                   auto* b = new TSpeedButton(p);
                                   b->SetFlat(true);
                                   b->SetGlyph(OpenFolderGlyph());
                                   return b;
                               }},
                      FlatKind{"Fancy", [](QWidget* p) { return new TDsFancyButton(p); }},
                      FlatKind{"ColorPicker", [](QWidget* p) { return new TColorPickerButton(p); }}),
    [](const ::testing::TestParamInfo<FlatKind>& info) { return std::string(info.param.name); });

// HeldDown includes Over: the test sends the enter event for both and adds the press for HeldDown.
enum class Pointer { Away, Over, HeldDown };
struct EdgeCase {
    const char* name;
    bool flat;
    Pointer pointer;
    const char* topLeft;  // the colour of the top-left edge: "none", "light" or "dark"
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class SpeedButtonEdgeTest : public ControlWindow, public ::testing::WithParamInterface<EdgeCase> {};

// Grabs the button in one pointer state and judges its look by two pixels, one on the top edge and
// one on the glyph's outline.
TEST_P(SpeedButtonEdgeTest, TheEdgeFollowsThePointer) {
    auto* button = new TSpeedButton(&form);
    button->SetBounds(280, 16, 23, 21);
    form.SetClientSize(320, 60);
    button->SetFlat(GetParam().flat);
    button->SetGlyph(OpenFolderGlyph());
    if (GetParam().pointer != Pointer::Away) {
        // The enter event is made by hand, so the result does not depend on where the real mouse
        // stands.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), button->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(button, &enter);
    }
    // The button stays pressed while the picture is taken and checked; the release comes at the
    // very end so that no press outlives the test.
    if (GetParam().pointer == Pointer::HeldDown) QTest::mousePress(button, ::Qt::LeftButton, {}, QPoint(5, 5));
    const QImage shot = button->grab().toImage();
    const QColor edge = shot.pixelColor(1, 0);
    // Whatever is neither the highlight nor the shadow colour counts as no edge, which covers the
    // bare face of a flat button at rest.
    const std::string kind = edge == QtColor(clBtnHighlight) ? "light" : edge == QtColor(clBtnShadow) ? "dark" : "none";
    EXPECT_EQ(kind, GetParam().topLeft);
    // The glyph is drawn centred whatever the edge: its folder's outline starts at row 2 of the picture.
    const QImage glyph = OpenFolderGlyph();
    // For the 23 by 21 button and the 16 by 16 folder this gives (23 - 16) / 2 = 3 and (21 - 16) /
    // 2 = 2, both rounded down. The outline pixel is therefore at (5, 4), and at (6, 5) while
    // held, when the glyph moves one pixel right and down.
    const QPoint at((button->width() - glyph.width()) / 2, (button->height() - glyph.height()) / 2);
    const int shift = GetParam().pointer == Pointer::HeldDown ? 1 : 0;
    EXPECT_EQ(shot.pixelColor(at + QPoint(2 + shift, 2 + shift)), QtColor(clBlack));
    if (GetParam().pointer == Pointer::HeldDown) QTest::mouseRelease(button, ::Qt::LeftButton, {}, QPoint(5, 5));
}

// A flat button gains its edge from the pointer, light when raised and dark when pressed; one that
// is not flat shows the light edge without it.
INSTANTIATE_TEST_SUITE_P(Looks, SpeedButtonEdgeTest,
                         ::testing::Values(EdgeCase{"FlatAtRest", true, Pointer::Away, "none"},
                                           EdgeCase{"FlatUnderThePointer", true, Pointer::Over, "light"},
                                           EdgeCase{"FlatHeldDown", true, Pointer::HeldDown, "dark"},
                                           EdgeCase{"RaisedAtRest", false, Pointer::Away, "light"}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

TEST_F(ControlWindow, TheShapedButtonShowsItsFrameAndFaceAndDarkensWhileHeld) {
    auto* button = new TDsFancyButton(&form);
    button->SetBounds(20, 20, 62, 25);
    button->SetButtonColor(clAqua);
    button->SetFrameColor(clBlue);
    button->SetFrameWidth(6);
    button->SetCornerRadius(10);
    button->SetTextStyle(TFancyTextStyle::txRaised);
    button->SetCaption("Шрифт");
    const QImage rest = button->grab().toImage();
    // Row 12 is the middle of the 25 rows, clear of the rounded corners. With a frame 6 wide,
    // column 2 lies in the frame and column 8 just inside the face.
    EXPECT_EQ(rest.pixelColor(2, 12), QtColor(clBlue));
    EXPECT_EQ(rest.pixelColor(8, 12), QtColor(clAqua));
    // The rounded corner leaves the very corner pixel out of the frame.
    EXPECT_NE(rest.pixelColor(0, 0), QtColor(clBlue));
    // The pointer enters before it presses, as with a real mouse, and the picture is taken between
    // press and release.
    QEnterEvent enter(QPointF(30, 12), QPointF(30, 12), button->mapToGlobal(QPointF(30, 12)));
    QApplication::sendEvent(button, &enter);
    QTest::mousePress(button, ::Qt::LeftButton, {}, QPoint(30, 12));
    const QColor held = button->grab().toImage().pixelColor(8, 12);
    QTest::mouseRelease(button, ::Qt::LeftButton, {}, QPoint(30, 12));
    EXPECT_LT(held.lightness(), QtColor(clAqua).lightness());
}

struct GlyphCase {
    const char* name;
    QImage picture;
    int width, height;
};
void PrintTo(const GlyphCase& c, std::ostream* os) { *os << c.name; }

class GlyphTest : public ::testing::TestWithParam<GlyphCase> {};

// Gathers the distinct colours of the picture pixel by pixel. Fully transparent pixels are left
// out, so a transparent background does not use up one of the sixteen.
TEST_P(GlyphTest, HasItsSizeAndAtMostSixteenColours) {
    const QImage& picture = GetParam().picture;
    EXPECT_EQ(picture.width(), GetParam().width);
    EXPECT_EQ(picture.height(), GetParam().height);
    std::vector<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (qAlpha(c) && std::find(colours.begin(), colours.end(), c) == colours.end()) colours.push_back(c);
        }
    EXPECT_GE(colours.size(), 2u);
    EXPECT_LE(colours.size(), 16u);
}

// These pictures are made when the tests are registered, before a test body or a SetUp runs, so
// the functions that make them cannot rely on anything a fixture prepares.
INSTANTIATE_TEST_SUITE_P(Pictures, GlyphTest,
                         ::testing::Values(GlyphCase{"Folder", OpenFolderGlyph(), 16, 16},
                                           GlyphCase{"Ticked", CheckBoxPicture(true), 19, 14},
                                           GlyphCase{"Unticked", CheckBoxPicture(false), 19, 14}),
                         [](const ::testing::TestParamInfo<GlyphCase>& info) { return std::string(info.param.name); });

// Compares the two pictures pixel by pixel: where they differ, the ticked one must be black and
// the other white, so box and border are identical. The loop takes its size from the ticked
// picture, which is valid because both are 19 by 14.
TEST(CheckBoxPictures, OnlyTheTickTellsThemApart) {
    const QImage ticked = CheckBoxPicture(true);
    const QImage unticked = CheckBoxPicture(false);
    int differ = 0;
    for (int y = 0; y < ticked.height(); ++y)
        for (int x = 0; x < ticked.width(); ++x)
            if (ticked.pixel(x, y) != unticked.pixel(x, y)) {
                ++differ;
                EXPECT_EQ(ticked.pixelColor(x, y), QtColor(clBlack));
                EXPECT_EQ(unticked.pixelColor(x, y), QtColor(clWhite));
            }
    // Guards against a tick that is missing or just a few specks, in which case the loop above
    // would have little or nothing to check.
    EXPECT_GT(differ, 10);
}

}  // namespace
