// The settings window's pages and decoration: the page control with its tabs, group boxes, 3-D labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/BitCheckBox.h"
#include "platform/GroupBox.h"
#include "platform/Label3d.h"
#include "platform/PageControl.h"
#include "platform/RadioButton.h"
#include "platform/Shading.h"
#include "support/ControlWindow.h"

using namespace plat;

namespace {

// Text is smoothed into its background, so its shades show as pixels close to their colour.
bool Near(const QColor& a, const QColor& b) {
    // Adds up the differences of the three channels: 20 + 20 + 19 = 59 still counts as near, 20 +
    // 20 + 20 = 60 does not.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 60;
}

// The spaces at both ends belong to the captions, and the tests expect them back unchanged.
const char* const kCaptions[] = {" Задний фон ", " Контейнер ", " Кубики ", " Меню "};

class PageControlTest : public ControlWindow {
protected:
    void SetUp() override {
        ControlWindow::SetUp();
        form.SetClientSize(585, 347);
        pages = new TPageControl(&form);
        pages->SetBounds(8, 8, 569, 297);
        for (const char* caption : kCaptions) {
            // Constructing a sheet on the page control is all it takes to add it as the next page,
            // so the order of kCaptions is the page order.
            auto* sheet = new TTabSheet(pages);
            sheet->SetCaption(QString::fromUtf8(caption));
        }
        QApplication::processEvents();
    }
    QTabBar* Bar() const { return pages->Tabs()->tabBar(); }
    // Clicks the real tab bar instead of setting the page from code, so the change takes the same
    // way as the player's.
    void ClickTab(int index) { QTest::mouseClick(Bar(), ::Qt::LeftButton, {}, Bar()->tabRect(index).center()); }
    void Hover(int index) {
        // An index of -1 gives a point left of and above the tab bar, so it lies over no tab.
        const QPointF at = index >= 0 ? QPointF(Bar()->tabRect(index).center()) : QPointF(-5, -5);
        QMouseEvent move(QEvent::MouseMove, at, Bar()->mapToGlobal(at), ::Qt::NoButton, ::Qt::NoButton, ::Qt::NoModifier);
        // sendEvent delivers the move before it returns, so the tab colours can be read at once,
        // without a real pointer.
        QApplication::sendEvent(Bar(), &move);
    }
    TPageControl* pages = nullptr;
};

TEST_F(PageControlTest, TabsKeepTheirCaptionsExactlyAndTheFirstPageIsSelected) {
    ASSERT_EQ(pages->PageCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Bar()->tabText(i).toStdString(), kCaptions[i]);
        EXPECT_EQ(pages->Pages(i)->PageIndex(), i);
        EXPECT_EQ(pages->Pages(i)->Caption().toStdString(), kCaptions[i]);
    }
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_EQ(pages->ActivePage(), pages->Pages(0));
    // The control's keyboard focus is its tabs'.
    pages->SetFocus();
    EXPECT_TRUE(Bar()->hasFocus());
}

TEST_F(PageControlTest, ThePlayersPageAndEveryPagesControlsOutlastHidingTheWindow) {
    // The controls sit on pages 3 and 0, and the window is hidden with page 2 in front. Their
    // states therefore have to survive on pages that are not showing.
    auto* box = new TBitCheckBox(pages->Pages(3));
    box->SetBounds(20, 36, 141, 17);
    auto* slot1 = new TRadioButton(pages->Pages(0));
    auto* slot2 = new TRadioButton(pages->Pages(0));
    slot1->SetChecked(true);
    slot2->SetEnabled(false);
    ClickTab(3);
    // The check box is on page 3, so the click below reaches it as a player's would only if that
    // page is in front.
    ASSERT_EQ(pages->ActivePageIndex(), 3);
    QTest::mouseClick(box, ::Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_TRUE(box->Checked());
    ClickTab(0);
    // Code may choose a disabled button. Doing so also clears slot1, its neighbour on the same
    // page, as checked after the window returns.
    slot2->SetChecked(true);
    ClickTab(2);

    form.Hide();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(pages->ActivePageIndex(), 2);
    EXPECT_TRUE(box->Checked());
    EXPECT_FALSE(slot1->Checked());
    EXPECT_TRUE(slot2->Checked());
    EXPECT_FALSE(slot2->Enabled());
    // Page 2 is in front, so the box on page 3 is not on the screen. Visible tells the control's
    // own setting, not whether it can be seen.
    EXPECT_TRUE(box->Visible());
}

struct HotCase {
    const char* name;
    bool hotTrack;
    std::vector<int> hovered;  // the tabs the pointer moves over, -1 for off the tabs
    int hot;                   // the tab shown hot at the end, -1 for none
};
void PrintTo(const HotCase& c, std::ostream* os) { *os << c.name; }

class HotTrackTest : public PageControlTest, public ::testing::WithParamInterface<HotCase> {};

TEST_P(HotTrackTest, OnlyTheTabUnderThePointerShowsHot) {
    pages->SetHotTrack(GetParam().hotTrack);
    // The moves run in order on one control: after 1 and then 2, tab 1 must have lost its colour
    // again.
    for (int tab : GetParam().hovered) Hover(tab);
    for (int i = 0; i < 4; ++i) {
        // Qt returns an invalid colour for a tab whose text colour was not set, so invalid means
        // drawn as usual.
        const QColor colour = Bar()->tabTextColor(i);
        if (i == GetParam().hot)
            EXPECT_EQ(colour, QtColor(clHighlight)) << "tab " << i;
        else
            EXPECT_FALSE(colour.isValid()) << "tab " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Pointer, HotTrackTest,
                         ::testing::Values(HotCase{"OverATab", true, {1}, 1}, HotCase{"OnToTheNext", true, {1, 2}, 2},
                                           HotCase{"OffTheTabs", true, {1, -1}, -1},
                                           HotCase{"WithoutHotTrack", false, {1}, -1}),
                         [](const ::testing::TestParamInfo<HotCase>& info) { return std::string(info.param.name); });

enum class BoxKind { GroupBox, Plain, Raised3DShadow };
// One row asks for a kind of box and says which of its parts must show. Colours are read from
// single pixels, so the positions in the test depend on the box's size.
struct FrameCase {
    const char* name;
    BoxKind kind;
    bool enhance;
    bool dropShadow;    // ShadowColor along the right and bottom sides
    bool captionShade;  // ShadowColor within the caption
    const char* leftEdge;  // the outer and inner pixel of the left side: "groove" or "ridge"
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class GroupBoxTest : public ControlWindow, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(GroupBoxTest, DrawsItsKindOfFrameAndCaption) {
    const FrameCase& c = GetParam();
    TGroupBox* box = nullptr;
    if (c.kind == BoxKind::GroupBox) {
        box = new TGroupBox(&form);
    } else {
        // The type, shadow colour and enhanced caption are set through the derived pointer; the
        // rest of the test treats both classes alike through box.
        auto* ds = new TDSGroupBox(&form);
        ds->SetGroupType(c.kind == BoxKind::Raised3DShadow ? TGroupType::Raised3DShadow : TGroupType::Plain);
        // Blue is set only as the shadow colour, so blue pixels found below are taken as the
        // shadow's.
        ds->SetShadowColor(clBlue);
        ds->SetEnhanceCaption(c.enhance);
        box = ds;
    }
    box->SetBounds(8, 8, 150, 80);
    box->SetCaption(" Тип фона:");
    const QImage shot = box->grab().toImage();
    const QColor blue = QtColor(clBlue);
    // The box is 150 by 80, so its last pixel is 149, 79. This one lies in the bottom right
    // corner, one pixel in from both sides; the next is halfway down the right side.
    EXPECT_EQ(shot.pixelColor(148, 78) == blue, c.dropShadow);
    EXPECT_EQ(shot.pixelColor(148, 40) == blue, c.dropShadow);
    int shade = 0;
    // Searches the top left strip that holds the caption. Smoothed text may contain no pure blue
    // pixel, so near ones are counted and a single one is enough.
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 100; ++x) shade += Near(shot.pixelColor(x, y), blue);
    EXPECT_EQ(shade > 0, c.captionShade);
    // Columns 0 and 1 are the outer and inner line of the left side, read at half height, away
    // from caption and corners. Dark outside and light inside is a groove, the reverse a ridge.
    const bool groove = shot.pixelColor(0, 40) == QtColor(clBtnShadow) && shot.pixelColor(1, 40) == QtColor(clBtnHighlight);
    const bool ridge = shot.pixelColor(0, 40) == QtColor(clBtnHighlight) && shot.pixelColor(1, 40) == QtColor(clBtnShadow);
    // When neither pattern fits, the failure says so by name. The std::string makes this a
    // comparison of text, not of pointers.
    EXPECT_EQ(groove ? "groove" : ridge ? "ridge" : "neither", std::string(c.leftEdge));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, GroupBoxTest,
    ::testing::Values(FrameCase{"GroupBox", BoxKind::GroupBox, false, false, false, "groove"},
                      FrameCase{"Plain", BoxKind::Plain, false, false, false, "groove"},
                      FrameCase{"PlainEnhanced", BoxKind::Plain, true, false, true, "groove"},
                      FrameCase{"Raised3DShadow", BoxKind::Raised3DShadow, false, true, false, "ridge"},
                      FrameCase{"Raised3DShadowEnhanced", BoxKind::Raised3DShadow, true, true, true, "ridge"}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

// In the rows below, the dark shade shows for every raised label, the light one only if
// shadeLeftTop is set as well, and a Normal label shows neither.
struct LabelCase {
    const char* name;
    TStyle3D style;
    bool shadeLeftTop;
    bool transparent;
    bool dark, light;  // whether the dark and the light shade show
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name; }

class Label3dTest : public ControlWindow, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(Label3dTest, DrawsItsShadesOverItsOwnOrThePagesBackground) {
    const LabelCase& c = GetParam();
    // The page is teal and the label yellow, so one background pixel tells whose colour was
    // painted.
    form.SetColor(clTeal);
    auto* label = new TmyLabel3d(&form);
    label->SetBounds(12, 12, 155, 13);
    label->SetCaption(" Выберите цвет фона рисунка:");
    label->SetColor(clYellow);
    label->SetTransparent(c.transparent);
    label->SetAStyle3D(c.style);
    label->SetAShadeLTSet(c.shadeLeftTop);
    QApplication::processEvents();
    // Grabs the label's rectangle from the client area and not from the label itself, so that the
    // page behind a transparent label is in the picture.
    const QImage shot = form.Client()->grab(label->geometry()).toImage();
    int dark = 0, light = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // Adds 1 for each pixel close to the shade. Only whether some were found matters, as
            // the exact number depends on the font and its smoothing.
            dark += Near(shot.pixelColor(x, y), QtColor(clBtnShadow));
            light += Near(shot.pixelColor(x, y), QtColor(clBtnHighlight));
        }
    EXPECT_EQ(dark > 0, c.dark);
    EXPECT_EQ(light > 0, c.light);
    // The top right corner is taken as background that the caption does not reach: teal when the
    // page shows through, yellow when the label fills its own.
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, 0), QtColor(c.transparent ? clTeal : clYellow));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, Label3dTest,
    ::testing::Values(LabelCase{"RaisedWithoutTheLightShade", TStyle3D::Raised3d, false, true, true, false},
                      LabelCase{"RaisedWithBothShades", TStyle3D::Raised3d, true, true, true, true},
                      LabelCase{"Flat", TStyle3D::Normal, false, true, false, false},
                      LabelCase{"OnItsOwnColour", TStyle3D::Raised3d, false, false, true, false}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.name); });

}  // namespace
