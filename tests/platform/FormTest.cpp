// Windows: placement before the first showing and across maximizing, the frame asked of the window
// manager, OnShow before the first paint, modal loops, closing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <limits>

#include "platform/Application.h"
#include "platform/Form.h"
#include "support/StateWait.h"

using namespace plat;

namespace {

// A control that counts its paints, to tell what ran before the window was first drawn.
class PaintCounter : public TControl {
public:
    using TControl::TControl;
    int paints = 0;

protected:
    // Only counts: the base handler is not called and nothing is drawn, so the number is exactly
    // how many paint events reached this control.
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Runs `action` once the modal loop that the next ShowModal starts is running.
void WhenModal(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

}  // namespace

// The four setters work on the outer rectangle, frame included, which is why frameGeometry must
// give the same numbers. The checks wait for processEvents because showing a window can still move
// or resize it through queued events.
TEST(FormPlacement, OuterRectangleSetBeforeTheFirstShowingHolds) {
    TForm form;
    form.SetLeft(215);
    form.SetTop(93);
    form.SetWidth(446);
    form.SetHeight(436);
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.Left(), 215);
    EXPECT_EQ(form.Top(), 93);
    EXPECT_EQ(form.Width(), 446);
    EXPECT_EQ(form.Height(), 436);
    EXPECT_EQ(form.frameGeometry(), QRect(215, 93, 446, 436));
    form.Hide();
}

TEST(FormPlacement, MinimumOuterSizeHoldsForCode) {
    TForm form;
    form.SetMinOuterSize(446, 436);
    // Each side is held to its own minimum: a width of 100 is raised to 446, while a height of 500
    // is already above 436 and stays.
    form.SetWidth(100);
    form.SetHeight(500);
    EXPECT_EQ(form.Width(), 446);
    EXPECT_EQ(form.Height(), 500);
}

// A place that no window can have (a stored one, say) is taken as the nearest one a window can have
// before any sum is made with it, so nothing overflows, also when the window moves on from the
// farthest place. A size is held within the desktop, all its screens together (the offscreen screen
// frames no window); a size that fits is kept, and a form without a minimum size takes no size
// below -1.
TEST(FormPlacement, PlacesBeyondReachComeToTheFarthestOneWithinAndSizesToTheDesktop) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    QRect screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens |= screen->geometry();
    const QSize desktop = screens.size(), none(-1, -1);
    ASSERT_GT(desktop.width(), 300);
    ASSERT_GT(desktop.height(), 300);
    const struct {
        int given, place;
        QSize size;
    } cases[] = {{kMax, QWIDGETSIZE_MAX, desktop},
                 {1610612736, QWIDGETSIZE_MAX, desktop},
                 {kMin, -QWIDGETSIZE_MAX, none},
                 {-1610612736, -QWIDGETSIZE_MAX, none},
                 {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX, desktop},
                 {32767, 32767, desktop},
                 {300, 300, QSize(300, 300)},
                 {-40, -40, none}};
    for (const auto& c : cases) {
        TForm form;
        for (int again = 0; again < 2; ++again) {
            form.SetLeft(c.given);
            form.SetTop(c.given);
            form.SetWidth(c.given);
            form.SetHeight(c.given);
            EXPECT_EQ(form.Left(), c.place) << c.given;
            EXPECT_EQ(form.Top(), c.place) << c.given;
            EXPECT_EQ(form.Width(), c.size.width()) << c.given;
            EXPECT_EQ(form.Height(), c.size.height()) << c.given;
            form.SetLeft(c.given > 0 ? kMin : kMax);
        }
    }
}

TEST(FormPlacement, SizeChangesFromCodeRunOnResizeNested) {
    TForm form;
    std::vector<int> heights;
    // SetHeight(300) enters the handler with 300, which is recorded before SetHeight(436) enters
    // it again with 436. That inner run asks for 436 once more, but the size does not change, so
    // no third call follows and the recursion ends.
    form.OnResize = [&] {
        heights.push_back(form.Height());
        if (form.Height() <= 436) form.SetHeight(436);
    };
    form.SetHeight(300);
    EXPECT_EQ((std::vector<int>{300, 436}), heights);
    EXPECT_EQ(form.Height(), 436);
}

TEST(FormPlacement, ScreenCentredAtTheFirstShowingOnlyThenWhereItWasLeft) {
    TForm form;
    form.SetPosition(TPosition::poScreenCenter);
    form.SetClientSize(300, 225);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    form.Show();
    QApplication::processEvents();
    // Centring uses the outer size, not the 300 by 225 client area. The lower bound of 0 keeps the
    // top left corner on the screen when the window is larger than the screen.
    EXPECT_EQ(form.Left(), std::max(0, (screen.width() - form.Width()) / 2));
    EXPECT_EQ(form.Top(), std::max(0, (screen.height() - form.Height()) / 2));
    // The call is qualified to go past the form's own setters, so the form learns of the move only
    // through events. The second Show must then keep 10, 20 instead of centring again.
    form.QWidget::move(10, 20);  // as the player drags it
    QApplication::processEvents();
    form.Hide();
    form.Show();
    QApplication::processEvents();
    EXPECT_EQ(form.Left(), 10);
    EXPECT_EQ(form.Top(), 20);
    form.Hide();
}

TEST(FormPlacement, AMaximizedWindowReturnsToItsNormalRectangle) {
    TForm form;
    form.SetLeft(197);
    form.SetTop(85);
    form.SetWidth(446);
    form.SetHeight(436);
    // Maximizing is asked for before the window exists on the screen, so the rectangle set above
    // has never been shown and has to be remembered for the first restore.
    form.SetWindowState(TWindowState::wsMaximized);
    QSize resized;
    form.OnResize = [&] { resized = QSize(form.Width(), form.Height()); };
    form.Show();
    QApplication::processEvents();
    ASSERT_EQ(form.WindowState(), TWindowState::wsMaximized);
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    // Maximized, the window reports the rectangle it has, which is what the board is centred in.
    EXPECT_EQ(QSize(form.Width(), form.Height()), screen);
    EXPECT_EQ(resized, screen);
    // The first round restores the rectangle set from code, the second the one left by the first
    // restore. An error of a frame's thickness on each change would show up here as a shifted or
    // grown rectangle.
    for (int round = 0; round < 2; ++round) {
        form.QWidget::showNormal();  // as the window manager restores it
        QApplication::processEvents();
        EXPECT_EQ(QRect(form.Left(), form.Top(), form.Width(), form.Height()), QRect(197, 85, 446, 436));
        EXPECT_EQ(form.frameGeometry(), QRect(197, 85, 446, 436));
        EXPECT_EQ(resized, QSize(446, 436));
        form.QWidget::showMaximized();
        QApplication::processEvents();
        EXPECT_EQ(resized, screen);
    }
    form.Hide();
}

TEST(FormBorder, TheFrameAskedOfTheWindowManagerFollowsBorderStyleAndIcons) {
    // Each row gives the style and the three icons asked for, then the five results expected. The
    // close box follows the system menu icon, and every style here but bsSizeable has a fixed
    // size.
    const struct {
        const char* what;
        TBorderStyle style;
        bool systemMenu, minimize, maximize;  // the border icons asked for
        bool caption, close, minimizeBox, maximizeBox, fixedSize;
    } cases[] = {
        {"main window", TBorderStyle::bsSizeable, true, true, true, true, true, true, true, false},
        {"dialog without icons", TBorderStyle::bsDialog, false, false, false, true, false, false, false, true},
        {"dialog with only its close box", TBorderStyle::bsDialog, true, false, false, true, true, false, false, true},
        {"a dialog frame has no minimize or maximize box", TBorderStyle::bsDialog, true, true, true, true, true, false,
         false, true},
        {"no border", TBorderStyle::bsNone, false, false, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TForm form;
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.systemMenu, c.minimize, c.maximize);
        form.SetClientSize(200, 100);
        const Qt::WindowFlags flags = form.windowFlags();
        // A caption counts only when the title hint is set and the frameless hint is not.
        EXPECT_EQ(!(flags & Qt::FramelessWindowHint) && (flags & Qt::WindowTitleHint), c.caption);
        EXPECT_EQ(bool(flags & Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(bool(flags & Qt::WindowMinimizeButtonHint), c.minimizeBox);
        EXPECT_EQ(bool(flags & Qt::WindowMaximizeButtonHint), c.maximizeBox);
        // Equal minimum and maximum sizes are how Qt keeps a window from being resized.
        EXPECT_EQ(form.minimumSize() == form.maximumSize(), c.fixedSize);
    }
}

TEST(FormBorder, AModalWindowIsNeverMinimizable) {
    TForm form;
    form.SetBorderIcons(true, true, true);
    bool minimizeBox = true, cameBack = false;
    WhenModal([&] {
        minimizeBox = form.windowFlags() & Qt::WindowMinimizeButtonHint;
        form.QWidget::showMinimized();  // what a window manager that draws the box all the same does
        const auto normal = [&] { return form.WindowState() == TWindowState::wsNormal && form.isVisible(); };
        cameBack = QTest::qWaitFor(normal, kStateWaitMs);
        form.Close();
    });
    form.ShowModal();
    EXPECT_FALSE(minimizeBox);
    EXPECT_TRUE(cameBack);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);  // not modal, it has its box again
}

TEST(FormBorder, OnlyAWindowWithAMinimizeBoxStaysMinimized) {
    TForm main, dialog;
    dialog.SetBorderStyle(TBorderStyle::bsDialog);
    dialog.SetBorderIcons(true, false, false);
    dialog.SetClientSize(200, 100);
    main.Show();
    dialog.Show();
    main.QWidget::showMinimized();
    dialog.QWidget::showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.WindowState() == TWindowState::wsNormal; }, kStateWaitMs));
    EXPECT_EQ(main.WindowState(), TWindowState::wsMinimized);
    main.Hide();
    dialog.Hide();
}

TEST(FormShowing, OnShowRunsBeforeTheFirstPaint) {
    TForm form;
    auto* counter = new PaintCounter(&form);
    counter->SetBounds(0, 0, 50, 50);
    // Starting at -1 tells an OnShow that never ran from one that ran before any paint, which
    // gives 0.
    int paintsAtShow = -1;
    form.OnShow = [&] { paintsAtShow = counter->paints; };
    form.Show();
    // No processEvents call follows, so the exposure and the paint checked below must have
    // happened by the time Update returns.
    form.Update();
    EXPECT_EQ(paintsAtShow, 0);
    // Update returns with the window on the screen and painted.
    EXPECT_TRUE(form.windowHandle()->isExposed());
    EXPECT_GT(counter->paints, 0);
    form.Hide();
}

TEST(FormShowing, CloseEndsTheModalLoopWithCancelAndHidesTheWindow) {
    TForm form;
    bool shownDuringLoop = false;
    int closes = 0;
    form.OnClose = [&](TCloseAction&) { ++closes; };
    // Queued before ShowModal, which blocks until the loop ends. The zero timer fires once that
    // loop handles events, so Close runs from inside it.
    WhenModal([&] {
        shownDuringLoop = form.isVisible() && form.IsModal();
        form.Close();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(shownDuringLoop);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(form.isVisible());
}

TEST(FormShowing, ModalResultSetInsideTheLoopIsReturned) {
    TForm form;
    // Setting a result is enough to end the loop; Close is not called. The second run on the same
    // form shows that the earlier mrOk does not linger.
    WhenModal([&] { form.SetModalResult(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    // The window manager's close goes through Close as well.
    WhenModal([&] { form.QWidget::close(); });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(FormShowing, CloseActionNoneKeepsTheWindowOpen) {
    TForm form;
    bool keep = true;
    // The action is passed by reference, so writing caNone into it refuses the close.
    form.OnClose = [&](TCloseAction& action) {
        if (keep) action = TCloseAction::caNone;
    };
    WhenModal([&] {
        form.Close();
        EXPECT_TRUE(form.isVisible());
        // The refusal must be lifted before the second Close, or the modal loop would run on and
        // the test would hang.
        keep = false;
        form.Close();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(FormShowing, OtherWindowsTakeNoInputWhileAModalWindowIsUp) {
    TForm owner, dialog;
    owner.Show();
    bool blocked = false;
    WhenModal([&] {
        // Stored here and checked after the loop, since the dialog is the active modal widget only
        // while ShowModal runs.
        blocked = QApplication::activeModalWidget() == &dialog;
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_TRUE(blocked);
    owner.Hide();
}
