// The drawing controls: gradient cells, the board panel and the two window backgrounds, checked on
// rendered pixels and on the events a shown window gets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GradBtn.h"
#include "platform/GradPan.h"
#include "platform/JPanelTexture.h"
#include "platform/MaxGradPanel.h"
#include "platform/Shading.h"

using namespace plat;

namespace {

// Most tests give a control its bounds and colours, render it to an image and compare chosen
// pixels with a blend of two colours, or look for where one primary colour lies. Rendering needs
// no visible window, but the tests of redraws, focus and keys do: ShownWindow holds it, and
// controls are added before Show so that they appear with it. PaintCounter and Settle work
// together there, since running the event loop at chosen moments separates a repaint done at once
// from one that is merely scheduled.
constexpr TColor kRed = 0x0000FF;
// Red sits in the lowest byte and blue in the highest, so yellow, being red plus green, is
// 0x00FFFF.
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kBlack = 0x000000;
constexpr TColor kYellow = 0x00FFFF;

// Grabbing renders the widget even when it was never shown. The fixed format drops alpha, so the
// comparisons deal with red, green and blue alone.
QImage Shot(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// A pixel is the colour `share` of the way from `from` to `to`, give or take `tolerance` per channel.
::testing::AssertionResult PixelIs(const QImage& image, int x, int y, TColor from, TColor to, double share,
                                   int tolerance = 4) {
    const QColor got = image.pixelColor(x, y);
    // From red to blue at a share of 0.25 this is about 191, 0, 64, and the default tolerance then
    // admits a red of roughly 187 to 195.
    const QColor want = Blend(from, to, share);
    if (std::abs(got.red() - want.red()) <= tolerance && std::abs(got.green() - want.green()) <= tolerance &&
        std::abs(got.blue() - want.blue()) <= tolerance)
        return ::testing::AssertionSuccess();
    // The result is returned instead of asserted here, so a failure is reported at the caller's
    // line and the caller can add the style or effect it was checking.
    return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << got.name().toStdString()
                                         << ", expected " << want.name().toStdString();
}

::testing::AssertionResult PixelIs(const QImage& image, int x, int y, TColor color) {
    // With the same colour at both ends the share has no influence, and a plain colour gets a
    // tighter tolerance than a gradient.
    return PixelIs(image, x, y, color, color, 0, 2);
}

// The centre of the pixels of one pure red, green or blue drawn on black: those where that channel
// stands out, so antialiased edges count too.
struct Spot {
    int count = 0;
    // x and y hold sums during the scan and become averages at the end.
    double x = 0;
    double y = 0;
};
Spot FindPrimary(const QImage& image, TColor primary) {
    const Rgb want = ColorToRgb(primary);
    Spot spot;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int channels[3] = {c.red(), c.green(), c.blue()};
            // Picks the first channel that is set, so the colour passed in must be a pure primary:
            // yellow would be searched for as red.
            const int wanted = want.r ? 0 : want.g ? 1 : 2;
            const int main = channels[wanted];
            // The remainder wraps around to the other two channels: for blue, index 2, these are 0
            // and 1.
            const int other = std::max(channels[(wanted + 1) % 3], channels[(wanted + 2) % 3]);
            // The channel must be bright and at least three times as strong as the next one: 120,
            // 40, 0 counts as red, while 120, 41, 0 does not.
            if (main >= 96 && other * 3 <= main) {
                ++spot.count;
                spot.x += x;
                spot.y += y;
            }
        }
    // With no match the centre stays at 0, 0, which looks like a real position, so callers have to
    // check the count first.
    if (spot.count) {
        spot.x /= spot.count;
        spot.y /= spot.count;
    }
    return spot;
}

// The event goes straight to the widget, whatever lies under the point. That is how a release
// outside its bounds still reaches the widget that was pressed. The held buttons differ by type:
// after a release none is down any more.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Both halves of the keystroke are sent, so it does not matter to the tests whether a control acts
// on the press or on the release.
void SendKey(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// Counts the paint events one widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        // Returning false lets the event go on, so the widget still paints itself.
        return false;
    }
};

void Settle() {
    // Handling one event may post others, so a single pass could leave a repaint waiting.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// A shown window holding the control under test, the way the game's windows hold them.
class ShownWindow : public ::testing::Test {
protected:
    void SetUp() override { window_.resize(320, 320); }
    // Kept apart from SetUp because Qt shows the children a window has at that moment; a child
    // added later would stay hidden until shown itself.
    void Show() {
        window_.show();
        window_.activateWindow();
        // A widget reports the focus only while its window is active, so the focus tests depend on
        // this.
        QApplication::setActiveWindow(&window_);
        Settle();
    }
    // It outlives the controls the tests place in it: those are locals of the test body, so they
    // are gone before the window could delete them as its children.
    QWidget window_;
};

// A 41 x 41 cell with a plain face, no frame and no caption, unless a test says otherwise.
std::unique_ptr<TGradBtn> PlainCell(QWidget* parent = nullptr) {
    auto cell = std::make_unique<TGradBtn>(parent);
    // 41 pixels make 40 steps, so pixel 10 lies exactly at 0.25 and pixel 20 at 0.5.
    cell->SetBounds(0, 0, 41, 41);
    cell->SetBtnFrameSize(0);
    cell->SetBeginColor(kRed);
    cell->SetEndColor(kBlue);
    return cell;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The cell's face, frame and caption.

struct FaceCase {
    TGradientStyle style;
    // The panel tests further down reuse this type and give the share their own pair of colours.
    struct Point {
        int x, y;
        double share;  // 0 = BeginColor, 1 = EndColor
    };
    std::vector<Point> points;
};

TEST(GradBtnFace, EachStyleLaysItsColoursWhereTheConventionSays) {
    // Distance is measured from the centre so that a corner counts as 1. The middle of an edge is
    // then at 1 / sqrt(2), about 0.707, which leaves a share of about 0.293 towards EndColor.
    const double corner = 1 - 1 / std::sqrt(2.0);  // elliptic rings at the middle of an edge
    // For gsRectangle the nearer edge decides: 30, 35 is 10 of 20 pixels from the right edge but 5
    // of 20 from the bottom, which gives 0.25.
    const std::vector<FaceCase> cases = {
        {gsHorizontal, {{0, 20, 0}, {40, 20, 1}, {20, 0, 0.5}, {10, 40, 0.25}}},
        {gsVertical, {{20, 0, 0}, {20, 40, 1}, {0, 20, 0.5}, {40, 10, 0.25}}},
        {gsVertCenter, {{20, 0, 0}, {20, 40, 0}, {0, 20, 1}, {40, 20, 1}, {20, 10, 0.5}}},
        {gsHorizCenter, {{0, 20, 0}, {40, 20, 0}, {20, 0, 1}, {20, 40, 1}, {10, 20, 0.5}}},
        {gsElliptic, {{0, 0, 0}, {40, 40, 0}, {40, 0, 0}, {20, 20, 1}, {20, 0, corner}, {0, 20, corner}}},
        {gsRectangle, {{0, 0, 0}, {0, 20, 0}, {20, 40, 0}, {20, 20, 1}, {10, 20, 0.5}, {30, 35, 0.25}}},
    };
    for (const FaceCase& c : cases) {
        auto cell = PlainCell();
        cell->SetGradientStyle(c.style);
        const QImage image = Shot(*cell);
        for (const auto& p : c.points)
            EXPECT_TRUE(PixelIs(image, p.x, p.y, kRed, kBlue, p.share, 4)) << "style " << int(c.style);
    }
}

TEST(GradBtnFace, ComponentDefaults) {
    // Built directly, since PlainCell would already have changed the frame size and both gradient
    // colours.
    TGradBtn cell;
    EXPECT_EQ(cell.BtnFrameSize(), 1);
    EXPECT_EQ(cell.BtnHiliteClr(), clBtnHighlight);
    EXPECT_EQ(cell.BtnShadowClr(), clBtnShadow);
    EXPECT_EQ(cell.BeginColor(), clNavy);
    EXPECT_EQ(cell.EndColor(), clAqua);
    EXPECT_EQ(cell.GradientStyle(), gsVertCenter);
    EXPECT_EQ(cell.TextStyle(), tsRaised);
    EXPECT_EQ(cell.TextShadeType(), stLight);
    EXPECT_EQ(cell.TxtHiliteClr(), clWhite);
    EXPECT_EQ(cell.TxtShadowClr(), clGray);
    EXPECT_EQ(cell.DisabledColor(), clGray);
    EXPECT_FALSE(cell.SwapColors());
    EXPECT_TRUE(cell.ShowFocus());
    EXPECT_EQ(cell.focusPolicy(), Qt::StrongFocus);
}

TEST(GradBtnFrame, DrawsItsWidthWithHighlightTopLeftAndShadowBottomRight) {
    auto cell = PlainCell();
    // One colour at both ends makes the face even, so the exact pixel where the frame stops can be
    // checked.
    cell->SetBeginColor(kGreen);
    cell->SetEndColor(kGreen);
    cell->SetBtnHiliteClr(kRed);
    cell->SetBtnShadowClr(kBlue);
    cell->SetBtnFrameSize(3);
    QImage image = Shot(*cell);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(PixelIs(image, i, 20, kRed));
        EXPECT_TRUE(PixelIs(image, 20, i, kRed));
        EXPECT_TRUE(PixelIs(image, 40 - i, 20, kBlue));
        EXPECT_TRUE(PixelIs(image, 20, 40 - i, kBlue));
    }
    EXPECT_TRUE(PixelIs(image, 3, 20, kGreen));
    EXPECT_TRUE(PixelIs(image, 37, 20, kGreen));
    EXPECT_TRUE(PixelIs(image, 40, 0, kBlue));  // the shadow owns the top-right corner

    // 15 is the largest width allowed at this size: half of 41 is 20, less 5. The frame then
    // covers 0 to 14 and 26 to 40, with the face in between.
    cell->SetBtnFrameSize(15);
    image = Shot(*cell);
    EXPECT_EQ(cell->BtnFrameSize(), 15);
    EXPECT_TRUE(PixelIs(image, 14, 20, kRed));
    EXPECT_TRUE(PixelIs(image, 15, 20, kGreen));
    EXPECT_TRUE(PixelIs(image, 26, 20, kBlue));

    // One more than the limit has no effect, and the width already set stays, both in the property
    // and on screen.
    cell->SetBtnFrameSize(16);
    EXPECT_EQ(cell->BtnFrameSize(), 15);
    EXPECT_TRUE(PixelIs(Shot(*cell), 15, 20, kGreen));

    // Zero and negative widths are stored as given and simply draw no frame.
    for (int none : {0, -4}) {
        cell->SetBtnFrameSize(none);
        EXPECT_EQ(cell->BtnFrameSize(), none);
        image = Shot(*cell);
        EXPECT_TRUE(PixelIs(image, 0, 20, kGreen));
        EXPECT_TRUE(PixelIs(image, 40, 20, kGreen));
    }
}

TEST(GradBtnFrame, RefusesWidthsAboveHalfEitherSideLessFive) {
    struct Case {
        int width, height, largest;
    };
    // Halves truncate toward zero, and the limit may fall below zero on a tiny button.
    const Case cases[] = {{41, 41, 15}, {40, 41, 15}, {41, 39, 14}, {33, 25, 7}, {9, 9, -1}, {3, 41, -4}};
    for (const Case& c : cases) {
        TGradBtn cell;
        cell.SetBounds(0, 0, c.width, c.height);
        // Starting from a value below all the limits shows whether the largest width was really
        // accepted: if it were refused, -10 would remain.
        cell.SetBtnFrameSize(-10);
        cell.SetBtnFrameSize(c.largest);
        EXPECT_EQ(cell.BtnFrameSize(), c.largest) << c.width << "x" << c.height;
        cell.SetBtnFrameSize(c.largest + 1);
        EXPECT_EQ(cell.BtnFrameSize(), c.largest) << c.width << "x" << c.height;
    }
}

TEST(GradBtnHeld, ExchangesFrameColoursAndWithSwapColorsTheGradient) {
    for (bool swap : {false, true}) {
        auto cell = PlainCell();
        // A vertical gradient makes the share depend on y alone, so an exchange shows as top and
        // bottom trading places.
        cell->SetGradientStyle(gsVertical);
        cell->SetBtnFrameSize(2);
        cell->SetBtnHiliteClr(kGreen);
        cell->SetBtnShadowClr(kYellow);
        cell->SetSwapColors(swap);

        SendMouse(cell.get(), QEvent::MouseButtonPress, {20, 20});
        QImage image = Shot(*cell);
        EXPECT_TRUE(PixelIs(image, 0, 20, kYellow));
        EXPECT_TRUE(PixelIs(image, 40, 20, kGreen));
        // The gradient runs over the full height, frame included, so the first face row below a 2
        // pixel frame is already at 2 / 40 = 0.05. With the colours exchanged the same row is at
        // 0.95.
        EXPECT_TRUE(PixelIs(image, 20, 2, kRed, kBlue, swap ? 1 - 2.0 / 40 : 2.0 / 40)) << "swap " << swap;
        EXPECT_TRUE(PixelIs(image, 20, 38, kRed, kBlue, swap ? 2.0 / 40 : 38.0 / 40)) << "swap " << swap;

        // The release has to restore both the frame and the gradient, whichever way SwapColors is
        // set.
        SendMouse(cell.get(), QEvent::MouseButtonRelease, {20, 20});
        image = Shot(*cell);
        EXPECT_TRUE(PixelIs(image, 0, 20, kGreen));
        EXPECT_TRUE(PixelIs(image, 40, 20, kYellow));
        EXPECT_TRUE(PixelIs(image, 20, 2, kRed, kBlue, 2.0 / 40));
    }
}

TEST(GradBtnCaption, ShowsInTheFontColourOrTheDisabledColour) {
    auto cell = PlainCell();
    // FindPrimary needs a black ground, since any other face colour would mix into the edges of
    // the letters.
    cell->SetBeginColor(kBlack);
    cell->SetEndColor(kBlack);
    cell->SetTextStyle(tsNormal);
    cell->SetCaption("88");
    cell->SetFont(TFont("Liberation Sans", -24, kRed, fsBold));
    // Both colours are set from the start, so whether the cell is enabled is all that decides
    // between them.
    cell->SetDisabledColor(kGreen);
    EXPECT_GT(FindPrimary(Shot(*cell), kRed).count, 0);
    EXPECT_EQ(FindPrimary(Shot(*cell), kGreen).count, 0);

    cell->SetEnabled(false);
    EXPECT_EQ(FindPrimary(Shot(*cell), kRed).count, 0);
    EXPECT_GT(FindPrimary(Shot(*cell), kGreen).count, 0);
}

TEST(GradBtnCaption, RaisedAndInsetPutTheirCopiesOnOppositeSides) {
    struct Case {
        TTextStyle style;
        TShadeType shade;
    };
    // The heavy shade shows twice as wide a rim of each copy beside the caption.
    int lightRim = 0;
    int heavyRim = 0;
    for (const Case c : {Case{tsRaised, stLight}, Case{tsRaised, stHeavy}, Case{tsInset, stLight}}) {
        // Caption, highlight and shadow get one primary each, so the three layers can be told
        // apart in a single image.
        auto cell = PlainCell();
        cell->SetBeginColor(kBlack);
        cell->SetEndColor(kBlack);
        cell->SetCaption("8");
        cell->SetFont(TFont("Liberation Sans", -28, kRed, fsBold));
        cell->SetTextStyle(c.style);
        cell->SetTextShadeType(c.shade);
        cell->SetTxtHiliteClr(kGreen);
        cell->SetTxtShadowClr(kBlue);
        const QImage image = Shot(*cell);
        const Spot hilite = FindPrimary(image, kGreen);
        const Spot shadow = FindPrimary(image, kBlue);
        // A colour that is missing would leave its centre at 0, 0 and make the comparison of
        // positions below meaningless.
        ASSERT_GT(hilite.count, 0);
        ASSERT_GT(shadow.count, 0);
        const double sign = c.style == tsRaised ? 1 : -1;  // raised: highlight up-left of the shadow
        // Multiplying by the sign lets one check serve both styles: for tsInset the difference has
        // to be negative, and the product is positive again.
        EXPECT_GT(sign * (shadow.x - hilite.x), 0.5) << "style " << c.style;
        EXPECT_GT(sign * (shadow.y - hilite.y), 0.5) << "style " << c.style;
        // The rim sizes are compared for the raised style alone; the inset case runs just for the
        // direction of its copies.
        if (c.style == tsRaised) (c.shade == stHeavy ? heavyRim : lightRim) = hilite.count + shadow.count;
    }
    // The heavy rim must be more than one and a half times the light one: with 40 light pixels it
    // needs at least 61.
    EXPECT_GT(heavyRim, lightRim * 3 / 2) << "light " << lightRim << ", heavy " << heavyRim;

    auto normal = PlainCell();
    normal->SetBeginColor(kBlack);
    normal->SetEndColor(kBlack);
    normal->SetTextStyle(tsNormal);
    normal->SetCaption("8");
    normal->SetFont(TFont("Liberation Sans", -28, kRed, fsBold));
    // The copy colours are set here too, so their absence from the image comes from the style and
    // not from unset colours.
    normal->SetTxtHiliteClr(kGreen);
    normal->SetTxtShadowClr(kBlue);
    const QImage image = Shot(*normal);
    EXPECT_GT(FindPrimary(image, kRed).count, 0);
    EXPECT_EQ(FindPrimary(image, kGreen).count, 0);
    EXPECT_EQ(FindPrimary(image, kBlue).count, 0);
}

// ---------------------------------------------------------------------------------------------
// Redraws of a cell: a look written with the value it has causes none.

using Redraws = ShownWindow;

TEST_F(Redraws, CellLookWrittenWithItsValueCausesNoRedrawAndAChangedOneDoes) {
    auto cell = PlainCell(&window_);
    cell->SetCaption("5");
    Show();
    // Created after Show, so the first painting of the window is not counted.
    PaintCounter paints(cell.get());
    struct Look {
        const char* name;
        std::function<void(TGradBtn&)> same, changed;
    };
    // The changes pile up on one cell, so each new value has to differ from what the cell holds by
    // then. A new entry must not write a value that is already in place.
    const std::vector<Look> looks = {
        {"BeginColor", [](TGradBtn& b) { b.SetBeginColor(b.BeginColor()); }, [](TGradBtn& b) { b.SetBeginColor(kGreen); }},
        {"EndColor", [](TGradBtn& b) { b.SetEndColor(b.EndColor()); }, [](TGradBtn& b) { b.SetEndColor(kGreen); }},
        {"GradientStyle", [](TGradBtn& b) { b.SetGradientStyle(b.GradientStyle()); },
         [](TGradBtn& b) { b.SetGradientStyle(gsElliptic); }},
        {"BtnFrameSize", [](TGradBtn& b) { b.SetBtnFrameSize(b.BtnFrameSize()); }, [](TGradBtn& b) { b.SetBtnFrameSize(4); }},
        {"BtnHiliteClr", [](TGradBtn& b) { b.SetBtnHiliteClr(b.BtnHiliteClr()); }, [](TGradBtn& b) { b.SetBtnHiliteClr(kRed); }},
        {"BtnShadowClr", [](TGradBtn& b) { b.SetBtnShadowClr(b.BtnShadowClr()); }, [](TGradBtn& b) { b.SetBtnShadowClr(kRed); }},
        {"TextStyle", [](TGradBtn& b) { b.SetTextStyle(b.TextStyle()); }, [](TGradBtn& b) { b.SetTextStyle(tsInset); }},
        {"TextShadeType", [](TGradBtn& b) { b.SetTextShadeType(b.TextShadeType()); },
         [](TGradBtn& b) { b.SetTextShadeType(stHeavy); }},
        {"TxtHiliteClr", [](TGradBtn& b) { b.SetTxtHiliteClr(b.TxtHiliteClr()); }, [](TGradBtn& b) { b.SetTxtHiliteClr(kRed); }},
        {"Font", [](TGradBtn& b) { b.SetFont(b.Font()); },
         [](TGradBtn& b) {
             TFont f = b.Font();
             f.SetColor(kYellow);  // the colour alone is a change
             b.SetFont(f);
         }},
        {"Caption", [](TGradBtn& b) { b.SetCaption(b.Caption()); }, [](TGradBtn& b) { b.SetCaption("6"); }},
    };
    for (const Look& look : looks) {
        // Uses up repaints left over from the previous entry before the counter is reset.
        Settle();
        paints.count = 0;
        look.same(*cell);
        Settle();
        EXPECT_EQ(paints.count, 0) << look.name << " unchanged";
        look.changed(*cell);
        // A changed look schedules its repaint and does not paint inside the setter, so several
        // changes in a row can share one painting.
        EXPECT_EQ(paints.count, 0) << look.name << " waits for the event loop";
        Settle();
        EXPECT_GT(paints.count, 0) << look.name << " changed";
    }
}

// ---------------------------------------------------------------------------------------------
// Clicks on a cell.

using CellInput = ShownWindow;

TEST_F(CellInput, PressTakesFocusAndReleaseInsideClicks) {
    auto first = PlainCell(&window_);
    auto second = PlainCell(&window_);
    second->SetLeft(40);
    int clicks = 0;
    second->OnClick = [&] { ++clicks; };
    Show();
    first->SetFocus();
    ASSERT_TRUE(first->hasFocus());

    SendMouse(second.get(), QEvent::MouseButtonPress, {20, 20});
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(clicks, 0);
    SendMouse(second.get(), QEvent::MouseButtonRelease, {20, 20});
    EXPECT_EQ(clicks, 1);

    SendMouse(second.get(), QEvent::MouseButtonPress, {20, 20});
    // Positions are relative to the cell, so x 60 is past its width of 41 even though it is still
    // inside the window.
    SendMouse(second.get(), QEvent::MouseButtonRelease, {60, 20});  // outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(CellInput, EnterReturnAndSpaceOnTheFocusedCellClickIt) {
    auto cell = PlainCell(&window_);
    int clicks = 0;
    cell->OnClick = [&] { ++clicks; };
    Show();
    cell->SetFocus();
    ASSERT_EQ(QApplication::focusWidget(), cell.get());
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) SendKey(QApplication::focusWidget(), key);
    EXPECT_EQ(clicks, 3);
    // An ordinary letter shows that not every key counts as a click.
    SendKey(QApplication::focusWidget(), Qt::Key_A);
    EXPECT_EQ(clicks, 3);
}

TEST_F(CellInput, ClickRepaintsFirstAndHandlesNoPendingEventBeforeItsHandler) {
    auto cell = PlainCell(&window_);
    Show();
    PaintCounter paints(cell.get());
    bool pendingRan = false;
    // These starting values fail the checks below, so the first pass cannot succeed without the
    // handler having run.
    int paintsInHandler = -1;
    bool pendingRanInHandler = true;
    cell->OnClick = [&] {
        paintsInHandler = paints.count;
        pendingRanInHandler = pendingRan;
    };
    for (bool byMouse : {false, true}) {
        Settle();
        paints.count = 0;
        pendingRan = false;
        // A zero timer fires when the event loop runs, so it reveals any event processing inside
        // Click.
        QTimer::singleShot(0, [&] { pendingRan = true; });
        cell->QWidget::update();  // an update waiting too: Click must not get it by running the event loop
        if (byMouse) {
            SendMouse(cell.get(), QEvent::MouseButtonPress, {20, 20});
            SendMouse(cell.get(), QEvent::MouseButtonRelease, {20, 20});
        } else {
            cell->Click();
        }
        // Exactly one: the waiting update is absorbed by the click's own repaint, which is
        // finished before the handler starts.
        EXPECT_EQ(paintsInHandler, 1) << "by mouse " << byMouse;
        EXPECT_FALSE(pendingRanInHandler) << "by mouse " << byMouse;
        Settle();
        // Proves that the timer really was pending, without which the check above would show
        // nothing.
        EXPECT_TRUE(pendingRan);
    }
}

TEST_F(CellInput, DisabledCellTakesNoClickAndGivesUpTheFocus) {
    auto cell = PlainCell(&window_);
    int clicks = 0;
    cell->OnClick = [&] { ++clicks; };
    Show();
    cell->SetFocus();
    cell->SetEnabled(false);
    // The focus has to go at the moment of disabling, or Return would still be sent to the cell.
    EXPECT_FALSE(cell->hasFocus());
    SendMouse(cell.get(), QEvent::MouseButtonPress, {20, 20});
    SendMouse(cell.get(), QEvent::MouseButtonRelease, {20, 20});
    // Return is tried both on the cell directly and on whichever widget has the focus afterwards.
    SendKey(cell.get(), Qt::Key_Return);
    SendKey(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CellInput, HiddenCellHandsTheFocusToTheWindowNotToItsNeighbour) {
    // The clicked cube becomes the hole: Enter after the move must not click the next cell.
    TControl panel(&window_);
    panel.SetBounds(0, 0, 200, 100);
    auto hole = PlainCell(&panel);
    auto neighbour = PlainCell(&panel);
    neighbour->SetLeft(40);
    int neighbourClicks = 0;
    neighbour->OnClick = [&] { ++neighbourClicks; };
    // The cell hides itself inside its own click handler, while the release is still being
    // handled, and it holds the focus since the press.
    hole->OnClick = [&] { hole->SetVisible(false); };
    Show();

    SendMouse(hole.get(), QEvent::MouseButtonPress, {20, 20});
    SendMouse(hole.get(), QEvent::MouseButtonRelease, {20, 20});
    ASSERT_FALSE(hole->QWidget::isVisible());
    // Qt by itself passes the focus of a hidden widget on to the next one in the tab order, which
    // here would be the neighbour.
    EXPECT_EQ(QApplication::focusWidget(), &window_);
    if (QWidget* focus = QApplication::focusWidget()) SendKey(focus, Qt::Key_Return);
    EXPECT_EQ(neighbourClicks, 0);

    // The same when the board panel, their container, is hidden while a cell has the focus.
    neighbour->SetFocus();
    // A cell outside the panel is still visible and could take the focus, so the window does not
    // get it merely for want of another candidate.
    TGradBtn outside(&window_);
    outside.SetBounds(250, 0, 41, 41);
    panel.SetVisible(false);
    EXPECT_EQ(QApplication::focusWidget(), &window_);
}

// ---------------------------------------------------------------------------------------------
// The board panel.

TEST(GradPanFace, EachEffectLaysColorStartWhereItsNameSays) {
    struct Case {
        TBackGroundEffect effect;
        std::vector<FaceCase::Point> points;  // share 0 = ColorStart, 1 = ColorEnd
    };
    // At 61 by 41 the middle lies exactly on pixel 30, 20. The In and Out effects reach their
    // second colour there, so for bdVertIn x 15 is half way. Without a picture, the two picture
    // effects fall back to ColorStart.
    const std::vector<Case> cases = {
        {bdFlat, {{0, 0, 0}, {30, 20, 0}, {60, 40, 0}}},
        {bdStretchImage, {{0, 0, 0}, {60, 40, 0}}},
        {bdTileImage, {{0, 0, 0}, {60, 40, 0}}},
        {bdUp, {{30, 0, 0}, {30, 40, 1}, {0, 20, 0.5}}},
        {bdDown, {{30, 0, 1}, {30, 40, 0}, {60, 10, 0.75}}},
        {bdLeft, {{0, 20, 0}, {60, 20, 1}, {30, 0, 0.5}}},
        {bdRight, {{0, 20, 1}, {60, 20, 0}, {15, 40, 0.75}}},
        {bdHorzIn, {{30, 0, 0}, {30, 40, 0}, {30, 20, 1}, {0, 10, 0.5}}},
        {bdHorzOut, {{30, 0, 1}, {30, 40, 1}, {30, 20, 0}, {60, 30, 0.5}}},
        {bdVertIn, {{0, 20, 0}, {60, 20, 0}, {30, 20, 1}, {15, 0, 0.5}}},
        {bdVertOut, {{0, 20, 1}, {60, 20, 1}, {30, 20, 0}, {45, 40, 0.5}}},
    };
    for (const Case& c : cases) {
        TGradPan panel;
        panel.SetBounds(0, 0, 61, 41);
        // Without the outer bevel the first and last pixels belong to the gradient, and the ends
        // can be checked right at the edge.
        panel.SetBevelOuter(bvNone);
        panel.SetColorStart(kRed);
        panel.SetColorEnd(kBlue);
        panel.SetBackGroundEffect(c.effect);
        const QImage image = Shot(panel);
        for (const auto& p : c.points)
            EXPECT_TRUE(PixelIs(image, p.x, p.y, kRed, kBlue, p.share)) << "effect " << c.effect;
    }
}

TEST(GradPanFace, PicturesStretchOrTileOverTheWholeFace) {
    // Left half red, right half blue.
    QImage picture(10, 10, QImage::Format_RGB16);
    picture.fill(Qt::red);
    // The painter is a temporary that ends with this statement, so the picture is no longer being
    // painted on when the panel gets it.
    QPainter(&picture).fillRect(5, 0, 5, 10, Qt::blue);
    TGradPan panel;
    panel.SetBounds(0, 0, 40, 40);
    panel.SetBevelOuter(bvNone);
    // Green appears nowhere in the picture, so a spot it fails to cover would stand out.
    panel.SetColorStart(kGreen);
    panel.SetPicture(picture);

    panel.SetBackGroundEffect(bdTileImage);
    QImage image = Shot(panel);
    // Tiles repeat every 10 pixels: x 34 falls on column 4, which is red, and x 39 on column 9,
    // which is blue.
    for (int x : {0, 4, 10, 34}) EXPECT_TRUE(PixelIs(image, x, 25, kRed)) << x;
    for (int x : {5, 9, 15, 39}) EXPECT_TRUE(PixelIs(image, x, 25, kBlue)) << x;

    panel.SetBackGroundEffect(bdStretchImage);
    image = Shot(panel);
    // Stretched to 40 pixels each picture column becomes 4 wide, so the change from red to blue
    // moves from 5 to 20.
    for (int x : {0, 10, 19}) EXPECT_TRUE(PixelIs(image, x, 25, kRed)) << x;
    for (int x : {20, 30, 39}) EXPECT_TRUE(PixelIs(image, x, 25, kBlue)) << x;

    // A picture effect never shows through to the gradient or flat ones.
    panel.SetBackGroundEffect(bdFlat);
    EXPECT_TRUE(PixelIs(Shot(panel), 0, 25, kGreen));
}

TEST(GradPanBevels, BoardDesignLeavesTheCellsJustInside) {
    TGradPan panel;
    panel.SetBounds(0, 0, 57, 57);  // a one-cell board: 40 + 17
    panel.SetBevelInner(bvLowered);
    panel.SetBevelOuter(bvRaised);
    // Outer bevel 1, border 6 and inner bevel 1 add up to 8 on each side. Of the 57 pixels that
    // leaves 41, from 8 to 48, which is the width of one cell.
    panel.SetBorderWidth(6);
    panel.SetColorStart(kRed);
    panel.SetBackGroundEffect(bdFlat);
    const QImage image = Shot(panel);
    // The button colours are system colours, so they are first resolved to actual red, green and
    // blue values.
    const TColor hilite = RgbToColor(ColorToRgb(clBtnHighlight));
    const TColor shadow = RgbToColor(ColorToRgb(clBtnShadow));
    // Outer raised bevel at the edge.
    EXPECT_TRUE(PixelIs(image, 0, 28, hilite));
    EXPECT_TRUE(PixelIs(image, 28, 0, hilite));
    EXPECT_TRUE(PixelIs(image, 56, 28, shadow));
    EXPECT_TRUE(PixelIs(image, 28, 56, shadow));
    // The border shows the face.
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(PixelIs(image, i, 28, kRed)) << i;
    // Inner lowered bevel, then the face where a cell at 8, 8 begins.
    EXPECT_TRUE(PixelIs(image, 7, 28, shadow));
    // The lowered bevel has shadow at the top left and highlight at the bottom right, the reverse
    // of the raised one outside it.
    EXPECT_TRUE(PixelIs(image, 28, 7, shadow));
    EXPECT_TRUE(PixelIs(image, 49, 28, hilite));
    EXPECT_TRUE(PixelIs(image, 28, 49, hilite));
    EXPECT_TRUE(PixelIs(image, 8, 28, kRed));
    EXPECT_TRUE(PixelIs(image, 48, 28, kRed));
}

// ---------------------------------------------------------------------------------------------
// The window backgrounds.

TEST(MaxGradPanelFace, EachDirectionLaysHigherColorWhereTheConventionSays) {
    struct Case {
        TMaxDirection direction;
        std::vector<FaceCase::Point> points;  // share 0 = HigherColor, 1 = LowerColor
    };
    // With even sizes no pixel lies exactly in the middle: x 40 of 79 is about 0.506 and y 30 of
    // 59 about 0.508. The tolerance of 10 leaves room for that.
    const std::vector<Case> cases = {
        {Max_Vertical, {{40, 0, 0}, {40, 59, 1}, {0, 30, 0.5}}},
        {Max_Horizontal, {{0, 30, 0}, {79, 30, 1}, {40, 0, 0.5}}},
        {Max_Elliptic, {{40, 30, 0}, {0, 0, 1}, {79, 59, 1}, {79, 0, 1}}},
        {Max_LDiagonal, {{0, 0, 0}, {79, 59, 1}}},
        {Max_RDiagonal, {{79, 0, 0}, {0, 59, 1}}},
    };
    for (const Case& c : cases) {
        TMaxGradPanel panel;
        panel.SetBounds(0, 0, 80, 60);
        panel.SetHigherColor(kRed);
        panel.SetLowerColor(kBlue);
        panel.SetDirection(c.direction);
        const QImage image = Shot(panel);
        for (const auto& p : c.points)
            EXPECT_TRUE(PixelIs(image, p.x, p.y, kRed, kBlue, p.share, 10)) << "direction " << c.direction;
        // The table gives the diagonals just their two ends, so the middle is checked separately
        // here. For the elliptic direction it would be HigherColor instead.
        if (c.direction == Max_LDiagonal || c.direction == Max_RDiagonal) {
            // Half way along the diagonal lies half way between the colours.
            EXPECT_TRUE(PixelIs(image, 40, 30, kRed, kBlue, 0.5, 10)) << "direction " << c.direction;
        }
    }
}

TEST(JPanelTextureFace, FillsWithColorThenPlacesThePicture) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixel(0, 0, qRgb(0, 0, 255));  // marks the picture's top-left corner
    struct Case {
        TTextureStyle style;
        bool withPicture;
        std::vector<std::pair<QPoint, TColor>> points;
    };
    // Centred, the 10 pixel picture starts at (40 - 10) / 2 = 15 and ends at 24. Stretched by 4,
    // its blue corner pixel covers 0 to 3. Tiled, the corner returns at every multiple of 10, so
    // it is found at 10, 30.
    const std::vector<Case> cases = {
        {txNone, true, {{{0, 0}, kGreen}, {{20, 20}, kGreen}}},
        {txTile, false, {{{0, 0}, kGreen}, {{20, 20}, kGreen}}},
        {txTile, true, {{{0, 0}, kBlue}, {{10, 30}, kBlue}, {{35, 5}, kRed}, {{39, 39}, kRed}}},
        {txCenter, true, {{{14, 14}, kGreen}, {{15, 15}, kBlue}, {{24, 24}, kRed}, {{25, 25}, kGreen}, {{0, 0}, kGreen}}},
        {txCenter, false, {{{15, 15}, kGreen}}},
        {txStretch, true, {{{0, 0}, kBlue}, {{3, 3}, kBlue}, {{4, 4}, kRed}, {{39, 39}, kRed}}},
        {txStretch, false, {{{20, 20}, kGreen}}},
    };
    for (const Case& c : cases) {
        TJPanelTexture panel;
        panel.SetBounds(0, 0, 40, 40);
        panel.SetColor(kGreen);
        panel.SetJStyleTexture(c.style);
        if (c.withPicture) panel.SetPicture(picture);
        const QImage image = Shot(panel);
        for (const auto& [at, colour] : c.points)
            EXPECT_TRUE(PixelIs(image, at.x(), at.y(), colour)) << "style " << c.style << " at " << at.x() << "," << at.y();
    }
}

TEST(JPanelTextureFace, TransparentColourShowsOnlyWithJTransparent) {
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.setPixel(5, 5, qRgb(255, 255, 0));
    TJPanelTexture panel;
    // Panel and picture have the same size, so centring moves nothing and pixel 5, 5 of the
    // picture is pixel 5, 5 of the panel.
    panel.SetBounds(0, 0, 10, 10);
    panel.SetColor(kGreen);
    panel.SetJStyleTexture(txCenter);
    panel.SetJTransColor(kYellow);
    panel.SetPicture(picture);
    // Setting the transparent colour is not enough: until JTransparent is on, the yellow pixel is
    // drawn like any other.
    EXPECT_TRUE(PixelIs(Shot(panel), 5, 5, kYellow));
    panel.SetJTransparent(true);
    EXPECT_TRUE(PixelIs(Shot(panel), 5, 5, kGreen));
    // The neighbouring pixel stays red, so just the matching colour is left out and the rest of
    // the picture is still drawn.
    EXPECT_TRUE(PixelIs(Shot(panel), 4, 5, kRed));
}

// ---------------------------------------------------------------------------------------------
// Redraws of the panels.

TEST_F(Redraws, BackgroundLooksRedrawOnlyWhenChangedAndAPictureWaitsForRepaint) {
    TMaxGradPanel gradient(&window_);
    gradient.SetBounds(0, 0, 100, 100);
    TJPanelTexture texture(&window_);
    texture.SetBounds(100, 0, 100, 100);
    texture.SetJStyleTexture(txTile);
    Show();
    PaintCounter gradientPaints(&gradient);
    PaintCounter texturePaints(&texture);
    // The two numbers say whether a panel paints at all, not how often. Both panels are checked
    // for every write, so a change in one that made the other redraw would be noticed.
    auto expectPaints = [&](const char* what, std::function<void()> write, int gradientMore, int textureMore) {
        Settle();
        gradientPaints.count = texturePaints.count = 0;
        write();
        Settle();
        EXPECT_EQ(gradientPaints.count > 0, gradientMore > 0) << what;
        EXPECT_EQ(texturePaints.count > 0, textureMore > 0) << what;
    };
    expectPaints("Direction same", [&] { gradient.SetDirection(gradient.Direction()); }, 0, 0);
    expectPaints("HigherColor same", [&] { gradient.SetHigherColor(gradient.HigherColor()); }, 0, 0);
    expectPaints("LowerColor same", [&] { gradient.SetLowerColor(gradient.LowerColor()); }, 0, 0);
    expectPaints("Direction", [&] { gradient.SetDirection(Max_Elliptic); }, 1, 0);
    expectPaints("HigherColor", [&] { gradient.SetHigherColor(kRed); }, 1, 0);
    // Both ends are red now and the face is one plain colour, yet a redraw is expected: the setter
    // compares values, not the resulting picture.
    expectPaints("LowerColor", [&] { gradient.SetLowerColor(kRed); }, 1, 0);
    expectPaints("JStyleTexture same", [&] { texture.SetJStyleTexture(txTile); }, 0, 0);
    expectPaints("Color same", [&] { texture.SetColor(texture.Color()); }, 0, 0);
    expectPaints("JTransColor same", [&] { texture.SetJTransColor(texture.JTransColor()); }, 0, 0);
    expectPaints("JStyleTexture", [&] { texture.SetJStyleTexture(txCenter); }, 0, 1);
    expectPaints("Color", [&] { texture.SetColor(kGreen); }, 0, 1);
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A new picture alone causes no painting, even after the event loop has run. It appears with
    // the explicit Repaint that follows, so code that changes the picture has to call it.
    expectPaints("picture", [&] { texture.SetPicture(picture); }, 0, 0);
    expectPaints("Repaint", [&] { texture.Repaint(); }, 0, 1);
}

TEST_F(Redraws, BoardPanelColoursAndEffectRepaintAtOnceEvenWhenUnchanged) {
    TGradPan panel(&window_);
    panel.SetBounds(0, 0, 100, 100);
    Show();
    PaintCounter paints(&panel);
    // Each entry writes back the value just read, so nothing changes and any painting comes from
    // the write itself.
    const std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"ColorStart", [&] { panel.SetColorStart(panel.ColorStart()); }},
        {"ColorEnd", [&] { panel.SetColorEnd(panel.ColorEnd()); }},
        {"BackGroundEffect", [&] { panel.SetBackGroundEffect(panel.BackGroundEffect()); }},
    };
    for (const auto& [name, write] : writes) {
        Settle();
        paints.count = 0;
        write();
        EXPECT_EQ(paints.count, 1) << name;  // no event loop in between
    }

    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(Qt::red);
    for (TBackGroundEffect effect : {bdFlat, bdUp, bdStretchImage, bdTileImage}) {
        // Setting the effect repaints too, so it comes before the counter is reset.
        panel.SetBackGroundEffect(effect);
        Settle();
        paints.count = 0;
        panel.SetPicture(picture);
        // The panel repaints for a new picture just when the current effect shows it, and then at
        // once, before SetPicture returns.
        const bool shows = effect == bdStretchImage || effect == bdTileImage;
        EXPECT_EQ(paints.count, shows ? 1 : 0) << "effect " << effect;
    }
}
